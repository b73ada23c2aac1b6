// The shapes of the App view's documents, held by the documents table
// beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as bridge from './graphql/appBridge.ts';
import * as artifact from './graphql/artifactGraphql.ts';
import * as errors from './graphql/appRuntimeErrors.ts';

const node = (n: unknown) => n as ConcreteRequest;
const E = 'error { code message details }';

export const APP_VIEW_DOCUMENTS: [ConcreteRequest, string][] = [
  [
    node(artifact.artifactGraphqlAppBridgeQuery),
    `($appId: ID!, $publicationId: ID!, $name: String!, $params: JSON) appBridgeQuery(appId, publicationId, name, params) { ok result { name params data asOf revision pageInfo table } ${E} }`,
  ],
  [
    node(artifact.artifactGraphqlAppBridgeCommandMutation),
    '($appId: ID!, $publicationId: ID!, $name: String!, $input: JSON, $idempotencyKey: String!, $interaction: AppBridgeInteractionInput!, $hostSessionCredential: String!, $confirmationApprovalId: String) ' +
      `appBridgeCommand(appId, publicationId, name, input, idempotencyKey, interaction, hostSessionCredential, confirmationApprovalId) { ok result { invocationId name data committedAt replayed } ${E} }`,
  ],
  [
    node(bridge.appBridgeLifecycleContextQuery),
    `($appId: ID!, $publicationId: ID) app(id: $appId) { id title versionKey sandboxUrl themeAppearance manifestVersion } appBridgeContext(appId, publicationId) { ok context hostSession { credential expiresAt } ${E} }`,
  ],
  [
    node(bridge.appBridgeCommandApproveConfirmationMutation),
    '($appId: ID!, $publicationId: ID!, $name: String!, $confirmationChallengeId: String!, $hostSessionCredential: String!) ' +
      `appBridgeCommandApproveConfirmation(appId, publicationId, name, confirmationChallengeId, hostSessionCredential) { ok approvalId ${E} }`,
  ],
  [
    node(bridge.appBridgeEventsAppBridgeEventSubscription),
    `($appId: ID!, $publicationId: ID!, $name: String!, $params: JSON) appBridgeEvent(appId, publicationId, name, params) { event asOf revision ${E} }`,
  ],
  [
    node(bridge.appBridgeFilesCreateUploadSessionMutation),
    `($appId: ID!, $publicationId: ID!, $name: String!, $params: JSON, $hostSessionCredential: String!) appBridgeFilesCreateUploadSession(appId, publicationId, name, params, hostSessionCredential) { ok result ${E} }`,
  ],
  [
    node(bridge.appBridgeFilesConfirmUploadMutation),
    `($appId: ID!, $publicationId: ID!, $name: String!, $fileId: ID!, $hostSessionCredential: String!) appBridgeFilesConfirmUpload(appId, publicationId, name, fileId, hostSessionCredential) { ok result ${E} }`,
  ],
  [node(errors.appRuntimeErrorsReportMutation), '($appId: ID!, $publicationId: ID, $errors: JSON!) reportAppRuntimeErrors(appId, publicationId, errors)'],
  [
    node(errors.appRuntimeErrorsQuery),
    '($appId: ID!) appRuntimeErrors(appId) { appId totalGroups totalOccurrences groups { id kind message capabilityName code source count firstSeenAt lastSeenAt } }',
  ],
];
