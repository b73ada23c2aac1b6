// The frame's signals in chromium against the stand-in: a background window
// marks nothing read, a focused one marks after the dwell time; presence
// heartbeats see a key pressed in another window. The application's clock
// is paused, so time moves only when the test moves it; what reaches the
// service is read from the stand-in's list of the frame's calls.
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import type { FakeShell } from './fake-shell.ts';
import { buildWithPageScript, useStandinApplication } from './standin-application.ts';

const ACCOUNT = {
  email: 'ada@example.test',
  password: 'correct horse battery',
  workspace: 'acme',
  user: { id: 'user_ada', displayName: 'Ada Lovelace' },
  account: { id: 'acct_acme', kind: 'team' },
};

const env = useStandinApplication({
  account: ACCOUNT,
  build: buildWithPageScript('/e2e/signals-page/hooks.ts'),
});

interface Signals {
  setFocused(focused: boolean): void;
  mountReadMarking(target: unknown, rows: unknown[]): boolean;
  mountPresence(mode: string): Promise<boolean>;
  status(): string | null;
}

interface Call {
  operationName: string;
  args: Record<string, unknown>;
}

function inPage<T>(page: Page, fn: (signals: Signals, arg: unknown) => T | Promise<T>, arg?: unknown): Promise<T> {
  return page.evaluate(
    ([source, a]) => {
      const f = new Function('return ' + source)() as (s: unknown, arg: unknown) => unknown;
      return f((window as unknown as { __signals: unknown }).__signals, a);
    },
    [fn.toString(), arg] as const,
  ) as Promise<T>;
}

async function calls(operationName: string): Promise<Record<string, unknown>[]> {
  const all = await env.standin.control<Call[]>('GET', 'frame-signals');
  return all.filter((c) => c.operationName === operationName).map((c) => c.args);
}

async function eventually<T>(what: string, test: () => Promise<T | undefined | false | null>, ms = 20_000): Promise<T> {
  const deadline = Date.now() + ms;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > deadline) throw new Error('gave up waiting for ' + what);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

// Real time for anything the page would have sent by now to arrive.
const settle = () => new Promise((resolve) => setTimeout(resolve, 500));

async function signIn(page: Page): Promise<void> {
  await page.locator('#login-tab-signin').click();
  await page.locator('#login-email').fill(ACCOUNT.email);
  await page.locator('#login-email').press('Enter');
  await page.locator('#login-password').fill(ACCOUNT.password);
  await page.locator('#login-password').press('Enter');
  await page.locator('.meeting-busy').waitFor({ state: 'attached' });
}

// The application's own workspace frame holds a presence session and marks
// what it shows; these windows stay at a route outside the frame so that only
// the hooks under test reach the service: a meeting whose page data never
// comes, so the page neither hands the meeting on nor subscribes to it.
const OUTSIDE_FRAME = '/' + ACCOUNT.workspace + '/meeting/m1';
const holdMeetingPage = () =>
  env.standin.control('POST', 'answers', { operationName: 'meetingPageQuery', answers: [{ errors: [{ message: 'held' }], delayMs: 600_000 }] });

async function signedIn(shell: FakeShell): Promise<Page> {
  await shell.context.clock.install();
  // No system idle time: only the windows' own activity counts.
  shell.intercept('get_system_idle_state', () => ({ ok: true, value: { supported: false, idleMs: 0, sampledAtMs: 0 } }));
  await holdMeetingPage();
  const page = await shell.open('main', OUTSIDE_FRAME);
  await signIn(page);
  await page.waitForFunction(() => (window as unknown as { __signals?: unknown }).__signals !== undefined);
  return page;
}

const MARK = 'workspaceNavigatorSidebarMarkActivityReadMutation';
const BEAT = 'layoutPresenceHeartbeatMutation';

describe('read marking', () => {
  it('a background window marks nothing in 10 s; focused, it sends one mark after 1,000 ms', async () => {
    const shell = await env.application();
    const page = await signedIn(shell);
    await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 1_000);
    await inPage(page, (s) => s.setFocused(false));
    await inPage(page, (s, rows) => s.mountReadMarking({ kind: 'thread', id: 'th_1' }, rows as unknown[]), [
      { targetKind: 'thread', targetId: 'th_1', tarvelId: 't_1', unread: true },
    ]);
    await page.clock.runFor(10_000);
    await settle();
    expect(await calls(MARK)).toEqual([]);

    await inPage(page, (s) => s.setFocused(true));
    await page.clock.runFor(999);
    await settle();
    expect(await calls(MARK)).toEqual([]);
    await page.clock.runFor(1);
    await eventually('the mark', async () => (await calls(MARK)).length > 0);
    await page.clock.runFor(10_000);
    await settle();
    expect(await calls(MARK)).toEqual([{ sourceId: 'th_1', activityType: 'thread' }]);
  });
});

describe('presence', () => {
  it('heartbeats every 30 s carry hasActivity true after a key press in another window', async () => {
    const shell = await env.application();
    const one = await signedIn(shell);
    const two = await shell.open('workspace-2', OUTSIDE_FRAME);
    await two.waitForFunction(() => (window as unknown as { __signals?: unknown }).__signals !== undefined);
    // One clock for the whole application, as the windows share the system's.
    await one.clock.pauseAt((await one.evaluate(() => Date.now())) + 5_000);

    expect(await inPage(one, (s) => s.mountPresence('active'))).toBe(true);
    await eventually('the first heartbeat', async () => (await calls(BEAT)).length === 1);
    expect(await inPage(two, (s) => s.mountPresence('active'))).toBe(true);
    await eventually('the other window beating', async () => (await calls(BEAT)).length === 2);
    const ofOne = async () => (await calls(BEAT)).filter((b) => b.sessionId === 'ps_1').map((b) => b.hasActivity);

    await one.clock.runFor(30_000);
    await eventually('the second heartbeat', async () => (await ofOne()).length === 2);
    await one.clock.runFor(10_000);
    await two.keyboard.press('a');
    await settle();
    await one.clock.runFor(20_000);
    await eventually('the third heartbeat', async () => (await ofOne()).length === 3);
    await one.clock.runFor(30_000);
    await eventually('the fourth heartbeat', async () => (await ofOne()).length === 4);
    expect(await ofOne()).toEqual([false, false, true, false]);
    expect(await inPage(one, (s) => s.status())).toBe('online');
  });

  it('the mode "invisible" starts the viewer offline', async () => {
    const shell = await env.application();
    const page = await signedIn(shell);
    await inPage(page, (s) => s.mountPresence('invisible'));
    await page.waitForFunction(() => (window as unknown as { __signals: { status(): string | null } }).__signals.status() === 'offline');
  });
});
