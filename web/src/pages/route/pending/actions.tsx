// Temporary: the module actions' door, until the actions merge. It shows
// each action's label as a button, off until the page is applied.
import type { ReactNode } from 'react';
import type { ModuleDefinition, PageRecord } from './modules.tsx';

export function ModuleActions({ module, page }: { module: ModuleDefinition; record: PageRecord | null; page: { id: string; title: string; revisionId: string | null; applied: boolean }; onChanged(): void }): ReactNode {
  const actions = (module.actions ?? []).filter((a): a is { id: string; label: string } => !!a && typeof a === 'object' && typeof (a as { label?: unknown }).label === 'string');
  if (actions.length === 0) return null;
  return (
    <div className="page-module-actions">
      {actions.map((a) => (
        <button key={a.id} type="button" disabled={!page.applied}>
          {a.label}
        </button>
      ))}
    </div>
  );
}
