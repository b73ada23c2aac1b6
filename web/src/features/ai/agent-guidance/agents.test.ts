import { describe, expect, it } from 'vitest';
import {
  checkInLine,
  computerProblems,
  delegationLabel,
  directAppLines,
  fixPrompt,
  folderProblems,
  folderRow,
  foldersShown,
  foldersSummary,
  platformLabel,
  problemCount,
  quietComputersHeading,
  splitComputers,
  type CliFolderInput,
  type CliProblemInput,
} from './agents.ts';

const NOW = Date.parse('2026-12-17T12:00:00Z');
const HOUR = 3_600_000;
const ago = (hours: number) => new Date(NOW - hours * HOUR).toISOString();

const issue = (over: Partial<CliProblemInput> = {}): CliProblemInput => ({ id: 'i1', code: 'hooks_missing', tool: 'claude', title: 'Claude Code hook files are missing', detail: null, command: 'tarvels hooks install', autoRepair: false, repairError: null, ...over });
const folder = (over: Partial<CliFolderInput> = {}): CliFolderInput => ({ folderKey: 'fk_1', name: 'launch-site', tarvelId: 'tarvel_a', tools: ['claude', 'codex'], statusIssue: null, lastSessionAt: ago(2), issues: [], ...over });

describe('computers', () => {
  it('folds away a computer not heard from for more than 3 days, and one never heard from', () => {
    const computers = [{ id: 'a', lastSeenAt: ago(73) }, { id: 'b', lastSeenAt: ago(71) }, { id: 'c', lastSeenAt: null }, { id: 'd', lastSeenAt: ago(72) }];
    const { listed, quiet } = splitComputers(computers, NOW);
    expect([listed.map((c) => c.id), quiet.map((c) => c.id)]).toEqual([['b', 'd'], ['a', 'c']]);
    expect([quietComputersHeading(1), quietComputersHeading(2)]).toEqual(['1 computer not heard from recently', '2 computers not heard from recently']);
  });

  it.each([
    [ago(71), 'Checked in 3 days ago'],
    [ago(0.5), 'Checked in 30 minutes ago'],
    [ago(73), 'Not heard from since Dec 14'],
    [null, 'Not heard from yet'],
  ])('seen %j', (lastSeenAt, line) => {
    expect(checkInLine({ lastSeenAt }, NOW)).toBe(line);
  });

  it.each([
    ['darwin', 'macOS'],
    ['linux', 'Linux'],
    ['win32', 'Windows'],
    ['freebsd', 'freebsd'],
    [null, null],
  ])('platform %j', (platform, label) => {
    expect(platformLabel(platform)).toBe(label);
  });

  it.each([
    [{ live: true, adapters: ['claude_code', 'codex'] }, 'Takes delegations (Claude Code, Codex)'],
    [{ live: true, adapters: [] }, 'Delegations unavailable'],
    [{ live: false, adapters: ['claude'] }, null],
    [null, null],
  ])('delegation %j', (delegation, label) => {
    expect(delegationLabel(delegation)).toBe(label);
  });

  it('keeps to this tarvel\'s folders, or to bound ones when the page is about none', () => {
    const folders = [folder({ folderKey: 'a', tarvelId: 'tarvel_a' }), folder({ folderKey: 'b', tarvelId: 'tarvel_b' }), folder({ folderKey: 'c', tarvelId: null })];
    expect([foldersShown(folders, 'tarvel_a').map((f) => f.folderKey), foldersShown(folders, null).map((f) => f.folderKey)]).toEqual([['a'], ['a', 'b']]);
  });

  it.each([
    ['one folder', [folder()], true, 'Folder launch-site · Claude Code, Codex · last session 2 hours ago'],
    ['several, the newest session counts', [folder({ lastSessionAt: ago(50) }), folder({ tools: ['gemini'], lastSessionAt: ago(5) })], true, '2 folders linked here · Claude Code, Codex, Antigravity · last session 5 hours ago'],
    ['never a session', [folder({ lastSessionAt: null })], true, 'Folder launch-site · Claude Code, Codex · no sessions yet'],
    ['none, about a tarvel', [], true, 'No folders on this computer are linked to this Tarvel.'],
    ['none, about no tarvel', [], false, 'No folders on this computer are linked to a Tarvel.'],
  ])('%s', (_, folders, about, line) => {
    expect(foldersSummary(folders, NOW, about)).toBe(line);
  });

  it('counts problems', () => {
    expect([problemCount(1), problemCount(3)]).toEqual(['1 problem', '3 problems']);
  });
});

describe('folder rows', () => {
  it.each([
    ['a recent session', folder(), { quiet: false, waiting: false, activity: 'Last session 2 hours ago' }],
    ['quiet for more than 7 days', folder({ lastSessionAt: ago(8 * 24) }), { quiet: true, waiting: false, activity: 'Not heard from since Dec 9' }],
    ['never a session', folder({ lastSessionAt: null }), { quiet: true, waiting: true, activity: 'Linked · waiting for a new Claude Code or Codex session here' }],
    ['never a session, no tools', folder({ lastSessionAt: null, tools: [] }), { quiet: true, waiting: true, activity: 'Linked · waiting for a new agent session here' }],
    ['a status problem is neither quiet nor waiting', folder({ statusIssue: 'missing', lastSessionAt: ago(9 * 24) }), { quiet: false, waiting: false, activity: 'Last session 9 days ago' }],
  ])('%s', (_, f, expected) => {
    const row = folderRow(f, NOW);
    expect({ quiet: row.quiet, waiting: row.waiting, activity: row.activity }).toEqual(expected);
  });

  it('shows the status problem and only the issues the person or nobody acts on', () => {
    const problems = folderProblems(
      folder({
        statusIssue: 'missing',
        issues: [
          issue({ id: 'person' }),
          issue({ id: 'info', code: 'recording_disabled' }),
          issue({ id: 'auto', autoRepair: true }),
          issue({ id: 'auto-failed-network', code: 'network_access_missing', autoRepair: true, repairError: 'denied' }),
          issue({ id: 'auto-failed', autoRepair: true, repairError: 'denied' }),
          issue({ id: 'agent', code: 'diagnostics_unavailable' }),
          issue({ id: 'service', code: 'recording_rejected' }),
        ],
      }),
    );
    expect(problems.map((p) => p.id)).toEqual(['status:missing', 'person', 'info', 'auto-failed-network']);
    expect(problems[0]).toMatchObject({ title: 'Folder connection broken', detail: 'Tarvels can no longer find this folder. If it moved, run `tarvels init` in its new location.' });
  });

  it('names missing settings', () => {
    expect(folderProblems(folder({ statusIssue: 'settings_missing' }))[0]).toMatchObject({ title: 'Folder settings missing', detail: "This folder's Tarvels settings are missing." });
  });
});

describe('computer problems', () => {
  it('words the quiet CLI and outdated skills', () => {
    const problems = computerProblems({ problems: [issue({ id: 'q', code: 'cli_quiet', title: null, command: null })], outdatedSkills: ['tarvels-work', 'tarvels-build'] });
    expect(problems.map((p) => [p.title, p.command])).toEqual([
      ['Check the Tarvels CLI on this computer', 'tarvels auth status'],
      ['Tarvels Skills are out of date', 'tarvels skills sync'],
    ]);
    expect(problems[1].detail.startsWith('Newer versions of tarvels-work and tarvels-build were published after this computer last reported.')).toBe(true);
  });
});

describe('fix prompt', () => {
  it.each([
    [
      'a command in one folder',
      { computer: 'Ana’s Mac', folders: ['launch-site'], problem: 'Claude Code hook files are missing', command: 'tarvels hooks install' },
      'On my computer "Ana’s Mac" in the folder "launch-site", Tarvels reports a setup problem: Claude Code hook files are missing. Run `tarvels hooks install` in that folder, then tell me whether it worked.',
    ],
    [
      'a command in several folders',
      { computer: 'Mac', folders: ['a', 'b', 'c'], problem: 'Hooks need an update.', command: 'tarvels hooks install' },
      'On my computer "Mac" in the folders "a", "b" and "c", Tarvels reports a setup problem: Hooks need an update. Run `tarvels hooks install` in each of those folders, then tell me whether it worked.',
    ],
    [
      'no command, one folder',
      { computer: 'Mac', folders: ['a'], problem: 'Review Codex configuration', command: null },
      'On my computer "Mac" in the folder "a", Tarvels reports a setup problem: Review Codex configuration. Run `tarvels doctor` in that folder to see the details, explain what you find, and ask before changing anything.',
    ],
    [
      'no command, two folders',
      { computer: 'Mac', folders: ['a', 'b'], problem: 'Review Codex configuration', command: null },
      'On my computer "Mac" in the folders "a" and "b", Tarvels reports a setup problem: Review Codex configuration. Run `tarvels doctor` in each of those folders to see the details, explain what you find, and ask before changing anything.',
    ],
    [
      'a command, no folders',
      { computer: 'Mac', folders: [], problem: 'The CLI has not checked in', command: 'tarvels auth status' },
      'On my computer "Mac", Tarvels reports a setup problem: The CLI has not checked in. Run `tarvels auth status`, then tell me whether it worked.',
    ],
    [
      'no command, no folders',
      { computer: 'Mac', folders: [], problem: 'Something is off', command: null },
      'On my computer "Mac", Tarvels reports a setup problem: Something is off. Help me fix it. Explain what you find and ask before changing anything.',
    ],
  ])('%s', (_, input, prompt) => {
    expect(fixPrompt(input)).toBe(prompt);
  });
});

describe('AI apps signed in directly', () => {
  const app = { id: 'a', client: 'claude-ai', connected: true, lastUsedAt: ago(3), tarvelId: null, tarvelName: null, personal: false };
  it.each([
    ['connected', app, { name: 'Claude web', state: 'Connected · 3 hours ago' }],
    ['tied to a tarvel', { ...app, tarvelId: 't', tarvelName: 'Launch plan' }, { name: 'Claude web · Tied to Launch plan', state: 'Connected · 3 hours ago' }],
    ['tied to one the viewer cannot see', { ...app, tarvelId: 't' }, { name: 'Claude web · Tied to another Tarvel', state: 'Connected · 3 hours ago' }],
    ['signed out', { ...app, client: 'chatgpt', connected: false }, { name: 'ChatGPT web', state: 'Signed out. Connect it again' }],
    ['never used', { ...app, lastUsedAt: null }, { name: 'Claude web', state: 'Connected · a while ago' }],
  ])('%s', (_, a, lines) => {
    expect(directAppLines(a, NOW)).toEqual(lines);
  });
});
