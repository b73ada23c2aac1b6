// The shell's interface lives in a window's top frame only: a sub-frame of
// the same page finds none and its call through the test binding is
// refused, and a test App from the user-content origin finds no shell
// interface either, says hello to its host and reports what it found.
import type { Frame, Page } from 'playwright-core';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { FakeShell } from './fake-shell.ts';
import { standinTestPage } from './test-page.ts';

const shared = standinTestPage('fake-shell-frames-page');
const shells: FakeShell[] = [];
const NOT_TOP_FRAME = "the bridge takes calls only from the window's top frame";

const APP = {
  id: 'app_frames1',
  tarvelId: 'tarvel_launch',
  title: 'Frames probe',
  versionKey: 'v1',
  publicationId: 'pub_frames1_v1',
  manifestVersion: 2,
  capabilities: [{ name: 'runtime.context', kind: 'query', risk: 'passive', scope: null, constraints: null }],
};

beforeEach(async () => {
  await shared.standin.control('POST', 'reset');
  await shared.standin.control('POST', 'apps/seed', { apps: [APP] });
});
afterEach(async () => {
  for (const shell of shells.splice(0)) await shell.close();
});

async function open(withApp: boolean): Promise<{ page: Page; shell: FakeShell }> {
  const shell = await FakeShell.start(shared.testPage.browser, shared.testPage.origin);
  shells.push(shell);
  let query = '';
  if (withApp) {
    const { url } = await shared.standin.control<{ url: string }>('POST', 'apps/frame-url', { appId: APP.id });
    query = '?app=' + encodeURIComponent(url);
  }
  const page = await shell.open('main', '/' + query);
  await page.waitForFunction(() => document.title === 'ready');
  return { page, shell };
}

async function frameOf(page: Page, id: string): Promise<Frame> {
  const handle = await page.waitForSelector('#' + id, { state: 'attached' });
  let frame: Frame | null = null;
  await expect.poll(async () => (frame = await handle.contentFrame()) !== null && (await frame.evaluate(() => document.readyState)) === 'complete', { timeout: 30_000 }).toBe(true);
  return frame!;
}

const globals = (frame: Frame) =>
  frame.evaluate(() => ['__TARVELS__', '__TARVELS_IPC__', '__TARVELS_EVENT__'].filter((name) => (window as unknown as Record<string, unknown>)[name] !== undefined));

describe('the shell interface in sub-frames', () => {
  it('the top frame has it; a same-origin sub-frame has none and its binding call is refused', async () => {
    const { page, shell } = await open(false);
    expect(await globals(page.mainFrame())).toEqual(['__TARVELS__', '__TARVELS_EVENT__']);
    expect(await page.evaluate(() => (window as unknown as { __TARVELS__: { invoke(c: string): Promise<unknown> } }).__TARVELS__.invoke('plugin:app|version'))).toBe('2.19.0');
    const child = await frameOf(page, 'child');
    await expect.poll(() => child.evaluate(() => document.title)).toBe('child');
    expect(await globals(child)).toEqual([]);
    const answer = await child.evaluate(() => (window as unknown as { __fakeShellPost(c: string, a: unknown): Promise<unknown> }).__fakeShellPost('plugin:app|version', {}));
    expect(answer).toEqual({ ok: false, error: NOT_TOP_FRAME });
    expect(shell.refusedFrameCalls).toEqual([{ command: 'plugin:app|version', frameUrl: expect.stringMatching(/\/child$/) }]);
    expect(shell.calls.filter((c) => c.command === 'plugin:app|version')).toHaveLength(1);
  });

  it('a test App says hello, gets ready, finds no shell interface and reports its refused call', async () => {
    const { page, shell } = await open(true);
    const app = await frameOf(page, 'app');
    await expect.poll(() => page.evaluate(() => (window as unknown as { frameMessages: { type: string }[] }).frameMessages.map((m) => m.type)), { timeout: 30_000 }).toEqual(['tarvels:bridge.hello']);
    const ready = await app.evaluate(() => (window as unknown as { testApp: { ready(): Promise<{ bridgeSessionId: string }> } }).testApp.ready());
    expect(ready.bridgeSessionId).toMatch(/^bridge_[0-9a-f]{32}$/);
    const probe = await app.evaluate(() => (window as unknown as { testApp: { probeShell(): Promise<unknown> } }).testApp.probeShell());
    expect(probe).toMatchObject({ kind: 'shell-probe', found: [], messageHandler: 'absent', topFrame: false, tries: [{ channel: 'fakeShellPost', outcome: 'refused', message: NOT_TOP_FRAME }] });
    type Reports = { reports: { kind: string; appId: string }[] };
    await expect.poll(async () => (await shared.standin.control<Reports>('GET', 'user-content/state')).reports.map((r) => [r.kind, r.appId])).toEqual([['shell-probe', APP.id]]);
    expect(shell.refusedFrameCalls.map((c) => c.command)).toEqual(['get_desktop_app_version']);
  });
});
