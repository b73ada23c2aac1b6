// How answers from loads, pushes and detail pages combine with what the pane
// already holds. Pushes and loads arrive in any order, so every merge keeps
// the newer copy rather than the last one to arrive.
import { isActive, type AgentRun, type RunEvent, type RunQuestion } from './types.ts';

// Runs dropped from an answer stay this long after their last update, so a
// run started a moment ago is not lost to a load that was already underway.
export const RECENT_RUN_MS = 120_000;
export const LIVE_RUN_LIMIT = 5;

const time = (iso: string | null | undefined): number => {
  const t = iso ? Date.parse(iso) : NaN;
  return Number.isNaN(t) ? -Infinity : t;
};

// Of two copies of one run, the one updated later; on a tie the incoming one.
export function laterRun(held: AgentRun | undefined, incoming: AgentRun): AgentRun {
  if (!held) return incoming;
  return time(held.updatedAt) > time(incoming.updatedAt) ? held : incoming;
}

export const newestFirst = (a: AgentRun, b: AgentRun): number => time(b.createdAt) - time(a.createdAt) || (a.id < b.id ? 1 : a.id > b.id ? -1 : 0);

export function mergeRuns(held: readonly AgentRun[], answer: readonly AgentRun[], options: { now: number; keep: (id: string) => boolean }): AgentRun[] {
  const heldById = new Map(held.map((r) => [r.id, r]));
  const out = new Map<string, AgentRun>();
  for (const run of answer) out.set(run.id, laterRun(out.get(run.id) ?? heldById.get(run.id), run));
  for (const run of held) {
    if (out.has(run.id)) continue;
    if (options.keep(run.id) || options.now - time(run.updatedAt) <= RECENT_RUN_MS) out.set(run.id, run);
  }
  return [...out.values()].sort(newestFirst);
}

// Puts one run into the list (a push or an action's answer).
export function putRun(held: readonly AgentRun[], run: AgentRun): AgentRun[] {
  const index = held.findIndex((r) => r.id === run.id);
  if (index < 0) return [...held, run].sort(newestFirst);
  const chosen = laterRun(held[index], run);
  if (chosen === held[index]) return held as AgentRun[];
  const next = [...held];
  next[index] = chosen;
  return next;
}

// The runs that get their own subscription: the first few active ones, the
// focused one and every followed pane run.
export function liveRunIds(runs: readonly AgentRun[], focused: string | null, followed: Iterable<string>): string[] {
  const ids = runs.filter((r) => isActive(r.status)).slice(0, LIVE_RUN_LIMIT).map((r) => r.id);
  const add = (id: string | null) => {
    if (id && id.startsWith('aprun_') && !ids.includes(id)) ids.push(id);
  };
  add(focused);
  for (const id of followed) add(id);
  return ids;
}

export function mergeEvents(held: readonly RunEvent[], incoming: readonly RunEvent[]): RunEvent[] {
  const bySeq = new Map(held.map((e) => [e.seq, e]));
  for (const event of incoming) bySeq.set(event.seq, event);
  return [...bySeq.values()].sort((a, b) => a.seq - b.seq);
}

export const lastSeq = (events: readonly RunEvent[]): number => events.reduce((max, e) => Math.max(max, e.seq), 0);

// New events leave a gap when the first of them is more than one past the
// last one held.
export function leavesGap(held: readonly RunEvent[], incoming: readonly RunEvent[]): boolean {
  if (incoming.length === 0) return false;
  const first = Math.min(...incoming.map((e) => e.seq));
  return first > lastSeq(held) + 1;
}

const QUESTION_RANK: Record<string, number> = { OPEN: 0, ANSWERED: 1, DELIVERED: 2, WITHDRAWN: 2 };
const rankOf = (status: string): number => QUESTION_RANK[status] ?? 0;

// A question's status never goes back: a late copy still "OPEN" does not
// undo an answer already seen.
export function mergeQuestions(held: readonly RunQuestion[], incoming: readonly RunQuestion[]): RunQuestion[] {
  const byId = new Map(held.map((q) => [q.id, q]));
  for (const question of incoming) {
    const before = byId.get(question.id);
    if (!before || rankOf(question.status) >= rankOf(before.status)) byId.set(question.id, question);
  }
  return [...byId.values()];
}
