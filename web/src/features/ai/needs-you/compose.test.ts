// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { attentionFeedOf, attentionItemOf, batchesOf } from './attention.ts';
import { bellText, composeRows, needsYouCount, sectionsOf } from './compose.ts';
import { ctaRow, item, OTHER, problem, record, TARVEL } from './fixtures.testkit.ts';
import type { NeedsYouRecord } from './types.ts';
import { suggestionsOf, type CliStatus } from '@features/ai/coding-folders/index.ts';
import { suggestionRows } from './coding-folder-rows.ts';

const NOW = Date.parse('2026-12-16T12:00:00.000Z');
const records = (...list: NeedsYouRecord[]) => new Map(list.map((r) => [r.tarvelId, r]));

describe('the popover\'s sections and count', () => {
  const input = {
    tarvels: [TARVEL],
    records: records(record(TARVEL.id, { problems: [problem({ id: 'err', actions: [] })] })),
    attention: [
      item({ id: 'd1', lastOccurredAt: '2026-12-16T09:00:00.000Z' }),
      item({ id: 'd2', lastOccurredAt: '2026-12-16T11:00:00.000Z' }),
      item({ id: 'r1', kind: 'review', blocking: false, unread: false, sourceType: 'artifact', reason: null }),
    ],
    now: NOW,
  };

  it('puts the error first, then the queue\'s decisions as one group; the read review is recent', () => {
    const { items } = composeRows(input);
    const sections = sectionsOf(items);
    expect(sections.waiting.map((e) => (e.type === 'row' ? e.row.id : e.label + ' ' + e.rows.map((r) => r.id).join(',')))).toEqual(['problem:err', 'Design · 2 d2,d1']);
    expect(sections.recent.map((r) => r.id)).toEqual(['r1']);
    expect(needsYouCount(items)).toBe(3);
  });

  it('sends advisory problems to "Worth a look", counted only when unread', () => {
    const { items } = composeRows({ ...input, attention: [], records: records(record(TARVEL.id, { problems: [problem({ canApply: false })] })) });
    expect(sectionsOf(items)).toMatchObject({ waiting: [], worthALook: [{ id: 'problem:conn_1' }], recent: [] });
    expect(needsYouCount(items)).toBe(0);
  });

  it.each([
    [null, true, { badge: null, label: 'Notifications, loading' }],
    [0, false, { badge: null, label: 'Notifications, 0 items' }],
    [1, false, { badge: '1', label: 'Notifications, 1 item' }],
    [150, false, { badge: '99+', label: 'Notifications, 150 items' }],
  ])('a count of %j (loading %j) reads %j', (count, loading, text) => {
    expect(bellText(count, loading)).toEqual(text);
  });
});

describe('snoozed rows', () => {
  const warning = problem({ id: 'w1', severity: 'warning', title: 'Sync', problem: 'missed its runs', detail: 'Synced 3 h ago.' });
  const fingerprint = 'Sync: missed its runs · Synced 3 h ago.';
  const snooze = (change = {}) => ({ problemKey: 'w1', fingerprint, until: '2026-12-17T09:00:00.000Z', ...change });
  it.each([
    ['a held snooze', [snooze()], 'snoozed'],
    ['a changed detail', [snooze({ fingerprint: 'Sync: missed its runs · Synced 1 h ago.' })], 'items'],
    ['a passed time', [snooze({ until: '2026-12-16T11:00:00.000Z' })], 'items'],
  ])('%s', (_what, snoozes, where) => {
    const out = composeRows({ tarvels: [TARVEL], records: records(record(TARVEL.id, { problems: [warning], snoozes })), attention: [], now: NOW });
    expect(out[where as 'items' | 'snoozed'].map((r) => r.id)).toEqual(['problem:w1']);
  });

  it('never snoozes an error, and offers snoozing only on warnings', () => {
    const err = problem({ id: 'w1' });
    const out = composeRows({ tarvels: [TARVEL], records: records(record(TARVEL.id, { problems: [err, { ...warning, id: 'w2' }], snoozes: [snooze({ fingerprint: 'Slack: disconnected · The token was revoked.' })] })), attention: [], now: NOW });
    expect(out.items.map((r) => [r.id, r.snoozeAction])).toEqual([['problem:w1', undefined], ['problem:w2', 'snooze']]);
  });

  it('shows a computer\'s row once across tarvels, and one snooze hides every copy', () => {
    const quiet = problem({ id: 'agent:cli-quiet:c1', severity: 'warning', title: 'mac', problem: 'not heard from in 4 days', detail: null });
    const both = [record(TARVEL.id, { problems: [quiet] }), record(OTHER.id, { problems: [quiet] })];
    const shown = composeRows({ tarvels: [TARVEL, OTHER], records: records(...both), attention: [], canOpenAgentGuidance: true, now: NOW });
    expect(shown.items.map((r) => r.tarvel.id)).toEqual([TARVEL.id]);
    both[1] = { ...both[1], snoozes: [{ problemKey: 'agent:cli-quiet:c1', fingerprint: 'mac: not heard from in 4 days', until: '2026-12-17T09:00:00.000Z' }] };
    const hidden = composeRows({ tarvels: [TARVEL, OTHER], records: records(...both), attention: [], canOpenAgentGuidance: true, now: NOW });
    expect([hidden.items.length, hidden.snoozed.length]).toEqual([0, 1]);
  });

  it('follows the sidebar order, and a tarvel page\'s own rows add only the kinds it owns', () => {
    const registered = new Map([[TARVEL.id, [
      { ...composeRows({ tarvels: [TARVEL], records: records(record(TARVEL.id, { problems: [problem({ id: 'agent:connectivity' })] })), attention: [], canOpenAgentGuidance: true, now: NOW }).items[0] },
      { ...composeRows({ tarvels: [TARVEL], records: records(record(TARVEL.id, { problems: [problem({ id: 'page-only' })] })), attention: [], now: NOW }).items[0] },
    ]]]);
    const out = composeRows({
      tarvels: [OTHER, TARVEL],
      records: records(record(TARVEL.id, { problems: [problem({ id: 'a' })] }), record(OTHER.id, { problems: [problem({ id: 'b' })] })),
      attention: [],
      registered,
      now: NOW,
    });
    expect(out.items.map((r) => r.id)).toEqual(['problem:b', 'problem:a', 'problem:agent:connectivity']);
  });
});

describe('this computer\'s coding-folder suggestions', () => {
  const suggestions = suggestionsOf({ error: null, cliStatus: { installState: 'unmanagedBinary', warning: null, automaticInstallError: null } as CliStatus, roots: [] });
  const guidance = suggestionRows(suggestions, { tarvel: { id: '', name: '', href: '' }, occurredAt: '2026-12-16T11:00:00.000Z', run: async () => 'Folder status refreshed.' });

  it('are listed once, under the first tarvel without a health record, and wait on the viewer', () => {
    const out = composeRows({ tarvels: [TARVEL, OTHER, { ...OTHER, id: 'tarvel_c' }], records: records(record(TARVEL.id)), attention: [], guidance, now: NOW });
    expect(out.items.map((r) => [r.id, r.tarvel.id, r.severity])).toEqual([['coding-folders:cli', OTHER.id, 'error']]);
    expect(sectionsOf(out.items).waiting.map((e) => (e.type === 'row' ? e.row.title : e.label))).toEqual(['Repair the Tarvels command-line tools']);
    expect(needsYouCount(out.items)).toBe(1);
  });

  it('give way to the service\'s health records', () => {
    expect(composeRows({ tarvels: [TARVEL], records: records(record(TARVEL.id)), attention: [], guidance, now: NOW }).items).toEqual([]);
  });

  it.each([
    [false, ['problem:agent:coding-folder:f1']],
    [true, []],
  ])('a tarvel page\'s folder row, with a controller %j, adds %j', (hasCodingFolderController, ids) => {
    const own = { ...guidance[0], id: 'problem:agent:coding-folder:f1', tarvel: TARVEL };
    const out = composeRows({ tarvels: [TARVEL], records: records(record(TARVEL.id)), attention: [], registered: new Map([[TARVEL.id, [own]]]), hasCodingFolderController, now: NOW });
    expect(out.items.map((r) => r.id)).toEqual(ids);
  });
});

describe('attention items from the activity lane', () => {
  const now = new Date(NOW);
  it.each([
    ['a decision in upper case', { kind: 'QUESTION_DECISION', tarvel: { id: 't', name: 'T' }, entity: { artifactId: 'e' } }, { kind: 'decision', status: 'open' }],
    ['an unknown status reads open', { kind: 'review', status: 'weird', tarvel: { id: 't', name: 'T' }, entity: { artifactId: 'e' } }, { kind: 'review', status: 'open' }],
    ['a missing actor is "Someone"; a bad time becomes now', { kind: 'review', lastOccurredAt: 'nope', tarvel: { id: 't', name: 'T' }, entity: { artifactId: 'e' } }, { actor: { displayName: 'Someone' }, lastOccurredAt: '2026-12-16T12:00:00.000Z' }],
  ])('%s', (_what, payload, expected) => {
    expect(attentionItemOf(ctaRow('cta_1', payload), now)).toMatchObject(expected);
  });

  it.each([
    ['fyi', { kind: 'fyi', tarvel: { id: 't', name: 'T' }, entity: { artifactId: 'e' } }],
    ['no tarvel name', { kind: 'review', tarvel: { id: 't' }, entity: { artifactId: 'e' } }],
    ['no entity id', { kind: 'review', tarvel: { id: 't', name: 'T' } }],
  ])('drops an item with %s', (_what, payload) => {
    expect(attentionItemOf(ctaRow('cta_1', payload), now)).toBeNull();
  });

  it('lists unread or blocking requests newest first, and marks read in batches of 500', () => {
    const feed = [
      ctaRow('old', { blocking: true }, { unread: false, updatedAt: '2026-12-16T08:00:00.000Z' }),
      ctaRow('read', {}, { unread: false }),
      ctaRow('new', {}, { updatedAt: '2026-12-16T10:00:00.000Z' }),
    ];
    expect(attentionFeedOf(feed).map((f) => f.row.sourceId)).toEqual(['new', 'old']);
    expect(attentionFeedOf(feed, { includeRead: true })).toHaveLength(3);
    expect(batchesOf(Array.from({ length: 1200 }, (_, i) => i)).map((b) => b.length)).toEqual([500, 500, 200]);
  });
});
