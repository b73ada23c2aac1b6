// Temporary: the definition reader, until the definition model merges. It
// holds a definition to the shape the route draws: a list of modules with ids.
export type DefinitionIssue = { path: string; code: string; message: string };

export function readPageDefinition(input: unknown): { definition: { layout?: string; filter?: { field: string; label: string }; modules: { id: string; type: string; [key: string]: unknown }[]; [key: string]: unknown } | null; issues: DefinitionIssue[] } {
  const modules = input && typeof input === 'object' ? (input as { modules?: unknown }).modules : undefined;
  if (!Array.isArray(modules) || modules.length === 0) return { definition: null, issues: [{ path: 'modules', code: 'SCHEMA', message: 'A page needs 1 to 12 modules.' }] };
  const bad = modules.findIndex((m) => !m || typeof m !== 'object' || typeof m.id !== 'string' || typeof m.type !== 'string');
  if (bad >= 0) return { definition: null, issues: [{ path: `modules[${bad}]`, code: 'SCHEMA', message: 'A module needs an id and a type.' }] };
  return { definition: input as never, issues: [] };
}
