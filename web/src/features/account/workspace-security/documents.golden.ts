// The shapes of the workspace security pages' documents, held by the
// documents table beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as connect from './accountPortalExternalConnections.ts';
import * as security from './accountPortalSecurity.ts';
import * as settings from './accountSecuritySettings.ts';
import * as adapter from './adapterArtifact.ts';
import * as publication from './publicationControls.ts';

const node = (n: unknown) => n as ConcreteRequest;
const GOOGLE = 'connectionId accountId displayName setupStatus directoryHealth jitEnabled hostedDomain authorizedAdminEmail';
const DESTINATIONS = 'destinations { target origin originSecretSlot methods pathPrefixes operationNames }';
const SHARING = 'accountId tarvelsConnectEnabled auditLogRetentionDays';

export const WORKSPACE_SECURITY_DOCUMENTS: [ConcreteRequest, string][] = [
  [
    node(security.accountPortalSecurityDesktopQuery),
    `($accountId: ID!) accountSecurityPolicy(accountId) { accountId allowedMethods configuredMethods version updatedBy createdAt updatedAt googleWorkspace { ${GOOGLE} } }`,
  ],
  [
    node(security.accountPortalSecurityPreviewDesktopQuery),
    '($accountId: ID!, $allowedMethods: [String!]!) accountSecurityPolicyPreview(accountId, allowedMethods) { allowedMethods usersWithoutAllowedMethod adminsWithoutAllowedMethod adminsWhoCanSignIn }',
  ],
  [
    node(security.accountPortalSecurityUpdateDesktopMutation),
    '($accountId: ID!, $allowedMethods: [String!]!, $expectedVersion: Int!) updateAccountSecurityPolicy(accountId, allowedMethods, expectedVersion) { accountId allowedMethods configuredMethods version updatedBy updatedAt }',
  ],
  [node(security.accountPortalSecuritySetGoogleJitDesktopMutation), `($accountId: ID!, $connectionId: ID!, $enabled: Boolean!) setGoogleWorkspaceJit(accountId, connectionId, enabled) { ${GOOGLE} }`],
  [
    node(settings.accountSecuritySettingsPublicationsQuery),
    '($accountId: ID!) accountPublications(accountId) { id subjectType subjectId title appPresentation audience tarvelId tarvelName owner createdAt }',
  ],
  [
    node(settings.accountSecuritySettingsSecretsQuery),
    '($accountId: ID!) accountSecretSlots(accountId) { adapterId adapterTitle adapterDisabled tarvelId tarvelName tarvelArchived slotName credentialKind healthStatus ' +
      `lastCheckedAt lastErrorCode revokedAt revocationReason setBy ${DESTINATIONS} allowOnPublication { publicationId publicationNumber } updatedAt }`,
  ],
  [node(settings.accountSecuritySettingsAdapterRevisionQuery), `($adapterIds: [ID!]!) adapterDraftRevisions(adapterIds) { adapterId draftRevision secretSlots { slotName ${DESTINATIONS} } }`],
  [
    node(settings.accountSecuritySettingsAuditEventsQuery),
    '($accountId: ID!) accountAuditEvents(accountId, first: 100) { totalCount events { id accountId actorUserId actorDisplayName actorType actionType targetType targetId metadata createdAt } }',
  ],
  [
    node(adapter.adapterArtifactAllowSecretOnPublicationMutation),
    '($adapterId: ID!, $slotName: String!, $publicationId: ID!) allowAdapterSecretOnPublication(adapterId, slotName, publicationId) { adapterId slotName healthStatus allowOnPublication { publicationId publicationNumber } }',
  ],
  [node(publication.publicationControlsRevokeMutation), '($input: RevokePublicationInput!) revokePublication(input)'],
  [
    node(connect.accountPortalExternalConnectionsDesktopQuery),
    `($accountId: ID!) accountExternalConnections(accountId) { settings { ${SHARING} } tarvels { tarvelId tarvelName direction partners { accountId workspace businessName logoUrl } memberCount lastActivityAt } }`,
  ],
  [node(connect.accountPortalExternalConnectionsDesktopPendingInvitationsSubscription), '($accountId: ID!) externalConnectionsPendingInvitations(accountId) { changedAt }'],
  [node(connect.accountPortalExternalConnectionsDesktopAccessRevokedSubscription), '($accountId: ID!) externalConnectionsAccessRevoked(accountId) { changedAt }'],
  [node(connect.accountPortalExternalConnectionsDesktopGrantsChangedSubscription), '($tarvelId: ID!) sharedTarvelGrantsChanged(tarvelId) { changedAt }'],
  [node(connect.accountPortalExternalConnectionsDesktopSetEnabledMutation), `($accountId: ID!, $enabled: Boolean!) setTarvelsConnectEnabled(accountId, enabled) { ${SHARING} }`],
  [node(connect.accountPortalExternalConnectionsDesktopSetRetentionMutation), `($accountId: ID!, $days: Int) setAuditLogRetention(accountId, days) { ${SHARING} }`],
  [node(connect.accountPortalExternalConnectionsDesktopRevokeGrantMutation), '($tarvelId: ID!, $partnerAccountId: ID!) revokeSharedTarvelGrant(tarvelId, partnerAccountId)'],
  [node(connect.accountPortalExternalConnectionsDesktopLeaveAsWorkspaceMutation), '($accountId: ID!, $tarvelId: ID!) leaveSharedTarvelAsWorkspace(accountId, tarvelId)'],
];
