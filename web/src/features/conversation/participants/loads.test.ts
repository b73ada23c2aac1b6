// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { createDrawerLoads, LOAD_FAILED, NULL_LOADERS, type DrawerLoadState, type ParticipantCache } from './loads.ts';
import type { ParticipantLoaders } from './types.ts';

function deferred<T>() {
  let resolve!: (value: T) => void;
  let reject!: (error: unknown) => void;
  const promise = new Promise<T>((res, rej) => {
    resolve = res;
    reject = rej;
  });
  return { promise, resolve, reject };
}

const flush = () => new Promise((resolve) => setTimeout(resolve, 0));

// Loaders whose answers the case hands out, one per call.
function scripted() {
  const pending: ReturnType<typeof deferred<unknown>>[] = [];
  const calls: string[] = [];
  const load = (kind: string) => (id: string) => {
    calls.push(kind + ' ' + id);
    const d = deferred<unknown>();
    pending.push(d);
    return d.promise as Promise<never>;
  };
  const loaders: ParticipantLoaders = { loadUser: load('user'), loadEmailUser: load('email'), loadSlackUser: load('slack'), loadExternalUser: load('external') };
  return { loaders, pending, calls };
}

describe('drawer loads', () => {
  it('asks the loader of the id’s kind and caches what it finds under viewer, kind and id', async () => {
    const { loaders, pending, calls } = scripted();
    const cache: ParticipantCache = new Map();
    const loads = createDrawerLoads(cache, () => loaders);
    const states: DrawerLoadState[] = [];
    loads.start('user_me', 'SlackUser', 'suser_1', (s) => states.push(s));
    pending[0]!.resolve({ id: 'suser_1', slackName: 'kim' });
    await flush();
    expect(calls).toEqual(['slack suser_1']);
    expect(states).toEqual([
      { record: null, loading: true, error: null },
      { record: { id: 'suser_1', slackName: 'kim' }, loading: false, error: null },
    ]);
    expect([...cache.keys()]).toEqual(['user_me:SlackUser:suser_1']);
  });

  it('shows a cached record at once while it loads again, for the same viewer only', async () => {
    const { loaders, pending } = scripted();
    const cache: ParticipantCache = new Map([['user_me:EmailUser:euser_1', { id: 'euser_1', name: 'Old' }]]);
    const loads = createDrawerLoads(cache, () => loaders);
    const mine: DrawerLoadState[] = [];
    loads.start('user_me', 'EmailUser', 'euser_1', (s) => mine.push(s));
    expect(mine).toEqual([{ record: { id: 'euser_1', name: 'Old' }, loading: true, error: null }]);
    pending[0]!.resolve({ id: 'euser_1', name: 'New' });
    await flush();
    expect(mine.at(-1)).toEqual({ record: { id: 'euser_1', name: 'New' }, loading: false, error: null });

    const other: DrawerLoadState[] = [];
    loads.start('user_other', 'EmailUser', 'euser_1', (s) => other.push(s));
    expect(other).toEqual([{ record: null, loading: true, error: null }]);
  });

  it('applies only the newest load: an older answer arriving last changes nothing', async () => {
    const { loaders, pending } = scripted();
    const loads = createDrawerLoads(new Map(), () => loaders);
    const states: DrawerLoadState[] = [];
    loads.start(null, 'User', 'user_1', (s) => states.push(s));
    loads.start(null, 'User', 'user_2', (s) => states.push(s));
    pending[1]!.resolve({ user: { id: 'user_2' }, profile: null });
    pending[0]!.resolve({ user: { id: 'user_1' }, profile: null });
    await flush();
    expect(states.at(-1)).toEqual({ record: { user: { id: 'user_2' }, profile: null }, loading: false, error: null });
    expect(states.filter((s) => !s.loading)).toHaveLength(1);
  });

  it.each([
    ['an answer without a record', (d: ReturnType<typeof deferred<unknown>>) => d.resolve(null), null],
    ['a failed load', (d: ReturnType<typeof deferred<unknown>>) => d.reject(new Error('offline')), LOAD_FAILED],
  ])('shows nothing found after %s', async (_, settle, error) => {
    const { loaders, pending } = scripted();
    const cache: ParticipantCache = new Map();
    const loads = createDrawerLoads(cache, () => loaders);
    const states: DrawerLoadState[] = [];
    loads.start(null, 'CanonicalActor', 'ca_1', (s) => states.push(s));
    settle(pending[0]!);
    await flush();
    expect(states.at(-1)).toEqual({ record: null, loading: false, error });
    expect(cache.size).toBe(0);
  });

  it('applies nothing once cancelled, and answers null without loaders', async () => {
    const { loaders, pending } = scripted();
    const loads = createDrawerLoads(new Map(), () => loaders);
    const states: DrawerLoadState[] = [];
    loads.start(null, 'User', 'user_1', (s) => states.push(s));
    loads.cancel();
    pending[0]!.resolve({ user: { id: 'user_1' }, profile: null });
    await flush();
    expect(states).toHaveLength(1);
    expect(await Promise.all([NULL_LOADERS.loadUser('user_1'), NULL_LOADERS.loadEmailUser('euser_1'), NULL_LOADERS.loadSlackUser('suser_1'), NULL_LOADERS.loadExternalUser('ca_1')])).toEqual([null, null, null, null]);
  });
});
