// Drafts in local storage, one per surface, written 300 ms after the last
// change and removed when empty. A failed write is ignored: the draft is a
// convenience, never a reason to lose the field.
import type { Block } from '@features/conversation/message-content/index.ts';

export const DRAFT_PREFIX = 'tarvels:draft:';
export const DRAFT_SAVE_DELAY_MS = 300;

export interface Draft {
  version: 2;
  content: string;
  blocks: Block[];
  tarvelMentionIds: string[];
  updatedAt: number;
}

export type DraftKind = 'thread' | 'tarvel_chat' | 'new_message' | 'artifact' | 'workstream' | 'other';

export function draftKind(draftKey: string | null | undefined): DraftKind {
  const key = draftKey ?? '';
  if (key.startsWith('tarvel-thread:')) return 'thread';
  if (key.startsWith('tarvel-chat:')) return 'tarvel_chat';
  if (key.startsWith('new-message')) return 'new_message';
  if (key.startsWith('artifact')) return 'artifact';
  if (key.startsWith('workstream')) return 'workstream';
  return 'other';
}

export interface DraftStorage {
  getItem(key: string): string | null;
  setItem(key: string, value: string): void;
  removeItem(key: string): void;
}

export function readDraft(storage: DraftStorage, draftKey: string): Draft | null {
  let raw: string | null;
  try {
    raw = storage.getItem(DRAFT_PREFIX + draftKey);
  } catch {
    return null;
  }
  if (!raw) return null;
  try {
    const value = JSON.parse(raw) as Partial<Draft>;
    if (value.version !== 2 || !Array.isArray(value.blocks)) return null;
    return {
      version: 2,
      content: typeof value.content === 'string' ? value.content : '',
      blocks: value.blocks,
      tarvelMentionIds: Array.isArray(value.tarvelMentionIds) ? value.tarvelMentionIds.filter((id): id is string => typeof id === 'string') : [],
      updatedAt: typeof value.updatedAt === 'number' ? value.updatedAt : 0,
    };
  } catch {
    return null;
  }
}

export function writeDraft(storage: DraftStorage, draftKey: string, draft: Draft | null): void {
  try {
    if (!draft || (draft.blocks.length === 0 && draft.content.trim() === '')) storage.removeItem(DRAFT_PREFIX + draftKey);
    else storage.setItem(DRAFT_PREFIX + draftKey, JSON.stringify(draft));
  } catch {
    // Storage full or refused.
  }
}

export interface Timers {
  set(fn: () => void, ms: number): unknown;
  clear(handle: unknown): void;
}

export const realTimers: Timers = { set: (fn, ms) => setTimeout(fn, ms), clear: (h) => clearTimeout(h as ReturnType<typeof setTimeout>) };

// Writes the latest change of one key once the writer pauses; `flush`
// writes at once (the key changes or the composer goes away).
export class DraftSaver {
  private pending: { key: string; draft: Draft | null } | null = null;
  private handle: unknown = null;

  constructor(
    private storage: DraftStorage,
    private timers: Timers = realTimers,
  ) {}

  change(key: string, draft: Draft | null): void {
    if (this.pending && this.pending.key !== key) this.flush();
    this.pending = { key, draft };
    if (this.handle !== null) this.timers.clear(this.handle);
    this.handle = this.timers.set(() => this.flush(), DRAFT_SAVE_DELAY_MS);
  }

  flush(): void {
    if (this.handle !== null) this.timers.clear(this.handle);
    this.handle = null;
    const pending = this.pending;
    this.pending = null;
    if (pending) writeDraft(this.storage, pending.key, pending.draft);
  }

  // A send or reset: nothing pending is written and the stored draft goes.
  discard(key: string): void {
    if (this.pending?.key === key) {
      if (this.handle !== null) this.timers.clear(this.handle);
      this.handle = null;
      this.pending = null;
    }
    writeDraft(this.storage, key, null);
  }
}
