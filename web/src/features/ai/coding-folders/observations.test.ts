// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { healthKeys } from './issues.ts';
import { applyObservations } from './observations.ts';
import { FakeHealthStore, issue, root } from './fixtures.testkit.ts';

const review = issue({ tool: 'codex', code: 'hook_review', scopeRoot: '/a', fingerprint: 'r1', observedAt: '2026-12-15T09:00:00Z' });
const trust = issue({ tool: 'codex', code: 'project_trust', scopeRoot: '/a', fingerprint: 't1' });
const conflict = issue({ tool: 'codex', code: 'config_conflict', scopeRoot: '/a', fingerprint: 'c1' });
const unavailable = issue({ tool: 'codex', code: 'diagnostics_unavailable', scopeRoot: '/a', fingerprint: 'd1' });

describe('observations', () => {
  it('a check that could not see Codex keeps the last seen review and trust issues, marked as remembered and never automatic', async () => {
    const store = new FakeHealthStore({ [healthKeys.observation('/a')]: [{ ...review, autoRepair: true }, trust, conflict] });
    const [shown] = await applyObservations([root({ rootDir: '/a', healthIssues: [unavailable] })], store.port);
    expect(shown.healthIssues!.map((i) => [i.code, i.lastObserved ?? false, i.autoRepair])).toEqual([
      ['diagnostics_unavailable', false, false],
      ['hook_review', true, false],
      ['project_trust', true, false],
    ]);
    expect(shown.healthIssues![1].observedAt).toBe('2026-12-15T09:00:00Z');
    // What was shown becomes the next observation, so a second blind check keeps it too.
    const written = store.writes('observation:')[0][1] as { code: string }[];
    expect(written.map((i) => i.code)).toEqual(['diagnostics_unavailable', 'hook_review', 'project_trust']);
  });

  it('a full report replaces the observation and brings nothing back', async () => {
    const store = new FakeHealthStore({ [healthKeys.observation('/a')]: [review] });
    const [shown] = await applyObservations([root({ rootDir: '/a', healthIssues: [conflict] })], store.port);
    expect(shown.healthIssues!.map((i) => i.code)).toEqual(['config_conflict']);
    expect(store.writes('observation:')).toEqual([[healthKeys.observation('/a'), [conflict]]]);
  });

  it('each issue carries its ignore mark and remembered repair error; the observation does not', async () => {
    const store = new FakeHealthStore({ [healthKeys.ignored(conflict)]: true, [healthKeys.error('c1', '/a')]: 'Repair failed.' });
    const [shown] = await applyObservations([root({ rootDir: '/a', healthIssues: [conflict, trust] })], store.port);
    expect(shown.healthIssues!.map((i) => [i.code, i.ignored, i.repairError])).toEqual([
      ['config_conflict', true, 'Repair failed.'],
      ['project_trust', false, null],
    ]);
    const written = store.writes('observation:')[0][1] as object[];
    expect(written.every((i) => !('ignored' in i) && !('repairError' in i))).toBe(true);
  });

  it('a folder that could not report is left as it is and its observation untouched', async () => {
    const store = new FakeHealthStore({ [healthKeys.observation('/a')]: [review] });
    const r = root({ rootDir: '/a', healthIssues: undefined });
    expect(await applyObservations([r], store.port)).toEqual([r]);
    expect(store.writes()).toEqual([]);
  });

  it.each([
    ['stale', { stale: true }],
    ['missing', { statusIssue: 'folder_missing' }],
  ])('a %s folder shows no issues, empties its observation and clears ignore marks no live folder still needs', async (_name, gone) => {
    const shared = issue({ tool: 'codex', code: 'config_conflict', scopeRoot: '/shared', fingerprint: 's' });
    const store = new FakeHealthStore({
      [healthKeys.observation('/gone')]: [conflict, shared],
      [healthKeys.ignored(conflict)]: true,
      [healthKeys.ignored(shared)]: true,
    });
    const roots = [root({ rootDir: '/gone', healthIssues: undefined, ...gone }), root({ rootDir: '/live', healthIssues: [shared] })];
    const [shownGone, shownLive] = await applyObservations(roots, store.port);
    expect(shownGone.healthIssues).toEqual([]);
    expect(store.values.get(healthKeys.observation('/gone'))).toEqual([]);
    expect(store.values.get(healthKeys.ignored(conflict))).toBe(false);
    // Still reported by a live folder: its mark stays.
    expect(store.values.get(healthKeys.ignored(shared))).toBe(true);
    expect(shownLive.healthIssues![0].ignored).toBe(true);
  });
});
