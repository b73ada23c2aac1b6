// The shapes the actions read: a module of a page definition, one record of
// its data, and the page the buttons sit on.
export type ModuleDefinition = { id: string; type: string; v?: number; span?: 4 | 6 | 8 | 12; title?: string; actions?: unknown[]; [key: string]: unknown };
export type PageRecord = { id: string; title: string; revision: number; values: Record<string, unknown>; url?: string | null };
export type ActionPage = { id: string; title: string; revisionId: string | null; applied: boolean };

export type Literal = string | number | boolean;
export type EditAction = { kind: 'edit'; id: string; label: string; fields: string[] };
export type SetAction = { kind: 'set'; id: string; label: string; set: Record<string, unknown>; when?: Record<string, Literal | Literal[]> };
export type CreateAction = { kind: 'create'; id: string; label: string };
export type RunAction = { kind: 'run'; id: string; label: string; function?: string; operation?: string; input?: Record<string, unknown>; skill?: string };
export type PageAction = EditAction | SetAction | CreateAction | RunAction;
