// A deleted artifact's recovery entry, and bringing it back.
import { graphql } from 'relay-runtime';

export const deletedArtifactRecoveryQuery = graphql`
  query deletedArtifactRecoveryQuery($artifactId: ID!, $artifactType: String!) {
    deletedArtifactRecovery(artifactId: $artifactId, artifactType: $artifactType) {
      tarvelId
      entry {
        id
        itemKind
        title
        removedAt
        removal
        restorable
        unavailableReason
        restoresDiscussion
      }
    }
  }
`;

export const deletedArtifactRecoveryRestoreMutation = graphql`
  mutation deletedArtifactRecoveryRestoreMutation($tarvelId: ID!, $entryId: ID!) {
    restoreTarvelRecoveryEntry(tarvelId: $tarvelId, entryId: $entryId) {
      entryId
      restored
    }
  }
`;
