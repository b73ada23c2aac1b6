// The shapes of the member's access documents, held by the documents table
// beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as ops from './settings.ts';

const node = (n: unknown) => n as ConcreteRequest;

export const SETTINGS_ACCESS_DOCUMENTS: [ConcreteRequest, string][] = [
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
