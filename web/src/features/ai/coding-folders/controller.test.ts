// @vitest-environment node
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { createCodingFoldersController, type CodingFoldersOptions } from './controller.ts';
import { createDeviceReader } from './device.ts';
import { FakeHealthStore, issue, root } from './fixtures.testkit.ts';
import type { LocalRoot } from '@workspace/local-folders/index.ts';

type Handler = (args: Record<string, unknown>) => unknown;

const CURRENT = { cliAvailable: true, cliInstalled: true, cliBroken: false, installState: 'current', repairAction: 'none' };

// A shell answering folder commands from handlers; health memory from a fake store.
function shell(handlers: Record<string, Handler> = {}, store = new FakeHealthStore()) {
  const calls: { cmd: string; args: Record<string, unknown> }[] = [];
  let roots: LocalRoot[] = [root()];
  const invoke = vi.fn(async (cmd: string, args: Record<string, unknown> = {}) => {
    calls.push({ cmd, args });
    if (handlers[cmd]) return handlers[cmd](args);
    if (cmd === 'check_cli_status') return CURRENT;
    if (cmd === 'list_tarvels_roots') return { ok: true, roots, codexCommandAccess: 'enabled', codexNetworkOptOut: false };
    if (cmd === 'coding_folder_health_state') return store.port(args.key as string, args.operation as 'read', args.value);
    throw new Error('unexpected ' + cmd);
  });
  return {
    invoke,
    calls,
    store,
    setRoots: (r: LocalRoot[]) => (roots = r),
    of: (cmd: string) => calls.filter((c) => c.cmd === cmd).map((c) => c.args),
  };
}

function controller(s: ReturnType<typeof shell>, over: Partial<CodingFoldersOptions> = {}) {
  return createCodingFoldersController({
    workspace: 'acme',
    apiUrl: 'https://api.example',
    accountId: 'acct_1',
    invoke: s.invoke as CodingFoldersOptions['invoke'],
    device: createDeviceReader(() => s.invoke('agent_pane_device')),
    ...over,
  });
}

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

describe('loading', () => {
  it('a load asks for the status and the scoped listing together and keeps the workspace’s roots', async () => {
    const s = shell();
    s.setRoots([root(), root({ rootDir: '/other', workspace: 'elsewhere' })]);
    const c = controller(s);
    expect(c.getState()).toMatchObject({ loading: true, roots: [], error: null });
    await c.start();
    expect(s.of('list_tarvels_roots')).toEqual([{ workspace: 'acme', apiUrl: 'https://api.example' }]);
    expect(c.getState()).toMatchObject({ loading: false, error: null, codexCommandAccess: 'enabled', cliStatus: CURRENT });
    expect(c.getState().roots.map((r) => r.rootDir)).toEqual(['/home/me/site']);
    c.dispose();
  });

  it('only the newest load stores its result', async () => {
    const answers: ((v: unknown) => void)[] = [];
    const s = shell({ list_tarvels_roots: () => new Promise((resolve) => answers.push(resolve)) });
    const c = controller(s);
    const first = c.reload();
    const second = c.reload();
    answers[1]({ ok: true, roots: [root({ rootDir: '/new' })] });
    await second;
    answers[0]({ ok: true, roots: [root({ rootDir: '/old' })] });
    await first;
    expect(c.getState().roots.map((r) => r.rootDir)).toEqual(['/new']);
    c.dispose();
  });

  it('a failed load keeps the last roots and shows the error', async () => {
    let fail = false;
    const s = shell({ list_tarvels_roots: () => (fail ? Promise.reject('Permission denied reading the registry.') : { ok: true, roots: [root()] }) });
    const c = controller(s);
    await c.start();
    fail = true;
    await c.reload();
    expect(c.getState()).toMatchObject({ loading: false, error: 'Permission denied reading the registry.' });
    expect(c.getState().roots).toHaveLength(1);
    c.dispose();
  });

  it('an answer that is not a listing reads as the listing failure', async () => {
    const s = shell({ list_tarvels_roots: () => ({ ok: false }) });
    const c = controller(s);
    await c.start();
    expect(c.getState().error).toBe('The bundled CLI could not list coding folders.');
    c.dispose();
  });

  it('polls every 60 seconds when quiet, every 15 while something waits, and on focus', async () => {
    const s = shell();
    const focus = new EventTarget();
    const c = controller(s, { focusTarget: focus });
    await c.start();
    const lists = () => s.of('list_tarvels_roots').length;
    await vi.advanceTimersByTimeAsync(59_000);
    expect(lists()).toBe(1);
    await vi.advanceTimersByTimeAsync(1_000);
    expect(lists()).toBe(2);
    s.setRoots([root({ tarvelId: null, bindingId: null })]);
    focus.dispatchEvent(new Event('focus'));
    await vi.advanceTimersByTimeAsync(0);
    expect(lists()).toBe(3);
    await vi.advanceTimersByTimeAsync(15_000);
    expect(lists()).toBe(4);
    c.dispose();
    await vi.advanceTimersByTimeAsync(120_000);
    focus.dispatchEvent(new Event('focus'));
    expect(lists()).toBe(4);
  });

  it('refreshing hook health re-lists unscoped without the status call', async () => {
    const s = shell();
    const c = controller(s);
    await c.refreshCodexHookHealth();
    expect(s.of('check_cli_status')).toEqual([]);
    expect(s.of('list_tarvels_roots')).toEqual([{ workspace: null, apiUrl: null }]);
    c.dispose();
  });
});

describe('automatic repair inside a load', () => {
  const claude = issue({ tool: 'claude', code: 'hooks_missing', autoRepair: true, scopeRoot: '/home/me/site', fingerprint: 'fp1' });

  it('claims once, repairs once, re-lists unscoped; the next load repairs nothing', async () => {
    const s = shell({ repair_tarvels_folder_issue: (a) => ({ ok: true, results: (a.rootDirs as string[]).map((d) => ({ rootDir: d, repaired: true, error: null })) }) });
    s.setRoots([root({ healthIssues: [claude] })]);
    const c = controller(s);
    await c.start();
    expect(s.of('repair_tarvels_folder_issue')).toEqual([{ rootDirs: ['/home/me/site'], tool: 'claude', code: 'hooks_missing' }]);
    expect(s.of('coding_folder_health_state').filter((a) => a.operation === 'claim')).toEqual([
      { namespace: '["https://api.example","acme","acct_1"]', key: 'repair:1:/home/me/site:fp1', operation: 'claim', value: null },
    ]);
    expect(s.of('list_tarvels_roots')).toEqual([{ workspace: 'acme', apiUrl: 'https://api.example' }, { workspace: null, apiUrl: null }]);
    await c.reload();
    expect(s.of('repair_tarvels_folder_issue')).toHaveLength(1);
    c.dispose();
  });

  it('two loads of the same roots share one run', async () => {
    let release: () => void = () => {};
    const s = shell({
      repair_tarvels_folder_issue: (a) =>
        new Promise((resolve) => (release = () => resolve({ results: (a.rootDirs as string[]).map((d) => ({ rootDir: d, repaired: false, error: 'x' })) }))),
    });
    s.setRoots([root({ healthIssues: [claude] })]);
    const c = controller(s);
    const a = c.reload();
    const b = c.reload();
    await vi.advanceTimersByTimeAsync(0);
    release();
    await Promise.all([a, b]);
    expect(s.of('repair_tarvels_folder_issue')).toHaveLength(1);
    expect(c.getState().roots[0].healthIssues![0].repairError).toBe('x');
    c.dispose();
  });

  it('without a known account there is no health memory: no repair, no observations, and ignoring is refused', async () => {
    const s = shell();
    s.setRoots([root({ healthIssues: [claude] })]);
    const c = controller(s, { accountId: '' });
    await c.start();
    expect(s.of('coding_folder_health_state')).toEqual([]);
    await expect(c.setIssueIgnored(claude, true)).rejects.toThrow('Sign in before changing issue preferences.');
    c.dispose();
  });

  it('ignoring writes the mark and the list shows it at once', async () => {
    const conflict = issue({ tool: 'codex', code: 'config_conflict' });
    const s = shell();
    s.setRoots([root({ healthIssues: [conflict] })]);
    const c = controller(s);
    await c.start();
    await c.setIssueIgnored(conflict, true);
    expect(s.store.values.get('ignored:' + JSON.stringify([conflict.scope, conflict.scopeRoot, 'codex', 'config_conflict']))).toBe(true);
    expect(c.getState().roots[0].healthIssues![0].ignored).toBe(true);
    c.dispose();
  });
});

describe('operations', () => {
  it('repairs go in batches of 64, and a folder that opted out of network access is never sent "enable"', async () => {
    const s = shell({ repair_tarvels_codex_hooks: (a) => ({ results: (a.rootDirs as string[]).map((d) => ({ rootDir: d, repaired: true, error: null })) }) });
    const dirs = Array.from({ length: 66 }, (_, k) => `/w/${k}`);
    s.setRoots([...dirs.map((d) => root({ rootDir: d })), root({ rootDir: '/kept', codexNetworkAccessOptOut: true })]);
    const c = controller(s, { accountId: '' });
    await c.start();
    const results = await c.repairCodexHooks([...dirs, '/kept'], { codexNetworkAccess: 'enable' });
    expect(results).toHaveLength(67);
    expect(s.of('repair_tarvels_codex_hooks').map((a) => [(a.rootDirs as string[]).length, a.codexNetworkAccess, 'preserveCommandAccess' in a])).toEqual([
      [64, 'enable', false],
      [2, 'enable', false],
      [1, 'preserve', false],
    ]);
    expect(s.of('repair_tarvels_codex_hooks')[2].rootDirs).toEqual(['/kept']);
    c.dispose();
  });

  it('settings of a folder that opted out are previewed and saved with "preserve"', async () => {
    const s = shell({ preview_tarvels_init: () => ({ changes: [{ action: 'create', path: '.tarvels/config.json', scope: 'repository' }], warnings: [] }) });
    s.setRoots([root({ rootDir: '/kept', codexNetworkAccessOptOut: true })]);
    const c = controller(s, { accountId: '' });
    await c.start();
    const answers = { tarvelId: 'tarvel_site', publishRepository: true as const, enabledTools: ['codex'], codexNetworkAccess: 'default' as const, installSkills: false, generalGuidance: false, bindingScope: 'family' };
    const preview = await c.previewInit('/kept', answers);
    expect(preview.changes).toEqual([{ action: 'create', path: '.tarvels/config.json', scope: 'repository' }]);
    expect(s.of('preview_tarvels_init')).toEqual([{ rootDir: '/kept', answers: { ...answers, codexNetworkAccess: 'preserve' }, workspace: 'acme', apiUrl: 'https://api.example' }]);
    c.dispose();
  });

  it('retrying the command-line tools reloads, then raises what is still wrong', async () => {
    const s = shell({ retry_cli_reconciliation: () => ({ installState: 'broken', automaticInstallError: null, warning: 'Still broken.' }) });
    const c = controller(s);
    await expect(c.retryCli()).rejects.toThrow('Still broken.');
    expect(s.of('list_tarvels_roots')).toHaveLength(1);
    c.dispose();
  });

  it.each([
    [{ code: 'binding_confirmation_required', message: 'Linked elsewhere.' }, 'binding_confirmation_required', 'Linked elsewhere.'],
    ['a bare text', 'unknown', 'The folder could not be linked.'],
  ])('a link failure %j reads as code %s', async (rejection, code, message) => {
    const s = shell({ link_tarvel_folder: () => Promise.reject(rejection) });
    const c = controller(s);
    await expect(c.linkFolder({ rootDir: '/a', tarvelId: 'tarvel_a', repository: 'none', tools: [] })).rejects.toMatchObject({ code, message });
    c.dispose();
  });

  it('a link answers the folder actually linked, or the requested one', async () => {
    let linked: unknown = { ok: true, root: { rootDir: '/real/a' } };
    const s = shell({ link_tarvel_folder: () => linked });
    const c = controller(s);
    expect(await c.linkFolder({ rootDir: '/a', tarvelId: 'tarvel_a', repository: 'none', tools: ['claude'] })).toEqual({ root: '/real/a' });
    linked = { ok: true, root: '' };
    expect(await c.linkFolder({ rootDir: '/a', tarvelId: 'tarvel_a', repository: 'none', tools: ['claude'] })).toEqual({ root: '/a' });
    expect(s.of('link_tarvel_folder')[0]).toEqual({ rootDir: '/a', tarvelId: 'tarvel_a', repository: 'none', tools: ['claude'], workspace: 'acme', apiUrl: 'https://api.example' });
    c.dispose();
  });

  it('first tarvels are made in the window’s workspace', async () => {
    const s = shell({ first_tarvels_make: () => ({ ok: true, tarvelId: 'tarvel_site' }) });
    const c = controller(s);
    expect(await c.firstTarvelsMake({ rootDir: '/home/me/site', name: 'site' })).toEqual({ ok: true, tarvelId: 'tarvel_site' });
    expect(s.of('first_tarvels_make')).toEqual([{ rootDir: '/home/me/site', name: 'site', workspace: 'acme', apiUrl: 'https://api.example' }]);
    c.dispose();
  });

  it('reads the home folder from where a new set-up folder would go, once, and again after a failure', async () => {
    let answers: unknown[] = [new Error('no'), { newFolder: { path: '/home/me/Tarvels/home', exists: false }, notes: [] }];
    const s = shell({
      setup_folder_suggestions: () => {
        const next = answers.shift();
        if (next instanceof Error) throw next;
        return next;
      },
    });
    const c = controller(s);
    expect(await c.homeDir()).toBeNull();
    expect(await c.homeDir()).toBe('/home/me');
    expect(await c.homeDir()).toBe('/home/me');
    expect(s.of('setup_folder_suggestions')).toHaveLength(2);
    answers = [];
    c.dispose();
  });

  it('hands out its state and subscription unbound, as React\'s external-store hook takes them', () => {
    const c = controller(shell());
    const { getState, subscribe } = c;
    const seen = vi.fn();
    const stop = subscribe(seen);
    expect(getState().workspace).toBe('acme');
    stop();
    c.dispose();
  });

  it('the folder picker asks for one folder with its title', async () => {
    const s = shell({ 'plugin:dialog|open': () => null });
    const c = controller(s);
    expect(await c.pickFolder()).toBeNull();
    expect(s.of('plugin:dialog|open')).toEqual([{ options: { directory: true, multiple: false, title: 'Choose a coding folder' } }]);
    c.dispose();
  });
});

describe('agent context and device', () => {
  it('fetched on request, shared while running, not again within 60 seconds, and a slow one times out', async () => {
    let answer: (v: unknown) => void = () => {};
    const s = shell({ tarvels_agent_context: () => new Promise((resolve) => (answer = resolve)) });
    const c = controller(s);
    const a = c.requestAgentContext();
    const b = c.requestAgentContext();
    answer({ roots: [{ rootDir: '/a', tarvelId: null, repository: null, skills: [] }] });
    expect(await a).toEqual([{ rootDir: '/a', tarvelId: null, repository: null, skills: [] }]);
    expect(await b).toEqual(await a);
    await vi.advanceTimersByTimeAsync(30_000);
    expect(await c.requestAgentContext()).toEqual(await a);
    expect(s.of('tarvels_agent_context')).toHaveLength(1);
    await vi.advanceTimersByTimeAsync(30_000);
    const late = c.requestAgentContext();
    const timedOut = expect(late).rejects.toThrow('Agent context timed out');
    await vi.advanceTimersByTimeAsync(20_000);
    await timedOut;
    answer({ roots: [] });
    await vi.advanceTimersByTimeAsync(0);
    expect(c.getState().agentContext).toHaveLength(1);
    c.dispose();
  });

  it('the device record is read once per page, and again after a failure or an unusable answer', async () => {
    const answers: unknown[] = [Promise.reject('no program'), { installationKey: '' }, { installationKey: 'k1', displayName: 'Mac' }];
    const s = shell({ agent_pane_device: () => answers.shift() });
    const c = controller(s);
    expect(await c.device()).toBeNull();
    expect(await c.device()).toBeNull();
    expect(await c.device()).toMatchObject({ installationKey: 'k1' });
    expect(await c.device()).toMatchObject({ installationKey: 'k1' });
    expect(s.of('agent_pane_device')).toHaveLength(3);
    c.dispose();
  });

  it('moving waiting runs needs the device, keeps its request id for a day and announces each moved run', async () => {
    const store = new Map<string, string>();
    const storage = { getItem: (k: string) => store.get(k) ?? null, setItem: (k: string, v: string) => void store.set(k, v) };
    const requests: string[] = [];
    let ids = 0;
    const s = shell({ agent_pane_device: () => ({ installationKey: 'k1', displayName: 'Mac' }), announce_agent_pane_run: () => null });
    const c = controller(s, {
      storage,
      newId: () => `req-${++ids}`,
      relocateRuns: async (input) => {
        requests.push(input.requestId);
        expect(input).toMatchObject({ tarvelId: 'tarvel_a', installationKey: 'k1', fromFolderKey: '/old', toFolderKey: '/new' });
        return [
          { id: 'aprun_1', instructionSeq: 3 },
          { id: 'aprun_2', instructionSeq: null },
        ];
      },
    });
    const move = { tarvelId: 'tarvel_a', fromFolderKey: '/old', toFolderKey: '/new' };
    expect(await c.relocateWaitingRuns(move)).toBe(2);
    await vi.advanceTimersByTimeAsync(23 * 3600_000);
    await c.relocateWaitingRuns(move);
    await vi.advanceTimersByTimeAsync(2 * 3600_000);
    await c.relocateWaitingRuns(move);
    expect(requests).toEqual(['req-1', 'req-1', 'req-2']);
    expect(s.of('announce_agent_pane_run')[0]).toEqual({ runId: 'aprun_1', instructionSeq: 3 });
    expect(s.of('announce_agent_pane_run')).toHaveLength(3);

    const unknown = controller(shell({ agent_pane_device: () => ({}) }), { relocateRuns: async () => [] });
    await expect(unknown.relocateWaitingRuns(move)).rejects.toThrow("This computer isn't known yet.");
    c.dispose();
    unknown.dispose();
  });
});
