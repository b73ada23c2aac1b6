// The table view's loading with a service held in memory: the texts of a
// failed and a missing table, and only the newest of two loads shown.
import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { MemoryRouter } from 'react-router';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { DatatableArtifactView } from './DatatableArtifactView.tsx';
import { DatatableServiceContext, type DatatableService } from './services.ts';
import type { Datatable, DatatableRow } from './types.ts';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const table = (id: string, name: string): Datatable => ({
  id,
  name,
  description: null,
  entityKey: null,
  schemaRevision: 1,
  schemaFingerprint: null,
  managedByFunction: null,
  semanticConfig: null,
  rowCount: 1,
  updatedAt: '2026-12-01T00:00:00Z',
  columns: [{ id: 'c', name: 'Name', fieldKey: 'name', columnType: 'text', columnIndex: 0, config: null, required: false, description: null }],
  schemaDependencies: { apps: [], relatedTables: [] },
});
const row = (text: string): DatatableRow => ({ id: 'r_' + text, data: { c: text }, createdAt: null, updatedAt: null });

// Each table's answer waits until the test lets it go.
function heldService(answers: Record<string, Datatable | null | Error>) {
  const release = new Map<string, () => void>();
  const held = (id: string) => new Promise<void>((resolve) => release.set(id, resolve));
  const service = {
    async getTable(id: string) {
      await held(id);
      const answer = answers[id];
      if (answer instanceof Error) throw answer;
      return answer ?? null;
    },
    rowsPage: async (id: string) => ({ rows: [row('row of ' + id)], hasNextPage: false, endCursor: null, totalCount: 1 }),
  } as unknown as DatatableService;
  return { service, let: (id: string) => act(async () => release.get(id)?.()) };
}

let root: Root;
let host: HTMLDivElement;
beforeEach(() => {
  host = document.createElement('div');
  document.body.append(host);
  root = createRoot(host);
});
afterEach(() => {
  act(() => root.unmount());
  document.body.replaceChildren();
});

const render = (service: DatatableService, datatableId: string) =>
  act(async () =>
    root.render(
      <DatatableServiceContext.Provider value={service}>
        <MemoryRouter>
          <DatatableArtifactView datatableId={datatableId} tarvelId="tarvel_1" />
        </MemoryRouter>
      </DatatableServiceContext.Provider>,
    ),
  );

describe('loading the table view', () => {
  it.each([
    ['a failed load', new Error('Service unavailable'), ['Failed to load datatable', 'Please refresh the page.']],
    ['a table that is not there', null, ['Datatable not found']],
  ] as [string, Error | null, string[]][])('%s', async (_name, answer, texts) => {
    const { service, let: release } = heldService({ dt_a: answer });
    await render(service, 'dt_a');
    await release('dt_a');
    for (const text of texts) expect(host.textContent).toContain(text);
  });

  it('shows only the newest load when an older answer comes last', async () => {
    const { service, let: release } = heldService({ dt_a: table('dt_a', 'Old'), dt_b: table('dt_b', 'New') });
    await render(service, 'dt_a');
    await render(service, 'dt_b');
    await release('dt_b');
    await release('dt_a');
    expect(host.querySelector('[data-datatable-id]')?.getAttribute('data-datatable-id')).toBe('dt_b');
    expect(host.textContent).toContain('row of dt_b');
    expect(host.textContent).not.toContain('row of dt_a');
  });
});
