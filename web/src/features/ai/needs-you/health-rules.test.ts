// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { askAdminsText, canApply, computerInstruction, folderList, healthProblems, integrationOfResource, toolName, type ComputerSource, type HealthSources } from './health-rules.ts';

const NOW = Date.parse('2026-12-16T12:00:00.000Z');
const daysAgo = (d: number) => new Date(NOW - d * 86_400_000).toISOString();
const hoursAgo = (h: number) => new Date(NOW - h * 3_600_000).toISOString();
const base: HealthSources = { now: NOW, viewerCanConfigure: true, viewerIsWorkspaceAdmin: false, isViewersOwnTarvel: false, tarvelId: 't1', admins: [] };
const ALL_EMPTY = { connections: [], github: [], computers: [], memory: [], delegations: [], adapters: [], appRuns: [], bots: [], skills: [], skillGrades: [], pages: [], recordTypeSyncs: [] };

const ids = (s: Partial<HealthSources>) => healthProblems({ ...base, ...ALL_EMPTY, ...s }).problems.map((p) => p.id);

describe('sources', () => {
  it('names every source that is not loaded, and only those', () => {
    expect(healthProblems({ ...base, github: [], bots: [] }).unavailable).toEqual(['shared_objects', 'computers', 'memory', 'delegations', 'adapters', 'app_runs', 'skills', 'skill_grades', 'pages', 'record_type_syncs']);
    expect(healthProblems({ ...base, ...ALL_EMPTY }).unavailable).toEqual([]);
  });

  it('sorts every error before every warning, keeping each source\'s order', () => {
    const { problems } = healthProblems({
      ...base, ...ALL_EMPTY,
      bots: [{ id: 'b1', title: 'Digest', authorizationRequired: true, authorizationReason: 'Sign in to Slack', latestRunStatus: null }],
      github: [{ id: 'g1', fullName: 'acme/web', coverage: 'full', health: { tone: 'attention', label: 'App removed', message: 'Install it again.' } }, { id: 'g2', fullName: 'acme/api', coverage: 'url_only', health: { tone: 'attention', label: 'x', message: 'y' } }],
      appRuns: [{ appId: 'a1', title: 'Invoices', failedRunsLast24h: 3, lastError: 'Timeout' }, { appId: 'a2', title: 'Quiet', failedRunsLast24h: 2, lastError: null }],
    });
    expect(problems.map((p) => [p.id, p.severity])).toEqual([['g1', 'error'], ['a1', 'warning'], ['b1', 'warning']]);
  });
});

describe('who can fix it', () => {
  it.each([
    ['member', false, false, true],
    ['self', false, false, true],
    ['tarvel_admin', false, false, false],
    ['tarvel_admin', true, false, true],
    ['workspace_admin', true, false, false],
    ['workspace_admin', false, true, true],
  ] as const)('%s (configures %s, workspace admin %s): %s', (audience, configure, admin, ok) => {
    expect(canApply(audience, { viewerCanConfigure: configure, viewerIsWorkspaceAdmin: admin })).toBe(ok);
  });

  it.each([
    [[{ name: 'Ann' }, { name: 'Bo' }, { name: 'Cy' }], 'Ask Ann or Bo'],
    [[{ name: null }, { name: 'Bo' }], 'Ask Bo'],
    [[], 'Ask a Tarvel admin'],
  ])('admins %j: %j', (admins, text) => {
    expect(askAdminsText(admins)).toBe(text);
  });

  it('asks the admins when the viewer cannot configure the tarvel', () => {
    const [p] = healthProblems({ ...base, viewerCanConfigure: false, admins: [{ userId: 'u1', name: 'Ann' }], github: [{ id: 'g1', fullName: 'acme/web', coverage: 'full', health: { tone: 'attention', label: 'App removed', message: 'm' } }] }).problems;
    expect(p.fix).toMatchObject({ viewerCanApply: false, askAdmins: 'Ask Ann' });
  });
});

describe('connections', () => {
  const connection = (resourceKind: string) => ({
    id: 'c1', displayName: 'Team Slack', resourceKind,
    recovery: { tone: 'attention', label: 'Disconnected', message: 'The token was revoked.', actions: [{ action: 'reconnect_slack' as const, label: 'Reconnect' }, { action: 'remove' as const, label: 'Remove', destructive: true }] },
  });
  it('offers Slack reconnection to workspace admins only, then the Connections page', () => {
    const labels = (admin: boolean) => healthProblems({ ...base, viewerIsWorkspaceAdmin: admin, connections: [connection('slack_channel')] }).problems[0].fix.actions.map((a) => a.label + (a.kind === 'open' ? ' ' + a.path : ''));
    expect(labels(true)).toEqual(['Reconnect', 'Remove', 'Fix in Connections /connections/slack']);
    expect(labels(false)).toEqual(['Remove', 'Fix in Connections /connections/slack']);
  });

  it.each([
    ['slack_channel', 'slack'],
    ['discord_guild', 'discord'],
    ['drive_folder', 'google_drive'],
    ['google_calendar', 'google_calendar'],
    ['imap_mailbox', 'email'],
  ])('a %s is %s', (kind, type) => {
    expect(integrationOfResource(kind)).toBe(type);
  });

  it('sends both Google kinds to "/connections/google"', () => {
    const [p] = healthProblems({ ...base, connections: [connection('drive_folder')] }).problems;
    expect(p.fix.actions.at(-1)).toMatchObject({ kind: 'open', path: '/connections/google' });
  });
});

describe('computers', () => {
  const computer = (lastSeenDays: number, change: Partial<ComputerSource> = {}): ComputerSource => ({
    id: 'cmp1', name: 'mac', isContainer: false, lastSeenAt: daysAgo(lastSeenDays), reportedIssueCount: 2,
    folders: [
      { id: 'f1', name: 'web', tarvelId: 't1', statusIssue: 'folder_missing', issues: [{ tool: 'CODEX', code: 'config_conflict', detail: 'conflict', fixCommand: null }] },
      { id: 'f2', name: 'api', tarvelId: 't1', statusIssue: 'config_missing', issues: [] },
    ],
    ...change,
  });

  it('a computer quiet for 4 days yields only its quiet problem, seen by the AI alone', () => {
    const { problems } = healthProblems({ ...base, computers: [computer(4)] });
    expect(problems).toHaveLength(1);
    expect(problems[0]).toMatchObject({
      id: 'agent:cli-quiet:cmp1', kind: 'computer_quiet', surfaces: [], problem: 'not heard from in 4 days',
      detail: 'Tarvels hooks or sign-in on mac may be broken, or it is off. Next time you use it, run the command there. It also reported 2 setup problems before it went quiet; the command fixes or shows them.',
    });
    expect(problems[0].fix.actions.map((a) => a.label)).toEqual(['Run one command', 'Forget mac', 'Open Your agents']);
  });

  it('a computer last seen 31 days ago is not quiet: its folder and tool problems show', () => {
    expect(ids({ computers: [computer(31)] })).toEqual(['f1', 'f2', 'agent:cli-health:cmp1:codex:config_conflict']);
    const { problems } = healthProblems({ ...base, computers: [computer(31)] });
    expect(problems[2].detail).toBe('A Tarvels setting conflicts with Codex\'s configuration in web. Run the command on mac to see where and how to fix it.');
    expect(problems[1]).toMatchObject({ title: 'api on mac', problem: 'Folder settings missing', command: 'tarvels init' });
  });

  it('leaves containers and folders of other tarvels alone', () => {
    expect(ids({ computers: [computer(4, { isContainer: true, folders: [] })] })).toEqual([]);
    expect(ids({ computers: [computer(4, { folders: [{ id: 'f9', name: 'x', tarvelId: 'other', statusIssue: 'folder_missing', issues: [] }] })] })).toEqual([]);
  });

  const issue = (fixCommand: string | null, detail = 'hooks missing') => ({ tool: 'claude', code: 'hooks_missing', detail, fixCommand });
  it.each([
    ['one issue with its command', 'hooks_missing', [issue('tarvels init --fix')], { command: 'tarvels init --fix', sentence: 'Run the command in web and api on mac.' }],
    ['two issues sharing a hooks command', 'hooks_missing', [issue('tarvels hooks install'), issue('tarvels hooks install')], { command: 'tarvels hooks install', sentence: 'Run the command on mac.' }],
    ['two issues sharing another command', 'hooks_missing', [issue('tarvels init'), issue('tarvels init')], { command: 'tarvels doctor --all', sentence: 'Run the command on mac.' }],
    ['a conflict without commands', 'config_conflict', [issue(null)], { command: 'tarvels doctor --all', sentence: 'Run the command on mac to see where and how to fix it.' }],
    ['no command at all', 'hooks_missing', [issue(null)], { command: null, sentence: null }],
  ])('instruction for %s', (_what, code, issues, expected) => {
    expect(computerInstruction('mac', code, issues, ['web', 'api'])).toEqual(expected);
  });

  it.each([
    [['a'], 'a'],
    [['a', 'b'], 'a and b'],
    [['a', 'b', 'c'], 'a, b and c'],
    [['a', 'b', 'c', 'd', 'e'], 'a, b and 3 more'],
  ])('folders %j read %j', (folders, text) => {
    expect(folderList(folders)).toBe(text);
  });

  it.each([['codex', 'Codex'], ['CLAUDE', 'Claude Code'], ['gemini', 'gemini']])('tool %s reads %s', (tool, name) => {
    expect(toolName(tool)).toBe(name);
  });
});

describe('delegations', () => {
  const d = (id: string, status: string, hours: number, change = {}) => ({ id, tool: 'codex', status, subject: null, errorSource: null, errorMessage: 'Boom', createdAt: hoursAgo(hours), finishedAt: hoursAgo(hours), threadPath: '/threads/th1', ...change });
  it.each([
    ['a recent failure', [d('d1', 'failed', 1)], ['delegation:d1']],
    ['a failure followed by a completion to the same tool', [d('d1', 'failed', 2), d('d2', 'completed', 1)], []],
    ['a completion before the failure', [d('d1', 'failed', 1), d('d2', 'completed', 2)], ['delegation:d1']],
    ['a failure older than 6 hours', [d('d1', 'expired', 7)], []],
  ])('%s', (_what, delegations, expected) => {
    expect(ids({ delegations })).toEqual(expected);
  });

  it('is a warning for provider errors and names its subject', () => {
    const [p] = healthProblems({ ...base, delegations: [d('d1', 'failed', 1, { errorSource: 'provider', subject: 'Draft the brief' })] }).problems;
    expect(p).toMatchObject({ severity: 'warning', scope: 'viewer', title: 'Codex couldn\'t answer: Draft the brief', fix: { audience: 'self' } });
  });
});

describe('adapters, skills, memory and pages', () => {
  it('tells an expired sign-in from a missing value', () => {
    const secret = (change: object) => ({ adapterId: 'ad1', adapterName: 'CRM', slot: 'token', health: 'unhealthy', credentialKind: 'oauth2_public_native', lastErrorCode: 'REAUTHORIZATION_REQUIRED', ...change });
    const [expired] = healthProblems({ ...base, adapters: [secret({})] }).problems;
    expect(expired).toMatchObject({ id: 'adapter-sign-in:ad1:token', problem: 'token sign-in expired', surfaces: ['needs_you', 'apps_rail'] });
    expect(expired.fix.actions[0]).toMatchObject({ kind: 'command', command: 'tarvels artifact adapter connect --id ad1 --slot token' });
    const [unbound] = healthProblems({ ...base, adapters: [secret({ health: 'unbound', credentialKind: 'api_key' })] }).problems;
    expect(unbound).toMatchObject({ id: 'adapter-secret:ad1:token', problem: 'token needs a value', surfaces: ['apps_rail'] });
    expect(unbound.fix.actions[0]).toMatchObject({ path: '/types/integration/ad1?tab=secrets&secret=ad1:token' });
  });

  it.each([
    ['run 12 days ago', { lastRunAt: daysAgo(12), createdAt: daysAgo(200) }, 'not run in 12 days'],
    ['never run, made 30 days ago', { lastRunAt: null, createdAt: daysAgo(30) }, 'not run in 30 days'],
    ['never run, made 120 days ago', { lastRunAt: null, createdAt: daysAgo(120) }, 'not run in 90+ days'],
  ])('an unused skill %s reads %j', (_what, times, label) => {
    const [p] = healthProblems({ ...base, skills: [{ skill: { id: 's1', slug: 'weekly', title: 'Weekly' }, ...times }] }).problems;
    expect(p).toMatchObject({ id: 'prune:s1', title: '/weekly', problem: label, surfaces: [] });
  });

  it.each([
    ['global', { scope: 'global', folderName: null, folderTarvelId: null }, true, 'Global memory looks wiped on mac. Its backup still holds 1 file.'],
    ['a folder of this tarvel', { scope: 'folder', folderName: 'web', folderTarvelId: 't1', backupFileCount: 3 }, false, 'web looks wiped on mac. Its backup still holds 3 files.'],
    ['a folder known by its key', { scope: 'folder', folderName: null, folderTarvelId: 't1', storeKey: 'proj-acme-site' }, false, 'site looks wiped on mac. Its backup still holds 1 file.'],
  ])('a %s memory store', (_what, change, own, detail) => {
    const store = { id: 'm1', tool: 'claude', device: 'mac', status: 'RESTORE_AVAILABLE', storeKey: 'k', backupFileCount: 1, ...change };
    const [p] = healthProblems({ ...base, isViewersOwnTarvel: own, memory: [store as never] }).problems;
    expect(p).toMatchObject({ title: 'Claude Code memory on mac', detail, command: 'tarvels memory restore --store m1' });
    expect(p.fix.actions.at(-1)).toMatchObject({ kind: 'agent_guidance', section: 'memory' });
  });

  it('skips a global store in another person\'s tarvel and a skill grade the viewer may not touch', () => {
    const store = { id: 'm1', tool: 'claude', device: 'mac', status: 'RESTORE_AVAILABLE', scope: 'global' as const, storeKey: 'k', folderName: null, folderTarvelId: null, backupFileCount: 1 };
    const grade = { skillId: 's1', title: 'Weekly', flagged: true, version: 3, weakAxes: ['clarity'], viewerCreatedOrEdited: false, prompt: 'p' };
    expect(ids({ memory: [store], viewerCanConfigure: false, skillGrades: [grade] })).toEqual([]);
    const [p] = healthProblems({ ...base, skillGrades: [grade] }).problems;
    expect(p.detail).toBe('Version 3 · weakest: clarity');
  });

  it('reports a page whose source changed', () => {
    const [p] = healthProblems({ ...base, pages: [{ pageId: 'pg1', title: 'Pipeline', isRecordView: true, sourceChanged: true, messages: [] }] }).problems;
    expect(p).toMatchObject({ id: 'page-binding:pg1', problem: 'Record view\'s source changed', detail: 'Something this page reads changed, so part of it no longer draws.' });
  });
});
