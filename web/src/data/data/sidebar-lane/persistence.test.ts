// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { boundKnownVersions, createSidebarLanePersistence, KNOWN_VERSIONS_BUDGET_BYTES } from './persistence.ts';
import { createSidebarLaneStore } from './store.ts';
import { ACCOUNT, delta, fakeService, fakeStorage, manualClock, settle, snapshot, tarvelRow, threadRow, USER } from './lane.testkit.ts';

const SCOPE = ACCOUNT + ':' + USER;

function laneStore(storage: ReturnType<typeof fakeStorage>, failures: string[] = []) {
  const service = fakeService();
  const clock = manualClock();
  const store = createSidebarLaneStore({
    accountId: ACCOUNT,
    userId: USER,
    service,
    storage,
    clock,
    random: () => 0.5,
    log: { info: () => {}, warn: () => {} },
    onPersistenceError: (e) => failures.push(String(e)),
  });
  return { store, service, clock };
}

describe('saves', () => {
  it('a second save puts only the changed rows and meta entries, and deletes the gone', async () => {
    const storage = fakeStorage();
    const { store, service, clock } = laneStore(storage);
    service.snapshotAnswer = () => ({ sidebarNavigationSnapshot: snapshot({ tarvels: [tarvelRow('t1'), tarvelRow('t2')], revision: '3' }) });
    service.changesAnswer = () => ({ sidebarNavigationChangesSince: delta({ revision: '3' }) });
    await store.start();
    await clock.advance(1_000);
    expect(storage.applies).toHaveLength(1);
    expect(storage.applies[0].put?.map((p) => p.key).sort()).toEqual(['tarvel:t1', 'tarvel:t2']);
    store.applyServerDelta(delta({ rows: [tarvelRow('t1', { rowVersion: 2, title: 'renamed' }), tarvelRow('t2', { rowVersion: 2, deletedAt: snapshot().asOf })], revision: '4' }));
    await clock.advance(999);
    expect(storage.applies).toHaveLength(1);
    await clock.advance(1);
    const second = storage.applies[1];
    expect(second.replace).toBe(false);
    expect(second.put?.map((p) => p.key)).toEqual(['tarvel:t1']);
    expect(second.delete).toEqual(['tarvel:t2']);
    expect(second.meta?.map((m) => m.key)).toEqual(['revision', 'knownVersions']);
    store.applyServerDelta(delta({ revision: '4' }));
    await clock.advance(1_000);
    expect(storage.applies).toHaveLength(2);
  });

  it('a rejected apply is reported and makes the next save a full replacement', async () => {
    const storage = fakeStorage();
    const failures: string[] = [];
    const { store, clock } = laneStore(storage, failures);
    await store.start();
    await clock.advance(1_000);
    const apply = storage.apply;
    storage.apply = async () => {
      throw new Error('disk full');
    };
    store.applyServerDelta(delta({ rows: [tarvelRow('t1')] }));
    await clock.advance(1_000);
    expect(failures).toEqual(['Error: disk full']);
    storage.apply = apply;
    store.applyServerDelta(delta({ rows: [tarvelRow('t2')] }));
    await clock.advance(1_000);
    const last = storage.applies.at(-1)!;
    expect(last.replace).toBe(true);
    expect(last.put?.map((p) => p.key).sort()).toEqual(['tarvel:t1', 'tarvel:t2']);
    expect(last.meta).toHaveLength(6);
  });
});

describe('loads', () => {
  it('a schema-8 snapshot is removed and replaced by a fresh server snapshot', async () => {
    const storage = fakeStorage();
    await storage.apply('sidebar', SCOPE, {
      put: [{ key: 'tarvel:old', value: JSON.stringify({ ...tarvelRow('old'), kind: 'tarvel' }) }],
      meta: [
        { key: 'schemaVersion', value: '8' },
        { key: 'accountId', value: ACCOUNT },
        { key: 'revision', value: '40' },
      ],
    });
    const { store, service } = laneStore(storage);
    service.snapshotAnswer = () => ({ sidebarNavigationSnapshot: snapshot({ tarvels: [tarvelRow('new')], revision: '50' }) });
    await store.start();
    expect(storage.clears).toBe(1);
    expect(service.calls[0].op).toBe('snapshot');
    expect(store.getRows().map((r) => r.key)).toEqual(['tarvel:new']);
  });

  it.each([
    ['records without a schema version are cleared', [{ key: 'tarvel:t1', value: '{}' }], [], 1],
    ['a record that does not parse clears the scope', [{ key: 'tarvel:t1', value: '{' }], [{ key: 'schemaVersion', value: '9' }], 1],
    ['an empty scope answers nothing and clears nothing', [], [], 0],
  ])('%s', async (_name, records, meta, clears) => {
    const storage = fakeStorage();
    await storage.apply('sidebar', SCOPE, { put: records, meta });
    const persistence = createSidebarLanePersistence(storage, SCOPE);
    expect(await persistence.load()).toBeUndefined();
    expect(storage.clears).toBe(clears);
  });
});

describe('known versions under the meta cap', () => {
  it('keeps every present key and the newest absent ones within the budget', () => {
    const versions = new Map<string, number>([
      ['thread:a', 1],
      ['thread:b', 2],
      ['thread:c', 3],
      ['thread:d', 4],
    ]);
    const present = (key: string) => key === 'thread:a';
    expect(boundKnownVersions(versions, present, 2 + 3 * 17)).toEqual([
      ['thread:a', 1],
      ['thread:d', 4],
      ['thread:c', 3],
    ]);
  });

  it('with 100,000 deleted keys the save succeeds, present rows keep their versions, and the next start hydrates', async () => {
    const storage = fakeStorage();
    const failures: string[] = [];
    const { store, service, clock } = laneStore(storage, failures);
    service.changesAnswer = () => ({ sidebarNavigationChangesSince: delta({ revision: '9' }) });
    await store.start();
    await settle();
    // Ids long enough that all tombstones together would pass 4 MiB.
    const pad = 'x'.repeat(40);
    const template = threadRow('', 't1', { rowVersion: 2, deletedAt: snapshot().asOf });
    const tombstones = Array.from({ length: 100_000 }, (_, i) => ({ ...template, targetId: 'gone-' + i + '-' + pad }));
    store.applyServerDelta(delta({ rows: [tarvelRow('t1', { rowVersion: 7 }), threadRow('kept', 't1', { rowVersion: 5 })], revision: '8' }));
    store.applyServerDelta(delta({ rows: tombstones, revision: '9' }));
    await clock.advance(1_000);
    expect(failures).toEqual([]);
    const bucket = storage.scopes.get('sidebar\u0000' + SCOPE)!;
    const known = bucket.meta.get('knownVersions')!;
    expect(Buffer.byteLength(known)).toBeLessThanOrEqual(KNOWN_VERSIONS_BUDGET_BYTES);
    const pairs = new Map(JSON.parse(known) as [string, number][]);
    expect(pairs.get('tarvel:t1')).toBe(7);
    expect(pairs.get('thread:kept')).toBe(5);
    expect(pairs.has('thread:gone-99999-' + pad)).toBe(true);
    expect(pairs.has('thread:gone-0-' + pad)).toBe(false);
    await store.stop();

    const next = laneStore(storage);
    await next.store.start();
    await settle();
    expect(next.service.calls.map((c) => c.op)).toEqual(['changes']);
    expect(next.store.getRows().map((r) => r.key).sort()).toEqual(['tarvel:t1', 'thread:kept']);
    next.store.applyServerDelta(delta({ rows: [threadRow('kept', 't1', { rowVersion: 5, title: 'same version' })], revision: '9' }));
    expect(next.store.getRow({ kind: 'thread', targetId: 'kept' })?.title).toBe('kept');
  }, 30_000);
});
