// The table view's tabs, kept in the address as `?tab=`.
export const TABLE_TABS = ['rows', 'schema', 'used-by'] as const;
export type TableTab = (typeof TABLE_TABS)[number];

export const tableTab = (value: string | null): TableTab => (TABLE_TABS as readonly string[]).includes(value ?? '') ? (value as TableTab) : 'rows';
