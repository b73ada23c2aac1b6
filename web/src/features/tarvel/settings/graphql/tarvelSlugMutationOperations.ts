// The settings sections' writes: the host's fields, a guest's own view,
// archiving, members, published releases and recovery.
import { graphql } from 'relay-runtime';

export const tarvelSlugMutationOperationsUpdateTarvelMutation = graphql`
  mutation tarvelSlugMutationOperationsUpdateTarvelMutation($input: UpdateTarvelInput!) {
    updateTarvel(input: $input) {
      id
      name
      displayName
      routeName
      color
      visibility
      isProtected
      archivedAt
    }
  }
`;

export const tarvelSlugMutationOperationsUpdateTarvelOverlayMutation = graphql`
  mutation tarvelSlugMutationOperationsUpdateTarvelOverlayMutation($input: UpdateTarvelOverlayInput!) {
    updateTarvelOverlay(input: $input) {
      tarvelId
      sidebarName
      color
      icon
      archiveForSide
    }
  }
`;

export const tarvelSlugMutationOperationsArchiveTarvelMutation = graphql`
  mutation tarvelSlugMutationOperationsArchiveTarvelMutation($tarvelId: ID!) {
    archiveTarvel(tarvelId: $tarvelId) {
      id
      archivedAt
    }
  }
`;

export const tarvelSlugMutationOperationsAddTarvelMemberMutation = graphql`
  mutation tarvelSlugMutationOperationsAddTarvelMemberMutation($tarvelId: ID!, $userId: ID!, $role: String!) {
    addTarvelMember(tarvelId: $tarvelId, userId: $userId, role: $role) {
      tarvelId
      memberCount
      member {
        role
        user {
          id
          displayName
          avatarUrl
        }
      }
    }
  }
`;

export const tarvelSlugMutationOperationsRemoveTarvelMemberMutation = graphql`
  mutation tarvelSlugMutationOperationsRemoveTarvelMemberMutation($tarvelId: ID!, $userId: ID!) {
    removeTarvelMember(tarvelId: $tarvelId, userId: $userId) {
      tarvelId
      memberCount
      member {
        role
        user {
          id
          displayName
          avatarUrl
        }
      }
    }
  }
`;

export const tarvelSlugMutationOperationsRevokePublicationMutation = graphql`
  mutation tarvelSlugMutationOperationsRevokePublicationMutation($tarvelId: ID!, $publicationId: ID!) {
    revokeTarvelPublication(tarvelId: $tarvelId, publicationId: $publicationId) {
      id
      revokedAt
    }
  }
`;

export const tarvelSlugMutationOperationsRestoreRecoveryEntryMutation = graphql`
  mutation tarvelSlugMutationOperationsRestoreRecoveryEntryMutation($tarvelId: ID!, $entryId: ID!) {
    restoreTarvelRecoveryEntry(tarvelId: $tarvelId, entryId: $entryId) {
      entryId
      restored
    }
  }
`;
