// @vitest-environment node
import { describe, expect, test } from 'vitest';
import { emojiEntries, hashEmptyText, hashEntries, matchingTypes, readHashQuery } from './triggers.ts';
import type { AutocompleteData } from './mentions.ts';

const data: AutocompleteData = {
  reactionTypes: [],
  users: [],
  participants: [],
  documents: [{ id: 'doc_1', title: 'Launch spec' }, { id: 'doc_2', title: 'Budget' }],
  datatables: [],
  calendarEvents: [{ id: 'cal_event_1', title: 'Standup' }],
  tarvels: [{ id: 'tarvel_1', title: 'Launch plan' }, { id: 'tarvel_2', title: 'Design' }],
  artifacts: [{ id: 'plan_1', kind: 'plan', title: 'Q3 plan' }, { id: 'athr_1', kind: 'thread', title: 'Launch thread' }],
  canonicalActors: [],
  actorGroups: [],
};

describe('"#" queries', () => {
  test.each([
    ['launch', { mode: 'tarvels', search: 'launch' }],
    ['#', { mode: 'types', filter: '' }],
    ['#doc', { mode: 'types', filter: 'doc' }],
    ['#D', { mode: 'artifacts', key: 'D', search: '' }],
    ['#Dlaunch', { mode: 'artifacts', key: 'D', search: 'launch' }],
    ['#E i Standup', { mode: 'artifacts', key: 'E', search: 'i Standup' }],
    ['#DE', { mode: 'types', filter: 'DE' }],
  ])('%j reads as %o', (query, expected) => {
    const read = readHashQuery(query);
    expect(read.mode === 'artifacts' ? { mode: read.mode, key: read.type.key, search: read.search } : read).toEqual(expected);
  });

  test('tarvels and one type\'s artifacts insert their reference pills', () => {
    expect(hashEntries(readHashQuery('laun'), data).map((e) => e.insert[0])).toEqual([{ type: 'tarvelReference', attrs: { tarvelId: 'tarvel_1', tarvelName: 'Launch plan' } }]);
    expect(hashEntries(readHashQuery('#Plan'), data).map((e) => e.insert[0])).toEqual([{ type: 'planReference', attrs: { planId: 'plan_1', planTitle: 'Q3 plan' } }]);
    expect(hashEntries(readHashQuery('#T'), data).map((e) => e.key)).toEqual(['athr_1']);
    expect(hashEntries(readHashQuery('#S'), data)).toEqual([]);
    expect(hashEmptyText(readHashQuery('#S'))).toBe('No datatables found');
  });

  test('the type picker filters by label, type name or key, and a pick continues the query', () => {
    expect(matchingTypes('')).toHaveLength(10);
    expect(matchingTypes('calendar').map((t) => t.key)).toEqual(['E']);
    expect(matchingTypes('zzz')).toEqual([]);
    expect(hashEntries(readHashQuery('#table'), data).map((e) => e.continueWith)).toEqual(['##S']);
    expect(hashEmptyText(readHashQuery('#zzz'))).toBe('No matching artifact types');
  });
});

test('emoji suggestions put custom reactions first with their aliases', () => {
  const entries = emojiEntries([{ id: 'r1', name: 'shipit', aliases: ['ship'], imageUrl: 'https://a.example/s.png' }], [{ emoji: '🚀', label: 'rocket' }]);
  expect(entries.map((e) => [e.title, e.description, e.insert[0]])).toEqual([
    [':shipit:', 'Aliases: :ship:', { type: 'customReaction', attrs: { id: 'r1', name: 'shipit', imageUrl: 'https://a.example/s.png' } }],
    ['rocket', undefined, { type: 'text', text: '🚀' }],
  ]);
});

test('a calendar-event search starting with "i" offers an instant meeting, pickable once its time reads', () => {
  const now = new Date(2026, 11, 16, 13, 30);
  const [entry] = hashEntries(readHashQuery('#E i Standup 15 @2pm'), data, undefined, now);
  expect(entry).toMatchObject({ title: 'Instant meeting', description: 'Standup · 15 min · in 30 min', disabled: false });
  expect(entry!.insert[0]).toEqual({ type: 'pendingMeeting', attrs: { title: 'Standup', durationMinutes: 15, startAt: new Date(2026, 11, 16, 14).toISOString() } });
  expect(hashEntries(readHashQuery('#E i'), data, undefined, now)[0]).toMatchObject({ description: 'Type a title to name it, or click to set it up', disabled: false });
  expect(hashEntries(readHashQuery('#E i Standup @'), data, undefined, now)[0]).toMatchObject({ disabled: true, insert: [] });
  expect(hashEntries(readHashQuery('#E i Standup @25:00'), data, undefined, now)[0]).toMatchObject({ description: "Couldn't read that time - try @2pm or @30m", disabled: true });
  expect(hashEntries(readHashQuery('#Estand'), data, undefined, now).map((e) => e.key)).toEqual(['cal_event_1']);
});
