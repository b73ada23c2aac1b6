// The shapes of the App properties page's documents, held by the documents
// table beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as props from './artifactGraphql.ts';

const node = (n: unknown) => n as ConcreteRequest;
const REVISION = '{ id properties { revision } }';
const PROPERTIES =
  'revision manifestVersion activePublicationId authorityDigest publication { releaseId audience publishedAt capabilities } ' +
  'appearance { preset canManageTheme blockedReason theme { appId themeId themeVersionId themeVersion themeName assignmentRevision followState definition canEditSource } } ' +
  'permissionGroups { id label risk scopeSummary guestReadWhenShared audienceLabels notes } ' +
  'accessSummary { connections { itemType itemId kind details verbs outside live ownOnly asksFirst } creates { what where } sendsOutside workspaceOnlyReason assistants } ' +
  'externalAccess { enabled shareUrl generalAccess recipients { id email status } } ' +
  'workflows { id name reviewedAt runs { id status startedAt error effects { id provider summary outcome } } }';

export const APP_PROPERTIES_DOCUMENTS: [ConcreteRequest, string][] = [
  [node(props.artifactGraphqlAppPropertiesQuery), `($appId: ID!) app(id: $appId) { id title description presentation properties { ${PROPERTIES} } }`],
  [
    node(props.artifactGraphqlUpdateAppMetadataMutation),
    '($appId: ID!, $expectedRevision: Int!, $title: String, $description: String) updateAppMetadata(appId, expectedRevision, title, description) { id title description properties { revision } }',
  ],
  [node(props.artifactGraphqlUpdateAppSharingMutation), '($appId: ID!, $expectedRevision: Int!, $audience: String!) updateAppSharing(appId, expectedRevision, audience) ' + REVISION],
  [
    node(props.artifactGraphqlSetAppExternalAccessMutation),
    '($appId: ID!, $expectedRevision: Int!, $enabled: Boolean!, $generalAccess: String) setAppExternalAccess(appId, expectedRevision, enabled, generalAccess) ' + REVISION,
  ],
  [node(props.artifactGraphqlApproveAppExternalAccessMutation), '($appId: ID!, $recipientId: ID!) approveAppExternalAccess(appId, recipientId) ' + REVISION],
  [node(props.artifactGraphqlSetAppStylePresetMutation), '($appId: ID!, $expectedRevision: Int!, $preset: String!) setAppStylePreset(appId, expectedRevision, preset) ' + REVISION],
  [node(props.artifactGraphqlResumeAppWorkflowRunMutation), '($appId: ID!, $runId: ID!) resumeAppWorkflowRun(appId, runId) ' + REVISION],
  [node(props.artifactGraphqlReconcileAppWorkflowEffectMutation), '($appId: ID!, $effectId: ID!, $outcome: String!) reconcileAppWorkflowEffect(appId, effectId, outcome) ' + REVISION],
];
