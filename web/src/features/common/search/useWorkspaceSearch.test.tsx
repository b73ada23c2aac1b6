import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { AnswerLibraryItem, LocalSources, SearchAnswer } from './results.ts';
import { useWorkspaceSearch, type RelatedVariables, type SearchVariables, type WorkspaceSearch } from './useWorkspaceSearch.ts';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

interface Call<V, A> {
  variables: V;
  resolve: (answer: A) => void;
  reject: (error: Error) => void;
}

const LOCAL: LocalSources = { tarvels: [], recent: [] };
const doc = (id: string): AnswerLibraryItem => ({ id, artifactId: id, artifactType: 'document', title: 'Doc ' + id });

function harness(options: { accountId?: string | null; laneComplete?: boolean } = {}) {
  const searches: Call<SearchVariables, SearchAnswer>[] = [];
  const related: Call<RelatedVariables, readonly AnswerLibraryItem[]>[] = [];
  const fetchers = {
    search: (variables: SearchVariables) => new Promise<SearchAnswer>((resolve, reject) => searches.push({ variables, resolve, reject })),
    related: (variables: RelatedVariables) => new Promise<readonly AnswerLibraryItem[]>((resolve, reject) => related.push({ variables, resolve, reject })),
  };
  let current!: WorkspaceSearch;
  function Probe({ open }: { open: boolean }) {
    current = useWorkspaceSearch({ open, accountId: options.accountId === undefined ? 'acct_1' : options.accountId, local: LOCAL, laneComplete: options.laneComplete ?? true, fetchers });
    return null;
  }
  const root: Root = createRoot(document.createElement('div'));
  act(() => root.render(<Probe open />));
  return {
    searches,
    related,
    get search() {
      return current;
    },
    type: (text: string) => act(() => current.setText(text)),
    wait: (ms: number) => act(async () => void (await vi.advanceTimersByTimeAsync(ms))),
    settle: (fn: () => void) => act(async () => {
      fn();
      await Promise.resolve();
    }),
    setOpen: (open: boolean) => act(() => root.render(<Probe open={open} />)),
    unmount: () => act(() => root.unmount()),
  };
}

const section = (s: WorkspaceSearch, key: string) => s.sections.find((x) => x.key === key);

beforeEach(() => {
  vi.useFakeTimers();
  vi.spyOn(console, 'warn').mockImplementation(() => {});
});
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('the lexical search', () => {
  it('waits 120 ms after the last change and drops an answer that an older text got late', async () => {
    const h = harness();
    h.type('de');
    await h.wait(100);
    h.type('des');
    await h.wait(119);
    expect(h.searches).toEqual([]);
    await h.wait(1);
    expect(h.searches.map((c) => c.variables.messageQuery)).toEqual(['des']);
    h.type('desi');
    await h.wait(120);
    await h.settle(() => h.searches[1].resolve({ commandPaletteLibrary: [doc('new')] }));
    await h.settle(() => h.searches[0].resolve({ commandPaletteLibrary: [doc('old')] }));
    expect(section(h.search, 'library')?.items.map((i) => i.id)).toEqual(['new']);
    h.unmount();
  });

  it('shows the failure while the text is not empty, and searches again on retry', async () => {
    const h = harness();
    h.type('x');
    await h.wait(120);
    await h.settle(() => h.searches[0].reject(new Error('down')));
    expect(h.search.failed).toBe(true);
    expect(console.warn).toHaveBeenCalledWith('Workspace command object search failed', expect.any(Error));
    act(() => h.search.retry());
    expect(h.search.failed).toBe(false);
    await h.wait(120);
    expect(h.searches).toHaveLength(2);
    h.type('');
    expect(h.search.failed).toBe(false);
    h.unmount();
  });

  it.each<[string, { accountId?: string | null; laneComplete?: boolean }, number]>([
    ['an empty text with the lane complete asks nothing', {}, 0],
    ['an empty text with the lane incomplete asks for the tarvels', { laneComplete: false }, 1],
    ['no account asks nothing', { accountId: null, laneComplete: false }, 0],
  ])('%s', async (_what, options, count) => {
    const h = harness(options);
    await h.wait(200);
    expect(h.searches).toHaveLength(count);
    if (count) expect(h.searches[0].variables).toEqual({ accountId: 'acct_1', messageQuery: '', includeArtifacts: false, includeTarvels: true, includeMessages: false });
    h.unmount();
  });
});

describe('the search by meaning', () => {
  it('starts 500 ms after the answer for three characters or more, says when it is slow, and retries', async () => {
    const h = harness();
    h.type('de');
    await h.wait(120);
    await h.settle(() => h.searches[0].resolve({}));
    await h.wait(2000);
    expect(h.related).toEqual([]);

    h.type('des');
    await h.wait(120);
    await h.settle(() => h.searches[1].resolve({}));
    await h.wait(499);
    expect(h.related).toEqual([]);
    await h.wait(1);
    expect(h.related.map((c) => c.variables)).toEqual([{ accountId: 'acct_1', query: 'des', first: 5 }]);
    expect(section(h.search, 'related')?.qualifier).toBe('by meaning');
    await h.wait(1500);
    expect(section(h.search, 'related')?.qualifier).toBe('by meaning · still looking…');
    await h.settle(() => h.related[0].reject(new Error('down')));
    expect(section(h.search, 'related')?.failed).toBe(true);
    expect(console.warn).toHaveBeenCalledWith('Workspace command related search failed', expect.any(Error));

    act(() => h.search.retryRelated());
    await h.wait(500);
    expect(h.related).toHaveLength(2);
    await h.settle(() => h.related[1].resolve([doc('near')]));
    expect(section(h.search, 'related')).toMatchObject({ failed: false, pending: false, items: [expect.objectContaining({ id: 'near' })] });
    // The same text is not asked again.
    await h.wait(2000);
    expect(h.related).toHaveLength(2);
    h.unmount();
  });

  it('drops what was outstanding when the dialog closes, and starts afresh on opening', async () => {
    const h = harness();
    h.type('design');
    await h.wait(120);
    await h.settle(() => h.searches[0].resolve({}));
    await h.wait(500);
    h.setOpen(false);
    await h.settle(() => h.related[0].resolve([doc('late')]));
    h.setOpen(true);
    expect(h.search.text).toBe('');
    expect(section(h.search, 'related')).toBeUndefined();
    h.unmount();
  });
});
