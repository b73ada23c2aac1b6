// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { readSessionRecord, sessionRecordKey, SessionTracker, type ActivityBody, type SessionLocks } from './session-activity.ts';

const KEY = sessionRecordKey('desktop', 'workspace_user', 'acct_acme', 'user_ada');
const START = Date.parse('2026-11-02T18:00:00Z');

function memoryStorage() {
  const kept = new Map<string, string>();
  return { getItem: (k: string) => kept.get(k) ?? null, setItem: (k: string, v: string) => void kept.set(k, v), removeItem: (k: string) => void kept.delete(k), kept };
}

// Two windows of one member: one storage, one lock manager, one clock.
function windows(count: number) {
  const storage = memoryStorage();
  let now = START;
  let n = 0;
  const names: string[] = [];
  let chain = Promise.resolve();
  const locks: SessionLocks = {
    request: (name, work) => {
      names.push(name);
      const run = chain.then(work);
      chain = run.then(() => undefined, () => undefined);
      return run;
    },
  };
  const sent: ActivityBody[] = [];
  const trackers = Array.from(
    { length: count },
    () => new SessionTracker({ key: KEY, storage, locks, now: () => now, uuid: () => 'uuid-' + ++n, platform: 'desktop', send: async (body) => void sent.push(body) }),
  );
  return { trackers, sent, storage, names, advance: (ms: number) => (now += ms) };
}

describe('session activity', () => {
  it('keys the record by scope kind, account and member, not by the window', () => {
    expect(KEY).toBe('tarvels:analytics:foreground:desktop:["workspace_user","acct_acme","user_ada"]');
  });

  it('sends one activity for two presses 1 s apart in one tarvel, and a new session after 31 idle minutes', async () => {
    const { trackers: [tracker], sent, names, advance } = windows(1);
    await tracker.activity(3, 'tarvel_launch');
    advance(1_000);
    await tracker.activity(3, 'tarvel_launch');
    expect(sent.map((b) => [b.sessionId, b.observedStart])).toEqual([['uuid-1', true]]);
    expect(names.every((name) => name === KEY)).toBe(true);

    advance(31 * 60_000);
    await tracker.activity(3, 'tarvel_launch');
    expect(sent).toHaveLength(2);
    expect(sent[1]).toMatchObject({ observedStart: true, generation: 3, tarvelId: 'tarvel_launch', platform: 'desktop' });
    expect(sent[1].sessionId).not.toBe('uuid-1');
  });

  it.each([
    ['another tarvel', 1_000, 'tarvel_other', true],
    ['the same tarvel 2 s later', 2_000, 'tarvel_launch', true],
    ['the same tarvel 1.5 s later', 1_500, 'tarvel_launch', false],
  ])('after a press in %s, whether the next is sent', async (_name, after, tarvelId, sends) => {
    const { trackers: [tracker], sent, advance } = windows(1);
    await tracker.activity(3, 'tarvel_launch');
    advance(after);
    await tracker.activity(3, tarvelId);
    expect(sent.length).toBe(sends ? 2 : 1);
    expect(sent.map((b) => b.observedStart)).toEqual(sends ? [true, false] : [true]);
  });

  it('keeps one session id across two windows', async () => {
    const { trackers: [a, b], sent, advance } = windows(2);
    await a.activity(3, 'tarvel_launch');
    advance(5_000);
    await b.activity(3, 'tarvel_launch');
    expect(sent.map((s) => s.sessionId)).toEqual(['uuid-1', 'uuid-1']);
    expect(sent[1].observedStart).toBe(false);
  });

  it('starts anew when the clock went backwards', async () => {
    const { trackers: [tracker], sent, advance } = windows(1);
    await tracker.activity(3, null);
    advance(-60_000);
    await tracker.activity(3, null);
    expect(sent[1].observedStart).toBe(true);
  });

  it('stops every window once the record is withdrawn, and a newer generation is never overwritten', async () => {
    const { trackers: [a, b], sent, storage, advance } = windows(2);
    await a.activity(3, null);
    await a.withdraw(3);
    advance(5_000);
    await b.activity(3, null);
    expect(sent).toHaveLength(1);
    expect(b.stopped).toBe(true);
    storage.setItem(KEY, JSON.stringify({ id: 'x', lastActivityAt: START, generation: 4 }));
    await a.withdraw(3);
    expect(readSessionRecord(storage, KEY)).toEqual({ id: 'x', lastActivityAt: START, generation: 4 });
  });

  it('removes a record idle for 30 minutes', async () => {
    const { trackers: [tracker], storage, advance } = windows(1);
    await tracker.activity(3, null);
    advance(29 * 60_000);
    await tracker.sweep();
    expect(storage.kept.has(KEY)).toBe(true);
    advance(60_000);
    await tracker.sweep();
    expect(storage.kept.has(KEY)).toBe(false);
  });
});
