import { act } from 'react';
import { createRoot } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { Environment, Network, RecordSource, Store, type RequestParameters, type Variables } from 'relay-runtime';
import { afterEach, expect, test, vi } from 'vitest';
import type { CheckerTarvel } from './types.ts';
import { useCheckerTarvel } from './useCheckerTarvel.ts';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

afterEach(() => {
  document.body.innerHTML = '';
  vi.restoreAllMocks();
});

const recordType = { id: 'rtype_deal', name: 'Deals', fieldCount: 2, storedIn: { id: 'dt_deals', name: 'Deals' }, shownOn: [], keptBy: 'people', keeperName: null, viewPageId: null, sync: null };
const answers: Record<string, (variables: Variables) => unknown> = {
  tarvelBuildDataQuery: () => ({ tarvelBuildData: { tarvelId: 'tarvel_1', bar: [], builtInPages: [], pages: [], recordTypes: [recordType], admins: [], guideSources: null } }),
  tarvelTypeHomeOperationsQuery: () => ({
    tarvelTypeHome: {
      artifacts: [
        { id: 'skill_1', type: 'skill', title: 'Triage', slug: 'triage', updatedAt: '2026-12-01T10:00:00Z', ownerName: null, activityCount: 0, details: null, tags: null },
        { id: 'fn_1', type: 'function', title: 'Mailer', slug: null, updatedAt: '2026-12-01T10:00:00Z', ownerName: null, activityCount: 0, details: null, tags: null },
      ],
    },
  }),
  useDatatableCallbacksGetQuery: ({ datatableId }) => ({
    datatable: {
      id: datatableId,
      name: 'Deals',
      columns: [
        { id: 'dtcol_stage', name: 'Stage', fieldKey: 'stage', columnType: 'select', columnIndex: 1, config: { options: ['New', 'Won'] }, required: false, description: null },
        { id: 'dtcol_name', name: 'Name', fieldKey: 'name', columnType: 'text', columnIndex: 0, config: null, required: true, description: null },
      ],
    },
  }),
  datatableRecordUsageTypeQuery: () => ({
    datatableRecordUsage: {
      recordType: { id: 'rtype_deal', key: 'deal', singular: 'Deal', plural: 'Deals', tarvelId: 'tarvel_1', tarvelName: 'Launch', keptBy: 'people', functionOwned: null, roles: [{ role: 'status', columnId: 'dtcol_stage' }], roleProblems: [], sync: null, freshness: null },
      recordViews: [],
    },
  }),
  artifactGraphqlDetailQuery: ({ functionId }) => ({
    function: { id: functionId, name: 'Mailer', description: null, definition: { operations: [{ name: 'send', inputSchema: { type: 'object' } }] }, secretSlots: [], functionRuns: [] },
    artifactLocation: null,
  }),
};

test('reads the record types, Skills and Functions of the tarvel, with the pages it is given', async () => {
  // Answers leave out fields this read does not use; the store says so.
  vi.spyOn(console, 'error').mockImplementation(() => {});
  vi.spyOn(console, 'warn').mockImplementation(() => {});
  const asked: string[] = [];
  const environment = new Environment({
    network: Network.create(async (request: RequestParameters, variables: Variables) => {
      asked.push(request.name);
      return { data: answers[request.name]!(variables) } as never;
    }),
    store: new Store(new RecordSource()),
  });
  let seen: CheckerTarvel | null = null;
  function Probe() {
    seen = useCheckerTarvel('tarvel_1', [{ id: 'tpg_1', slug: 'plan', isRecordView: false, recordTypeKey: null }]);
    return null;
  }
  const host = document.createElement('div');
  document.body.appendChild(host);
  await act(async () =>
    createRoot(host).render(
      <RelayEnvironmentProvider environment={environment}>
        <Probe />
      </RelayEnvironmentProvider>,
    ),
  );
  await act(async () => new Promise((resolve) => setTimeout(resolve, 0)));

  expect(asked.sort()).toEqual(['artifactGraphqlDetailQuery', 'datatableRecordUsageTypeQuery', 'tarvelBuildDataQuery', 'tarvelTypeHomeOperationsQuery', 'useDatatableCallbacksGetQuery']);
  const tarvel = seen as CheckerTarvel | null;
  expect(tarvel?.skills).toEqual(['triage']);
  expect(tarvel?.functions).toEqual([{ id: 'fn_1', name: 'Mailer', operations: [{ name: 'send', inputSchema: { type: 'object' } }] }]);
  expect(tarvel?.pages).toEqual([{ id: 'tpg_1', slug: 'plan', kind: 'route', for: null }]);
  expect(tarvel?.recordTypes).toMatchObject([
    { id: 'rtype_deal', key: 'deal', singular: 'Deal', tableId: 'dt_deals', fields: [{ key: 'name', required: true }, { key: 'stage', roles: ['status'], options: [{ label: 'New' }, { label: 'Won' }] }] },
  ]);
});

test('reads nothing while there is no tarvel to check', async () => {
  const asked: string[] = [];
  const environment = new Environment({
    network: Network.create(async (request: RequestParameters) => {
      asked.push(request.name);
      return { data: {} } as never;
    }),
    store: new Store(new RecordSource()),
  });
  let seen: CheckerTarvel | null | undefined;
  function Probe() {
    seen = useCheckerTarvel(null, []);
    return null;
  }
  const host = document.createElement('div');
  document.body.appendChild(host);
  await act(async () =>
    createRoot(host).render(
      <RelayEnvironmentProvider environment={environment}>
        <Probe />
      </RelayEnvironmentProvider>,
    ),
  );
  await act(async () => new Promise((resolve) => setTimeout(resolve, 0)));
  expect(asked).toEqual([]);
  expect(seen).toBeNull();
});
