// @vitest-environment node
// The service over a record store whose network answers from a script: the
// variables each operation sends, and refusals (no record, or errors) as
// failures with the service's own text.
import { Environment, Network, RecordSource, Store } from 'relay-runtime';
import { describe, expect, it } from 'vitest';
import { relayBuildPaneService } from './service.ts';
import type { BuildPaneService } from './types.ts';

type Answer = { data?: Record<string, unknown> | null; errors?: { message: string }[] };

function serviceAnswering(answer: (name: string) => Answer) {
  const sent: { name: string; variables: Record<string, unknown> }[] = [];
  const network = Network.create(async (request, variables) => {
    sent.push({ name: request.name, variables: { ...variables } });
    return answer(request.name) as never;
  });
  return { service: relayBuildPaneService(new Environment({ network, store: new Store(new RecordSource()) })), sent };
}

const DATA = { tarvelId: 'tarvel_launch', bar: ['home'], builtInPages: [], pages: [], recordTypes: [], admins: [] };
const TYPE = { id: 'rt', name: 'Booking', fieldCount: 1, storedIn: null, shownOn: [], keptBy: 'people', keeperName: null, viewPageId: 'p', sync: null };
const PAGE = { id: 'p', slug: 'p', title: 'P', icon: null, published: true, draft: null, waitingActions: [] };

const CALLS: [string, (s: BuildPaneService) => Promise<unknown>, string, Record<string, unknown>, Record<string, unknown>, unknown][] = [
  ['loadBuildData', (s) => s.loadBuildData('tarvel_launch'), 'tarvelBuildDataQuery', { tarvelId: 'tarvel_launch' }, { tarvelBuildData: DATA }, DATA],
  ['loadDecisionQueues', (s) => s.loadDecisionQueues('tarvel_launch'), 'tarvelBuildDataDecisionQueuesQuery', { tarvelId: 'tarvel_launch' }, { tarvelDecisionQueues: [] }, []],
  ['setBar', (s) => s.setBar('tarvel_launch', ['home']), 'tarvelPagesSetBarMutation', { tarvelId: 'tarvel_launch', entries: ['home'] }, { setTarvelPagesBar: DATA }, DATA],
  [
    'setRecordTypeView',
    (s) => s.setRecordTypeView('tarvel_launch', 'rt', null),
    'tarvelPagesSetRecordTypeViewMutation',
    { tarvelId: 'tarvel_launch', recordTypeId: 'rt', pageId: null },
    { setTarvelRecordTypeView: TYPE },
    TYPE,
  ],
  ['keepAuthority', (s) => s.keepAuthority('p'), 'tarvelPageActionsKeepAuthorityMutation', { pageId: 'p' }, { keepTarvelPageActionAuthority: PAGE }, PAGE],
  ['createTable', (s) => s.createTable('tarvel_launch', 'Untitled table'), 'tarvelDataTableActionsCreateMutation', { tarvelId: 'tarvel_launch', name: 'Untitled table' }, { createTarvelDatatable: { id: 'dt_1', name: 'Untitled table' } }, { id: 'dt_1' }],
];

describe('the build pane service', () => {
  it.each(CALLS)('%s sends its variables and answers the record', async (_name, call, operation, variables, data, expected) => {
    const { service, sent } = serviceAnswering(() => ({ data }));
    expect(await call(service)).toEqual(expected);
    expect(sent).toEqual([{ name: operation, variables }]);
  });

  it.each(CALLS.filter(([name]) => !name.startsWith('load')))('%s refused with no record fails without a text of its own', async (_name, call, _op, _v, data) => {
    const field = Object.keys(data)[0];
    const { service } = serviceAnswering(() => ({ data: { [field]: null } }));
    await expect(call(service)).rejects.toThrow(/^$/);
  });

  it.each(CALLS.filter(([name]) => !name.startsWith('load')))('%s answered with errors fails with the first message', async (_name, call, _op, _v, data) => {
    const field = Object.keys(data)[0];
    const { service } = serviceAnswering(() => ({ data: { [field]: null }, errors: [{ message: 'Only admins can change this' }, { message: 'second' }] }));
    await expect(call(service)).rejects.toThrow('Only admins can change this');
  });

  it('a tarvel the service does not know has nothing yet', async () => {
    const { service } = serviceAnswering(() => ({ data: { tarvelBuildData: null } }));
    expect(await service.loadBuildData('tarvel_x')).toEqual({ tarvelId: 'tarvel_x', bar: [], builtInPages: [], pages: [], recordTypes: [], admins: [] });
  });
});
