// @vitest-environment node
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';
import { CLAUDE_INSTALL_COMMAND, fixCommand, fixFor, type SetupPlan } from './fixes.ts';
import { cantStartYet, isBlockingReason, isResumingReason, reasonNeedsFix, reasonNeverRunsNow } from './reasons.ts';
import { buildRunners, codexAccountOf, defaultRunner, preferredRunnerId,
  preferredRunnerLabel, rememberPreferredRunner, runnerText, type Computer, type ComputerToolState, type Runner } from './runners.ts';
import { versionFit } from './tools.ts';

describe('version checks', () => {
  it.each([
    ['claude_code', '2.2.0', 'newer'],
    ['claude_code', '2.1.309', 'older'],
    ['claude_code', '2.1.310', 'supported'],
    ['claude_code', '2.1.999', 'supported'],
    ['claude_code', '2', 'older'],
    ['claude_code', '3', 'newer'],
    ['claude_code', ' 2.1.400 ', 'supported'],
    ['codex', '0.166', 'supported'],
    ['codex', '0.165.9', 'older'],
    ['codex', '0.167.0', 'newer'],
    ['codex', '0.166.0-beta', 'unknown'],
    ['codex', '1.2.3.4', 'unknown'],
    ['codex', '', 'unknown'],
  ] as const)('%s %j is %s', (tool, version, fit) => expect(versionFit(tool, version)).toBe(fit));
});

describe('queued reasons', () => {
  it.each([
    ['tool_missing', 'claude_code', "Can't start yet: Claude Code isn't installed"],
    ['missing', 'codex', "Can't start yet: Codex isn't installed"],
    ['sign_in_expired', 'codex', "Can't start yet: Codex's sign-in expired"],
    ['unsafe_install', 'codex', "Can't start yet: this Codex install can't run here"],
    ['unsupported_version', 'claude_code', "Can't start yet: this Claude Code version isn't supported yet"],
    ['unsafe_folder', 'codex', "Can't start yet: its folder is in a protected location"],
    ['account_changed', 'claude_code', "Can't start yet: Claude Code signed in as someone else"],
    ['waiting_for_quota_reset', 'codex', "Can't start yet: waiting for quota reset"],
  ] as const)('%s on %s reads %j', (reason, tool, text) => expect(cantStartYet(reason, tool)).toBe(text));

  it('names the computer when it is known', () => {
    expect(cantStartYet('signed_out', 'codex', 'Ada’s Mac')).toBe("Can't start yet: Codex isn't signed in on Ada’s Mac");
  });

  it.each([
    ['folder_unavailable', { blocking: true, fix: true, never: false, resuming: false }],
    ['refused_config', { blocking: true, fix: true, never: false, resuming: false }],
    ['unsafe_folder', { blocking: true, fix: false, never: true, resuming: false }],
    ['signed_out', { blocking: true, fix: false, never: false, resuming: false }],
    ['resume', { blocking: false, fix: false, never: false, resuming: true }],
    ['redirect', { blocking: false, fix: false, never: false, resuming: true }],
    ['continue', { blocking: false, fix: false, never: false, resuming: true }],
    ['toString', { blocking: false, fix: false, never: false, resuming: false }],
  ])('%s', (reason, expected) =>
    expect({ blocking: isBlockingReason(reason), fix: reasonNeedsFix(reason), never: reasonNeverRunsNow(reason), resuming: isResumingReason(reason) }).toEqual(expected),
  );
});

const computer = (key: string, name: string, live: boolean, toolStates: ComputerToolState[], extra: Partial<Computer> = {}): Computer => ({
  id: 'inst_' + key,
  displayName: name,
  delegationService: { installationKey: key, live, toolStates },
  ...extra,
});

describe('the runner list', () => {
  const computers = [
    computer('far', 'Studio Mac', true, [{ tool: 'CLAUDE', state: 'READY', version: '2.1.400' }]),
    computer('here', 'Ada’s MacBook', true, [
      { tool: 'codex', state: 'SIGNED_OUT' },
      { tool: 'claude_code', state: 'SOMETHING_NEW' },
    ]),
    computer('box', 'Build box', true, [], { container: true }),
    computer('gone', 'Old Mac', false, [{ tool: 'CODEX', state: 'READY' }]),
  ];

  it('puts this computer first, the outside runners last, and leaves containers out', () => {
    const runners = buildRunners({ computers, thisDeviceKey: 'here' });
    expect(runners.map((r) => [r.id, r.state])).toEqual([
      ['here:claude_code', 'UNKNOWN'],
      ['here:codex', 'SIGNED_OUT'],
      ['far:claude_code', 'READY'],
      ['far:codex', 'UNKNOWN'],
      ['gone:claude_code', 'OFFLINE'],
      ['gone:codex', 'OFFLINE'],
      ['external:claude_code', 'READY'],
      ['external:codex', 'READY'],
    ]);
    expect(runners.filter((r) => r.thisDevice).map((r) => r.id)).toEqual(['here:claude_code', 'here:codex', 'external:claude_code', 'external:codex']);
    expect(runners.at(-1)).toMatchObject({ computer: 'Your computer', external: true });
  });

  it("lays this computer's set-up over its runners only", () => {
    const overlays = { codex: { state: 'SIGNING_IN' as const, signIn: 'waiting' as const } };
    const runners = buildRunners({ computers, thisDeviceKey: 'here', overlays });
    expect(runners.find((r) => r.id === 'here:codex')).toMatchObject({ state: 'SIGNING_IN', signIn: 'waiting' });
    expect(runners.find((r) => r.id === 'far:codex')?.state).toBe('UNKNOWN');
  });
});

const runner = (change: Partial<Runner>): Runner => ({
  id: 'k:claude_code',
  tool: 'claude_code',
  computer: 'Mac',
  installationKey: 'k',
  thisDevice: true,
  external: false,
  state: 'READY',
  version: null,
  reason: null,
  ...change,
});

describe('runner texts', () => {
  it.each([
    [{ external: true }, {}, 'Outside Tarvels', true],
    [{ version: '2.1.400' }, {}, 'Ready · 2.1.400', true],
    [{ tool: 'codex', version: '0.166.1' }, { account: 'ada@example.com' }, 'ada@example.com', true],
    [{ state: 'MISSING' }, { appInstalled: true }, 'Not installed · you have the app', false],
    [{ state: 'MISSING' }, {}, 'Not installed', false],
    [{ state: 'SIGNED_OUT' }, {}, 'Not signed in', false],
    [{ state: 'SIGN_IN_EXPIRED' }, {}, 'Sign-in expired', false],
    [{ state: 'UNSUPPORTED_VERSION', version: '2.2.0' }, {}, "2.2.0 didn't pass Tarvels' check", false],
    [{ state: 'UNSUPPORTED_VERSION', version: '2.1.309' }, {}, 'Needs an update', false],
    [{ state: 'UNSUPPORTED_INSTALL' }, {}, "This install can't run here", false],
    [{ state: 'REFUSED_CONFIG' }, {}, 'Blocked by its settings', false],
    [{ state: 'UNKNOWN', reason: 'sign_in_read_failed' }, {}, "Couldn't read its sign-in", false],
    [{ state: 'UNKNOWN', reason: 'unsupported_platform' }, {}, "Can't run here yet", false],
    [{ state: 'UNKNOWN', reason: 'probe_failed' }, {}, "Couldn't check it", false],
    [{ state: 'OFFLINE' }, {}, 'Offline', false],
    [{ state: 'INSTALLING' }, {}, 'Installing…', false],
    [{ state: 'UPDATING' }, {}, 'Updating…', false],
    [{ state: 'SIGNING_IN', signIn: 'waiting' }, {}, 'Finish in your browser', false],
    [{ state: 'SIGNING_IN', signIn: 'opening' }, {}, 'Signing in…', false],
    [{ state: 'CHECKING' }, {}, 'Checking…', false],
  ] as [Partial<Runner>, { account?: string; appInstalled?: boolean }, string, boolean][])('%j %j reads %j', (change, context, label, ready) => {
    expect(runnerText(runner(change), context)).toMatchObject({ label, ready });
  });

  it.each([
    [{ codex: 'ada@example.com' }, 'ada@example.com'],
    [{ codex: 'api-key' }, null],
    [{ claude: 'ada@example.com' }, null],
    [null, null],
  ])('the Codex account of %j is %j', (accounts, account) => expect(codexAccountOf(accounts)).toBe(account));
});

describe('the default runner', () => {
  const runners = buildRunners({
    computers: [
      computer('here', 'Mine', true, [{ tool: 'codex', state: 'READY' }]),
      computer('far', 'Other', true, [{ tool: 'codex', state: 'READY' }]),
    ],
    thisDeviceKey: 'here',
  });

  it.each([
    ['external:claude_code', 'external:claude_code'],
    ['here:claude_code', 'here:claude_code'],
    // Another computer's runner cannot start from here.
    ['far:codex', 'here:codex'],
    [null, 'here:codex'],
    ['forgotten', 'here:codex'],
  ])('preferring %j gives %s', (preferred, chosen) => expect(defaultRunner(runners, preferred)?.id).toBe(chosen));

  it('remembers the preference per member', () => {
    const storage = new Map<string, string>();
    const s = { getItem: (k: string) => storage.get(k) ?? null, setItem: (k: string, v: string) => void storage.set(k, v) };
    rememberPreferredRunner(s, 'user_ada', { id: 'here:codex', tool: 'codex', computer: 'Ada’s laptop', external: false });
    rememberPreferredRunner(s, 'user_bo', { id: 'external:codex', tool: 'codex', computer: '', external: true });
    expect(preferredRunnerId(s, 'user_ada')).toBe('here:codex');
    expect(preferredRunnerId(s, 'user_bo')).toBe('external:codex');
    expect(preferredRunnerId(s, 'user_cy')).toBeNull();
    expect([preferredRunnerLabel(s, 'user_ada'), preferredRunnerLabel(s, 'user_bo')]).toEqual(['Codex on Ada’s laptop', 'Your own Codex']);
    // A choice remembered before its label was kept still names its runner.
    storage.set('tarvels:agent-pane:default-runner', JSON.stringify({ user_ada: 'here:codex' }));
    expect([preferredRunnerId(s, 'user_ada'), preferredRunnerLabel(s, 'user_ada')]).toEqual(['here:codex', null]);
    storage.set('tarvels:agent-pane:default-runner', '{not json');
    expect(preferredRunnerId(s, 'user_ada')).toBeNull();
  });
});

describe('fixes', () => {
  const docsOnly: SetupPlan = { available: false, command: null, source: null, docsUrl: 'https://docs.example/codex' };
  it.each([
    [{ state: 'MISSING' }, {}, { action: 'install', label: 'Install' }],
    [{ state: 'MISSING', tool: 'codex' }, { install: docsOnly }, { action: 'install', label: 'Get Codex' }],
    [{ state: 'UNSUPPORTED_INSTALL' }, {}, { action: 'install', label: 'Reinstall Claude Code' }],
    [{ state: 'SIGNED_OUT' }, {}, { action: 'signin', label: 'Sign in to Claude' }],
    [{ state: 'SIGNED_OUT', tool: 'codex' }, {}, { action: 'signin', label: 'Sign in with ChatGPT' }],
    [{ state: 'SIGN_IN_EXPIRED' }, {}, { action: 'signin', label: 'Refresh sign-in' }],
    [{ state: 'UNSUPPORTED_VERSION', version: '2.2.0' }, {}, { action: 'check', title: "Claude Code 2.2.0 didn't pass Tarvels' check" }],
    [{ state: 'UNSUPPORTED_VERSION', version: '2.1.400', reason: 'compatibility_failed' }, {}, { action: 'update', description: "Claude Code 2.1.400 didn't pass Tarvels' check on this computer. Update Claude Code, then check again." }],
    [{ state: 'UNSUPPORTED_VERSION', version: '2.1.309' }, {}, { action: 'update', description: 'Claude Code 2.1.309 is older than Tarvels can run. It needs 2.1.310 or newer.' }],
    [{ state: 'UNSUPPORTED_VERSION', version: 'nightly' }, {}, { action: 'update', description: "Tarvels couldn't tell which version of Claude Code this is. Update it, then check again." }],
    [{ state: 'REFUSED_CONFIG', reason: 'managed_settings' }, {}, { action: 'check', title: 'Claude Code is managed by your organization' }],
    [{ state: 'REFUSED_CONFIG', tool: 'codex' }, {}, { action: 'check', description: 'It uses a custom provider, or keeps its sign-in only in the system keychain. Sign in with ChatGPT, then check again.' }],
    [{ state: 'UNKNOWN', reason: 'sign_in_read_failed' }, {}, { action: 'signin', label: 'Sign in to Claude Code again' }],
    [{ state: 'UNKNOWN', reason: 'probe_failed' }, {}, { action: 'check', title: "Claude Code didn't answer" }],
    [{ state: 'UNKNOWN', reason: 'unsupported_platform' }, {}, { action: 'none', description: 'Runs from Tarvels need a Mac for now. You can still run Claude Code yourself.' }],
    [{ state: 'UNKNOWN' }, {}, { action: 'check', title: "Couldn't check Claude Code" }],
    [{ state: 'OFFLINE' }, {}, { action: 'open_desktop', label: 'Open Desktop there' }],
  ] as [Partial<Runner>, Record<string, SetupPlan>, object][])('%j %j', (change, plans, fix) => expect(fixFor(runner(change), plans)).toMatchObject(fix));

  it('offers only "Check again" for a version newer than tested, naming the tested bound', () => {
    expect(fixFor(runner({ state: 'UNSUPPORTED_VERSION', tool: 'codex', version: '0.170.0' }))?.description).toBe(
      "Codex 0.170.0 is newer than Tarvels has tested (0.167.0), and it didn't pass Tarvels' check on this computer. An update to Tarvels fixes it; until then, runs open in your own Codex.",
    );
  });

  it.each(['READY', 'INSTALLING', 'CHECKING'] as const)('has no fix for %s', (state) => expect(fixFor(runner({ state }))).toBeNull());

  it.each([
    ['codex', 'install', { available: true, command: 'npm install -g @openai/codex', source: 'npm, as you', docsUrl: 'https://d' }, { kind: 'command', command: 'npm install -g @openai/codex', source: 'npm, as you' }],
    ['codex', 'install', docsOnly, { kind: 'docs', url: 'https://docs.example/codex' }],
    ['codex', 'install', null, { kind: 'command', command: 'brew install --cask codex', source: 'Homebrew, as you' }],
    ['codex', 'update', null, { kind: 'command', command: 'brew upgrade --cask codex' }],
    ['codex', 'signin', null, { kind: 'command', command: 'codex login' }],
    ['claude_code', 'signin', null, { kind: 'command', command: 'claude auth login --claudeai' }],
    ['claude_code', 'update', null, { kind: 'command', command: 'claude update', source: "Claude Code's own updater" }],
    ['claude_code', 'install', null, { kind: 'command', command: CLAUDE_INSTALL_COMMAND, source: "Anthropic's installer, as you" }],
  ] as const)('the %s %s command with plan %j', (tool, step, plan, command) => expect(fixCommand(tool, step, plan)).toMatchObject(command));

  it("falls back to the desktop's own hardened Claude Code install line", () => {
    const source = (path: string) => readFileSync(fileURLToPath(new URL('../../../../../src/ai_integration/ai_cli_setup/' + path, import.meta.url)), 'utf8');
    const prefix = /return "(curl [^"]+)" \+ std::string\(kClaudeInstallerUrl\) \+ "([^"]+)";/.exec(source('install_plan.cpp'));
    const url = /kClaudeInstallerUrl = "([^"]+)"/.exec(source('vendor_addresses.h'));
    expect(prefix && url).toBeTruthy();
    expect(CLAUDE_INSTALL_COMMAND).toBe(prefix![1] + url![1] + prefix![2]);
  });
});
