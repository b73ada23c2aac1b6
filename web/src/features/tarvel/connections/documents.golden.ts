// The shapes of the connections' documents, held by the documents table
// beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as adapter from './graphql/adapterArtifact.ts';
import * as email from './graphql/nativeEmailOperations.ts';
import * as secrets from './graphql/tarvelAdapterSecretsOperations.ts';
import * as adapters from './graphql/tarvelAdaptersOperations.ts';
import * as integration from './graphql/tarvelIntegration.ts';
import * as shared from './graphql/tarvelSharedObjectsOperations.ts';
import * as webhooks from './graphql/tarvelWebhooks.ts';

const node = (n: unknown) => n as ConcreteRequest;
const W = 'id tarvelId name deliveryUrl secretHint status createdAt rotatedAt lastDeliveryAt lastRejectedAt viewerCanManage listeners { id kind name enabled }';
const A = 'id tarvelId localPart address displayName status createdAt';
const S = 'id adapterId adapterTitle slotName kind state lastError setByName setAt destinations approvedVersion pendingVersion signInCommand';

export const CONNECTIONS_DOCUMENTS: [ConcreteRequest, string][] = [
  [node(adapter.adapterArtifactCreateVaultSessionMutation), `($adapterId: ID!, $slotName: String!, $expectedDraftRevision: Int) createAdapterVaultSession(adapterId, slotName, expectedDraftRevision) { url credential expiresAt }`],
  [node(adapter.adapterArtifactRevokeSecretMutation), `($adapterId: ID!, $slotName: String!, $reason: String!) revokeAdapterSecret(adapterId, slotName, reason) { ${S} }`],
  [node(email.nativeEmailOperationsAddressAvailabilityQuery), `($tarvelId: ID!, $localPart: String!) tarvelEmailAddressAvailability(tarvelId, localPart) { localPart available reason }`],
  [node(email.nativeEmailOperationsCreateMutation), `($tarvelId: ID!, $localPart: String!) createTarvelEmailAddress(tarvelId, localPart) { ${A} }`],
  [node(email.nativeEmailOperationsIntegrationsQuery), `($tarvelId: ID!) tarvelEmailIntegrations(tarvelId) { tarvelId mailDomain viewerCanCreate addresses { ${A} } }`],
  [node(email.nativeEmailOperationsRenameMutation), `($id: ID!, $localPart: String!) renameTarvelEmailAddress(id, localPart) { ${A} }`],
  [node(email.nativeEmailOperationsRetireMutation), `($id: ID!) retireTarvelEmailAddress(id) { ${A} }`],
  [node(email.nativeEmailOperationsSetPausedMutation), `($id: ID!, $paused: Boolean!) setTarvelEmailAddressPaused(id, paused) { ${A} }`],
  [node(email.nativeEmailOperationsUpdateMutation), `($id: ID!, $displayName: String) updateTarvelEmailAddress(id, displayName) { ${A} }`],
  [node(secrets.tarvelAdapterSecretsOperationsQuery), `($tarvelId: ID!) tarvelAdapterSecrets(tarvelId) { ${S} }`],
  [node(adapters.tarvelAdaptersOperationsQuery), `($tarvelId: ID!) tarvelAdapters(tarvelId) { id title disabled ownerName publishedVersion draftRevision }`],
  [node(shared.tarvelSharedObjectsOperationsQuery), `($tarvelId: ID!) tarvelSharedObjects(tarvelId) { id displayName resourceKind identityClass scope state suspensionReason readsEnabled capabilities materialization { health lastSyncedAt } importProgress { status messageCount oldestSyncedAt latestSyncedAt startedAt completedAt errorCode } slackHealth { syncedMessageCount lastEventAt lastImportedAt oldestSyncedAt needsInvite errorMessage failedProjectionCount pendingProjectionCount } credential { connectionId mode ownerUserId state lastPreflightAt } }`],
  [node(webhooks.tarvelWebhooksCreateMutation), `($tarvelId: ID!, $name: String!) createTarvelWebhook(tarvelId, name) { secret webhook { ${W} } }`],
  [node(webhooks.tarvelWebhooksDeleteMutation), `($webhookId: ID!) deleteTarvelWebhook(webhookId) { id tarvelId }`],
  [node(webhooks.tarvelWebhooksPauseMutation), `($webhookId: ID!) pauseTarvelWebhook(webhookId) { ${W} }`],
  [node(webhooks.tarvelWebhooksQuery), `($tarvelId: ID!) tarvelWebhooks(tarvelId) { ${W} }`],
  [node(webhooks.tarvelWebhooksResumeMutation), `($webhookId: ID!) resumeTarvelWebhook(webhookId) { ${W} }`],
  [node(webhooks.tarvelWebhooksRotateMutation), `($webhookId: ID!) rotateTarvelWebhookSecret(webhookId) { secret webhook { ${W} } }`],
  [node(integration.tarvelIntegrationChangedSubscription), `($tarvelId: ID!) tarvelIntegrationChanged(tarvelId) { tarvelId kind changedAt }`],
];
