// The shapes of the item moves' documents, held by the documents table
// beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as sidebar from './workspaceNavigatorSidebar.ts';

const node = (n: unknown) => n as ConcreteRequest;

export const ITEM_MOVE_DOCUMENTS: [ConcreteRequest, string][] = [
  [node(sidebar.workspaceNavigatorSidebarPreviewTarvelItemMoveQuery), '($items: [TarvelItemInput!]!, $tarvelId: ID!) previewTarvelItemMove(items, tarvelId) { canMove blockedReason itemCount }'],
  [node(sidebar.workspaceNavigatorSidebarMoveTarvelItemsMutation), '($threadIds: [ID!]!, $tarvelId: ID!) moveTarvelItems(threadIds, tarvelId) { success error movedCount }'],
  [node(sidebar.workspaceNavigatorSidebarMoveArtifactMutation), '($artifactId: ID!, $artifactType: String!, $tarvelId: ID!) moveArtifact(artifactId, artifactType, tarvelId) { success error artifactId location }'],
  [node(sidebar.workspaceNavigatorSidebarCopyArtifactMutation), '($artifactId: ID!, $artifactType: String!, $tarvelId: ID!, $title: String!, $requestId: ID!) copyArtifact(artifactId, artifactType, tarvelId, title, requestId) { artifactId artifactType title location }'],
];
