// Pieces the module bodies share.
import type { ReactNode } from 'react';
import { ContentLink } from '@features/conversation/message-content/index.ts';
import type { PageRecord } from './data.ts';
import type { ModuleContext, ModuleDefinition } from './types.ts';

export const LOAD_FAILED_TEXT = "Couldn't load this";
export const NOTHING_TEXT = 'Nothing here yet.';

export type BodyProps = { module: ModuleDefinition; data: unknown; context: ModuleContext };

export function LoadFailed() {
  return (
    <p className="pm-error" role="alert">
      {LOAD_FAILED_TEXT}
    </p>
  );
}

export function Empty({ text }: { text: string }) {
  return <p className="pm-empty">{text}</p>;
}

export const hasActions = (module: ModuleDefinition) => Array.isArray(module.actions) && module.actions.length > 0;

// A record's actions, drawn only when the module has any.
export function RecordActions({ module, record, context }: { module: ModuleDefinition; record: PageRecord; context: ModuleContext }) {
  if (!hasActions(module)) return null;
  return <span className="pm-record-actions">{context.renderActions({ module, record })}</span>;
}

export function ModuleActionsBar({ module, context }: { module: ModuleDefinition; context: ModuleContext }) {
  if (!hasActions(module)) return null;
  return <div className="pm-module-actions">{context.renderActions({ module, record: null })}</div>;
}

// A title that opens its address when it has a safe one.
export function Linked({ href, children }: { href: string | null | undefined; children: ReactNode }) {
  return href ? <ContentLink href={href}>{children}</ContentLink> : <>{children}</>;
}

export const text = (v: unknown): string | null => (typeof v === 'string' && v !== '' ? v : null);
export const textList = (v: unknown, max: number): string[] =>
  (typeof v === 'string' ? [v] : Array.isArray(v) ? v.filter((x): x is string => typeof x === 'string') : []).slice(0, max);
export const objectOf = (v: unknown): Record<string, unknown> => (typeof v === 'object' && v !== null && !Array.isArray(v) ? (v as Record<string, unknown>) : {});
