// Organising the Inbox: the service proposes groups, sorts the Inbox into
// the chosen ones batch by batch, and the client files each placement,
// creating the groups that do not exist yet. Progress and the stop flag
// live per tarvel in one process-wide store, so closing the dialog does not
// lose a run. Waits go through an injected clock.
import type { BoardItemKind } from './types.ts';

export const SORT_BATCH = 40;
export const UNDO_CHUNK = 6;
export const GROUP_WAIT_MS = 5_000;
export const GROUP_POLL_MS = 100;
export const ANIMATE_LIMIT = 60;
export const SCROLL_SETTLE_MS = 280;
export const MOVE_GAP_MS = 120;
export const READING_STEP_MS = 1_500;

export const ORGANIZE_TEXTS = {
  title: 'Organize Inbox',
  description: 'Suggest groups for what’s in Inbox and file it',
  reading: 'Reading the titles in your Inbox',
  naming: 'Finding what belongs together and naming groups',
  patience: 'This usually takes under a minute. You can close this: the suggestions will be waiting when you open Organize again.',
  sorting: 'Sorting Inbox…',
  stop: 'Stop',
  stopping: 'Stopping…',
  readFailed: 'Couldn’t read your Inbox',
  proposeFailed: 'Couldn’t suggest groups this time. Add your own and Tarvels will sort into them.',
  makeFailed: (name: string) => `Couldn’t make ${name}`,
};

export interface OrganizeGroup {
  key: string;
  name: string;
  rule: string | null;
  existingGroupId: string | null;
}

export interface Placement {
  kind: BoardItemKind;
  id: string;
  title: string;
  groupKey: string;
}

export interface Organization {
  groups: OrganizeGroup[];
  placements: Placement[];
  inboxCount: number;
  truncated: boolean;
  proposeFailed: boolean;
  unanswered: string[];
  sortIds: string[];
}

export interface Clock {
  sleep(ms: number): Promise<void>;
  now(): number;
}

export const realClock: Clock = { sleep: (ms) => new Promise((resolve) => setTimeout(resolve, ms)), now: () => Date.now() };

export function batchesOf<T>(list: readonly T[], size: number): T[][] {
  const batches: T[][] = [];
  for (let i = 0; i < list.length; i += size) batches.push(list.slice(i, i + size));
  return batches;
}

// An answer to one batch: the placements it made for the batch's items and
// the items it left unanswered. An answer about a different set of groups
// answers nothing of the batch.
export function judgeAnswer(batch: readonly string[], groups: readonly OrganizeGroup[], answer: Organization | null): { placements: Placement[]; unanswered: string[] } {
  if (!answer || answer.groups.length !== groups.length) return { placements: [], unanswered: [...batch] };
  const keys = new Set(groups.map((g) => g.key));
  const wanted = new Set(batch);
  const placed = new Map<string, Placement>();
  for (const p of answer.placements) if (wanted.has(p.id) && keys.has(p.groupKey) && !placed.has(p.id)) placed.set(p.id, p);
  return { placements: [...placed.values()], unanswered: batch.filter((id) => !placed.has(id)) };
}

export interface ProgressState {
  phase: 'sorting' | 'filing';
  done: number;
  total: number;
  stopping: boolean;
}

class ProgressStore {
  private readonly runs = new Map<string, ProgressState>();
  private readonly listeners = new Set<() => void>();
  get = (tarvelId: string): ProgressState | null => this.runs.get(tarvelId) ?? null;
  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };
  set(tarvelId: string, state: ProgressState | null): void {
    if (state) this.runs.set(tarvelId, state);
    else this.runs.delete(tarvelId);
    for (const listener of this.listeners) listener();
  }
  update(tarvelId: string, change: Partial<ProgressState>): void {
    const state = this.runs.get(tarvelId);
    if (state) this.set(tarvelId, { ...state, ...change });
  }
  stop(tarvelId: string): void {
    this.update(tarvelId, { stopping: true });
  }
  stopped = (tarvelId: string): boolean => this.runs.get(tarvelId)?.stopping === true;
}

export const ORGANIZE_PROGRESS = new ProgressStore();

export const progressText = (state: ProgressState): string => `${state.done} of ${state.total}`;

export interface SortResult {
  placements: Placement[];
  unanswered: string[];
  stopped: boolean;
}

// Batches of 40; a batch that fails or leaves items unanswered is asked once
// more and the answer with fewer unanswered items is kept.
export async function sortInbox(tarvelId: string, ids: readonly string[], groups: readonly OrganizeGroup[], ask: (batch: string[]) => Promise<Organization>): Promise<SortResult> {
  const placements: Placement[] = [];
  const unanswered: string[] = [];
  let done = 0;
  for (const batch of batchesOf(ids, SORT_BATCH)) {
    if (ORGANIZE_PROGRESS.stopped(tarvelId)) return { placements, unanswered: [...unanswered, ...ids.slice(done)], stopped: true };
    const attempt = async () => judgeAnswer(batch, groups, await ask(batch).catch(() => null));
    let best = await attempt();
    if (best.unanswered.length > 0) {
      const again = await attempt();
      if (again.unanswered.length < best.unanswered.length) best = again;
    }
    placements.push(...best.placements);
    unanswered.push(...best.unanswered);
    done += batch.length;
    ORGANIZE_PROGRESS.update(tarvelId, { done });
  }
  return { placements, unanswered, stopped: false };
}

export interface ItemRef {
  kind: BoardItemKind;
  id: string;
}

export interface FileDeps {
  clock: Clock;
  // The work group ids the board shows now (read fresh each call).
  boardGroupIds(): Promise<ReadonlySet<string>>;
  createGroup(name: string): Promise<string>;
  move(toWorkGroupId: string, items: ItemRef[]): Promise<{ moved: ItemRef[]; skipped: number }>;
  reducedMotion: boolean;
  // Runs one move inside a view transition, where the browser has them.
  transition(update: () => Promise<void>): Promise<void>;
  // Brings the group's column into view; true when it had to scroll.
  reveal(workGroupId: string): boolean;
}

export interface FileResult {
  moved: { item: ItemRef; workGroupId: string }[];
  groupsUsed: number;
  leftInInbox: number;
  alreadyMoved: number;
  failed: number;
  createdGroupIds: string[];
  makeFailures: string[];
  stopped: boolean;
}

async function waitForGroup(deps: FileDeps, id: string): Promise<void> {
  const start = deps.clock.now();
  for (;;) {
    if ((await deps.boardGroupIds()).has(id)) return;
    if (deps.clock.now() - start >= GROUP_WAIT_MS) return;
    await deps.clock.sleep(GROUP_POLL_MS);
  }
}

export const animates = (count: number, reducedMotion: boolean): boolean => count <= ANIMATE_LIMIT && !reducedMotion;

export async function fileInbox(tarvelId: string, groups: readonly OrganizeGroup[], sorted: SortResult, deps: FileDeps): Promise<FileResult> {
  const result: FileResult = { moved: [], groupsUsed: 0, leftInInbox: sorted.unanswered.length, alreadyMoved: 0, failed: 0, createdGroupIds: [], makeFailures: [], stopped: sorted.stopped };
  const targets = new Map<string, string>();
  const used = groups.filter((g) => sorted.placements.some((p) => p.groupKey === g.key));
  for (const group of used) {
    if (group.existingGroupId) {
      targets.set(group.key, group.existingGroupId);
      continue;
    }
    try {
      const id = await deps.createGroup(group.name);
      result.createdGroupIds.push(id);
      await waitForGroup(deps, id);
      targets.set(group.key, id);
    } catch {
      result.makeFailures.push(group.name);
    }
  }
  const total = sorted.placements.length;
  const animate = animates(total, deps.reducedMotion);
  ORGANIZE_PROGRESS.update(tarvelId, { phase: 'filing', done: 0, total });
  let done = 0;
  const groupsWithMoves = new Set<string>();
  for (const group of used) {
    const items = sorted.placements.filter((p) => p.groupKey === group.key).map((p) => ({ kind: p.kind, id: p.id }));
    const target = targets.get(group.key);
    if (ORGANIZE_PROGRESS.stopped(tarvelId)) {
      result.stopped = true;
      result.leftInInbox += total - done;
      break;
    }
    if (!target) {
      result.failed += items.length;
    } else {
      const move = async () => {
        try {
          const answer = await deps.move(target, items);
          for (const item of answer.moved) result.moved.push({ item, workGroupId: target });
          if (answer.moved.length > 0) groupsWithMoves.add(target);
          result.alreadyMoved += answer.skipped;
          result.failed += Math.max(0, items.length - answer.moved.length - answer.skipped);
        } catch {
          result.failed += items.length;
        }
      };
      if (animate) {
        if (deps.reveal(target)) await deps.clock.sleep(SCROLL_SETTLE_MS);
        await deps.transition(move);
      } else await move();
    }
    done += items.length;
    ORGANIZE_PROGRESS.update(tarvelId, { done });
    if (animate && done < total) await deps.clock.sleep(MOVE_GAP_MS);
  }
  result.groupsUsed = groupsWithMoves.size;
  return result;
}

const plural = (n: number, one: string, many: string) => `${n} ${n === 1 ? one : many}`;

export function resultText(result: Pick<FileResult, 'moved' | 'groupsUsed' | 'leftInInbox' | 'alreadyMoved' | 'failed'>): string {
  const parts = [result.moved.length > 0 ? `Moved ${plural(result.moved.length, 'item', 'items')} into ${plural(result.groupsUsed, 'group', 'groups')}` : 'Nothing moved'];
  if (result.leftInInbox > 0) parts.push(`${result.leftInInbox} left in Inbox`);
  if (result.alreadyMoved > 0) parts.push(`${result.alreadyMoved} already moved by someone else`);
  if (result.failed > 0) parts.push(`${result.failed} couldn’t move`);
  return parts.join(' · ');
}

export interface UndoDeps {
  // Moves the items back to the Inbox.
  moveToInbox(items: ItemRef[]): Promise<void>;
  // Deletes a group when it is still empty; false when it got work meanwhile.
  deleteIfEmpty(workGroupId: string): Promise<boolean>;
}

export interface UndoResult {
  failedItems: number;
  keptGroups: number;
}

// "Undo" (or "Remove them" when nothing moved): the filed items go back in
// chunks of 6, then the groups this run made are removed unless someone
// filed work there meanwhile.
export async function undoFiling(moved: readonly ItemRef[], createdGroupIds: readonly string[], deps: UndoDeps): Promise<UndoResult> {
  let failedItems = 0;
  for (const chunk of batchesOf(moved, UNDO_CHUNK)) {
    try {
      await deps.moveToInbox(chunk);
    } catch {
      failedItems += chunk.length;
    }
  }
  let keptGroups = 0;
  for (const id of createdGroupIds) {
    const deleted = await deps.deleteIfEmpty(id).catch(() => false);
    if (!deleted) keptGroups += 1;
  }
  return { failedItems, keptGroups };
}

export const keptText = (n: number): string => `Kept ${plural(n, 'new group', 'new groups')}: someone filed work there`;
