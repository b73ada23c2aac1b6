// The shapes of the needs-you documents, held by the documents table beside
// the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as aiQueue from './graphql/useTarvelAiQueueData.ts';
import * as appErrors from './graphql/appRuntimeErrors.ts';
import * as decision from './graphql/useThreadDecision.ts';
import * as record from './graphql/useWorkspaceNeedsYou.ts';
import * as snoozes from './graphql/useViewerTarvelProblemSnoozes.ts';

const node = (n: unknown) => n as ConcreteRequest;
const FINDING = 'id tarvelId repository prNumber headSha findingNumber rule file line problem failure otherPlaces { file line problem } notChecked status decidedByName viewerCanDecide reviewRunPath';
const DECISION = 'id tarvelId rootMessageId question raiserLabel createdAt closesAt viewerCanAnswer options { id label reason } fields { id kind label required } answer { optionId optionLabel reason }';

export const NEEDS_YOU_DOCUMENTS: [ConcreteRequest, string][] = [
  [node(record.useWorkspaceNeedsYouQuery), 'workspaceNeedsYou { tarvelId unavailable health { tarvelId checkedAt viewerCanConfigure admins { userId name } unavailable problems { id kind scope severity title problem detail surfaces integrationType subject { kind id } nextStep fix { audience viewerCanApply askAdmins actions { kind label action destructive connectionId command computer section path prompt } } } } appErrors { appId title totalGroups totalOccurrences lastSeenAt latestKind latestCapabilityKey latestCapabilityName latestCode latestMessage } snoozes { tarvelId problemKey fingerprint until } skillsToPrune { skill { id slug title } createdAt lastRunAt } } viewerSetupIntent { id tarvelId status startedAt }'],
  [node(record.useWorkspaceNeedsYouMarkAttentionReadMutation), '($ctaIds: [ID!]!) markNeedsYouAttentionRead(ctaIds)'],
  [node(record.useWorkspaceNeedsYouReviewOverrideQuery), `($id: ID!) reviewFindingOverride(id) { ${FINDING} }`],
  [node(record.useWorkspaceNeedsYouDecideReviewOverrideMutation), `($id: ID!, $decision: String!, $reason: String!, $coverRule: Boolean!) decideReviewFindingOverride(id, decision, reason, coverRule) { ${FINDING} }`],
  [node(record.useWorkspaceNeedsYouObjectFeedQuery), '($tarvelId: ID!, $objectId: ID!) needsYouObjectActivity(tarvelId, objectId) { id occurredAt actorName summary }'],
  [node(snoozes.useViewerTarvelProblemSnoozesSnoozeMutation), '($tarvelId: ID!, $problemKey: String!, $fingerprint: String!, $until: DateTime!) snoozeViewerTarvelProblem(tarvelId, problemKey, fingerprint, until) { tarvelId problemKey fingerprint until }'],
  [node(snoozes.useViewerTarvelProblemSnoozesUnsnoozeMutation), '($tarvelId: ID!, $problemKey: String!) unsnoozeViewerTarvelProblem(tarvelId, problemKey)'],
  [node(decision.useThreadDecisionQuery), `($tarvelId: ID!, $rootMessageId: ID!) threadDecision(tarvelId, rootMessageId) { ${DECISION} }`],
  [node(decision.useThreadDecisionAnswerMutation), `($input: ThreadDecisionAnswerInput!) answerThreadDecision(input) { ${DECISION} }`],
  [node(appErrors.appRuntimeErrorsDismissMutation), '($appId: ID!) dismissAppRuntimeErrors(appId)'],
  [node(aiQueue.useTarvelAiQueueDataDismissSuggestionMutation), '($tarvelId: ID!, $key: String!) dismissTarvelAiQueueSuggestion(tarvelId, key)'],
];
