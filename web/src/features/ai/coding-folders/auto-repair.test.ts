// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { FOLDER_GONE, NETWORK_STILL_OFF, NETWORK_UNVERIFIED, runAutoRepair, type AutoRepairPorts, type RepairResult } from './auto-repair.ts';
import { FakeHealthStore, issue, root } from './fixtures.testkit.ts';
import type { LocalRoot } from '@workspace/local-folders/index.ts';

type RepairCall = { command: 'codex' | 'folder'; rootDirs: string[]; tool?: string; code?: string; options?: unknown };

// Ports that record each repair and answer from `outcome` per folder.
function ports(
  store: FakeHealthStore,
  options: { outcome?: (dir: string, call: RepairCall) => RepairResult | 'throw'; relist?: () => LocalRoot[] } = {},
) {
  const calls: RepairCall[] = [];
  let relists = 0;
  const answer = (call: RepairCall) => {
    calls.push(call);
    const results = call.rootDirs.map((d) => options.outcome?.(d, call) ?? { rootDir: d, repaired: true, error: null });
    if (results.includes('throw')) throw new Error('the program crashed');
    return results as RepairResult[];
  };
  const p: AutoRepairPorts = {
    health: store.port,
    repairCodexHooks: async (rootDirs, o) => answer({ command: 'codex', rootDirs, options: o }),
    repairFolderIssue: async (rootDirs, tool, code) => answer({ command: 'folder', rootDirs, tool, code }),
    relist: async () => {
      relists += 1;
      return options.relist?.() ?? [];
    },
  };
  return { p, calls, relists: () => relists };
}

const claudeHooks = (over = {}) => issue({ tool: 'claude', code: 'hooks_missing', autoRepair: true, scopeRoot: '/w/site', fingerprint: 'f1', ...over });

describe('which issues are repaired automatically', () => {
  it('an automatic issue of a folder with chosen tools is claimed once and repaired in one call; the next run repairs nothing', async () => {
    const store = new FakeHealthStore();
    const roots = [root({ rootDir: '/w/site', healthIssues: [claudeHooks()] })];
    const first = ports(store, { relist: () => [root({ rootDir: '/w/site', healthIssues: [] })] });
    const outcome = await runAutoRepair(roots, first.p);
    expect(first.calls).toEqual([{ command: 'folder', rootDirs: ['/w/site'], tool: 'claude', code: 'hooks_missing' }]);
    expect(store.calls.filter((c) => c.operation === 'claim').map((c) => c.key)).toEqual(['repair:1:/w/site:f1']);
    expect(store.writes('error:')).toEqual([['error:f1:/w/site', null]]);
    expect(outcome).toEqual({ roots: [root({ rootDir: '/w/site', healthIssues: [] })], repaired: true });

    const second = ports(store);
    expect(await runAutoRepair(roots, second.p)).toEqual({ roots, repaired: false });
    expect(second.calls).toEqual([]);
  });

  it.each([
    ['tools not chosen by the person', root({ integrationsExplicit: false, healthIssues: [claudeHooks()] })],
    ['a stale folder', root({ stale: true, healthIssues: [claudeHooks()] })],
    ['an issue without automatic repair', root({ healthIssues: [claudeHooks({ autoRepair: false })] })],
  ])('%s is left alone, without a claim', async (_name, r) => {
    const store = new FakeHealthStore();
    const run = ports(store);
    await runAutoRepair([r], run.p);
    expect(run.calls).toEqual([]);
    expect(store.calls.filter((c) => c.operation === 'claim')).toEqual([]);
  });

  it('an ignored issue is skipped before its claim is spent', async () => {
    const i = claudeHooks();
    const store = new FakeHealthStore({ ['ignored:' + JSON.stringify([i.scope, i.scopeRoot, i.tool, i.code])]: true });
    const run = ports(store);
    await runAutoRepair([root({ healthIssues: [i] })], run.p);
    expect(run.calls).toEqual([]);
    expect(store.claimed.size).toBe(0);
  });

  it('Codex hook issues are mended folder by folder keeping network and command access; recording ones go by tool and code', async () => {
    const store = new FakeHealthStore();
    const codex = (dir: string) => issue({ tool: 'codex', code: 'hooks_outdated', autoRepair: true, scopeRoot: dir, fingerprint: 'c-' + dir });
    const stalled = (dir: string) => issue({ tool: 'codex', code: 'recording_stalled', autoRepair: true, scopeRoot: dir, fingerprint: 's-' + dir });
    const run = ports(store, { outcome: (d, c) => (c.command === 'codex' && d === '/b' ? { rootDir: d, repaired: false, error: 'Codex config is locked.' } : undefined) as RepairResult });
    await runAutoRepair(
      [root({ rootDir: '/a', healthIssues: [codex('/a'), stalled('/a')] }), root({ rootDir: '/b', healthIssues: [codex('/b'), stalled('/b')] })],
      run.p,
    );
    expect(run.calls).toEqual([
      { command: 'codex', rootDirs: ['/a'], options: { codexNetworkAccess: 'preserve', preserveCommandAccess: true } },
      { command: 'codex', rootDirs: ['/b'], options: { codexNetworkAccess: 'preserve', preserveCommandAccess: true } },
      { command: 'folder', rootDirs: ['/a', '/b'], tool: 'codex', code: 'recording_stalled' },
    ]);
    expect(store.writes('error:c-')).toEqual([
      ['error:c-/a:/a', null],
      ['error:c-/b:/b', 'Codex config is locked.'],
    ]);
  });
});

describe('batches of other tools’ repairs', () => {
  const many = (n: number) =>
    Array.from({ length: n }, (_, k) => root({ rootDir: `/w/${k}`, healthIssues: [claudeHooks({ scopeRoot: `/w/${k}`, fingerprint: `f${k}` })] }));

  it('130 folders with the same issue are repaired in calls of 64, 64 and 2', async () => {
    const run = ports(new FakeHealthStore());
    await runAutoRepair(many(130), run.p);
    expect(run.calls.map((c) => c.rootDirs.length)).toEqual([64, 64, 2]);
    expect(run.calls[1].rootDirs[0]).toBe('/w/64');
  });

  it('each folder gets its own error, "Repair failed." when the result says none or is missing', async () => {
    const store = new FakeHealthStore();
    const run = ports(store, {
      outcome: (d) => (d === '/w/1' ? { rootDir: d, repaired: false, error: 'Read-only folder.' } : d === '/w/2' ? { rootDir: d, repaired: false } : undefined) as RepairResult,
    });
    const roots = many(3);
    // The third folder is missing from the answer altogether.
    run.p.repairFolderIssue = async (rootDirs) => [
      { rootDir: rootDirs[0], repaired: true, error: null },
      { rootDir: rootDirs[1], repaired: false, error: 'Read-only folder.' },
    ];
    await runAutoRepair(roots, run.p);
    expect(store.writes('error:')).toEqual([
      ['error:f0:/w/0', null],
      ['error:f1:/w/1', 'Read-only folder.'],
      ['error:f2:/w/2', 'Repair failed.'],
    ]);
  });

  it('a batch that throws writes its text for every folder of that batch', async () => {
    const store = new FakeHealthStore();
    const run = ports(store, { outcome: () => 'throw' });
    const outcome = await runAutoRepair(many(2), run.p);
    expect(store.writes('error:')).toEqual([
      ['error:f0:/w/0', 'the program crashed'],
      ['error:f1:/w/1', 'the program crashed'],
    ]);
    expect(outcome.repaired).toBe(false);
    expect(run.relists()).toBe(0);
  });
});

describe('the Codex network-access loop', () => {
  const net = (dir: string) => issue({ tool: 'codex', code: 'network_access_missing', autoRepair: true, scopeRoot: dir, fingerprint: 'n-' + dir });
  const folder = (dir: string, over: Partial<LocalRoot> = {}) => root({ rootDir: dir, healthIssues: [net(dir)], ...over });
  const fixed = (dir: string) => root({ rootDir: dir, healthIssues: [] });

  it('stops at the first folder once the re-listing shows the network on everywhere, and clears every target’s error', async () => {
    const store = new FakeHealthStore();
    const run = ports(store, { relist: () => [fixed('/a'), fixed('/b')] });
    const outcome = await runAutoRepair([folder('/a'), folder('/b')], run.p);
    expect(run.calls).toEqual([{ command: 'codex', rootDirs: ['/a'], options: { codexNetworkAccess: 'enable', preserveCommandAccess: true } }]);
    expect(store.writes('error:')).toEqual([
      ['error:n-/a:/a', null],
      ['error:n-/b:/b', null],
    ]);
    // The listing taken in the loop is the answer; no second one.
    expect(run.relists()).toBe(1);
    expect(outcome.roots).toEqual([fixed('/a'), fixed('/b')]);
  });

  it('tries at most three folders while the network stays off, and writes only the tried ones', async () => {
    const store = new FakeHealthStore();
    const dirs = ['/a', '/b', '/c', '/d'];
    const run = ports(store, { relist: () => dirs.map((d) => folder(d)) });
    await runAutoRepair(dirs.map((d) => folder(d)), run.p);
    expect(run.calls.map((c) => c.rootDirs[0])).toEqual(['/a', '/b', '/c']);
    expect(store.writes('error:')).toEqual([
      ['error:n-/a:/a', NETWORK_STILL_OFF],
      ['error:n-/b:/b', NETWORK_STILL_OFF],
      ['error:n-/c:/c', NETWORK_STILL_OFF],
    ]);
  });

  it('folders that can’t be checked any more give the verification error', async () => {
    const store = new FakeHealthStore();
    const unchecked = root({ rootDir: '/a', healthIssues: undefined });
    const run = ports(store, { relist: () => [unchecked] });
    await runAutoRepair([folder('/a')], run.p);
    expect(store.writes('error:')).toEqual([['error:n-/a:/a', NETWORK_UNVERIFIED]]);
  });

  it('a folder that is gone is marked and the next one tried; another failure ends the group for every target', async () => {
    const store = new FakeHealthStore();
    const run = ports(store, {
      outcome: (d) =>
        (d === '/a' ? { rootDir: d, repaired: false, error: FOLDER_GONE } : d === '/b' ? { rootDir: d, repaired: false, error: 'Codex refused the change.' } : undefined) as RepairResult,
    });
    await runAutoRepair([folder('/a'), folder('/b'), folder('/c')], run.p);
    expect(run.calls.map((c) => c.rootDirs[0])).toEqual(['/a', '/b']);
    expect(store.writes('error:')).toEqual([
      ['error:n-/a:/a', FOLDER_GONE],
      ['error:n-/b:/b', 'Codex refused the change.'],
      ['error:n-/c:/c', 'Codex refused the change.'],
    ]);
  });

  it('a folder already claimed is not tried again, so the next load moves on to the others', async () => {
    const store = new FakeHealthStore();
    store.claimed.add('repair:1:/a:n-/a');
    const run = ports(store, { relist: () => [fixed('/a'), fixed('/b')] });
    await runAutoRepair([folder('/a'), folder('/b')], run.p);
    expect(run.calls.map((c) => c.rootDirs[0])).toEqual(['/b']);
  });

  it('never asks to open the network for a folder that opted out, nor for one without Codex', async () => {
    const run = ports(new FakeHealthStore());
    await runAutoRepair([folder('/a', { codexNetworkAccessOptOut: true }), folder('/b', { enabledTools: ['claude'] })], run.p);
    expect(run.calls).toEqual([]);
  });
});
