// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { loadAllRows, type RowPage } from './row-pages.ts';

// A service of `total` rows whose cursors are row counts; `answer` can bend a page.
function service(total: number, answer: (page: RowPage<number>, call: number) => RowPage<number> = (p) => p) {
  const calls: [number, string | null][] = [];
  const fetchPage = async (first: number, after: string | null) => {
    calls.push([first, after]);
    const start = after === null ? 0 : Number(after);
    const rows = Array.from({ length: Math.max(0, Math.min(first, total - start)) }, (_, i) => start + i);
    return answer({ rows, hasNextPage: start + rows.length < total, endCursor: String(start + rows.length) }, calls.length);
  };
  return { calls, fetchPage };
}

describe('loading every row', () => {
  it('reads 250 rows in pages of 100, 100 and 50', async () => {
    const { calls, fetchPage } = service(250);
    expect((await loadAllRows(fetchPage)).length).toBe(250);
    expect(calls).toEqual([[100, null], [100, '100'], [100, '200']]);
  });

  const stops: [string, (page: RowPage<number>, call: number) => RowPage<number>, number, number][] = [
    ['a repeated cursor', (p, call) => (call === 2 ? { ...p, endCursor: '100' } : p), 2, 200],
    ['a missing cursor', (p, call) => (call === 2 ? { ...p, endCursor: null } : p), 2, 200],
    ['an empty page that claims more', (p, call) => (call === 2 ? { rows: [], hasNextPage: true, endCursor: '999' } : p), 2, 100],
    ['the last page', (p) => p, 3, 250],
  ];
  it.each(stops)('stops at %s', async (_name, answer, pages, rows) => {
    const { calls, fetchPage } = service(250, answer);
    expect((await loadAllRows(fetchPage)).length).toBe(rows);
    expect(calls.length).toBe(pages);
  });

  it('asks for fewer rows when a maximum is near', async () => {
    const { calls, fetchPage } = service(250);
    expect((await loadAllRows(fetchPage, 130)).length).toBe(130);
    expect(calls).toEqual([[100, null], [30, '100']]);
  });
});
