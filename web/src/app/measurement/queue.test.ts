// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { MeasurementEvent } from './events.ts';
import { EventQueue, type EventBatch } from './queue.ts';

const event = (n: number): MeasurementEvent => ({
  eventId: 'evt_' + String(n).padStart(8, '0'),
  eventName: 'page_view',
  occurredAt: '2026-11-02T12:00:00.000Z',
  platform: 'desktop',
  surface: 'other',
  feature: 'other',
  properties: {},
});

function queue() {
  let now = 0;
  const sent: EventBatch[] = [];
  let release: (() => void) | null = null;
  const q = new EventQueue({
    now: () => now,
    send: (batch) => {
      sent.push(batch);
      return new Promise<void>((resolve) => (release = resolve));
    },
  });
  return { q, sent, at: (ms: number) => (now = ms), release: () => release?.() };
}

const ids = (batch: EventBatch) => batch.events.map((e) => Number(e.eventId.slice(4)));

describe('the event queue', () => {
  it('pushes out the oldest when the 101st arrives, and sends 20 at a time', async () => {
    const { q, sent, release } = queue();
    for (let n = 1; n <= 101; n++) q.push(event(n));
    expect(q.size).toBe(100);
    const first = q.flush();
    expect(ids(sent[0])).toEqual(Array.from({ length: 20 }, (_, i) => i + 2));
    release();
    await first;
    void q.flush();
    expect(ids(sent[1])[0]).toBe(22);
  });

  it('never sends an event queued 61 seconds ago', async () => {
    const { q, sent, at } = queue();
    q.push(event(1));
    at(30_000);
    q.push(event(2));
    at(61_000);
    void q.flush();
    expect(ids(sent[0])).toEqual([2]);
  });

  it('sends nothing while a batch is in flight, and aborts it when cleared', async () => {
    const { q, sent } = queue();
    q.push(event(1));
    void q.flush();
    q.push(event(2));
    await q.flush();
    expect(sent).toHaveLength(1);
    q.clear();
    expect(sent[0].signal.aborted).toBe(true);
    expect(q.size).toBe(0);
  });
});
