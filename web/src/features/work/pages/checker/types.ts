// What the checker knows of a tarvel, and what it answers.

export const ROLES = ['title', 'status', 'start', 'end', 'owner', 'amount', 'image', 'path'] as const;
export type Role = (typeof ROLES)[number];

export type CheckerOption = {
  id: string;
  label: string;
  aliases?: readonly string[];
  retired?: boolean;
};

export type CheckerField = {
  // the table column's id ("dtcol_…")
  id: string;
  key: string;
  label: string;
  // text, number, boolean, date, select, multiselect, url, email, currency,
  // percent, duration, user, reference (compared in lower case)
  kind: string;
  // the type a sync or Function gives the field, shown instead of the kind
  sourceType?: string | null;
  roles?: readonly string[];
  options?: readonly CheckerOption[];
  computed?: boolean;
  reference?: boolean;
  // kept by a sync or a Function: a page cannot write it
  kept?: boolean;
  required?: boolean;
  // ISO code of a currency field
  currency?: string | null;
};

export type CheckerRecordType = {
  id: string; // "rtype_…"
  key: string;
  singular: string;
  plural: string;
  tableId: string;
  keptBy?: 'sync' | 'function' | null;
  fields: readonly CheckerField[];
};

export type CheckerOperation = {
  name: string;
  // JSON schema of the operation's input; absent when the Function gives none
  inputSchema?: unknown;
};

export type CheckerFunction = {
  id: string;
  name?: string | null;
  operations: readonly CheckerOperation[];
};

export type CheckerPage = {
  id: string;
  slug: string | null;
  kind: 'route' | 'record';
  // the record type key a record view opens
  for: string | null;
};

export type CheckerTarvel = {
  recordTypes: readonly CheckerRecordType[];
  // Skill names, as agents load them
  skills: readonly string[];
  functions: readonly CheckerFunction[];
  pages: readonly CheckerPage[];
};

export type Finding = {
  path: string;
  code: string;
  message: string;
  severity: 'error' | 'warning';
  got?: unknown;
  accepts?: string[];
  candidates?: string[];
};

export type SavedPage = { pageId: string; kind: 'route' | 'record'; forTypeKey: string | null };

export type Dependencies = {
  recordTypes: string[];
  tables: string[];
  columns: string[];
  options: { columnId: string; optionId: string }[];
  apps: string[];
  files: string[];
  items: string[];
  workGroups: string[];
  functions: { functionId: string; operation: string }[];
  skills: string[];
  roles: { path: string; role: string }[];
};

// The definition with every source naming a record type id and every field
// reference naming a field id.
export type ResolvedPage = { kind: 'route' | 'record'; title?: string; modules: Record<string, unknown>[]; [key: string]: unknown };
