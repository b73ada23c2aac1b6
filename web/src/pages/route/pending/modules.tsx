// Temporary: the module renderers' door as the route codes against it,
// until the renderers merge. It shows a module's type and title only.
import type { ReactNode } from 'react';

export type PageRecord = { id: string; title: string; revision: number; values: Record<string, unknown>; url?: string | null };
export type ModuleData = { state: 'ready' | 'broken' | 'too_large' | 'no_access' | 'error'; [key: string]: unknown };
export type ModuleDefinition = { id: string; type: string; v?: number; span?: 4 | 6 | 8 | 12; title?: string; actions?: unknown[]; [key: string]: unknown };
export type ModuleContext = {
  tarvelId: string;
  tarvelSlug: string;
  workspace: string;
  pageId: string | null;
  revisionId: string | null;
  draftId: string | null;
  recordId: string | null;
  filter: string | null;
  timeZone: string;
  now: () => Date;
  readMore(args: { cursor?: string | null; rangeStart?: string | null; search?: string | null; chip?: string | null }): Promise<unknown>;
  renderActions(args: { module: ModuleDefinition; record: PageRecord | null }): ReactNode;
  applied: boolean;
};

export function ModuleBody({ module, context }: { module: ModuleDefinition; data: unknown; context: ModuleContext }): ReactNode {
  return (
    <div className="page-module-pending" data-module-type={module.type}>
      <p>{module.type === 'text' && typeof module.markdown === 'string' ? module.markdown : `${module.type}${module.title ? `: ${module.title}` : ''}`}</p>
      {context.renderActions({ module, record: null })}
    </div>
  );
}

export const MODULE_CAPTIONS: Record<string, { title: string; text: string }> = {
  work: { title: 'Memory', text: 'This Tarvel\'s groups and what\'s in them.' },
  item: { title: 'Item', text: 'Shown in place where this page runs.' },
  discussion: { title: 'Discussion', text: 'No replies yet.' },
  attention: { title: 'Waiting on you', text: 'What waits on you in this Tarvel.' },
  sessions: { title: 'AI sessions', text: 'AI sessions working here.' },
  feed: { title: 'Recent Activity', text: 'What people and their AI did here.' },
};
