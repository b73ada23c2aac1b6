// The shapes of the settings window's own documents, held by the documents
// table beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as windowData from './window-data.ts';

const node = (n: unknown) => n as ConcreteRequest;

export const SETTINGS_WINDOW_DOCUMENTS: [ConcreteRequest, string][] = [
  [
    node(windowData.settingsWindowDataQuery),
    '($accountId: ID!) accountSettingsAttention(accountId) { pendingJoinRequests slack discord github google email secretsNeedingYou publicLinks tarvelEmailEnabled } ' +
      'account(id: $accountId) { id logoUrl slackConnections { id } connections { id providerType status backfillSettings { configuredAt } } usersConnection(first: 1) { totalCount } }',
  ],
];
