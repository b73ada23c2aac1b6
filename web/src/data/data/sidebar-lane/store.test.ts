// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { validateMembershipFact, validateSidebarRow } from './rows.ts';
import { createSidebarLaneStore, type SidebarLaneStoreOptions } from './store.ts';
import { ACCOUNT, delta, fakeService, fakeStorage, iso, manualClock, settle, snapshot, tarvelRow, threadRow, USER } from './lane.testkit.ts';

function makeStore(extra: Partial<SidebarLaneStoreOptions> = {}) {
  const service = fakeService();
  const clock = manualClock();
  const errors: string[] = [];
  const revokes: string[] = [];
  const grants: string[] = [];
  const reconcileErrors: string[] = [];
  const store = createSidebarLaneStore({
    accountId: ACCOUNT,
    userId: USER,
    service,
    clock,
    random: () => 0.5,
    log: { info: () => {}, warn: () => {} },
    onRowError: (e) => errors.push(e),
    onMembershipRevoke: (t) => revokes.push(t),
    onMembershipGrant: (t) => grants.push(t),
    onReconcileError: (e, reason) => reconcileErrors.push(reason + ': ' + String(e)),
    ...extra,
  });
  return { store, service, clock, errors, revokes, grants, reconcileErrors };
}

describe('row and membership checks', () => {
  const base = threadRow('m1', 't1');
  it.each([
    ['not an object', 'x', 'sidebar row: expected object'],
    ['empty account', { ...base, accountId: '' }, 'sidebar row: accountId must be a non-empty string'],
    ['other account', { ...base, accountId: 'acct-2' }, 'sidebar row: accountId does not match this store'],
    ['no kind at all', { ...base, itemKind: undefined }, 'sidebar row: kind must be tarvel or thread'],
    ['saved kind unknown', { ...base, itemKind: undefined, kind: 'folder' }, 'sidebar row: kind must be tarvel or thread'],
    ['no target', { ...base, targetId: '' }, 'sidebar row: targetId must be a non-empty string'],
    ['no tarvel', { ...base, tarvelId: 7 }, 'sidebar row: tarvelId must be a non-empty string'],
    ['tarvel naming another', tarvelRow('t1', { tarvelId: 't2' }), 'sidebar row: a tarvel row must contain itself'],
    ['manage missing', { ...base, viewerCanManage: undefined }, 'sidebar row: viewerCanManage must be a boolean'],
    ['member not boolean', { ...base, viewerIsMember: 'yes' }, 'sidebar row: viewerIsMember must be a boolean'],
    ['slack not boolean', { ...base, viewerCanManageSlack: 1 }, 'sidebar row: viewerCanManageSlack must be a boolean'],
    ['title missing', { ...base, title: null }, 'sidebar row: title must be a string'],
    ['metadata a list', { ...base, metadata: [] }, 'sidebar row: metadata must be an object'],
    ['rankAt not a time', { ...base, rankAt: 'yesterday' }, 'sidebar row: rankAt must be an ISO timestamp'],
    ['freshness missing', { ...base, sourceFreshnessAt: undefined }, 'sidebar row: sourceFreshnessAt must be an ISO timestamp'],
    ['negative version', { ...base, rowVersion: -1 }, 'sidebar row: rowVersion must be a non-negative integer'],
    ['fractional version', { ...base, rowVersion: 1.5 }, 'sidebar row: rowVersion must be a non-negative integer'],
    ['revision a number', { ...base, revision: 3 }, 'sidebar row revision must be a non-negative integer string'],
    ['updatedAt bad', { ...base, updatedAt: '' }, 'sidebar row: updatedAt must be an ISO timestamp'],
    ['deletedAt bad', { ...base, deletedAt: 'soon' }, 'sidebar row: deletedAt must be null or an ISO timestamp'],
  ])('%s', (_name, raw, error) => {
    expect(validateSidebarRow(raw, ACCOUNT)).toEqual({ ok: false, error });
  });

  it.each([
    ['an unknown item kind is a thread', { ...base, itemKind: 'message' }, { kind: 'thread' }],
    ['absent flags are false', { ...base, viewerIsMember: undefined, viewerCanManageSlack: null }, { viewerIsMember: false, viewerCanManageSlack: false }],
    ['a version as digits', { ...base, rowVersion: '42' }, { rowVersion: 42 }],
  ])('%s', (_name, raw, expected) => {
    const checked = validateSidebarRow(raw, ACCOUNT);
    expect(checked.ok && checked.value).toMatchObject(expected);
  });

  const fact = { tarvelId: 't1', change: 'grant', changedAt: iso(), revision: '4' };
  it.each([
    ['no tarvel', { ...fact, tarvelId: '' }, 'sidebar membership: tarvelId must be a non-empty string'],
    ['unknown change', { ...fact, change: 'join' }, 'sidebar membership: change must be grant or revoke'],
    ['bad time', { ...fact, changedAt: 1 }, 'sidebar membership: changedAt must be an ISO timestamp'],
    ['bad revision', { ...fact, revision: '-1' }, 'sidebar membership revision must be a non-negative integer string'],
  ])('membership: %s', (_name, raw, error) => {
    expect(validateMembershipFact(raw)).toEqual({ ok: false, error });
  });

  it('a malformed row is reported and the rest of the delta applies', () => {
    const { store, errors } = makeStore();
    store.applyServerDelta(delta({ rows: [{ ...base, title: 3 }, threadRow('m2', 't1')] }));
    expect(errors).toEqual(['sidebar row: title must be a string']);
    expect(store.getRows().map((r) => r.key)).toEqual(['thread:m2']);
  });
});

describe('row versions', () => {
  it.each([
    ['an equal version changes nothing', 1, 'old'],
    ['a lower version changes nothing', 0, 'old'],
    ['a higher version replaces', 2, 'new'],
  ])('%s', (_name, version, title) => {
    const { store } = makeStore();
    store.applyServerDelta(delta({ rows: [threadRow('m1', 't1', { title: 'old', rowVersion: 1 })] }));
    store.applyServerDelta(delta({ rows: [threadRow('m1', 't1', { title: 'new', rowVersion: version })] }));
    expect(store.getRow({ kind: 'thread', targetId: 'm1' })?.title).toBe(title);
  });

  it('a deleted row stays deleted when its equal version comes back', () => {
    const { store } = makeStore();
    store.applyServerDelta(delta({ rows: [threadRow('m1', 't1', { rowVersion: 1 })] }));
    store.applyServerDelta(delta({ rows: [threadRow('m1', 't1', { rowVersion: 2, deletedAt: iso() })] }));
    store.applyServerDelta(delta({ rows: [threadRow('m1', 't1', { rowVersion: 2 })] }));
    expect(store.getRows()).toEqual([]);
  });

  // 301 unretained threads outside histories: the oldest is evicted but its
  // version stays known.
  async function withEvictedRow() {
    const made = makeStore();
    await made.store.start();
    const list = Array.from({ length: 301 }, (_, i) => threadRow('m' + i, 't1', { rankAt: iso(-i * 1000), rowVersion: 3, title: 'v3' }));
    made.store.applyServerDelta(delta({ rows: list }));
    expect(made.store.getRow({ kind: 'thread', targetId: 'm300' })).toBeUndefined();
    return made;
  }

  it('an evicted row returns with an equal version through a target lookup', async () => {
    const { store, service } = await withEvictedRow();
    service.targetsAnswer = () => ({ sidebarNavigationTargets: [threadRow('m300', 't1', { rowVersion: 3, title: 'back' })] });
    const result = await store.hydrateTargets([{ kind: 'thread', targetId: 'm300' }]);
    expect(result).toEqual({ authoritative: true, returned: [{ kind: 'thread', targetId: 'm300' }], missing: [] });
    expect(store.getRow({ kind: 'thread', targetId: 'm300' })?.title).toBe('back');
  });

  it('an evicted row returns with an equal version through history, a present one does not change', async () => {
    const { store, service } = await withEvictedRow();
    service.historyAnswer = () => ({
      sidebarNavigationHistory: {
        rows: [threadRow('m300', 't1', { rowVersion: 3, title: 'back' }), threadRow('m0', 't1', { rowVersion: 3, title: 'changed' })],
        hasMore: false,
        cursor: null,
        asOf: iso(),
      },
    });
    await store.loadMoreHistory({ kind: 'tarvel', tarvelId: 't1' });
    expect(store.getRow({ kind: 'thread', targetId: 'm300' })?.title).toBe('back');
    expect(store.getRow({ kind: 'thread', targetId: 'm0' })?.title).toBe('v3');
    expect(store.getHistory({ kind: 'tarvel', tarvelId: 't1' }).rows.map((r) => r.key)).toEqual(['thread:m300', 'thread:m0']);
  });

  it('a forced lookup replaces a present row of equal version', async () => {
    const { store, service } = makeStore();
    store.applyServerDelta(delta({ rows: [tarvelRow('t1', { title: 'old' })] }));
    service.targetsAnswer = () => ({ sidebarNavigationTargets: [tarvelRow('t1', { title: 'fresh' })] });
    await store.hydrateTargets([{ kind: 'tarvel', targetId: 't1' }], { force: true });
    expect(store.getRow({ kind: 'tarvel', targetId: 't1' })?.title).toBe('fresh');
  });
});

describe('memberships', () => {
  const fact = (change: string, revision: string) => ({ tarvelId: 't1', change, changedAt: iso(), revision });

  it.each([
    ['an equal-revision grant after a revoke stays revoked', '5', true],
    ['a higher grant restores', '6', false],
  ])('%s', async (_name, grantRevision, stillRevoked) => {
    const { store, service, revokes, grants } = makeStore();
    await store.start();
    await settle();
    store.applyServerDelta(delta({ rows: [tarvelRow('t1'), threadRow('m1', 't1')] }));
    store.applyServerDelta(delta({ membershipChanges: [fact('revoke', '5')] }));
    expect(store.getRows()).toEqual([]);
    expect(revokes).toEqual(['t1']);
    service.calls = [];
    service.targetsAnswer = () => ({ sidebarNavigationTargets: [tarvelRow('t1', { rowVersion: 2 })] });
    service.historyAnswer = (v) => ({
      sidebarNavigationHistory: { rows: v.tarvelId === 't1' ? [threadRow('m1', 't1', { rowVersion: 2 })] : [], hasMore: false, cursor: null, asOf: iso() },
    });
    store.applyServerDelta(delta({ membershipChanges: [fact('grant', grantRevision)], rows: [threadRow('m9', 't1', { rowVersion: 9 })] }));
    await settle();
    expect(store.getMemberships()[0].change).toBe(stillRevoked ? 'revoke' : 'grant');
    if (stillRevoked) {
      expect(store.getRows()).toEqual([]);
      expect(grants).toEqual([]);
      expect(store.getHistory({ kind: 'tarvel', tarvelId: 't1' })).toMatchObject({ rows: [], hasMore: false, canShowMore: false });
      return;
    }
    expect(grants).toEqual(['t1']);
    expect(store.getRows().map((r) => r.key).sort()).toEqual(['tarvel:t1', 'thread:m1', 'thread:m9']);
    expect(service.calls.map((c) => c.op).sort()).toEqual(['changes', 'history', 'history', 'targets']);
    expect(store.getHistory({ kind: 'tarvel', tarvelId: 't1' }).rows.map((r) => r.key)).toEqual(['thread:m1']);
  });

  it('revision texts compare as integers, past the safe range', () => {
    const { store } = makeStore();
    store.applyServerDelta(delta({ membershipChanges: [{ ...fact('revoke', '90071992547409930'), tarvelId: 't2' }] }));
    store.applyServerDelta(delta({ membershipChanges: [{ ...fact('grant', '90071992547409931'), tarvelId: 't2' }] }));
    store.applyServerDelta(delta({ membershipChanges: [{ ...fact('revoke', '9'), tarvelId: 't2' }] }));
    expect(store.getMemberships()).toMatchObject([{ tarvelId: 't2', change: 'grant' }]);
  });

  it('a row the viewer is no longer a member of removes its tarvel', () => {
    const { store } = makeStore();
    store.applyServerDelta(delta({ rows: [tarvelRow('t1'), threadRow('m1', 't1'), threadRow('m2', 't2')] }));
    store.applyServerDelta(delta({ rows: [tarvelRow('t1', { viewerIsMember: false, rowVersion: 2 })] }));
    expect(store.getRows().map((r) => r.key)).toEqual(['thread:m2']);
  });
});

describe('histories', () => {
  it('a thread whose tarvel changes leaves the old tarvel history', async () => {
    const { store } = makeStore();
    const made = makeStore();
    void store;
    made.service.snapshotAnswer = () => ({
      sidebarNavigationSnapshot: snapshot({
        tarvels: [tarvelRow('t1'), tarvelRow('t2')],
        threadGroups: [
          { tarvelId: 't1', rows: [threadRow('m1', 't1')], hasMore: false, cursor: null },
          { tarvelId: 't2', rows: [], hasMore: false, cursor: null },
        ],
        flatRows: [threadRow('m1', 't1')],
      }),
    });
    await made.store.start();
    expect(made.store.getHistory({ kind: 'tarvel', tarvelId: 't1' }).rows.map((r) => r.key)).toEqual(['thread:m1']);
    made.store.applyServerDelta(delta({ rows: [threadRow('m1', 't2', { rowVersion: 2 })], revision: '2' }));
    expect(made.store.getHistory({ kind: 'tarvel', tarvelId: 't1' }).rows).toEqual([]);
    expect(made.store.getHistory({ kind: 'flat' }).rows.map((r) => r.key)).toEqual(['thread:m1']);
  });

  it('pages grow by the page size and a changed asOf fails the load', async () => {
    const { store, service } = makeStore();
    await store.start();
    const asOf = iso();
    const page = (from: number, n: number, more: boolean, at = asOf) => ({
      sidebarNavigationHistory: {
        rows: Array.from({ length: n }, (_, i) => threadRow('m' + (from + i), 't1', { rankAt: iso(-(from + i) * 1000) })),
        hasMore: more,
        cursor: 'c' + (from + n),
        asOf: at,
      },
    });
    service.historyAnswer = () => page(0, 5, true);
    const scope = { kind: 'tarvel', tarvelId: 't1' } as const;
    await store.loadMoreHistory(scope);
    expect(store.getHistory(scope)).toMatchObject({ visibleCount: 5, visibleLimit: 5, canShowMore: true, canShowLess: false });
    service.historyAnswer = () => page(5, 10, false);
    await store.loadMoreHistory(scope);
    expect(service.calls.filter((c) => c.op === 'history').map((c) => c.variables)).toEqual([
      { tarvelId: 't1', itemKinds: ['thread'], first: 5, after: null, asOf: null },
      { tarvelId: 't1', itemKinds: ['thread'], first: 10, after: 'c5', asOf },
    ]);
    expect(store.getHistory(scope)).toMatchObject({ visibleCount: 15, visibleLimit: 15, canShowMore: false, canShowLess: true });
    store.showLessHistory(scope);
    expect(store.getHistory(scope)).toMatchObject({ visibleCount: 5, canShowMore: true });

    const errors: string[] = [];
    const other = makeStore({ onHistoryError: (e) => errors.push(String(e)) });
    await other.store.start();
    other.service.historyAnswer = () => page(0, 5, true);
    await other.store.loadMoreHistory(scope);
    other.service.historyAnswer = () => page(5, 10, true, iso(5000));
    await expect(other.store.loadMoreHistory(scope)).rejects.toThrow('sidebar history: asOf changed from ' + asOf + ' to ' + iso(5000));
    expect(other.store.getHistory(scope).visibleLimit).toBe(5);
    expect(errors).toHaveLength(1);
  });

  it('an invalid scope raises', () => {
    const { store } = makeStore();
    expect(() => store.getHistory({ kind: 'tarvel', tarvelId: '' })).toThrow('sidebar history: invalid scope');
  });
});

describe('reconciliation', () => {
  it.each([
    ['finishing within the page limit takes the last revision', 400, '400'],
    ['needing 401 pages leaves the revision', 401, '1'],
  ])('%s', async (_name, pages, revision) => {
    const { store, service } = makeStore();
    await store.start();
    await settle();
    service.changesAnswer = (v) => {
      const n = v.cursor === null ? 1 : Number(v.cursor) + 1;
      return { sidebarNavigationChangesSince: delta({ revision: String(n), hasMore: n < pages, cursor: String(n), rows: [threadRow('m' + n, 't1')] }) };
    };
    service.calls = [];
    await store.reconcileNow('manual');
    expect(service.calls).toHaveLength(Math.min(pages, 400));
    expect(service.calls.every((c) => (c.variables as { afterRevision: string }).afterRevision === '1')).toBe(true);
    expect(store.getStatus().revision).toBe(revision);
  });

  it('a reset-required page rebuilds from a fresh snapshot and reports vanished tarvels', async () => {
    const { store, service, revokes } = makeStore();
    service.snapshotAnswer = () => ({ sidebarNavigationSnapshot: snapshot({ tarvels: [tarvelRow('t1'), tarvelRow('t2')], revision: '3' }) });
    await store.start();
    await settle();
    service.snapshotAnswer = () => ({ sidebarNavigationSnapshot: snapshot({ tarvels: [tarvelRow('t2')], revision: '90' }) });
    service.changesAnswer = () => ({ sidebarNavigationChangesSince: delta({ resetRequired: true }) });
    await store.reconcileNow('focus');
    expect(store.getRows().map((r) => r.key)).toEqual(['tarvel:t2']);
    expect(store.getStatus().revision).toBe('90');
    expect(revokes).toEqual(['t1']);
  });

  it('a reconnect trigger waits its jitter and an immediate one replaces it', async () => {
    const { store, service, clock } = makeStore();
    await store.start();
    await settle();
    service.calls = [];
    store.trigger('reconnect');
    store.trigger('reconnect');
    await clock.advance(2_499);
    expect(service.calls).toHaveLength(0);
    await clock.advance(1);
    expect(service.calls).toHaveLength(1);
    service.calls = [];
    store.trigger('reconnect');
    store.trigger('focus');
    await clock.advance(5_000);
    expect(service.calls).toHaveLength(1);
  });

  it('a failed push re-attaches after 2 s, doubling, and reconciles', async () => {
    const warnings: string[] = [];
    const { store, service, clock } = makeStore({ log: { info: () => {}, warn: (m) => warnings.push(m) } });
    await store.start();
    await settle();
    service.calls = [];
    service.fail(new Error('socket closed'));
    expect(warnings).toEqual(['[sidebar-sync] push subscription error; retrying: socket closed']);
    expect(service.subscribers).toBe(0);
    await clock.advance(1_999);
    expect(service.subscribers).toBe(0);
    await clock.advance(1);
    expect(service.subscribers).toBe(1);
    expect(service.calls.map((c) => c.op)).toEqual(['changes']);
    service.fail(new Error('again'));
    await clock.advance(3_999);
    expect(service.subscribers).toBe(0);
    await clock.advance(1);
    expect(service.subscribers).toBe(1);
  });

  it('pushed deltas apply and are reported to the sync latency telemetry', async () => {
    const reports: unknown[] = [];
    const { store, service } = makeStore({ reportSyncLatency: (o) => void reports.push(o) });
    await store.start();
    await settle();
    service.push({ sidebarNavigationChanged: delta({ revision: '7', rows: [threadRow('m1', 't1')] }) });
    expect(store.getStatus().revision).toBe('7');
    expect(reports).toEqual([{ lane: 'sidebar', deliveryMode: 'push', serverTime: iso(), sources: [{ id: 'm1', sourceFreshnessAt: iso() }] }]);
  });
});

describe('start', () => {
  it('a disposed store refuses to start', async () => {
    const { store } = makeStore();
    await store.dispose();
    await expect(store.start()).rejects.toThrow('sidebar-sync: store is disposed');
  });

  it('a failed snapshot goes to its hook and the lane still reconciles from 0', async () => {
    const failures: string[] = [];
    const { store, service } = makeStore({ onInitialSnapshotError: (e) => failures.push(String(e)) });
    service.snapshotAnswer = () => ({});
    await store.start();
    await settle();
    expect(failures).toEqual(['Error: sidebarNavigationSnapshot returned no data']);
    expect(service.calls.map((c) => c.op)).toEqual(['snapshot', 'changes']);
  });

  it('with storage it saves and the next start hydrates without a snapshot', async () => {
    const storage = fakeStorage();
    const first = makeStore({ storage });
    first.service.snapshotAnswer = () => ({ sidebarNavigationSnapshot: snapshot({ tarvels: [tarvelRow('t1')], revision: '5' }) });
    first.service.changesAnswer = () => ({ sidebarNavigationChangesSince: delta({ revision: '5' }) });
    await first.store.start();
    await first.store.stop();
    const second = makeStore({ storage });
    await second.store.start();
    await settle();
    expect(second.service.calls.map((c) => c.op)).toEqual(['changes']);
    expect(second.service.calls[0].variables).toMatchObject({ afterRevision: '5' });
    expect(second.store.getRows().map((r) => r.key)).toEqual(['tarvel:t1']);
  });
});
