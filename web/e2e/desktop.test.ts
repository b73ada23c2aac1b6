// The desktop side of the interface in chromium: windows made through the
// fake shell, remembered windows, the update panel, the command-line
// sign-in and the window chrome, against the loopback stand-in.
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import type { FakeShell } from './fake-shell.ts';
import { desktopOf } from './fake-shell-desktop.ts';
import { buildApplication, useStandinApplication } from './standin-application.ts';

const ACCOUNT = {
  email: 'ada@example.test',
  password: 'correct horse battery',
  workspace: 'acme',
  user: { id: 'user_ada', displayName: 'Ada Lovelace' },
  account: { id: 'acct_acme', kind: 'team' },
};

const env = useStandinApplication({
  account: ACCOUNT,
  build: buildApplication(),
});

const logLine = (shell: FakeShell, label: string, ending: string) =>
  shell.until(() => shell.logs.find((r) => r.window === label && r.message.endsWith(ending)), `${label} to log ${ending}`);

async function signIn(shell: FakeShell, label = 'main'): Promise<Page> {
  const page = await shell.open(label);
  await logLine(shell, label, '[Auth] Not signed in');
  await page.locator('#login-tab-signin').click();
  await page.locator('#login-email').fill(ACCOUNT.email);
  await page.locator('#login-email').press('Enter');
  await page.locator('#login-password').fill(ACCOUNT.password);
  await page.locator('#login-password').press('Enter');
  await logLine(shell, label, '[Auth] Signed in to workspace acme');
  return page;
}

const createdWindows = (shell: FakeShell) =>
  shell.callsOf('plugin:webview|create_webview_window').map((c) => (c.args.options as { label: string }).label);

const listening = (shell: FakeShell, label: string, event: string) =>
  shell.until(() => shell.callsOf('plugin:event|listen', label).some((c) => c.args.event === event), `${label} to listen for ${event}`);

const route = (page: Page) => page.evaluate(() => location.pathname + location.search + location.hash);

describe('windows', () => {
  it('with extra windows 1 to 3 open and 2 closed, the new-window item opens workspace-2, cascaded from the asking window', async () => {
    const shell = await env.application();
    const desktop = desktopOf(shell);
    await signIn(shell);
    for (const n of [1, 2, 3]) {
      await shell.open('workspace-' + n, '/acme');
      await logLine(shell, 'workspace-' + n, '[Auth] Signed in to workspace acme');
    }
    await shell.window('workspace-2').close();
    desktop.place('main', { x: 400, y: 240, scale: 2 });
    await listening(shell, 'main', 'menu-new-window');
    await shell.emit('menu-new-window', null, 'main');
    await shell.until(() => shell.labels().includes('workspace-2'), 'workspace-2 to open again');
    const options = shell.callsOf('plugin:webview|create_webview_window')[0].args.options;
    expect(options).toMatchObject({ label: 'workspace-2', url: '/acme', x: 432, y: 272, center: false, visible: false, titleBarStyle: 'overlay' });
    await logLine(shell, 'workspace-2', '[Auth] Signed in to workspace acme');
    await expect.poll(() => route(shell.window('workspace-2')).catch(() => ''), { timeout: 10_000 }).toBe('/acme');
  });

  it('the menu opens the settings window and focuses it the second time; the workspace window stays where it is', async () => {
    const shell = await env.application();
    const main = await signIn(shell);
    await listening(shell, 'main', 'menu-navigate');
    await shell.emit('menu-navigate', '/settings/profile', 'main');
    await shell.until(() => shell.labels().includes('settings'), 'the settings window');
    await shell.emit('menu-navigate', '/settings/profile', 'main');
    await shell.until(() => shell.callsOf('plugin:window|set_focus').some((c) => c.args.label === 'settings'), 'the settings window focused');
    expect(createdWindows(shell)).toEqual(['settings']);
    expect(desktopOf(shell).window('settings').title).toBe('Settings');
    expect(await route(main)).toBe('/acme');
    await shell.until(() => shell.callsOf('apply_window_chrome', 'settings').length > 0, 'the settings window chrome');
    expect(shell.callsOf('apply_window_chrome', 'main')).toEqual([]);
  });

  it('after sign-in, main reopens a remembered workspace-5 with its title and forgets the entry of another workspace', async () => {
    const shell = await env.application();
    shell.sessions.push(
      { label: 'workspace-5', role: 'workspace', route: '/acme/tarvels/tarvel_1?tab=chat', workspace: 'acme', title: 'Tarvel One' },
      { label: 'workspace-6', role: 'workspace', route: '/beta/tarvels/tarvel_9', workspace: 'beta', title: 'Beta' },
    );
    await signIn(shell);
    await shell.until(() => shell.labels().includes('workspace-5'), 'workspace-5 to reopen');
    await shell.until(() => !shell.sessions.some((e) => e.label === 'workspace-6'), 'the beta entry to be forgotten');
    expect(desktopOf(shell).window('workspace-5').title).toBe('Tarvel One');
    await logLine(shell, 'workspace-5', '[Auth] Signed in to workspace acme');
    await expect.poll(() => route(shell.window('workspace-5')).catch(() => ''), { timeout: 10_000 }).toBe('/acme/tarvels/tarvel_1?tab=chat');
    expect(createdWindows(shell)).toEqual(['workspace-5']);
  });
});

describe('route guard', () => {
  const start = env.signedInStart();

  it("turns a non-administrator's account administration route into the workspace home", async () => {
    const { shell } = start;
    const other = await shell.open('workspace-1', '/acme/account-portal/members');
    await logLine(shell, 'workspace-1', '[Auth] Signed in to workspace acme');
    await expect.poll(() => route(other).catch(() => ''), { timeout: 10_000 }).toBe('/acme');
    expect(createdWindows(shell)).toEqual([]);
  });

  it('hands a tarvel route in the settings window to main and returns to the last settings route', async () => {
    const { shell, page: main } = start;
    const settings = await shell.open('settings', '/acme/settings/profile');
    await logLine(shell, 'settings', '[Auth] Signed in to workspace acme');
    await listening(shell, 'settings', 'auxiliary-window-navigate');
    await listening(shell, 'main', 'workspace-window-navigate');
    await shell.emit('auxiliary-window-navigate', '/acme/tarvels/tarvel_1', 'settings');
    await expect.poll(() => route(main).catch(() => ''), { timeout: 10_000 }).toBe('/acme/tarvels/tarvel_1');
    await expect.poll(() => route(settings).catch(() => ''), { timeout: 10_000 }).toBe('/acme/settings/profile');
  });
});

describe('command-line sign-in', () => {
  it.each([
    ['pending', { state: 'pending', userCode: 'QW12-ER34' }, 1],
    ['busy', { state: 'busy' }, 0],
  ])('a %s answer in main', async (_what, answer, approvals) => {
    await env.standin.control('POST', 'fixtures', {
      operationName: 'useTerminalCliSignInRequestQuery',
      data: { cliDeviceAuthorization: { userCode: 'QW12-ER34', status: 'PENDING', consentCatalogDigest: 'digest-1' } },
    });
    await env.standin.control('POST', 'fixtures', {
      operationName: 'useTerminalCliSignInApproveMutation',
      data: { approveCliDeviceAuthorization: { userCode: 'QW12-ER34', status: 'APPROVED' } },
    });
    const shell = await env.application();
    desktopOf(shell).cliSignIn = answer;
    await signIn(shell);
    const start = await shell.until(() => shell.callsOf('start_cli_desktop_sign_in', 'main')[0], 'the sign-in to start');
    expect(start.args).toEqual({ apiUrl: expect.stringMatching(/^https?:\/\//), userId: 'user_ada' });
    const approved = async () =>
      (await env.standin.control<{ operationName?: string; variables?: unknown }[]>('GET', 'requests')).filter(
        (r) => r.operationName === 'useTerminalCliSignInApproveMutation',
      );
    if (approvals) {
      for (let i = 0; i < 100 && (await approved()).length === 0; i++) await new Promise((r) => setTimeout(r, 100));
    } else {
      await shell.until(() => shell.callsOf('sync_tarvels_skills').length > 0, 'the skill sync');
    }
    const seen = await approved();
    expect(seen.map((r) => r.variables)).toEqual(approvals ? [{ input: { userCode: 'QW12-ER34', consentCatalogDigest: 'digest-1' } }] : []);
  });
});

describe('update panel', () => {
  it('shows an update found by the fake updater and installs it', async () => {
    const shell = await env.application();
    const desktop = desktopOf(shell);
    desktop.updater.answers = [{ version: '2.20.0' }];
    desktop.cliStatus = { cliAvailable: true, cliInstalled: false, cliBroken: true, installState: 'broken', repairAction: 'autoRepair' };
    const main = await shell.open('main');
    await main.evaluate(() => localStorage.setItem('tarvels-desktop-test-updates', 'on'));
    await main.reload();
    const panel = main.locator('.update-panel');
    await panel.locator('h2', { hasText: 'Desktop update ready' }).waitFor();
    expect(await panel.locator('p').first().textContent()).toBe('Version 2.20.0 is ready to install.');
    await panel.getByRole('button', { name: 'Install & Restart' }).click();
    await shell.until(() => desktop.relaunches === 1, 'the relaunch');
    const order = shell.calls.map((c) => c.command).filter((c) => ['plugin:updater|download_and_install', 'check_cli_status', 'repair_cli_installation', 'relaunch_after_update'].includes(c));
    expect(order).toEqual(['plugin:updater|download_and_install', 'check_cli_status', 'repair_cli_installation', 'relaunch_after_update']);
  });

  it('is off in a test service build unless the test turns it on', async () => {
    const shell = await env.application();
    const main = await shell.open('main');
    await logLine(shell, 'main', '[Auth] Not signed in');
    await listening(shell, 'main', 'menu-check-updates');
    await shell.emit('menu-check-updates', null, 'main');
    await main.locator('.update-panel h2', { hasText: 'Updates are disabled' }).waitFor();
    expect(desktopOf(shell).updater.checks).toBe(0);
  });
});

describe('window chrome', () => {
  it.each([
    ['Linux', null, 0],
    ['a Windows user agent', 'Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/605.1.15', 3],
  ])('on %s the page draws %s window buttons', async (_what, agent, buttons) => {
    const shell = await env.application();
    if (agent) await shell.context.addInitScript({ content: `Object.defineProperty(navigator, 'userAgent', { get: () => ${JSON.stringify(agent)} });` });
    const page = await shell.open('workspace-3');
    await logLine(shell, 'workspace-3', '[Auth] Not signed in');
    await shell.until(() => shell.callsOf('apply_window_chrome', 'workspace-3').length > 0, 'the window chrome');
    expect(await page.locator('.window-controls button').count()).toBe(buttons);
    if (buttons) {
      await page.getByRole('button', { name: 'Maximize' }).click();
      await shell.until(() => desktopOf(shell).window('workspace-3').maximized, 'the window to maximise');
      await page.getByRole('button', { name: 'Restore' }).waitFor();
    }
  });
});

describe('open dialog', () => {
  it('answers the scripted choices in order and in the shape asked, then cancels once none are left', async () => {
    const shell = await env.application();
    const desktop = desktopOf(shell);
    const page = await shell.open('workspace-2');
    await logLine(shell, 'workspace-2', '[Auth] Not signed in');
    desktop.dialogAnswers.push('/home/ada/site', ['/a.txt', '/b.txt'], ['/a.txt', '/b.txt'], null);
    const open = (options: Record<string, unknown>) =>
      page.evaluate(
        (o) => (window as unknown as { __TARVELS__: { invoke(c: string, a: unknown): Promise<unknown> } }).__TARVELS__.invoke('plugin:dialog|open', { options: o }),
        options,
      );
    expect(await open({ directory: true, multiple: false, title: 'Choose a coding folder' })).toBe('/home/ada/site');
    expect(await open({ multiple: true })).toEqual(['/a.txt', '/b.txt']);
    expect(await open({})).toBe('/a.txt');
    expect(await open({ directory: true })).toBeNull();
    expect(await open({ directory: true, defaultPath: '/home/ada' })).toBeNull();
    expect(desktop.dialogs).toEqual([
      { window: 'workspace-2', title: 'Choose a coding folder', directory: true, multiple: false, defaultPath: null },
      { window: 'workspace-2', title: 'Open', directory: false, multiple: true, defaultPath: null },
      { window: 'workspace-2', title: 'Open', directory: false, multiple: false, defaultPath: null },
      { window: 'workspace-2', title: 'Open', directory: true, multiple: false, defaultPath: null },
      { window: 'workspace-2', title: 'Open', directory: true, multiple: false, defaultPath: '/home/ada' },
    ]);
  });
});
