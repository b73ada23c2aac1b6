// The task page's form: a draft of every field, checked before it is saved,
// and the update the service is sent.
import type { PropertyType, TaskReference, TodoItem, TodoPriority, TodoStatus } from './types.ts';

export interface PropertyDraft {
  key: string;
  type: PropertyType;
  // As typed; parsed by type when saved.
  value: string;
}

export interface ReferenceDraft {
  // Empty for a reference added in this draft.
  id: string;
  role: TaskReference['role'];
  kind: TaskReference['kind'];
  accessible: boolean;
  targetId: string;
  url: string;
  label: string;
  excerpt: string;
}

export interface TaskDraft {
  title: string;
  description: string;
  completionNote: string;
  status: TodoStatus;
  sectionId: string | null;
  priority: TodoPriority | null;
  dueAt: string | null;
  deferredUntil: string | null;
  // null: unassigned. Only sent when it differs from the task's.
  assigneeUserId: string | null;
  customProperties: PropertyDraft[];
  references: ReferenceDraft[];
}

export const DRAFT_FIELDS = [
  'title',
  'description',
  'completionNote',
  'status',
  'sectionId',
  'priority',
  'dueAt',
  'deferredUntil',
  'assigneeUserId',
  'customProperties',
  'references',
] as const satisfies readonly (keyof TaskDraft)[];

export const TEXTS = {
  titleRequired: 'A task title is required.',
  nameRequired: 'Add a property name.',
  nameTaken: 'Property names must be unique.',
  numberRequired: 'Enter a number.',
  numberInvalid: 'Enter a valid number.',
  jsonInvalid: 'Enter valid JSON.',
  dateRequired: 'Choose a date.',
  dateInvalid: 'Choose a valid date.',
  urlRequired: 'Enter a URL.',
  urlScheme: 'Use an http or https URL.',
  urlInvalid: 'Enter a valid URL.',
  referenceTarget: 'Enter a stable reference ID.',
  referencePreserved: 'This reference is preserved but cannot be viewed or changed.',
  stale: 'A newer version is available. Reload it before saving.',
} as const;

export const STALE_TODO_ITEM = 'STALE_TODO_ITEM';

const shownValue = (type: PropertyType, value: unknown): string => {
  if (value === null || value === undefined) return '';
  if (type === 'json') return JSON.stringify(value);
  return String(value);
};

export function draftOf(item: TodoItem): TaskDraft {
  const assignee = item.assigneeActor;
  return {
    title: item.title,
    description: item.description ?? '',
    completionNote: item.completionNote ?? '',
    status: item.status,
    sectionId: item.sectionId,
    priority: item.priority,
    dueAt: item.dueAt,
    deferredUntil: item.deferredUntil,
    assigneeUserId: assignee && assignee.kind === 'user' ? assignee.userId : null,
    customProperties: item.customProperties.map((p) => ({ key: p.key, type: p.type, value: shownValue(p.type, p.value) })),
    references: [...item.references]
      .sort((a, b) => a.referenceIndex - b.referenceIndex)
      .map((r) => ({ id: r.id, role: r.role, kind: r.kind, accessible: r.accessible, targetId: r.targetId ?? '', url: r.url ?? '', label: r.label ?? '', excerpt: r.excerpt ?? '' })),
  };
}

export type PropertyValue = { ok: true; value: unknown } | { ok: false; error: string };

function webUrl(text: string): PropertyValue {
  if (text === '') return { ok: false, error: TEXTS.urlRequired };
  let url: URL;
  try {
    url = new URL(text);
  } catch {
    return { ok: false, error: TEXTS.urlInvalid };
  }
  if (url.protocol !== 'http:' && url.protocol !== 'https:') return { ok: false, error: TEXTS.urlScheme };
  return { ok: true, value: text };
}

// A calendar date as "YYYY-MM-DD" that exists (no 31 February).
function calendarDate(text: string): PropertyValue {
  if (text === '') return { ok: false, error: TEXTS.dateRequired };
  const m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(text);
  if (!m) return { ok: false, error: TEXTS.dateInvalid };
  const [y, mo, d] = [Number(m[1]), Number(m[2]), Number(m[3])];
  const date = new Date(Date.UTC(y, mo - 1, d));
  if (date.getUTCFullYear() !== y || date.getUTCMonth() !== mo - 1 || date.getUTCDate() !== d) return { ok: false, error: TEXTS.dateInvalid };
  return { ok: true, value: text };
}

export function parsePropertyValue(type: PropertyType, raw: string): PropertyValue {
  const text = raw.trim();
  switch (type) {
    case 'number': {
      if (text === '') return { ok: false, error: TEXTS.numberRequired };
      const n = Number(text);
      return Number.isFinite(n) ? { ok: true, value: n } : { ok: false, error: TEXTS.numberInvalid };
    }
    case 'json':
      if (text === '') return { ok: true, value: null };
      try {
        return { ok: true, value: JSON.parse(text) as unknown };
      } catch {
        return { ok: false, error: TEXTS.jsonInvalid };
      }
    case 'date':
      return calendarDate(text);
    case 'url':
      return webUrl(text);
    case 'boolean':
      return { ok: true, value: text === 'true' };
    case 'text':
      return { ok: true, value: raw };
  }
}

export interface DraftErrors {
  title?: string;
  // By position in the draft.
  propertyNames: Record<number, string>;
  propertyValues: Record<number, string>;
  references: Record<number, string>;
}

export interface UpdateInput {
  expectedVersion: number;
  title: string;
  description: string | null;
  status: TodoStatus;
  sectionId: string | null;
  priority: TodoPriority | null;
  dueAt: string | null;
  deferredUntil: string | null;
  completionNote: string | null;
  assigneeUserId?: string | null;
  customProperties: { key: string; type: PropertyType; value: unknown }[];
  references: {
    // None for a reference added in this draft.
    id: string | null;
    accessible: boolean;
    role: string;
    kind: string;
    targetId: string | null;
    url: string | null;
    label: string | null;
    excerpt: string | null;
  }[];
}

export const REFERENCE_KINDS = ['external_url', 'artifact', 'tarvel_thread', 'tarvel_message', 'workstream'] as const satisfies readonly TaskReference['kind'][];

export function newReference(): ReferenceDraft {
  return { id: '', role: 'source', kind: 'external_url', accessible: true, targetId: '', url: '', label: '', excerpt: '' };
}

const orNull = (text: string): string | null => (text.trim() === '' ? null : text.trim());

export type DraftCheck = { ok: true; input: UpdateInput } | { ok: false; errors: DraftErrors };

// Checks the draft and builds the update against the task it was made from;
// the agent that owns a task is never written, so the owner goes out only
// when a person changed it.
export function checkDraft(draft: TaskDraft, item: TodoItem, expectedVersion: number): DraftCheck {
  const errors: DraftErrors = { propertyNames: {}, propertyValues: {}, references: {} };
  let failed = false;
  if (draft.title.trim() === '') {
    errors.title = TEXTS.titleRequired;
    failed = true;
  }
  const seen = new Set<string>();
  const properties: UpdateInput['customProperties'] = [];
  draft.customProperties.forEach((p, i) => {
    const key = p.key.trim();
    const folded = key.toLowerCase();
    if (key === '') errors.propertyNames[i] = TEXTS.nameRequired;
    else if (seen.has(folded)) errors.propertyNames[i] = TEXTS.nameTaken;
    seen.add(folded);
    const value = parsePropertyValue(p.type, p.value);
    if (!value.ok) errors.propertyValues[i] = value.error;
    if (errors.propertyNames[i] || !value.ok) failed = true;
    else properties.push({ key, type: p.type, value: value.value });
  });
  const references: UpdateInput['references'] = [];
  draft.references.forEach((r, i) => {
    const original = item.references.find((o) => o.id === r.id);
    if (!r.accessible) {
      // Kept exactly as the service gave it.
      references.push({
        id: r.id,
        accessible: false,
        role: original?.role ?? r.role,
        kind: original?.kind ?? r.kind,
        targetId: original?.targetId ?? null,
        url: original?.url ?? null,
        label: original?.label ?? null,
        excerpt: original?.excerpt ?? null,
      });
      return;
    }
    const external = r.kind === 'external_url';
    if (external) {
      const url = webUrl(r.url.trim());
      if (!url.ok) {
        errors.references[i] = url.error;
        failed = true;
      }
    } else if (r.targetId.trim() === '') {
      errors.references[i] = TEXTS.referenceTarget;
      failed = true;
    }
    references.push({
      id: orNull(r.id),
      accessible: true,
      role: r.role,
      kind: r.kind,
      targetId: external ? null : orNull(r.targetId),
      url: external ? orNull(r.url) : null,
      label: orNull(r.label),
      excerpt: orNull(r.excerpt),
    });
  });
  if (failed) return { ok: false, errors };
  const input: UpdateInput = {
    expectedVersion,
    title: draft.title.trim(),
    description: orNull(draft.description),
    status: draft.status,
    sectionId: draft.sectionId,
    priority: draft.priority,
    dueAt: draft.dueAt,
    deferredUntil: draft.deferredUntil,
    completionNote: orNull(draft.completionNote),
    customProperties: properties,
    references,
  };
  if (draft.assigneeUserId !== draftOf(item).assigneeUserId) input.assigneeUserId = draft.assigneeUserId;
  return { ok: true, input };
}

export function hasErrors(errors: DraftErrors | null): boolean {
  if (!errors) return false;
  return errors.title !== undefined || [errors.propertyNames, errors.propertyValues, errors.references].some((m) => Object.keys(m).length > 0);
}

const same = (a: unknown, b: unknown) => JSON.stringify(a) === JSON.stringify(b);

// After a save: the saved task, except the fields the person changed while
// it was on its way.
export function draftAfterSave(sent: TaskDraft, current: TaskDraft, saved: TodoItem): TaskDraft {
  const next = draftOf(saved);
  const out = { ...next } as Record<keyof TaskDraft, unknown>;
  for (const field of DRAFT_FIELDS) if (!same(sent[field], current[field])) out[field] = current[field];
  return out as unknown as TaskDraft;
}

// A task that changed on the service since the form took it.
export function staleConflict(formBaseVersion: number, latest: TodoItem | null): { code: string; message: string } | null {
  if (!latest || latest.version <= formBaseVersion) return null;
  return { code: STALE_TODO_ITEM, message: TEXTS.stale };
}

export function isDirty(draft: TaskDraft, item: TodoItem): boolean {
  return !same(draft, draftOf(item));
}
