// The build pane's operations over the window's record store. Every answer
// is read once, network first: the pane shows what the service holds now.
import type { Environment, GraphQLTaggedNode, OperationType } from 'relay-runtime';
import { commitMutationAsync } from '@data/transport/index.ts';
import { fetchQueryAsync } from '@data/transport/index.ts';
import { tarvelBuildDataDecisionQueuesQuery, tarvelBuildDataQuery } from './graphql/tarvelBuildData.ts';
import { tarvelPagesSetBarMutation, tarvelPagesSetRecordTypeViewMutation } from './graphql/tarvelPages.ts';
import { tarvelPageActionsKeepAuthorityMutation } from './graphql/tarvelPageActions.ts';
import { tarvelDataTableActionsCreateMutation } from './graphql/tarvelDataTableActions.ts';
import type { tarvelBuildDataQuery as DataQuery } from './graphql/__generated__/tarvelBuildDataQuery.graphql.ts';
import type { tarvelBuildDataDecisionQueuesQuery as QueuesQuery } from './graphql/__generated__/tarvelBuildDataDecisionQueuesQuery.graphql.ts';
import type { tarvelPagesSetBarMutation as SetBarMutation } from './graphql/__generated__/tarvelPagesSetBarMutation.graphql.ts';
import type { tarvelPagesSetRecordTypeViewMutation as SetViewMutation } from './graphql/__generated__/tarvelPagesSetRecordTypeViewMutation.graphql.ts';
import type { tarvelPageActionsKeepAuthorityMutation as KeepMutation } from './graphql/__generated__/tarvelPageActionsKeepAuthorityMutation.graphql.ts';
import type { tarvelDataTableActionsCreateMutation as CreateTableMutation } from './graphql/__generated__/tarvelDataTableActionsCreateMutation.graphql.ts';
import type { BuildData, BuildPaneService, BuildPage, DecisionQueue, RecordType } from './types.ts';

// Relay's answers are read-only; the sections take plain copies.
const plain = <T>(value: unknown): T => JSON.parse(JSON.stringify(value)) as T;

// A refusal answers no record; the section shows its own failure text.
const refused = <T>(value: T | null | undefined): T => {
  if (value === null || value === undefined) throw new Error('');
  return value;
};

const EMPTY = (tarvelId: string): BuildData => ({ tarvelId, bar: [], builtInPages: [], pages: [], recordTypes: [], admins: [] });

export function relayBuildPaneService(environment: Environment): BuildPaneService {
  const query = <Q extends OperationType>(node: GraphQLTaggedNode, variables: Q['variables']) => fetchQueryAsync<Q>(environment, node, variables);
  return {
    loadBuildData: async (tarvelId) => {
      const answer = await query<DataQuery>(tarvelBuildDataQuery, { tarvelId });
      return answer.tarvelBuildData ? plain<BuildData>(answer.tarvelBuildData) : EMPTY(tarvelId);
    },
    loadDecisionQueues: async (tarvelId) => plain<DecisionQueue[]>((await query<QueuesQuery>(tarvelBuildDataDecisionQueuesQuery, { tarvelId })).tarvelDecisionQueues),
    setBar: async (tarvelId, entries) =>
      plain<BuildData>(refused((await commitMutationAsync<SetBarMutation>(environment, tarvelPagesSetBarMutation, { tarvelId, entries })).setTarvelPagesBar)),
    setRecordTypeView: async (tarvelId, recordTypeId, pageId) =>
      plain<RecordType>(
        refused((await commitMutationAsync<SetViewMutation>(environment, tarvelPagesSetRecordTypeViewMutation, { tarvelId, recordTypeId, pageId })).setTarvelRecordTypeView),
      ),
    keepAuthority: async (pageId) =>
      plain<BuildPage>(refused((await commitMutationAsync<KeepMutation>(environment, tarvelPageActionsKeepAuthorityMutation, { pageId })).keepTarvelPageActionAuthority)),
    createTable: async (tarvelId, name) => {
      const answer = await commitMutationAsync<CreateTableMutation>(environment, tarvelDataTableActionsCreateMutation, { tarvelId, name });
      return { id: refused(answer.createTarvelDatatable).id };
    },
  };
}
