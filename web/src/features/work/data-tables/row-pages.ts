// Reading every row of a table, a page at a time.
export const ROW_PAGE_SIZE = 100;

export interface RowPage<R> {
  rows: readonly R[];
  hasNextPage: boolean;
  endCursor: string | null | undefined;
}

export type FetchRowPage<R> = (first: number, after: string | null) => Promise<RowPage<R>>;

// Pages of 100 (fewer once a maximum is near) until the last page, an empty
// page, a page without a cursor or a cursor seen before: a service that
// repeats itself must not keep the view loading for ever.
export async function loadAllRows<R>(fetchPage: FetchRowPage<R>, maxRows?: number): Promise<R[]> {
  const rows: R[] = [];
  const seen = new Set<string>();
  let after: string | null = null;
  for (;;) {
    const first = maxRows === undefined ? ROW_PAGE_SIZE : Math.min(ROW_PAGE_SIZE, maxRows - rows.length);
    if (first <= 0) return rows;
    const page = await fetchPage(first, after);
    rows.push(...page.rows);
    const cursor = page.endCursor;
    if (!page.hasNextPage || page.rows.length === 0 || !cursor || seen.has(cursor)) return rows;
    seen.add(cursor);
    after = cursor;
  }
}
