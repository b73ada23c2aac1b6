import { describe, expect, it } from 'vitest';
import { DEFAULT_FILTER, filterCounts, filterSummary, laneGroups, passesFilter, type ExplorerFilter } from './filter.ts';
import { activityLabel, activityLevel, activityType, listItemOf, listItemsOf, rowActions, rowMeta, statusChip, type IndexWorkstream, type ListItem } from './list-items.ts';
import { readExplorerQuery, writeFilter, writeSearch } from './query-state.ts';

const NOW = Date.parse('2026-12-16T12:00:00.000Z');
const hoursAgo = (h: number) => new Date(NOW - h * 3_600_000).toISOString();

function item(over: Partial<IndexWorkstream> = {}): ListItem {
  return listItemOf({ id: 'ws_1', name: 'Fix the build', lane: 'active', isOpen: true, ...over }, 'user_me')!;
}

describe('the address codec', () => {
  it.each([
    ['', { scope: 'open', search: '', plan: null, filter: DEFAULT_FILTER }],
    ['?scope=bogus', { scope: 'open', search: '', plan: null, filter: DEFAULT_FILTER }],
    ['?scope=ws_', { scope: 'open', search: '', plan: null, filter: DEFAULT_FILTER }],
    ['?scope=ws_42&q=%20docs%20&plan=plan_1', { scope: 'ws_42', search: 'docs', plan: 'plan_1', filter: DEFAULT_FILTER }],
    [
      '?scope=all&activity=idle&quietFilter=only&wsScope=suggestions&runtime=CLAUDE_CODE',
      { scope: 'all', search: '', plan: null, filter: { activity: 'idle', quiet: 'only', scope: 'suggestions', runtime: 'CLAUDE_CODE' } },
    ],
    ['?activity=busy&quietFilter=maybe&wsScope=x&runtime=claude_code', { scope: 'open', search: '', plan: null, filter: DEFAULT_FILTER }],
  ])('reads %j', (search, expected) => {
    expect(readExplorerQuery(search)).toEqual(expected);
  });

  it.each<[string, ExplorerFilter, string]>([
    // Defaults are not written; the retired keys go; the scope follows.
    ['?open=1&scheduledFilter=x&q=a', DEFAULT_FILTER, '?q=a&scope=all'],
    ['?scope=open', { ...DEFAULT_FILTER, scope: 'suggestions' }, '?scope=suggestions&wsScope=suggestions'],
    ['?scope=ws_9', { ...DEFAULT_FILTER, quiet: 'include', runtime: 'GEMINI' }, '?scope=ws_9&quietFilter=include&runtime=GEMINI'],
    ['?activity=idle&scope=all', { ...DEFAULT_FILTER, activity: 'active' }, '?activity=active&scope=all'],
  ])('writing the filter over %j', (search, filter, expected) => {
    expect(writeFilter(search, filter)).toBe(expected);
  });

  it('writes a trimmed search and drops an empty one', () => {
    expect(writeSearch('?scope=all', '  plan ')).toBe('?scope=all&q=plan');
    expect(writeSearch('?q=x', '   ')).toBe('');
  });
});

describe('the filter', () => {
  const items = [
    item({ id: 'ws_a', lane: 'needs_you', avatarSummary: { activity: { state: 'ACTIVE' } }, sessionRecords: [{ runtime: 'CODEX' }] }),
    item({ id: 'ws_b', lane: 'active', avatarSummary: { activity: { state: 'IDLE' } } }),
    item({ id: 'ws_c', lane: 'quiet', avatarSummary: { activity: { state: 'IDLE' } } }),
    item({ id: 'ws_d', lane: 'active', workstreamClass: 'SUGGESTION' }),
  ];
  const ids = (filter: ExplorerFilter) => items.filter((i) => passesFilter(i, filter)).map((i) => i.id);

  it.each<[Partial<ExplorerFilter>, string[]]>([
    [{}, ['ws_a', 'ws_b']],
    [{ quiet: 'include' }, ['ws_a', 'ws_b', 'ws_c']],
    [{ quiet: 'only' }, ['ws_c']],
    [{ scope: 'suggestions' }, ['ws_d']],
    [{ scope: 'all' }, ['ws_a', 'ws_b', 'ws_d']],
    [{ activity: 'idle', quiet: 'include' }, ['ws_b', 'ws_c']],
    [{ runtime: 'CODEX' }, ['ws_a']],
  ])('%j keeps %j', (over, expected) => {
    expect(ids({ ...DEFAULT_FILTER, ...over })).toEqual(expected);
  });

  it.each<[Partial<ExplorerFilter>, string]>([
    [{}, 'Not quiet · AI Activity'],
    [{ activity: 'active', quiet: 'include' }, 'Active · With quiet · AI Activity'],
    [{ activity: 'idle', quiet: 'only', scope: 'all', runtime: 'CLAUDE_CODE' }, 'Idle · Quiet · All scopes · claude code'],
    [{ scope: 'suggestions' }, 'Not quiet · Suggestions'],
  ])('summarises %j as %j', (over, expected) => {
    expect(filterSummary({ ...DEFAULT_FILTER, ...over })).toBe(expected);
  });

  it('counts the menu over every item', () => {
    expect(filterCounts(items)).toEqual({ active: 1, idle: 2, all: 4, nonQuiet: 3, quiet: 1, workstreams: 3, suggestions: 1, allScopes: 4 });
  });

  it('groups by lane in order, hides empty groups and folds quiet unless searching', () => {
    const include = { ...DEFAULT_FILTER, quiet: 'include' as const };
    expect(laneGroups(items, include, '').map((g) => [g.title, g.items.map((i) => i.id), g.collapsed])).toEqual([
      ['Needs you', ['ws_a'], false],
      ['Active', ['ws_b'], false],
      ['Quiet', ['ws_c'], true],
    ]);
    expect(laneGroups(items, include, 'x').at(-1)?.collapsed).toBe(false);
    expect(laneGroups(items, { ...DEFAULT_FILTER, quiet: 'only' }, '').map((g) => g.title)).toEqual(['Quiet']);
  });
});

describe('list items', () => {
  it('drops entries without a string id, name and lane', () => {
    const nodes = [{ id: 'ws_1', name: 'a', lane: 'active' }, { id: 2, name: 'b', lane: 'active' }, { id: 'ws_3', lane: 'quiet' }, { id: 'ws_4', name: 'd' }];
    expect(listItemsOf(nodes as IndexWorkstream[], 'u').map((i) => i.id)).toEqual(['ws_1']);
  });

  it('names the owner only for the viewer and marks others read-only', () => {
    const mine = item({ createdBy: { actorId: 'user_me', displayName: 'Me' }, createdByUserId: 'user_x' });
    const theirs = item({ createdByUserId: 'user_x' });
    expect([mine.owner?.displayName, mine.readOnly, theirs.owner, theirs.readOnly]).toEqual(['Me', false, null, true]);
  });

  it('reads class and source lower-cased, "unknown" without a source, and the first session runtime', () => {
    const a = item({ workstreamClass: 'BUG_FIX', source: 'CLI', sessionRecords: [{ runtime: 'GEMINI' }, { runtime: 'CODEX' }] });
    expect([a.workstreamClass, a.source, a.sessionRuntime, a.sessionRuntimeLabel, item().source]).toEqual(['bug_fix', 'cli', 'GEMINI', 'Antigravity', 'unknown']);
  });

  it.each<[Partial<IndexWorkstream>, string]>([
    [{ openQuestionCount: 2, isOpen: false }, 'needs answer'],
    [{ workflowActive: true }, 'in progress'],
    [{}, 'started'],
    [{ isOpen: false, workflowActive: true }, 'ended'],
  ])('chip of %j is %j', (over, chip) => {
    expect(statusChip(item(over))).toBe(chip);
  });

  it('shows questions, tasks done and the runtime as meta, and copy goal only with a goal', () => {
    const a = item({ openQuestionCount: 1, activeTodoList: { openItemCount: 1, totalItemCount: 4 }, sessionRecords: [{ runtime: 'CLAUDE_CODE' }], goal: 'Ship' });
    expect(rowMeta(a)).toEqual(['1 open question', '3/4 tasks completed', 'Claude Code']);
    expect(rowActions(a)).toEqual(['Open AI session', 'Copy AI session link', 'Copy name', 'Copy goal']);
    expect(rowActions(item({ goal: '  ' }))).toEqual(['Open AI session', 'Copy AI session link', 'Copy name']);
  });
});

describe('how busy an item is', () => {
  const counts = (c: Record<string, number>) => Object.entries(c).map(([kind, count]) => ({ kind, count }));
  it.each<[string, Partial<IndexWorkstream>, string, string]>([
    ['no signals', { updatedAt: hoursAgo(1) }, 'quiet', 'Quiet start'],
    ['4 signals 2 hours ago', { activityCounts: counts({ CHECKPOINT: 4 }), lastActivityAt: hoursAgo(2) }, 'busy', 'Busy execution'],
    ['3 signals 10 days old', { activityCounts: counts({ UPDATE: 3 }), lastActivityAt: hoursAgo(240) }, 'light', 'Active execution'],
    ['10 signals long ago', { activityCounts: counts({ UPDATE: 10 }), lastActivityAt: hoursAgo(2400) }, 'busy', 'Busy execution'],
    ['2 signals this week', { activityCounts: counts({ UPDATE: 2 }), latestCheckpointAt: hoursAgo(48) }, 'active', 'Active execution'],
    ['execution 5, knowledge 4', { activityCounts: counts({ CHECKPOINT: 2, UPDATE: 1, LEARNING: 2 }), lastActivityAt: hoursAgo(500) }, 'active', 'Mixed activity'],
    ['knowledge ahead', { activityCounts: counts({ LEARNING: 3, RESEARCH: 1, CREATION_RESEARCH: 1 }), lastActivityAt: hoursAgo(500) }, 'active', 'Active knowledge'],
    ['artifacts', { artifactAttachmentCounts: [{ entityType: 'document', count: 1 }, { entityType: 'datatable', count: 1 }] }, 'light', 'Light artifacts'],
  ])('%s', (_name, over, level, label) => {
    const a = item(over);
    expect([activityLevel(a, NOW), activityLabel(a, NOW)]).toEqual([level, label]);
  });

  it('reads "start" when nothing scores and the top type alone when the second is far behind', () => {
    expect(activityType(item())).toBe('start');
    expect(activityType(item({ activityCounts: counts({ CHECKPOINT: 3, LEARNING: 1 }) }))).toBe('execution');
  });
});

describe('the collection across workstreams', () => {
  it('asks all classes for "all", suggestions alone for "suggestions" and the six others for "open"', async () => {
    const { collectionClasses, collectionTitle } = await import('./collection.ts');
    expect([collectionClasses('all'), collectionClasses('suggestions'), collectionClasses('open')]).toEqual([
      null,
      ['SUGGESTION'],
      ['SESSION', 'BUG_FIX', 'FEATURE', 'MAINTENANCE', 'RESEARCH', 'RELEASE'],
    ]);
    expect([collectionTitle('open'), collectionTitle('all'), collectionTitle('suggestions')]).toEqual(['All activity', 'All activity', 'Suggestions']);
  });
});
