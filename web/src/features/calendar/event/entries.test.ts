import { describe, expect, it } from 'vitest';
import { clockOfSeconds, emptyFilterText, groupChatEntries, groupRecordEntries, recordEntries, shortClockOfSeconds, type Entry } from './entries.ts';
import { mergeSnippet, mergeSnippetIntoEvent } from './snippets.ts';
import type { Transcript } from './types.ts';

const base: Transcript = { id: 'tx', plainText: 'one', chatText: '', chatMessageCount: 0, timeline: [] };

describe('mergeSnippet', () => {
  it('adds a snippet pushed twice with one id once', () => {
    const snippet = { id: 's1', kind: 'voice', text: ' two ', startSeconds: 3 };
    const twice = mergeSnippet(mergeSnippet(base, snippet), snippet);
    expect(twice.timeline.map((e) => [e.id, e.text])).toEqual([['s1', 'two']]);
    expect(twice.plainText).toBe('one\ntwo');
  });

  it.each([
    ['an empty text is ignored', { kind: 'voice', text: '   ' }, { timeline: [], plainText: 'one', chatText: '', chatMessageCount: 0 }],
    ['a chat line counts and joins the chat text', { kind: 'chat', text: 'hi', timestamp: '2026-01-01T10:00:00Z' }, { timeline: ['tx:chat:2026-01-01T10:00:00Z:hi'], plainText: 'one', chatText: 'hi', chatMessageCount: 1 }],
    ['an unknown kind is voice, its id from the start second', { kind: 'SHOUT', text: 'hey', startSeconds: 7 }, { timeline: ['tx:voice:7:hey'], plainText: 'one\nhey', chatText: '', chatMessageCount: 0 }],
    ['research touches no text', { kind: 'research', text: 'found' }, { timeline: ['tx:research:0:found'], plainText: 'one', chatText: '', chatMessageCount: 0 }],
  ])('%s', (_n, snippet, expected) => {
    const next = mergeSnippet(base, snippet);
    expect({ timeline: next.timeline.map((e) => e.id), plainText: next.plainText, chatText: next.chatText, chatMessageCount: next.chatMessageCount }).toEqual(expected);
  });

  it('cuts the made-up id at 48 characters and trims old trailing space', () => {
    const next = mergeSnippet({ ...base, plainText: 'one \n\n' }, { text: 'x'.repeat(60) });
    expect(next.timeline[0].id).toBe('tx:voice:0:' + 'x'.repeat(48));
    expect(next.plainText).toBe('one\n' + 'x'.repeat(60));
  });

  it('reaches both copies of the record and no other record', () => {
    const other = { ...base, id: 'tx2' };
    const event = mergeSnippetIntoEvent({ latestTranscript: base, transcripts: [base, other] }, 'tx', { id: 's', text: 'hi' });
    expect([event.latestTranscript!.timeline.length, event.transcripts!.map((t) => t.timeline.length)]).toEqual([1, [1, 0]]);
  });
});

describe('recordEntries', () => {
  it('falls back to plain-text lines, adds unseen chat and orders by time, start second, voice first, id', () => {
    const record: Transcript = { id: 'tx', plainText: 'a\n\nb', timeline: [] };
    const messages = [
      { id: 'm2', body: 'later', sentAt: '2026-01-01T10:05:00Z', senderUserId: 'u1' },
      { id: 'm1', body: 'early', sentAt: '2026-01-01T10:00:00Z', senderUserId: 'u1' },
    ];
    expect(recordEntries(record, messages, []).map((e) => e.id)).toEqual(['m1', 'm2', 'tx:voice:0', 'tx:voice:2']);
  });

  it('orders entries without time by start second, then voice before chat', () => {
    const record: Transcript = {
      id: 'tx',
      timeline: [
        { kind: 'chat', startSeconds: 5, text: 'c' },
        { kind: 'voice', startSeconds: 5, text: 'v' },
        { kind: 'voice', text: 'none' },
        { kind: 'voice', startSeconds: 1, text: 'first' },
      ],
    };
    expect(recordEntries(record, [], []).map((e) => e.text)).toEqual(['first', 'v', 'c', 'none']);
  });

  it('skips chat messages already in the timeline and names speakers after attendees, first of a name winning', () => {
    const record: Transcript = { id: 'tx', timeline: [{ id: 'm1', kind: 'chat', text: 'hi' }, { kind: 'voice', speaker: ' ann lee ', text: 'hello' }] };
    const entries = recordEntries(record, [{ id: 'm1', body: 'hi' }], [{ id: 'u_ann', displayName: 'Ann Lee' }, { id: 'u_other', displayName: 'ANN LEE' }]);
    expect(entries.map((e) => [e.id, e.userId])).toEqual([['tx:timeline:1', 'u_ann'], ['m1', null]]);
  });
});

const entry = (id: string, over: Partial<Entry>): Entry => ({ id, kind: 'voice', startSeconds: null, timestamp: null, speaker: null, userId: null, user: null, displayName: null, text: id, ...over });

describe('grouping', () => {
  const at = (minute: number) => new Date(Date.UTC(2026, 0, 1, 10, minute)).toISOString();
  const entries = [
    entry('a', { userId: 'u1', timestamp: at(0) }),
    entry('b', { userId: 'u1', timestamp: at(5) }),
    entry('c', { userId: 'u1', timestamp: at(6) }),
    entry('d', { userId: 'u1', timestamp: 'soon' }),
    entry('e', { userId: 'u1', kind: 'chat', timestamp: at(6) }),
    entry('f', { speaker: 'Bo', timestamp: at(7) }),
  ];
  it('record view: same kind and speaker within five minutes of the first', () => {
    expect(groupRecordEntries(entries).map((g) => g.entries.map((e) => e.id).join(''))).toEqual(['ab', 'cd', 'e', 'f']);
  });
  it('chat record: consecutive kind and speaker without a limit', () => {
    expect(groupChatEntries(entries).map((g) => g.entries.map((e) => e.id).join(''))).toEqual(['abcd', 'e', 'f']);
  });
});

describe('clocks and empty texts', () => {
  it.each([
    [0, '00:00:00', '0:00'],
    [65, '00:01:05', '1:05'],
    [3725, '01:02:05', '1:02:05'],
  ])('%s s', (s, long, short) => {
    expect([clockOfSeconds(s), shortClockOfSeconds(s)]).toEqual([long, short]);
  });
  it.each([['all', 'No timeline entries.'], ['research', 'No Research entries.']] as const)('%s', (f, text) => expect(emptyFilterText(f)).toBe(text));
});
