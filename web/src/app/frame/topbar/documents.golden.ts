// The shapes of the top bar's documents, held by the documents table beside
// the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as layout from './layout.ts';
import * as switcher from './useWorkspaceSwitcher.ts';

const node = (n: unknown) => n as ConcreteRequest;

export const TOPBAR_DOCUMENTS: [ConcreteRequest, string][] = [
  [node(switcher.useWorkspaceSwitcherWorkspacesQuery), 'switchableWorkspaces { accountId kind workspace businessName logoUrl isCurrent }'],
  [node(switcher.useWorkspaceSwitcherSwitchMutation), '($accountId: ID!) switchWorkspace(accountId) { status success token error user { id account { id workspace } } }'],
  [node(layout.layoutAiToolConnectionsQuery), 'aiToolConnections { connections { id tool activities(first: 5) { id occurredAt } } dismissedSuggestions { id scope } }'],
  [node(layout.layoutDismissAiToolSuggestionMutation), '($suggestionId: String!, $scope: String!) dismissAiToolSuggestion(suggestionId, scope)'],
  [node(layout.layoutSignupCapabilitiesQuery), 'signupCapabilities { canPromotePersonalAccount }'],
];
