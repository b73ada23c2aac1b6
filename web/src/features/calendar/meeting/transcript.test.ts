// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { attemptDelay, mergeById, transcriptEntries, type TimelineItem } from './transcript.ts';

const NOW = Date.parse('2026-03-02T10:30:00Z');
const now = () => NOW;

describe('looking for the transcript record', () => {
  it('waits 1.5, 3, 6, 8 and 8 seconds between six attempts, 26.5 seconds in all', () => {
    const waits = [0, 1, 2, 3, 4, 5].map(attemptDelay);
    expect(waits).toEqual([0, 1500, 3000, 6000, 8000, 8000]);
    expect(waits.reduce((a, b) => a + b)).toBe(26_500);
  });
});

describe('a timeline read as chat entries', () => {
  it.each<[string, TimelineItem, { id: string; author: string; name: string }]>([
    ['an item with its id and user id', { id: 'tl_1', text: 'Hello', userId: 'user_ann', displayName: 'Ann' }, { id: 'transcript:tl_1', author: 'user_ann', name: 'Ann' }],
    ['the user record when the item has no user id', { id: 'tl_2', text: 'Hi', user: { id: 'user_bo', displayName: 'Bo' } }, { id: 'transcript:tl_2', author: 'user_bo', name: 'Bo' }],
    ['a participant without a user', { text: 'Hey', participantId: 'p7', speaker: 'Guest 7', startSeconds: 12.5 }, { id: 'transcript:transcript_speaker:p7:12.5', author: 'transcript_speaker:p7', name: 'Guest 7' }],
    ['only a speaker name', { text: 'Yo', speaker: 'Cy' }, { id: 'transcript:transcript_speaker:Cy:0', author: 'transcript_speaker:Cy', name: 'Cy' }],
    ['nobody named at all', { text: 'Hm' }, { id: 'transcript:transcript_speaker:Speaker:0', author: 'transcript_speaker:Speaker', name: 'Speaker' }],
    ['a blank display name falls to the user\'s', { text: 'So', displayName: '  ', user: { displayName: 'Di' }, userId: 'user_di' }, { id: 'transcript:user_di:0', author: 'user_di', name: 'Di' }],
  ])('%s', (_name, item, expected) => {
    const [entry] = transcriptEntries([item], now);
    expect({ id: entry!.id, author: entry!.actorUserId, name: entry!.actor.displayName }).toEqual(expected);
    expect(entry!.type).toBe('user_message');
    expect(entry!.fromTranscriber).toBe(true);
  });

  it('keeps voice items with text, trimmed, as one paragraph with one text run, at their time or now', () => {
    const entries = transcriptEntries(
      [
        { id: 'a', kind: 'chat', text: 'typed in the chat' },
        { id: 'b', text: '   ' },
        { id: 'c', kind: 'voice', text: '  spoken  ', timestamp: '2026-03-02T10:01:00Z' },
        { id: 'd', text: 'no time' },
      ],
      now,
    );
    expect(entries.map((e) => [e.id, e.createdAt, e.payload.content])).toEqual([
      ['transcript:c', '2026-03-02T10:01:00Z', [{ type: 'paragraph', runs: [{ type: 'text', text: 'spoken' }] }]],
      ['transcript:d', new Date(NOW).toISOString(), [{ type: 'paragraph', runs: [{ type: 'text', text: 'no time' }] }]],
    ]);
  });

  it('counts only the entries made so far for items without id or start', () => {
    const ids = transcriptEntries([{ text: 'one', speaker: 'A' }, { text: '' }, { text: 'two', speaker: 'A' }], now).map((e) => e.id);
    expect(ids).toEqual(['transcript:transcript_speaker:A:0', 'transcript:transcript_speaker:A:1']);
  });
});

describe('messages and entries merged', () => {
  it('keeps the first of each id and orders by time, then id', () => {
    const at = (m: number) => new Date(NOW + m * 60_000).toISOString();
    const chat = [{ id: 'm2', createdAt: at(2), from: 'chat' }, { id: 'm1', createdAt: at(1), from: 'chat' }];
    const spoken = [
      { id: 'transcript:x', createdAt: at(1), from: 'voice' },
      { id: 'transcript:x', createdAt: at(0), from: 'voice again' },
      { id: 'm2', createdAt: at(3), from: 'voice' },
    ];
    expect(mergeById(chat, spoken).map((m) => [m.id, m.from])).toEqual([
      ['m1', 'chat'],
      ['transcript:x', 'voice'],
      ['m2', 'chat'],
    ]);
  });

  it('makes one entry of two voice items with the same id', () => {
    const entries = transcriptEntries([{ id: 'same', text: 'first' }, { id: 'same', text: 'second' }], now);
    expect(mergeById(entries).map((e) => e.payload.content[0].runs[0].text)).toEqual(['first']);
  });
});
