// The writer's link on the "Used by" tab: its address comes from the
// workspace, so it becomes a link only past the link rule and opens the way
// other content links do.
import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ContentProvider } from '@features/conversation/message-content/index.ts';
import type { DatatableService, RecordUsage } from './services.ts';
import type { Datatable } from './types.ts';
import { UsedByTab } from './UsedByTab.tsx';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const TABLE: Datatable = {
  id: 'dt_1',
  name: 'Leads',
  description: null,
  entityKey: null,
  schemaRevision: 1,
  schemaFingerprint: null,
  managedByFunction: null,
  semanticConfig: null,
  rowCount: 1,
  updatedAt: '2026-12-01T00:00:00Z',
  columns: [],
  schemaDependencies: { apps: [], relatedTables: [] },
};

const usage = (url: string): RecordUsage =>
  ({
    recordType: { id: 'rt_1', singular: 'lead', plural: 'leads', keptBy: 'function', functionOwned: { functionId: 'fn_1', title: 'Lead finder', url }, sync: null, freshness: null },
    recordViews: [],
  }) as unknown as RecordUsage;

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

async function render(url: string) {
  const opened = { external: vi.fn(), inPage: vi.fn() };
  const service = { recordUsage: async () => usage(url), usagePages: async () => [] } as unknown as DatatableService;
  await act(async () =>
    root.render(
      <ContentProvider openExternal={opened.external} openInPage={opened.inPage}>
        <UsedByTab table={TABLE} tarvelId="tarvel_1" service={service} />
      </ContentProvider>,
    ),
  );
  return opened;
}

describe('the writer of the record type', () => {
  it.each([
    ['a script address', 'javascript:alert(document.domain)'],
    ['a data page', 'data:text/html,<script>alert(1)</script>'],
    ['another host without a scheme', '//evil.example/fn'],
    ['a backslash path', '/\\evil.example/fn'],
    ['a path with a line break', '/acme/\nfunctions'],
  ])('shows %s as its name alone', async (_, url) => {
    await render(url);
    expect(host.querySelector('a')).toBeNull();
    expect(host.textContent).toContain('Lead finder');
  });

  it.each([
    ['a path in the app', '/acme/tarvels/launch/functions/fn_1', 'inPage', null],
    ['an outside address', 'https://example.test/fn_1', 'external', 'noopener noreferrer external'],
  ] as const)('links %s, opened by the content opener, not the browser', async (_, url, by, rel) => {
    const opened = await render(url);
    const link = host.querySelector('a')!;
    expect(link.textContent).toBe('Lead finder');
    expect(link.getAttribute('rel')).toBe(rel);
    const click = new MouseEvent('click', { bubbles: true, cancelable: true, button: 0 });
    act(() => void link.dispatchEvent(click));
    expect(click.defaultPrevented).toBe(true);
    expect(opened[by]).toHaveBeenCalledWith(url);
    expect(opened[by === 'inPage' ? 'external' : 'inPage']).not.toHaveBeenCalled();
  });
});
