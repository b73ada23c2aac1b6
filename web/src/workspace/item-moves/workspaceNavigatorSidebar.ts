// Moving and copying sidebar items into another tarvel. The "Make a copy"
// dialog sends the same copy document.
import { graphql } from 'relay-runtime';

export const workspaceNavigatorSidebarPreviewTarvelItemMoveQuery = graphql`
  query workspaceNavigatorSidebarPreviewTarvelItemMoveQuery($items: [TarvelItemInput!]!, $tarvelId: ID!) {
    previewTarvelItemMove(items: $items, tarvelId: $tarvelId) {
      canMove
      blockedReason
      itemCount
    }
  }
`;

export const workspaceNavigatorSidebarMoveTarvelItemsMutation = graphql`
  mutation workspaceNavigatorSidebarMoveTarvelItemsMutation($threadIds: [ID!]!, $tarvelId: ID!) {
    moveTarvelItems(threadIds: $threadIds, tarvelId: $tarvelId) {
      success
      error
      movedCount
    }
  }
`;

export const workspaceNavigatorSidebarMoveArtifactMutation = graphql`
  mutation workspaceNavigatorSidebarMoveArtifactMutation($artifactId: ID!, $artifactType: String!, $tarvelId: ID!) {
    moveArtifact(artifactId: $artifactId, artifactType: $artifactType, tarvelId: $tarvelId) {
      success
      error
      artifactId
      location
    }
  }
`;

export const workspaceNavigatorSidebarCopyArtifactMutation = graphql`
  mutation workspaceNavigatorSidebarCopyArtifactMutation(
    $artifactId: ID!
    $artifactType: String!
    $tarvelId: ID!
    $title: String!
    $requestId: ID!
  ) {
    copyArtifact(artifactId: $artifactId, artifactType: $artifactType, tarvelId: $tarvelId, title: $title, requestId: $requestId) {
      artifactId
      artifactType
      title
      location
    }
  }
`;
