// The shapes of the member's access documents, held by the documents table
// beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as ops from './settings.ts';
import * as page from './settingsPageQuery.ts';

const node = (n: unknown) => n as ConcreteRequest;
const METHOD = 'provider email emailVerified linkedAt lastUsedAt';

export const SETTINGS_ACCESS_DOCUMENTS: [ConcreteRequest, string][] = [
  [
    node(page.settingsPageQuery),
    `($userId: ID!) user(id: $userId) { id id passwordSignInMethod { ${METHOD} } signInMethods { ${METHOD} } signInPolicy { basicAllowed } ` +
      'mcpSessions { id clientName clientToolKey hostName origin transport inactive usable accessUpgradeAvailable activeNow lastUsedAt createdAt } ' +
      'desktopAuthSessions { id deviceName platform appVersion inactive lastActiveAt createdAt } ' +
      'slackTokenConnection { isConnected needsReauth slackName email workspaces { slackTeamId name slackName email needsReauth connectedToTarvels } } ' +
      'aiToolConnections { enabled } account { id workspace slackConnections { id } } }',
  ],
  [
    node(ops.settingsGoogleProductGrantsQuery),
    '($accountId: ID!) viewerGoogleProductGrants(accountId) { id connectionId product email state authHealthy health { needsReauth } tarvelCount isOwn }',
  ],
  [node(ops.settingsAddPasswordMutation), '($input: AddPasswordInput!) addPassword(input)'],
  [node(ops.settingsChangePasswordMutation), '($input: ChangePasswordInput!) changePassword(input)'],
  [node(ops.settingsRevokeDesktopAuthSessionMutation), '($id: ID!) revokeDesktopAuthSession(id)'],
  [node(ops.settingsRevokeOtherDesktopAuthSessionsMutation), '($currentSessionId: ID!) revokeOtherDesktopAuthSessions(currentSessionId)'],
  [node(ops.settingsRevokeMCPSessionMutation), '($id: ID!) revokeMcpSession(id)'],
  [node(ops.settingsRevokeAllMCPSessionsMutation), 'revokeAllMcpSessions'],
  [node(ops.settingsDisconnectSlackTokenMutation), 'disconnectSlackToken'],
  [node(ops.settingsDisconnectGoogleProductMutation), '($grantId: ID!) disconnectViewerGoogleProductGrant(grantId)'],
];
