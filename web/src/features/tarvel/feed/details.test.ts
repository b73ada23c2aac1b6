// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { createDetailIntent, metaLine, objectDetail, recentChanges, touchers } from './details.ts';
import { collapseEvents } from './entries.ts';
import type { FeedEvent } from './events.ts';
import { feedContext, feedEvent, manualTimers } from './feed.testkit.ts';
import { foldBotRuns, mergeRows } from './shaping.ts';
import { rowOf } from './wording.ts';

const NOW = Date.UTC(2026, 6, 14, 11, 0);
const at = (minutes: number) => new Date(NOW - minutes * 60_000).toISOString();
const shaped = (events: FeedEvent[]) => mergeRows(foldBotRuns(collapseEvents(events).map((e) => rowOf(e, feedContext()))));

describe('the detail card', () => {
  it.each<[string, FeedEvent[], string]>([
    ['a document', [feedEvent({ at: at(5) })], 'Document · edited 5 minutes ago'],
    ['a deleted table', [feedEvent({ at: at(60), verb: 'deleted', object: { kind: 'datatable', id: 'dt_1', title: 'Risks' } })], 'Table · Deleted · deleted 1 hour ago'],
    ['a moved-out plan', [feedEvent({ at: at(1), verb: 'moved_out', object: { kind: 'plan', id: 'p_1', title: 'Q3' } })], 'Plan · Unavailable here · moved out 1 minute ago'],
    [
      'a run by an automation',
      [feedEvent({ at: at(2), verb: 'ran', actor: { kind: 'schedule', label: 'Nightly' }, object: { kind: 'trigger_run', id: 'trun_1' } })],
      'Function trigger run · bot ran 2 minutes ago',
    ],
    ['a settings change', [feedEvent({ at: at(3), verb: 'updated', adminAction: 'settings_updated', object: { kind: 'tarvel_admin', id: 't' } })], 'Tarvel settings · updated 3 minutes ago'],
    ['mixed changes', [feedEvent({ at: at(1) }), feedEvent({ at: at(2), verb: 'created' })], 'Document · changed 1 minute ago · ×2'],
  ])('describes %s', (_, events, meta) => {
    expect(metaLine(shaped(events)[0], NOW)).toBe(meta);
  });

  it.each<[string, unknown, string | null]>([
    ['document', { contentPreview: 'Goals for the launch' }, 'Goals for the launch'],
    ['document', { contentPreview: '  ' }, null],
    ['app', { description: 'Tracks signups' }, 'Tracks signups'],
    ['datatable', { rowCount: 12, columnCount: 4 }, '12 rows · 4 columns'],
    ['datatable', { rowCount: 12 }, null],
    ['plan', { description: 'Not shown' }, null],
    ['document', null, null],
  ])('details a %s from %j as %s', (kind, data, line) => {
    expect(objectDetail(kind, data)).toBe(line);
  });

  it('lists the first 6 changes and how many came earlier', () => {
    const people = ['user_ada', 'user_bob'];
    const [row] = shaped(Array.from({ length: 8 }, (_, i) => feedEvent({ at: at(i), actor: { kind: 'user', userId: people[i % 2] } })));
    const { shown, earlier } = recentChanges(row);
    expect(shown.map((c) => c.text)).toEqual(['Edited by Ada Lovelace', 'Edited by Bob Stone', 'Edited by Ada Lovelace', 'Edited by Bob Stone', 'Edited by Ada Lovelace', 'Edited by Bob Stone']);
    expect(earlier).toBe('and 2 earlier');
    expect(recentChanges(shaped([feedEvent()])[0])).toEqual({ shown: [], earlier: null });
  });

  it('names who touched the item: AI tasks, then automations, then people, marking those who acted through their AI', () => {
    const [row] = shaped([
      feedEvent({ at: at(0), actor: { kind: 'user', userId: 'user_bob' } }),
      feedEvent({ at: at(1), actor: { kind: 'ai', userId: 'user_ada', workstreamId: 'ws_1', label: 'Planner' } }),
      feedEvent({ at: at(2), actor: { kind: 'webhook', label: 'Importer' } }),
    ]);
    expect(touchers(row, feedContext()).map((t) => [t.name, t.meta, t.action])).toEqual([
      ['Planner', 'AI task', 'Open AI task Planner'],
      ['Importer', 'Function', 'Open Importer in Automation'],
      ['Bob Stone', 'Member', 'Open Bob Stone’s profile'],
      ['Ada Lovelace', 'Ada King · ada@example.test · via AI', 'Open Ada Lovelace’s profile'],
    ]);
  });

  it('opens after 250 ms of rest, closes 150 ms after leaving, and a return in between keeps it open', () => {
    const timers = manualTimers();
    const states: boolean[] = [];
    const intent = createDetailIntent((open) => states.push(open), timers);
    intent.enter();
    timers.advance(200);
    intent.leave();
    timers.advance(1_000);
    expect(states).toEqual([]);
    intent.enter();
    timers.advance(250);
    expect(states).toEqual([true]);
    intent.leave();
    timers.advance(100);
    intent.enter();
    timers.advance(1_000);
    expect(states).toEqual([true]);
    intent.leave();
    timers.advance(150);
    expect(states).toEqual([true, false]);
  });
});
