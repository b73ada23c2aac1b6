// The shapes of the bots' documents, held by the documents table beside
// the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as appsData from './graphql/tarvelAppsDataOperations.ts';
import * as runs from './graphql/useTarvelAiTriggerRuns.ts';
import * as bots from './graphql/useTarvelAiTriggers.ts';
import * as skill from './graphql/useTarvelAiTriggerSkill.ts';
import * as tools from './graphql/useTarvelFunctionTriggers.ts';

const node = (n: unknown) => n as ConcreteRequest;

// A bot's fields, as every document selects them; `SKILL` is its skill's.
const bot = (skillFields: string) =>
  'id tarvelId tarvel { id name displayName color icon } owner { id displayName avatarUrl } name summary actionPrompt ' +
  `skill { ${skillFields} } promptSkillName revision editableDailySchedule { dtStartLocal timezone intervalDays } event { kind label detail } ` +
  'status authorizationRequiredReason timezone nextRunAt recentRunStatuses latestRun { id status scheduledFor startedAt completedAt } viewerCanDelete';
const BOT = bot('skillId title viewerCanOpen');

export const BOT_DOCUMENTS: [ConcreteRequest, string][] = [
  [
    node(bots.useTarvelAiTriggersQuery),
    `($tarvelId: ID!, $ownership: TarvelAiTriggerOwnership, $first: Int!, $after: String) tarvelAiTriggers(tarvelId, ownership, first, after) { totalCount edges { cursor node { ${BOT} } } pageInfo { hasNextPage endCursor } }`,
  ],
  [node(bots.useTarvelAiTriggersMineQuery), '($tarvelId: ID!) tarvelAiTriggers(tarvelId, ownership: MINE, first: 0) { totalCount }'],
  [node(bots.useTarvelAiTriggersUpdatedSubscription), '($tarvelId: ID!) tarvelAiTriggersUpdated(tarvelId) { tarvelId triggerId }'],
  [node(bots.useTarvelAiTriggersMineUpdatedSubscription), '($tarvelId: ID!) tarvelAiTriggersMineUpdated(tarvelId) { tarvelId triggerId }'],
  [node(bots.useTarvelAiTriggersSetPausedMutation), `($id: ID!, $paused: Boolean!) setTarvelAiTriggerPaused(id, paused) { ${BOT} }`],
  [
    node(bots.useTarvelAiTriggersUpdateSettingsMutation),
    `($input: UpdateTarvelAiTriggerDefinitionInput!) updateTarvelAiTriggerDefinition(input) { status message trigger { ${BOT} } }`,
  ],
  [node(bots.useTarvelAiTriggersDeleteMutation), '($id: ID!) deleteTarvelAiTrigger(id) { id }'],
  [node(skill.useTarvelAiTriggerSkillQuery), `($id: ID!) tarvelAiTrigger(id) { ${bot('skillId title viewerCanOpen grade { health score runCount excludedRuns }')} }`],
  [node(skill.useTarvelAiTriggerSkillMoveMutation), `($id: ID!) moveTarvelAiTriggerToSkill(id) { draftSkillMade trigger { ${BOT} } }`],
  [
    node(runs.useTarvelAiTriggerRunsQuery),
    '($triggerId: ID!, $first: Int!) tarvelAiTriggerRuns(triggerId, first) { id triggerId status failureKind failureMessage scheduledFor startedAt completedAt toolCalls { id toolName status } }',
  ],
  [
    node(tools.useTarvelFunctionTriggersQuery),
    '($tarvelId: ID!) tarvelFunctionTriggers(tarvelId) { id tarvelId functionId functionTitle kind description status lastRunAt lastRunStatus viewerCanDelete }',
  ],
  [node(tools.useTarvelFunctionTriggersSetPausedMutation), '($id: ID!, $paused: Boolean!) setTarvelFunctionTriggerPaused(id, paused) { id status }'],
  [node(tools.useTarvelFunctionTriggersDeleteMutation), '($id: ID!) deleteTarvelFunctionTrigger(id) { id }'],
  [
    node(appsData.tarvelAppsDataOperationsQuery),
    '($tarvelId: ID!) tarvelTableSyncs(tarvelId) { id tarvelId status pauseReason healthy adapterId adapterName operationName tableId tableName intervalMinutes lastSyncedAt lastFailedAt nextSyncAt } tarvelTools(tarvelId) { id title kind description }',
  ],
];
