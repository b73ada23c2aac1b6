import { describe, expect, it } from 'vitest';
import { detailFeed, groupUpdates, mergeFeed, reconcileKindSelection, togglePinned, type FeedItem, type OpenQuestion } from './feed.ts';
import { delegationError, delegationLine, mergeLine, safeHref, updateLabel, usablePayloadLabel } from './update-labels.ts';

const at = (minute: number) => new Date(Date.UTC(2026, 11, 16, 12, minute)).toISOString();
const ev = (id: string, kind: string, minute: number, payload: FeedItem['payload'] = null): FeedItem => ({ id, kind, createdAt: at(minute), payload });
const ids = (items: readonly FeedItem[]) => items.map((i) => i.id);

describe('the merged feed', () => {
  it('sorts newest first, ties by kind then id, one item per id', () => {
    const merged = mergeFeed([ev('b', 'UPDATE', 5), ev('a', 'UPDATE', 5), ev('c', 'CREATION', 1)], [ev('d', 'CHECKPOINT', 5), ev('a', 'UPDATE', 5)]);
    expect(ids(merged)).toEqual(['d', 'a', 'b', 'c']);
  });

  it('groups consecutive updates of one operation, else one turn, on one target with one action', () => {
    const u = (id: string, p: Record<string, string>) => ev(id, 'UPDATE', 1, { target: 'doc_1', action: 'edit', ...p });
    const entries = groupUpdates([
      u('1', { operationId: 'op_a' }),
      u('2', { operationId: 'op_a' }),
      u('3', { operationId: 'op_a', action: 'delete' }),
      u('4', { turnId: 't1' }),
      u('5', { turnId: 't1' }),
      ev('6', 'CHECKPOINT', 1),
      u('7', { turnId: 't1' }),
      u('8', {}),
      u('9', {}),
    ]);
    expect(entries.map((e) => (e.kind === 'updates' ? ids(e.items) : e.item.id))).toEqual([['1', '2'], '3', ['4', '5'], '6', '7', '8', '9']);
  });
});

describe('the detail feed', () => {
  const questions: OpenQuestion[] = [
    { id: 'q2', question: 'Which branch?', status: 'OPEN', createdAt: at(30) },
    { id: 'q1', question: 'Ship it?', status: 'open', createdAt: at(10) },
    { id: 'q0', question: 'Done?', status: 'ANSWERED', createdAt: at(5) },
  ];
  const items = [
    ev('u1', 'UPDATE', 40),
    ev('qe2', 'QUESTION', 30, { questionId: 'q2' }),
    ev('cp', 'CHECKPOINT', 20),
    ev('cr_old', 'CREATION_RESEARCH', 2),
    ev('cr', 'CREATION_RESEARCH', 3),
    ev('c', 'CREATION', 1),
  ];
  const base = { items, openQuestions: questions, creationResearch: null, unpinnedPinnedKinds: [], showCheckpoints: false, kinds: null };
  const shown = (feed: ReturnType<typeof detailFeed>) => feed.entries.map((e) => (e.kind === 'item' ? e.item.id : 'group'));

  it('pins the newest creation research and the open questions oldest first, repeating neither in the feed', () => {
    const feed = detailFeed(base);
    expect([(feed.pinned.creationResearch as FeedItem).id, feed.pinned.openQuestions.map((q) => q.id)]).toEqual(['cr', ['q1', 'q2']]);
    expect(shown(feed)).toEqual(['u1', 'cr_old', 'c']);
    expect(feed.checkpointCount).toBe(1);
  });

  it('puts unpinned questions into the feed in time order and shows checkpoints on request', () => {
    const feed = detailFeed({ ...base, unpinnedPinnedKinds: ['OPEN_QUESTIONS'], showCheckpoints: true });
    expect(feed.pinned.openQuestions).toEqual([]);
    expect(shown(feed)).toEqual(['u1', 'question:q2', 'cp', 'question:q1', 'cr_old', 'c']);
  });

  it("falls back to the workstream's creation research and keeps the kind filter", () => {
    const feed = detailFeed({ ...base, items: [ev('c', 'CREATION', 1)], creationResearch: { ranAt: at(0) }, kinds: new Set(['UPDATE']) });
    expect(feed.pinned.creationResearch).toEqual({ fromWorkstream: { ranAt: at(0) } });
    expect(feed.entries).toEqual([]);
    expect(feed.availableKinds).toEqual(['CREATION']);
  });

  it('writes the unpinned list', () => {
    expect(togglePinned([], 'OPEN_QUESTIONS', false)).toEqual(['OPEN_QUESTIONS']);
    expect(togglePinned(['CREATION_RESEARCH', 'OPEN_QUESTIONS'], 'OPEN_QUESTIONS', true)).toEqual(['CREATION_RESEARCH']);
  });

  it.each<[string[] | null, string[], string[], string[] | null]>([
    [null, ['UPDATE'], ['UPDATE', 'LEARNING'], null],
    [['UPDATE'], ['UPDATE', 'QUESTION'], ['UPDATE', 'QUESTION', 'LEARNING'], ['UPDATE', 'LEARNING']],
    [['QUESTION'], ['UPDATE', 'QUESTION'], ['UPDATE'], null],
    [[], ['UPDATE'], ['UPDATE', 'LEARNING'], []],
  ])('a kind selection %j over %j becomes %j → %j', (selected, before, after, expected) => {
    const next = reconcileKindSelection(selected && new Set(selected), before, after);
    expect(next && [...next]).toEqual(expected);
  });
});

describe('update labels', () => {
  it.each<[string | null, string | null]>([
    ['Launch checklist', 'Launch checklist'],
    ['  Launch\n  checklist ', 'Launch checklist'],
    ['/Users/me/notes.md', null],
    ['~/notes.md', null],
    ['C:\\notes.md', null],
    ['file:notes', null],
    ['see https://example.com', null],
    ['docs/../secret', null],
    ['doc_abc123', null],
    ['ws_42 notes', null],
    ['tarvel_x-y', null],
    ['123e4567-e89b-12d3-a456-426614174000', null],
    ['Bell\u0007', null],
    ['x'.repeat(241), null],
    ['x'.repeat(240), 'x'.repeat(240)],
  ])('%j', (raw, expected) => {
    expect(usablePayloadLabel(raw)).toBe(expected);
  });

  it.each<[Record<string, string>, string]>([
    [{ title: '/home/me/plan.md', subjectType: 'document' }, 'document'],
    [{ title: 'Roadmap', subjectType: 'document' }, 'Roadmap'],
    [{ title: 'Notes for abc', subjectType: 'todo_item', subjectId: 'abc' }, 'task'],
    [{ subjectType: 'todo_list' }, 'task list'],
    [{ subjectType: 'tarvel' }, 'Tarvel'],
    [{ subjectType: 'gizmo' }, 'item'],
    [{ subjectType: 'workstream', changeKind: 'status', action: 'in_progress' }, 'Started AI session'],
    [{ subjectType: 'workstream', changeKind: 'status', action: 'done' }, 'Completed AI session'],
    [{ subjectType: 'workstream', changeKind: 'status', action: 'unarchive' }, 'Unarchived AI session'],
    [{ subjectType: 'workstream', changeKind: 'status', action: 'renamed' }, 'AI session activity recorded'],
  ])('%j reads %j', (payload, expected) => {
    expect(updateLabel(payload)).toBe(expected);
  });

  it.each<[Record<string, string>, string]>([
    [{ role: 'delegate', phase: 'answered' }, 'Answered another agent'],
    [{ role: 'delegate', phase: 'failed' }, "Couldn't answer another agent"],
    [{ role: 'delegate', phase: 'cancelled' }, 'Stopped: the request was cancelled'],
    [{ role: 'delegate', phase: 'running' }, 'Answering another agent'],
    [{ role: 'requester', phase: 'answered', targetTool: 'codex' }, 'Codex answered'],
    [{ role: 'requester', phase: 'failed', targetTool: 'claude' }, "Claude Code couldn't answer"],
    [{ role: 'requester', phase: 'cancelled', targetTool: 'aider' }, 'Cancelled the request to aider'],
    [{ role: 'requester', phase: 'asked', targetTool: 'codex' }, 'Asked Codex'],
  ])('delegation %j', (payload, expected) => {
    expect(delegationLine(payload)).toBe(expected);
  });

  it('shows a failed delegation its error, merges their branch and links only http(s)', () => {
    expect(delegationError({ phase: 'failed', errorMessage: 'Timed out' })).toBe('Timed out');
    expect(delegationError({ phase: 'answered', errorMessage: 'x' })).toBeNull();
    expect(mergeLine({ baseBranch: 'main', prNumber: 12 })).toBe('Merged into main via PR #12');
    expect(mergeLine({ prNumber: 3 })).toBe('Merged into the base branch via PR #3');
    expect([safeHref('https://x.test/a'), safeHref('javascript:alert(1)'), safeHref('file:///etc'), safeHref('nope')]).toEqual(['https://x.test/a', null, null, null]);
  });
});
