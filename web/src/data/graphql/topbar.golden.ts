// The shapes of the top bar's documents, held by the documents table beside
// the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as layout from '@app/frame/topbar/layout.ts';
import * as switcher from '@app/frame/topbar/useWorkspaceSwitcher.ts';
import * as sidebar from '@workspace/item-moves/workspaceNavigatorSidebar.ts';

const node = (n: unknown) => n as ConcreteRequest;

export const TOPBAR_DOCUMENTS: [ConcreteRequest, string][] = [
  [node(switcher.useWorkspaceSwitcherWorkspacesQuery), 'switchableWorkspaces { accountId kind workspace businessName logoUrl isCurrent }'],
  [node(switcher.useWorkspaceSwitcherSwitchMutation), '($accountId: ID!) switchWorkspace(accountId) { status success token error user { id account { id workspace } } }'],
  [node(layout.layoutAiToolConnectionsQuery), 'aiToolConnections { connections { id tool activities(first: 5) { id occurredAt } } dismissedSuggestions { id scope } }'],
  [node(layout.layoutDismissAiToolSuggestionMutation), '($suggestionId: String!, $scope: String!) dismissAiToolSuggestion(suggestionId, scope)'],
  [node(layout.layoutSignupCapabilitiesQuery), 'signupCapabilities { canPromotePersonalAccount }'],
  [node(sidebar.workspaceNavigatorSidebarPreviewTarvelItemMoveQuery), '($items: [TarvelItemInput!]!, $tarvelId: ID!) previewTarvelItemMove(items, tarvelId) { canMove blockedReason itemCount }'],
  [node(sidebar.workspaceNavigatorSidebarMoveTarvelItemsMutation), '($threadIds: [ID!]!, $tarvelId: ID!) moveTarvelItems(threadIds, tarvelId) { success error movedCount }'],
  [node(sidebar.workspaceNavigatorSidebarMoveArtifactMutation), '($artifactId: ID!, $artifactType: String!, $tarvelId: ID!) moveArtifact(artifactId, artifactType, tarvelId) { success error artifactId location }'],
  [node(sidebar.workspaceNavigatorSidebarCopyArtifactMutation), '($artifactId: ID!, $artifactType: String!, $tarvelId: ID!, $title: String!, $requestId: ID!) copyArtifact(artifactId, artifactType, tarvelId, title, requestId) { artifactId artifactType title location }'],
];
