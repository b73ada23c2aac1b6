// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { runsEventSource, type RunsLike } from './ai-events.ts';

type Details = ReturnType<RunsLike['getState']>['details'];
const event = (seq: number, text: string | null, summary: string | null = null) => ({ seq, text, summary, target: null });

function runs(initial: Details) {
  let details = initial;
  const listeners = new Set<() => void>();
  return {
    getState: () => ({ details }),
    subscribe: (l: () => void) => (listeners.add(l), () => void listeners.delete(l)),
    set(next: Details) {
      details = next;
      for (const l of listeners) l();
    },
  };
}

describe('run events as AI session events', () => {
  it('passes on only the events that arrive after the listener subscribed, stamped when they arrive', () => {
    const source = runs({ run_1: { events: [event(1, 'old /tarvels/t/pages/new?draft=cpgd_1')] } });
    const got: { at: string; text: string }[] = [];
    const made = runsEventSource(source, () => Date.parse('2026-12-17T10:00:00Z'));
    // Arrived before anyone listened: the past.
    source.set({ run_1: { events: [event(1, 'old'), event(2, 'before')] } });
    made.subscribe((e) => got.push(e));
    source.set({ run_1: { events: [event(1, 'old'), event(3, null, 'Drafted /tarvels/t/pages/new?draft=cpgd_2')] } });
    // A run whose detail is first read later holds only the past.
    source.set({ run_1: { events: [event(1, 'old'), event(3, null, 'again')] }, run_2: { events: [event(1, 'first')] } });
    source.set({ run_1: { events: [event(1, 'old'), event(3, null, 'again')] }, run_2: { events: [event(1, 'first'), event(2, 'next')] } });
    expect(got).toEqual([
      { at: '2026-12-17T10:00:00.000Z', text: 'Drafted /tarvels/t/pages/new?draft=cpgd_2' },
      { at: '2026-12-17T10:00:00.000Z', text: 'next' },
    ]);
  });
});
