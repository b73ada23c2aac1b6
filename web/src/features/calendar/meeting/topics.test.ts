// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { notesState, topicView, typingPlan, typingSteps, upsertTopic, type MeetingTopic } from './topics.ts';

const topic = (id: string, fields: Partial<MeetingTopic> = {}): MeetingTopic => ({
  id,
  tarvelId: 'tarvel_m',
  meetingId: 'm1',
  sequence: 1,
  title: id,
  notes: null,
  status: 'archived',
  startedAt: '2026-03-02T10:00:00Z',
  endedAt: null,
  notesGeneratedAt: null,
  forming: false,
  ...fields,
});

describe('the topic list', () => {
  it('replaces a pushed topic by id and adds a new one', () => {
    const list = [topic('a'), topic('b')];
    const next = upsertTopic(upsertTopic(list, topic('b', { title: 'Budget' })), topic('c'));
    expect(next.map((t) => [t.id, t.title])).toEqual([['a', 'a'], ['b', 'Budget'], ['c', 'c']]);
    expect(list[1]!.title).toBe('b');
  });

  it('takes the first current by sequence and shows archived topics newest first', () => {
    const view = topicView([
      topic('t3', { sequence: 3 }),
      topic('t5', { sequence: 5, status: 'current' }),
      topic('t1', { sequence: 1 }),
      topic('t4', { sequence: 4, status: 'current' }),
    ]);
    expect(view.current?.id).toBe('t4');
    expect(view.archived.map((t) => t.id)).toEqual(['t3', 't1']);
  });
});

describe('what a topic\'s notes read', () => {
  const ended = '2026-03-02T10:10:00Z';
  it.each([
    ['ended without notes or their time: summarizing', { endedAt: ended }, 'Summarizing notes…'],
    ['notes generated but empty', { endedAt: ended, notes: '', notesGeneratedAt: ended }, 'No notes captured for this topic.'],
    ['an empty list of blocks, generated', { endedAt: ended, notes: [], notesGeneratedAt: ended }, 'No notes captured for this topic.'],
    ['not ended and no notes', {}, 'Summary unavailable.'],
    ['ended, empty notes, never generated', { endedAt: ended, notes: '  ' }, 'Summary unavailable.'],
    ['notes present', { endedAt: ended, notes: 'We agreed.' }, null],
  ])('%s', (_name, fields, line) => {
    const state = notesState(topic('x', fields));
    expect(state.kind === 'line' ? state.text : null).toBe(line);
  });
});

describe('typing a current topic\'s title', () => {
  it.each([
    ['a new topic types every character at 26 ms', '', 'Budget', { keep: 0, erase: 0, type: 6, eraseDelay: 13, typeDelay: 26 }],
    ['a changed title keeps the common beginning', 'Budget review', 'Budget plans', { keep: 7, erase: 6, type: 5, eraseDelay: 13, typeDelay: 26 }],
    ['the same title does nothing', 'Hiring', 'Hiring', { keep: 6, erase: 0, type: 0, eraseDelay: 13, typeDelay: 26 }],
  ])('%s', (_name, from, to, plan) => {
    expect(typingPlan(from, to)).toEqual(plan);
  });

  it('shrinks both delays so a long change takes 850 ms', () => {
    const plan = typingPlan('x'.repeat(20), 'y'.repeat(40));
    const total = plan.erase * plan.eraseDelay + plan.type * plan.typeDelay;
    expect(total).toBeCloseTo(850, 6);
    expect(plan.typeDelay / plan.eraseDelay).toBeCloseTo(2, 6);
  });

  it('erases the rest of the old title, then types the new characters', () => {
    expect(typingSteps('Plan A', 'Plan Bc').map((s) => s.text)).toEqual(['Plan ', 'Plan B', 'Plan Bc']);
  });
});
