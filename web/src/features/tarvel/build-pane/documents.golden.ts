// The shapes of the build pane's documents, held by the documents table
// beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as data from './graphql/tarvelBuildData.ts';
import * as pages from './graphql/tarvelPages.ts';
import * as actions from './graphql/tarvelPageActions.ts';
import * as tables from './graphql/tarvelDataTableActions.ts';

const node = (n: unknown) => n as ConcreteRequest;
const PAGE = 'id slug title icon published draft { id version authorName outOfDate problemCount } waitingActions { id label reason }';
const RECORD_TYPE =
  'id name fieldCount storedIn { id name } shownOn keptBy keeperName viewPageId ' +
  'sync { id adapterId adapterName needsSecret consecutiveFailures lastFailedAt lastError overdue everyMinutes }';
const DATA = `tarvelId bar builtInPages { key title alwaysInBar reachableFrom } pages { ${PAGE} } recordTypes { ${RECORD_TYPE} } admins { id displayName avatarUrl } guideSources { connections { kind names } dataAdapters tools }`;

export const BUILD_PANE_DOCUMENTS: [ConcreteRequest, string][] = [
  [node(data.tarvelBuildDataQuery), `($tarvelId: ID!) tarvelBuildData(tarvelId) { ${DATA} }`],
  [
    node(data.tarvelBuildDataDecisionQueuesQuery),
    '($tarvelId: ID!) tarvelDecisionQueues(tarvelId) { id name openCount deciders deciderNames raisers { kind name } reopenable closesAfterHours quiet reasonPolicy }',
  ],
  [node(pages.tarvelPagesSetBarMutation), `($tarvelId: ID!, $entries: [String!]!) setTarvelPagesBar(tarvelId, entries) { ${DATA} }`],
  [
    node(pages.tarvelPagesSetRecordTypeViewMutation),
    `($tarvelId: ID!, $recordTypeId: ID!, $pageId: ID) setTarvelRecordTypeView(tarvelId, recordTypeId, pageId) { ${RECORD_TYPE} }`,
  ],
  [node(actions.tarvelPageActionsKeepAuthorityMutation), `($pageId: ID!) keepTarvelPageActionAuthority(pageId) { ${PAGE} }`],
  [node(tables.tarvelDataTableActionsCreateMutation), '($tarvelId: ID!, $name: String!) createTarvelDatatable(tarvelId, name) { id name }'],
];
