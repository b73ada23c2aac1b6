// The shape of the settings pages' shared query, held by the documents table
// beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as page from './settingsPageQuery.ts';

const node = (n: unknown) => n as ConcreteRequest;

export const SETTINGS_PAGE_DOCUMENTS: [ConcreteRequest, string][] = [
  [
    node(page.settingsPageQuery),
    '($userId: ID!) user(id: $userId) { id id firstName lastName displayName bio avatarUrl email timezone timezoneSource followDeviceTimezone workingHours preferredMeetingHours calendarHourVisibility authMethods { id provider email emailVerified } id passwordSignInMethod { provider email emailVerified linkedAt lastUsedAt } signInMethods { provider email emailVerified linkedAt lastUsedAt } signInPolicy { basicAllowed } ' +
      'mcpSessions { id clientName clientSurface clientToolKey hostName hostVersion origin transport inactive usable accessUpgradeAvailable activeNow lastUsedAt createdAt } desktopAuthSessions { id deviceName platform appVersion inactive lastActiveAt createdAt } slackTokenConnection { isConnected needsReauth slackName email workspaces { slackTeamId name slackName email needsReauth connectedToTarvels } } aiToolConnections { enabled } account { id workspace slackConnections { id } } }',
  ],
];
