// Pinning an artifact of a tarvel, and taking the pin off.
import { graphql } from 'relay-runtime';

export const useTarvelPaneDataPinMutation = graphql`
  mutation useTarvelPaneDataPinMutation($tarvelId: ID!, $artifactId: ID!) {
    pinTarvelArtifact(tarvelId: $tarvelId, artifactId: $artifactId) {
      pinnedArtifactIds
    }
  }
`;

export const useTarvelPaneDataUnpinMutation = graphql`
  mutation useTarvelPaneDataUnpinMutation($tarvelId: ID!, $artifactId: ID!) {
    unpinTarvelArtifact(tarvelId: $tarvelId, artifactId: $artifactId) {
      pinnedArtifactIds
    }
  }
`;
