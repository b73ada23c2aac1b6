// @vitest-environment node
import { describe, expect, it } from 'vitest';
import {
  approveOutcome,
  entryForIssue,
  bulkRepairMessage,
  issueActions,
  issueActor,
  issueEntries,
  repairCalls,
  repairLabel,
  repairOutcome,
  showsCodexHooksDocs,
  turnOffOutcome,
  unverifiedLine,
  type IssueEntry,
} from './issues.ts';
import { issueTitle, RESTART, toolLabel } from './text.ts';
import { issue, root } from './fixtures.testkit.ts';

const folders = (n: number) => Array.from({ length: n }, (_, i) => `/r/${i}`);

describe('issue wording', () => {
  it.each([
    ['codex', 'config_conflict', 'Review Codex configuration'],
    ['claude', 'hooks_missing', 'Claude Code hook files are missing'],
    ['gemini', 'project_trust', 'Trust this folder in Antigravity'],
    ['copilot', 'recording_rejected', 'Tarvels refused part of a GitHub Copilot session'],
    ['zed', 'something_new', 'zed needs attention'],
    ['codex', 'choose_tools', 'Choose your coding tools'],
  ])('%s %s reads "%s"', (tool, code, title) => {
    expect(issueTitle({ tool, code })).toBe(title);
  });

  it('names an unknown tool by its id', () => expect(toolLabel('zed')).toBe('zed'));
});

describe('who acts on an issue', () => {
  it.each([
    [{ code: 'recording_disabled' }, 'information'],
    [{ code: 'diagnostics_unavailable', autoRepair: true }, 'agent'],
    [{ code: 'recording_rejected', autoRepair: true }, 'service'],
    [{ code: 'network_access_missing', autoRepair: true, repairError: 'off' }, 'person'],
    [{ code: 'hooks_missing', autoRepair: true, repairError: 'boom' }, 'service'],
    [{ code: 'hooks_missing', autoRepair: true }, 'automatic'],
    [{ code: 'recording_stalled' }, 'agent'],
    [{ code: 'config_conflict' }, 'person'],
  ] as const)('%o → %s', (over, actor) => {
    expect(issueActor(issue(over))).toBe(actor);
  });
});

describe('the list entries', () => {
  it('shows only live issues the person acts on, those remembered from an earlier check among them', () => {
    const entries = issueEntries([
      root({ healthIssues: [issue(), issue({ code: 'hooks_missing', autoRepair: true }), issue({ code: 'hook_review', lastObserved: true })] }),
      root({ rootDir: '/gone', stale: true, healthIssues: [issue({ scopeRoot: '/gone' })] }),
      root({ rootDir: '/moved', statusIssue: 'folder_missing', healthIssues: [issue({ scopeRoot: '/moved' })] }),
    ]);
    expect(entries.map((e) => e.title)).toEqual(['Review Codex configuration', 'Review Tarvels hooks in Codex']);
  });

  it('joins the same issue reported by two roots into one entry, ignored only when all members are', () => {
    const shared = { scopeRoot: '/home/u/site', affectedFolders: ['/home/u/site', '/home/u/site/w'] };
    const [entry] = issueEntries([
      root({ healthIssues: [issue({ ...shared, ignored: true })] }),
      root({ rootDir: '/home/u/site/w', healthIssues: [issue({ ...shared, affectedFolders: ['/home/u/site/w', '/home/u/other'], repairError: 'x' })] }),
    ]);
    expect(entry!.members).toHaveLength(2);
    expect(entry!.affectedFolders).toEqual(['/home/u/site', '/home/u/site/w', '/home/u/other']);
    expect(entry!.ignored).toBe(false);
    expect(entry!.repairError).toBe('x');
    expect(entry!.line).toBe('/home/u/site · 3 folders');
  });

  it('groups network issues by repository and adds one entry for all repositories', () => {
    const net = (dir: string, source: string) =>
      root({ rootDir: dir, displayName: source, codeSourceId: source, healthIssues: [issue({ code: 'network_access_missing', scopeRoot: dir, affectedFolders: [dir] })] });
    const entries = issueEntries([net('/a', 'cs-a'), net('/a2', 'cs-a'), net('/b', 'cs-b')]);
    expect(entries.map((e) => [e.title, e.line])).toEqual([
      ['Allow Tarvels to connect from Codex', 'cs-a · 2 folders'],
      ['Allow Tarvels to connect from Codex', '/b'],
      ['Enable network access in all repositories', '3 folders · 2 repositories'],
    ]);
  });

  it('counts folders whose Codex hooks could not be verified', () => {
    expect([0, 1, 4].map(unverifiedLine)).toEqual([
      null,
      'Tarvels wasn’t able to verify Codex hooks for this folder. It will try again automatically.',
      'Tarvels wasn’t able to verify Codex hooks in 4 folders. It will try again automatically.',
    ]);
  });
});

function entryOf(over: Parameters<typeof issue>[0], rootOver: Parameters<typeof root>[0] = {}): IssueEntry {
  return entryForIssue(issue(over), root(rootOver));
}

describe('what an issue dialog offers', () => {
  const context = { openNetworkGroups: 1, folderIssueRepair: true };
  it.each([
    ['a Codex conflict', { code: 'config_conflict' }, context, ['repair', 'check-again', 'settings', 'turn-off-codex', 'ignore']],
    ['an ignored Codex conflict', { code: 'config_conflict', ignored: true }, context, ['repair', 'check-again', 'settings', 'turn-off-codex', 'stop-ignoring']],
    ['a hook review', { code: 'hook_review', actions: [] as string[] }, context, ['approve', 'check-again', 'settings', 'turn-off-codex', 'ignore']],
    ['another tool without folder repair', { tool: 'cursor', code: 'hooks_missing' }, { ...context, folderIssueRepair: false }, ['check-again', 'settings', 'ignore']],
    ['a Codex recording issue without folder repair', { code: 'recording_stalled', autoRepair: false }, { ...context, folderIssueRepair: false }, ['check-again', 'settings', 'turn-off-codex', 'ignore']],
    ['a network issue beside another', { code: 'network_access_missing' }, { ...context, openNetworkGroups: 2 }, ['repair', 'repair-all-network', 'check-again', 'settings', 'turn-off-codex', 'ignore']],
  ] as const)('%s', (_name, over, ctx, actions) => {
    expect(issueActions(entryOf(over), ctx)).toEqual(actions);
  });

  it.each([
    [{ code: 'hooks_missing' }, true],
    [{ code: 'hook_review' }, true],
    [{ code: 'config_conflict' }, false],
    [{ tool: 'claude', code: 'hooks_missing' }, false],
  ] as const)('the hooks documentation link for %o: %s', (over, shown) => {
    expect(showsCodexHooksDocs(entryOf(over))).toBe(shown);
  });
});

describe('repair labels', () => {
  it.each([
    [{ code: 'network_access_missing' }, 1, false, 'Enable network access'],
    [{ code: 'network_access_missing' }, 3, false, 'Enable network access in 3 folders'],
    [{ code: 'network_access_missing' }, 3, true, 'Enabling…'],
    [{ code: 'recording_incomplete' }, 1, false, 'Restart upload'],
    [{ code: 'recording_stalled' }, 1, true, 'Restarting…'],
    [{ code: 'hooks_missing', repairError: 'nope' }, 2, false, 'Retry repair'],
    [{ code: 'hooks_missing' }, 2, false, 'Repair files in 2 folders'],
    [{ code: 'hooks_missing' }, 1, false, 'Repair files'],
    [{ code: 'hooks_missing' }, 1, true, 'Repairing…'],
  ] as const)('%o over %i folders (running %s) reads "%s"', (over, n, running, label) => {
    expect(repairLabel(entryOf({ ...over, affectedFolders: folders(n) }), running)).toBe(label);
  });
});

describe('the calls a repair sends', () => {
  it('cuts 130 folders into batches of 64, 64 and 2 with the issue tool and code', () => {
    const calls = repairCalls(entryOf({ tool: 'claude', code: 'hooks_missing', affectedFolders: folders(130) }));
    expect(calls.map((c) => c.rootDirs.length)).toEqual([64, 64, 2]);
    expect(calls[0]).toMatchObject({ kind: 'folder', tool: 'claude', code: 'hooks_missing' });
  });

  it.each([
    ['a Codex hook issue preserves network access', { code: 'hooks_missing' }, {}, [{ kind: 'codex', codexNetworkAccess: 'preserve' }]],
    ['a Codex recording issue goes through the folder repair', { code: 'recording_stalled' }, {}, [{ kind: 'folder', tool: 'codex', code: 'recording_stalled' }]],
    ['the network issue enables access', { code: 'network_access_missing' }, {}, [{ kind: 'codex', codexNetworkAccess: 'enable' }]],
    ['a folder that opted out is never sent "enable"', { code: 'network_access_missing' }, { codexNetworkAccessOptOut: true }, [{ kind: 'codex', codexNetworkAccess: 'preserve' }]],
    ['an issue naming no folders repairs the root reporting it', { code: 'hooks_missing', affectedFolders: [] as string[] }, { rootDir: '/home/u/w' }, [{ kind: 'codex', rootDirs: ['/home/u/w'] }]],
    ['an opted-out root reporting an issue that names no folders', { code: 'network_access_missing', affectedFolders: [] as string[] }, { rootDir: '/home/u/w', codexNetworkAccessOptOut: true }, [{ kind: 'codex', rootDirs: ['/home/u/w'], codexNetworkAccess: 'preserve' }]],
  ] as const)('%s', (_name, over, rootOver, calls) => {
    expect(repairCalls(entryOf(over, rootOver))).toMatchObject(calls);
  });
});

describe('what a repair reports', () => {
  const ok = (rootDir: string) => ({ rootDir, repaired: true, error: null });
  it.each([
    ['recording', { tool: 'codex', code: 'recording_stalled' }, 'Session upload restarted. It catches up in the background.'],
    ['network', { tool: 'codex', code: 'network_access_missing' }, `Codex network access enabled. ${RESTART}`],
    ['Codex hooks', { tool: 'codex', code: 'hooks_missing' }, `Hook files repaired. ${RESTART} After restarting, use /hooks to trust the Tarvels handlers if prompted.`],
    ['another tool', { tool: 'cursor', code: 'hooks_missing' }, 'Hook files repaired. Restart Cursor so it loads them.'],
  ])('a full %s success', (_name, entry, message) => {
    expect(repairOutcome(entry, [ok('/a')])).toEqual({ message, failures: [] });
  });

  it.each([
    ['a partial network repair', 'network_access_missing', [ok('/a'), { rootDir: '/b', repaired: false, error: 'denied' }], 'Enabled network access in 1 folder. The folders below still need attention.', ['/b: denied']],
    ['a partial hook repair', 'hooks_missing', [ok('/a'), ok('/c'), { rootDir: '/b', repaired: false }], 'Repaired in 2 folders. The folders below still need attention.', ['/b: Repair failed.']],
    ['nothing repaired', 'hooks_missing', [{ rootDir: '/b', repaired: false, error: 'locked' }], null, ['/b: locked']],
  ])('%s', (_name, code, results, message, failures) => {
    expect(repairOutcome({ tool: 'codex', code }, results)).toEqual({ message, failures });
  });

  it('approval lists folders Codex did not approve, with a default reason', () => {
    expect(approveOutcome([{ rootDir: '/a', approved: true }, { rootDir: '/b', approved: false }])).toEqual({
      message: null,
      failures: ['/b: Codex did not approve these hooks.'],
    });
    expect(approveOutcome([{ rootDir: '/a', approved: true }]).message).toBe(`Tarvels hooks turned on in Codex. ${RESTART}`);
  });

  it('turning Codex off lists only the folders with an error', () => {
    expect(turnOffOutcome([{ rootDir: '/a', error: null }, { rootDir: '/b', error: 'busy' }]).failures).toEqual(['/b: busy']);
  });

  it.each([
    [[ok('/a'), ok('/b')], `Repaired Tarvels hook files in 2 folders. ${RESTART} After restarting, use /hooks to trust the Tarvels handlers if prompted.`],
    [[ok('/a'), { rootDir: '/b', repaired: false }, { rootDir: '/c', repaired: false, error: 'locked' }], 'Repaired 1 folder. Could not repair /b, /c. locked'],
    [[{ rootDir: '/b', repaired: false }], 'Repaired 0 folders. Could not repair /b. Try again.'],
  ])('the bulk set-up repair reports %#', (results, message) => {
    expect(bulkRepairMessage(results)).toBe(message);
  });
});
