// Which of a module's actions show, the request an action sends, and what
// its answer reads as.
import type { ActionPage, Literal, PageAction, PageRecord, RunAction } from './types.ts';

export const NOT_APPLIED = 'Actions run once this page is applied.';
export const UNDO_MS = 10_000;

const isObject = (v: unknown): v is Record<string, unknown> => typeof v === 'object' && v !== null && !Array.isArray(v);
const text = (v: unknown): v is string => typeof v === 'string' && v !== '';

// Only well-formed actions: a definition that slipped past its checks
// draws no button rather than a broken one.
export function actionsIn(list: unknown): PageAction[] {
  if (!Array.isArray(list)) return [];
  return list.filter((a): a is PageAction => {
    if (!isObject(a) || !text(a.id) || !text(a.label)) return false;
    switch (a.kind) {
      case 'edit':
        return Array.isArray(a.fields) && a.fields.every(text);
      case 'set':
        return isObject(a.set) && (a.when === undefined || isObject(a.when));
      case 'create':
        return true;
      case 'run':
        return text(a.function) !== text(a.skill);
      default:
        return false;
    }
  });
}

const same = (a: unknown, b: unknown): boolean => a === b || (typeof a !== 'object' && a !== null && a !== undefined && String(a) === String(b));

// A record matches when each named field holds the value (or one of the
// values); a multi-valued field matches when any of its values does.
export function matchesWhen(when: Record<string, Literal | Literal[]> | undefined, record: PageRecord): boolean {
  if (!when) return true;
  return Object.entries(when).every(([field, wanted]) => {
    const options = Array.isArray(wanted) ? wanted : [wanted];
    const held = record.values[field];
    const values = Array.isArray(held) ? held : [held];
    return values.some((v) => options.some((o) => same(v, o)));
  });
}

const usesRecord = (action: RunAction): boolean =>
  Object.values(action.input ?? {}).some((v) => isObject(v) && typeof v.$ === 'string' && (v.$ === 'record' || v.$.startsWith('record.')));

// Record actions (edit, set, runs that read the record or start a skill)
// show on a record; module actions (create, runs that don't read a record)
// show on the module.
export function visibleActions(list: unknown, record: PageRecord | null): PageAction[] {
  return actionsIn(list).filter((action) => {
    switch (action.kind) {
      case 'edit':
        return record !== null;
      case 'set':
        return record !== null && matchesWhen(action.when, record);
      case 'create':
        return record === null;
      case 'run':
        return record !== null ? usesRecord(action) || action.skill !== undefined : !usesRecord(action);
    }
  });
}

export type ActionRequest = {
  revisionId: string;
  moduleId: string;
  actionId: string;
  recordId: string | null;
  expectedRevision: number | null;
  values: Record<string, unknown> | null;
};

// The request without its key; null where the action can't run here.
export function actionRequest(page: ActionPage, moduleId: string, action: PageAction, record: PageRecord | null, values: Record<string, unknown> | null = null): ActionRequest | null {
  if (!page.applied || !page.revisionId) return null;
  const versioned = action.kind === 'edit' || action.kind === 'set';
  return {
    revisionId: page.revisionId,
    moduleId,
    actionId: action.id,
    recordId: record?.id ?? null,
    expectedRevision: versioned && record ? record.revision : null,
    values,
  };
}

export type ActionAnswer = { status: string; record: { id: string; title: string | null } | null; undoReceiptId: string | null; message: string | null };
export type AnswerView = { tone: 'success' | 'info' | 'error'; text: string; undoReceiptId: string | null; refresh: boolean; settled: boolean };

export const ANSWER_TEXTS = {
  IN_PROGRESS: 'Still on its way. Try again in a moment.',
  STALE: 'Someone changed this since you opened it.',
  saved: 'Saved',
} as const;

// `settled` says whether the request has its final answer (its key may go).
export function answerView(action: PageAction, answer: ActionAnswer, record: PageRecord | null): AnswerView {
  const title = answer.record?.title ?? record?.title ?? '';
  const view = (tone: AnswerView['tone'], t: string, extra: Partial<AnswerView> = {}): AnswerView => ({ tone, text: t, undoReceiptId: null, refresh: false, settled: true, ...extra });
  switch (answer.status) {
    case 'IN_PROGRESS':
      return view('info', ANSWER_TEXTS.IN_PROGRESS, { settled: false });
    case 'STALE':
      return view('error', ANSWER_TEXTS.STALE, { refresh: true });
    case 'QUEUED':
    case 'AWAITING_CONFIRMATION':
      return view('info', `${action.label} is running.`);
    case 'DONE': {
      const t = action.kind === 'create' ? `Added ${title}` : action.kind === 'edit' ? ANSWER_TEXTS.saved : title ? `${action.label}: ${title}` : action.label;
      return view('success', t, { undoReceiptId: answer.undoReceiptId, refresh: true });
    }
    default:
      return view('error', answer.message ?? `Couldn’t finish ${action.label}.`);
  }
}

// The run confirmation's title and text.
export function runConfirmation(action: RunAction, record: PageRecord | null, needsConfirmation: boolean): { title: string; text: string } {
  return {
    title: `${action.label}?`,
    text: (record ? `On ${record.title}. ` : '') + 'This runs as you and changes things outside this page.' + (needsConfirmation ? ' It then waits for your confirmation in Notifications.' : ''),
  };
}

export function formTitle(action: PageAction, record: PageRecord | null): string {
  return record ? `${action.label}: ${record.title}` : action.label;
}
