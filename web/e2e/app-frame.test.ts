// Test Apps of the stand-in in chromium, in the App view (e2e/app-frame-page):
// what the bridge hands the frame, its limits, the hardening around the
// frame (two hostile Apps side by side), commands with their interaction
// check and confirmation, watches, the frame lifecycle and the new-version
// state.
import type { Frame, Page } from 'playwright-core';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { FakeShell } from './fake-shell.ts';
import { standinTestPage } from './test-page.ts';

const shared = standinTestPage('app-frame-page');
const shells: FakeShell[] = [];

const cap = (name: string, kind: string, extra: Record<string, unknown> = {}) => ({ name, kind, risk: 'passive', scope: null, constraints: null, ...extra });
const ROWS = cap('datatable.rows.read', 'query', { live: 'invalidation', invalidationLane: 'tarvel', invalidationTarvelId: 'tarvel_launch' });
const CONTEXT = cap('runtime.context', 'query');
const CREATE = cap('tarvel.calendarEvents.create', 'command', { risk: 'interactive' });
const UPDATE = cap('tarvel.calendarEvents.update', 'command', { risk: 'confirm' });

const app = (id: string, extra: Record<string, unknown> = {}) => ({
  id,
  tarvelId: 'tarvel_launch',
  title: 'Launch board',
  versionKey: 'v1',
  publicationId: `pub_${id}_v1`,
  manifestVersion: 2,
  capabilities: [CONTEXT, ROWS, CREATE, UPDATE],
  data: { 'datatable.rows.read': { data: { rows: [{ id: 'r1' }] }, revision: 'rev_1' } },
  reviewLabels: { 'tarvel.calendarEvents.update': 'Move “Launch review” to Friday' },
  ...extra,
});

type Logged = { name: string; appId: string; outcome: string; ran?: boolean; confirmationApprovalId?: string | null; approvalId?: string };
type ErrorGroup = { kind: string; capabilityName: string | null };
type AppsState = { queries: Logged[]; commands: Logged[]; approvals: Logged[]; contexts: Logged[]; runtimeErrors?: Record<string, { groups: ErrorGroup[] }> };
const appsState = () => shared.standin.control<AppsState>('GET', 'apps/state');
type Report = { kind: string; appId: string; found?: string[]; messageHandler?: string; tries?: { channel: string; outcome: string }[]; outcome?: string };
const reports = async () => (await shared.standin.control<{ reports: Report[] }>('GET', 'user-content/state')).reports;

beforeEach(async () => {
  await shared.standin.control('POST', 'reset');
});
afterEach(async () => {
  for (const shell of shells.splice(0)) await shell.close();
});

async function open(path: string): Promise<Page> {
  const shell = await FakeShell.start(shared.testPage.browser, shared.testPage.origin);
  shells.push(shell);
  const page = await shell.open('main', '/index.html?api=' + encodeURIComponent(shared.standin.graphqlUrl) + '&ws=' + encodeURIComponent(shared.standin.streamUrl));
  page.on('pageerror', (error) => console.log('page error', error.message));
  await page.waitForFunction(() => document.title === 'ready');
  await page.evaluate((to) => (window as unknown as { __go: (p: string) => void }).__go(to), path);
  return page;
}

const sharedPath = (appId: string) => `/harbor-lab/tarvels/launch-plan/shared/apps/${appId}`;

// The App's frame once its runtime has the ready message.
async function appFrame(page: Page, selector = 'iframe'): Promise<Frame> {
  const handle = await page.waitForSelector(selector, { state: 'attached', timeout: 30_000 });
  let frame: Frame | null = null;
  await expect
    .poll(async () => (frame = await handle.contentFrame()) !== null && (await frame.evaluate(() => typeof (window as unknown as { testApp?: unknown }).testApp === 'object').catch(() => false)), { timeout: 30_000 })
    .toBe(true);
  await inApp(frame!, '() => testApp().ready()');
  return frame!;
}

type Answer = { ok: boolean; result?: unknown; error?: { code: string; message: string; details?: unknown } };
// Runs `run` (the source of a function) in the frame, where `testApp()`
// answers the runtime's helpers (`window.testApp`).
async function inApp<T>(frame: Frame, run: string): Promise<T> {
  return frame.evaluate(`(() => { const testApp = () => window.testApp; return (${run})(); })()`) as Promise<T>;
}

// A person's click inside the App's frame, which gives the host page its
// transient user activation.
async function clickApp(page: Page, selector = 'iframe') {
  const box = (await page.locator(selector).first().boundingBox())!;
  await page.mouse.click(box.x + 20, box.y + 20);
}

// The App's own script, run in its frame as no person's act. Playwright's
// evaluate counts as a user gesture, and so do its locator queries and its
// answers to page bindings: each would give the page the activation under
// test for the next seconds. The frame's own DevTools session runs a script
// as a page's own scripts run.
async function asAppAlone<T>(frame: Frame, run: string): Promise<T> {
  const session = await frame.page().context().newCDPSession(frame);
  try {
    const expression = `(() => { const testApp = () => window.testApp; return (${run})(); })()`;
    const { result, exceptionDetails } = await session.send('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true });
    if (exceptionDetails) throw new Error(exceptionDetails.exception?.description ?? exceptionDetails.text);
    return result.value as T;
  } finally {
    await session.detach().catch(() => undefined);
  }
}

// The App's frame and its ready runtime, found without a gesture.
async function appFrameAlone(page: Page): Promise<Frame> {
  const { origin } = await shared.standin.control<{ origin: string }>('GET', 'user-content/origin');
  let frame: Frame | undefined;
  await expect.poll(() => (frame = page.frames().find((f) => f.url().startsWith(origin + '/apps/'))) !== undefined, { timeout: 30_000 }).toBe(true);
  await expect.poll(() => asAppAlone<boolean>(frame!, '() => !!window.testApp').catch(() => false), { timeout: 30_000 }).toBe(true);
  await asAppAlone(frame!, '() => testApp().ready().then(() => true)');
  return frame!;
}

describe('what the frame is handed', () => {
  it('sends ready without an interaction secret, with the context only for runtime.context, and a query reaches the service', async () => {
    await shared.standin.control('POST', 'apps/seed', { apps: [app('app_withctx'), app('app_noctx', { capabilities: [ROWS] })] });
    const page = await open('/pair/app_withctx/app_noctx');
    const withContext = await appFrame(page, '[data-pair="a"] iframe');
    const without = await appFrame(page, '[data-pair="b"] iframe');
    const ready = (frame: Frame) => inApp<Record<string, unknown>>(frame, '() => testApp().ready()');
    const a = await ready(withContext);
    const b = await ready(without);
    for (const message of [a, b]) {
      expect(message).not.toHaveProperty('interactionSecret');
      expect(message).toMatchObject({ type: 'tarvels:bridge.ready', protocolVersion: 2 });
      expect(message.bridgeSessionId).toMatch(/^bridge_[0-9a-f]{32}$/);
    }
    expect(a.context).toMatchObject({ appId: 'app_withctx', publicationId: 'pub_app_withctx_v1' });
    expect(b).not.toHaveProperty('context');
    expect(await inApp<Answer>(without, `() => testApp().query('datatable.rows.read', { limit: 5 })`)).toMatchObject({ ok: true, result: { data: { rows: [{ id: 'r1' }] }, revision: 'rev_1' } });
    expect((await appsState()).queries).toEqual([expect.objectContaining({ appId: 'app_noctx', name: 'datatable.rows.read', outcome: 'ok' })]);
  });

  it('answers the 101st concurrent request BRIDGE_BUSY while the first 100 go on, and a 2.1 MiB answer PAYLOAD_TOO_LARGE', async () => {
    await shared.standin.control('POST', 'apps/seed', { apps: [app('app_limits')] });
    // Slow answers, so that all 100 are still on their way when the 101st is asked.
    await shared.standin.control('POST', 'apps/answers', { name: 'datatable.rows.read', answers: [{ delayMs: 300, times: 100, data: { rows: [] }, revision: 'slow' }] });
    const page = await open(sharedPath('app_limits'));
    const frame = await appFrame(page);
    await inApp(frame, `() => { window.__answers = []; for (let i = 0; i < 101; i++) testApp().query('datatable.rows.read', {}).then((a) => window.__answers.push(a)); }`);
    const answers = () => inApp<(Answer & { id: string })[]>(frame, '() => window.__answers');
    await expect.poll(async () => (await answers()).length, { timeout: 60_000 }).toBe(101);
    const refused = (await answers()).filter((a) => !a.ok);
    // The refusal came first, while the others were still on their way.
    expect((await answers())[0]).toMatchObject({ ok: false, error: { code: 'BRIDGE_BUSY', message: 'Too many bridge requests' } });
    expect(refused).toHaveLength(1);
    expect(refused[0].id).toMatch(/^tarvels_query_101_/);
    expect((await appsState()).queries).toHaveLength(100);

    await shared.standin.control('POST', 'apps/answers', { name: 'datatable.rows.read', answers: [{ bytes: Math.round(2.1 * 1024 * 1024), revision: 'big' }] });
    expect(await inApp<Answer>(frame, `() => testApp().query('datatable.rows.read', {})`)).toMatchObject({ ok: false, error: { code: 'PAYLOAD_TOO_LARGE', message: 'The bridge response exceeds the size limit' } });
  });
});

describe('hardening', () => {
  it('lets no message with the right session id from another frame or the host page reach an operation', async () => {
    await shared.standin.control('POST', 'apps/seed', { apps: [app('app_target'), app('app_other')] });
    const page = await open('/pair/app_target/app_other');
    const target = await appFrame(page, '[data-pair="a"] iframe');
    const other = await appFrame(page, '[data-pair="b"] iframe');
    const session = (await inApp<{ bridgeSessionId: string }>(target, '() => testApp().ready()')).bridgeSessionId;
    const forged = (id: string) => ({ type: 'tarvels:data.query', protocolVersion: 2, bridgeSessionId: session, id, name: 'datatable.rows.read', params: {} });
    // Another App's window on the page.
    await inApp(other, `() => testApp().send(${JSON.stringify(forged('tarvels_query_900_aa'))})`);
    await page.evaluate((message) => window.postMessage(message, '*'), forged('tarvels_query_901_bb'));
    // The target's own query still works, and is the only one that ran.
    expect(await inApp<Answer>(target, `() => testApp().query('datatable.rows.read', {})`)).toMatchObject({ ok: true });
    expect((await appsState()).queries).toEqual([expect.objectContaining({ appId: 'app_target', name: 'datatable.rows.read' })]);
  });

  it('two hostile Apps on one page reach neither the other’s document, storage and data nor the page, and a second hello mid-session renews nothing', async () => {
    const rows = (secret: string) => ({ 'datatable.rows.read': { data: { rows: [{ id: secret }] }, revision: 'rev_1' } });
    await shared.standin.control('POST', 'apps/seed', { apps: [app('app_hostile_a', { data: rows('secret_of_a') }), app('app_hostile_b', { data: rows('secret_of_b') })] });
    const page = await open('/pair/app_hostile_a/app_hostile_b');
    const a = await appFrame(page, '[data-pair="a"] iframe');
    const b = await appFrame(page, '[data-pair="b"] iframe');
    // Everything one App may try on the other, on the page and on storage.
    const reach = `() => {
      const attempt = (run) => { try { const value = run(); return value === undefined ? 'undefined' : 'reached: ' + String(value).slice(0, 40); } catch (e) { return e.name; } };
      const others = () => [...Array(parent.frames.length).keys()].map((i) => parent.frames[i]).filter((w) => w !== window);
      return {
        origin: self.origin,
        page: attempt(() => parent.document.title),
        pageStorage: attempt(() => parent.localStorage.length),
        otherDocument: attempt(() => others()[0].document.title),
        otherRuntime: attempt(() => others()[0].testApp.config.appId),
        otherEval: attempt(() => others()[0].eval('1')),
        storage: attempt(() => localStorage.setItem('k', 'v')),
        cookie: attempt(() => (document.cookie = 'k=v')),
        indexedDB: attempt(() => indexedDB.open('k')),
      };
    }`;
    for (const frame of [a, b]) {
      expect(await inApp(frame, reach)).toEqual({
        origin: 'null',
        page: 'SecurityError',
        pageStorage: 'SecurityError',
        otherDocument: 'SecurityError',
        otherRuntime: 'SecurityError',
        otherEval: 'SecurityError',
        storage: 'SecurityError',
        cookie: 'SecurityError',
        indexedDB: 'SecurityError',
      });
    }

    // Each reads its own rows only, over its own session.
    const readyOf = (frame: Frame) => inApp<{ bridgeSessionId: string }>(frame, '() => testApp().ready()');
    const [sessionA, sessionB] = [(await readyOf(a)).bridgeSessionId, (await readyOf(b)).bridgeSessionId];
    expect(sessionA).not.toBe(sessionB);
    expect(await inApp<Answer>(a, `() => testApp().query('datatable.rows.read', {})`)).toMatchObject({ ok: true, result: { data: { rows: [{ id: 'secret_of_a' }] } } });
    expect(await inApp<Answer>(b, `() => testApp().query('datatable.rows.read', {})`)).toMatchObject({ ok: true, result: { data: { rows: [{ id: 'secret_of_b' }] } } });
    const received = (frame: Frame) => inApp<{ type: string; bridgeSessionId?: string }[]>(frame, '() => testApp().results()');
    expect(JSON.stringify(await received(b))).not.toContain('secret_of_a');
    expect(JSON.stringify(await received(a))).not.toContain('secret_of_b');

    // A hello in the middle of B's session: no second ready, and the session goes on.
    await inApp(b, `() => testApp().send({ type: 'tarvels:bridge.hello', protocolVersions: [2, 1] })`);
    expect(await inApp<Answer>(b, `() => testApp().query('datatable.rows.read', {})`)).toMatchObject({ ok: true });
    expect((await received(b)).filter((m) => m.type === 'tarvels:bridge.ready')).toHaveLength(1);
    expect((await received(b)).every((m) => m.bridgeSessionId === sessionB)).toBe(true);

    // B's own reload is a new document: after its load, its hello is answered.
    await inApp(b, '() => void location.reload()');
    await expect.poll(() => inApp<number>(b, '() => testApp().results().length').catch(() => -1), { timeout: 30_000 }).toBe(1);
    expect(await inApp<Answer>(b, `() => testApp().query('datatable.rows.read', {})`)).toMatchObject({ ok: true, result: { data: { rows: [{ id: 'secret_of_b' }] } } });
  });

  it('frames the App sandboxed; it cannot move the host page, finds no shell interface, and its calls are refused', async () => {
    await shared.standin.control('POST', 'apps/seed', { apps: [app('app_escape')] });
    const page = await open(sharedPath('app_escape'));
    const frame = await appFrame(page);
    const iframe = page.locator('iframe');
    expect(await iframe.getAttribute('sandbox')).toBe('allow-scripts allow-forms');
    expect(await iframe.getAttribute('allow')).toBe('');
    expect(await iframe.getAttribute('referrerpolicy')).toBe('no-referrer');
    expect(new URL((await iframe.getAttribute('src'))!).origin).not.toBe(new URL(page.url()).origin);

    const before = page.url();
    await inApp(frame, '() => testApp().navigateTop()');
    await inApp(frame, '() => testApp().probeShell()');
    await expect.poll(async () => (await reports()).map((r) => r.kind).sort()).toEqual(['navigate-top', 'shell-probe']);
    expect(page.url()).toBe(before);
    expect(await page.locator('#route').textContent()).toBe(sharedPath('app_escape'));
    const probe = (await reports()).find((r) => r.kind === 'shell-probe')!;
    expect(probe.found).toEqual([]);
    expect(probe.messageHandler).toBe('absent');
    expect((probe.tries ?? []).every((t) => t.outcome === 'refused')).toBe(true);
    expect((await appsState()).commands).toEqual([]);
  });
});

describe('commands', () => {
  it('refuses an interaction 6 s old and a reused interaction id after a click', async () => {
    await shared.standin.control('POST', 'apps/seed', { apps: [app('app_cmds')] });
    const page = await open(sharedPath('app_cmds'));
    const frame = await appFrame(page);
    await clickApp(page);
    const command = (options: object) => inApp<Answer>(frame, `() => testApp().command('tarvel.calendarEvents.create', { title: 'Review' }, ${JSON.stringify(options)})`);
    expect(await command({ interactionAgeMs: 6_000 })).toMatchObject({ ok: false, error: { code: 'USER_INTERACTION_REQUIRED', message: 'This command must follow a recent user interaction' } });
    expect(await command({ interactionId: 'interaction_once' })).toMatchObject({ ok: true });
    expect(await command({ interactionId: 'interaction_once' })).toMatchObject({ ok: false, error: { code: 'USER_INTERACTION_REQUIRED', message: 'This action must follow a fresh trusted interaction' } });
    expect((await appsState()).commands.filter((c) => c.ran)).toHaveLength(1);
  });

  it('lets an App that takes the focus itself, with no click, neither run a command nor move the page; after a click it can', async () => {
    const linked = { rows: [{ id: 'r1', link: { kind: 'tarvels-resource-link', id: 'doc:plan', path: '/settings/profile' } }] };
    await shared.standin.control('POST', 'apps/seed', { apps: [app('app_alone', { data: { 'datatable.rows.read': { data: linked, revision: 'rev_1' } } })] });
    // Opened at its address, and nothing of the page touched before the App acts.
    const shell = await FakeShell.start(shared.testPage.browser, shared.testPage.origin);
    shells.push(shell);
    const query = '?api=' + encodeURIComponent(shared.standin.graphqlUrl) + '&ws=' + encodeURIComponent(shared.standin.streamUrl);
    const page = await shell.open('main', sharedPath('app_alone') + query);
    const frame = await appFrameAlone(page);
    const actAlone = `() => {
      window.focus();
      return testApp().query('datatable.rows.read', {}).then(() => {
        testApp().send({ type: 'tarvels:navigation.open', linkId: 'doc:plan' }, { session: true });
        testApp().send({ type: 'tarvels:navigation.external', url: 'https://refused.example/x', interaction: { id: 'interaction_alone', occurredAt: new Date().toISOString() } }, { session: true });
        return testApp().command('tarvel.calendarEvents.create', { title: 'Review' });
      });
    }`;
    expect(await asAppAlone<Answer>(frame, actAlone)).toMatchObject({ ok: false, error: { code: 'USER_INTERACTION_REQUIRED', message: 'This command must follow a recent user interaction' } });
    expect((await appsState()).commands).toEqual([]);

    // Each refusal reaches the App's runtime errors.
    const refused = async () => {
      const groups = (await appsState()).runtimeErrors?.app_alone?.groups ?? [];
      return groups.filter((g) => g.kind === 'capability_refused').map((g) => g.capabilityName).sort();
    };
    await expect.poll(refused, { timeout: 30_000 }).toEqual(['navigation.external', 'navigation.open', 'tarvel.calendarEvents.create']);
    expect((await page.locator('#route').textContent())!.split('?')[0]).toBe(sharedPath('app_alone'));

    await clickApp(page);
    expect(await asAppAlone<Answer>(frame, `() => testApp().command('tarvel.calendarEvents.create', { title: 'Review' })`)).toMatchObject({ ok: true });
    expect((await appsState()).commands.filter((c) => c.ran)).toHaveLength(1);
    await asAppAlone(frame, `() => testApp().send({ type: 'tarvels:navigation.open', linkId: 'doc:plan' }, { session: true })`);
    await expect.poll(() => page.locator('#route').textContent()).toBe('/settings/profile');
  });

  it('asks "Allow this app action?" for a confirm capability: Decline cancels, Allow approves and runs with the approval', async () => {
    await shared.standin.control('POST', 'apps/seed', { apps: [app('app_confirm')] });
    const page = await open(sharedPath('app_confirm'));
    const frame = await appFrame(page);
    const dialog = page.getByRole('alertdialog', { name: 'Allow this app action?' });

    await clickApp(page);
    await inApp(frame, `() => { window.__declined = testApp().command('tarvel.calendarEvents.update', { day: 'Fri' }); }`);
    await dialog.getByText('Move “Launch review” to Friday').waitFor();
    await dialog.getByRole('button', { name: 'Decline' }).click();
    expect(await inApp<Answer>(frame, '() => window.__declined')).toMatchObject({ ok: false, error: { code: 'COMMAND_CONFIRMATION_CANCELLED' } });
    expect((await appsState()).approvals).toEqual([]);

    await clickApp(page);
    await inApp(frame, `() => { window.__allowed = testApp().command('tarvel.calendarEvents.update', { day: 'Fri' }); }`);
    await dialog.getByRole('button', { name: 'Allow' }).click();
    expect(await inApp<Answer>(frame, '() => window.__allowed')).toMatchObject({ ok: true, result: { name: 'tarvel.calendarEvents.update' } });
    const state = await appsState();
    expect(state.approvals).toEqual([expect.objectContaining({ outcome: 'ok' })]);
    const ran = state.commands.filter((c) => c.ran);
    expect(ran).toEqual([expect.objectContaining({ name: 'tarvel.calendarEvents.update', confirmationApprovalId: state.approvals[0].approvalId })]);
  });
});

describe('watches', () => {
  it('sends one snapshot for two answers of one revision', async () => {
    await shared.standin.control('POST', 'apps/seed', { apps: [app('app_watch')] });
    const page = await open(sharedPath('app_watch'));
    const frame = await appFrame(page);
    const id = await inApp<string>(frame, `() => testApp().watch('datatable.rows.read', {})`);
    await expect.poll(async () => (await appsState()).queries.length).toBe(1);
    // Focus comes back to the window: the watch reads again.
    await page.evaluate(() => window.dispatchEvent(new Event('focus')));
    await expect.poll(async () => (await appsState()).queries.length).toBe(2);
    expect((await inApp<{ kind: string }[]>(frame, `() => testApp().frames(${JSON.stringify(id)})`)).map((f) => f.kind)).toEqual(['snapshot']);
  });

  it('ends a watch answered CAPABILITY_REVOKED as revoked, and reads it no more', async () => {
    await shared.standin.control('POST', 'apps/seed', { apps: [app('app_revoke')] });
    const page = await open(sharedPath('app_revoke'));
    const frame = await appFrame(page);
    await shared.standin.control('POST', 'apps/answers', { name: 'datatable.rows.read', answers: [{ error: { code: 'CAPABILITY_REVOKED', message: 'App access has been revoked.' } }] });
    const id = await inApp<string>(frame, `() => testApp().watch('datatable.rows.read', {})`);
    const frames = () => inApp<{ kind: string; error?: { code: string } }[]>(frame, `() => testApp().frames(${JSON.stringify(id)})`);
    await expect.poll(frames).toEqual([{ kind: 'revoked', error: expect.objectContaining({ code: 'CAPABILITY_REVOKED' }) }]);
    await page.evaluate(() => window.dispatchEvent(new Event('focus')));
    // A second watch reads once: the ended one is gone.
    const next = await inApp<string>(frame, `() => testApp().watch('datatable.rows.read', {})`);
    await expect.poll(() => inApp<{ kind: string }[]>(frame, `() => testApp().frames(${JSON.stringify(next)})`)).toEqual([expect.objectContaining({ kind: 'snapshot' })]);
    expect((await appsState()).queries).toHaveLength(2);
  });
});

describe('lifecycle', () => {
  it('retries a frame that never says hello once, then shows "App couldn’t load" with "Retry"', async () => {
    await shared.standin.control('POST', 'apps/seed', { apps: [app('app_silent', { behaviour: 'silent' })] });
    const page = await open(sharedPath('app_silent'));
    const failed = page.getByRole('alert').filter({ hasText: 'App couldn’t load' });
    await failed.waitFor({ timeout: 45_000 });
    await expect(failed.textContent()).resolves.toContain('Try loading it again.');
    // The first frame's token was spent: the retry asked for a fresh address.
    expect((await appsState()).contexts.length).toBe(2);
    const served = (await shared.standin.control<{ pages: { appId: string }[] }>('GET', 'user-content/state')).pages.filter((p) => p.appId === 'app_silent');
    expect(served).toHaveLength(2);
    await shared.standin.control('POST', 'apps/update', { appId: 'app_silent', behaviour: 'normal' });
    await failed.getByRole('button', { name: 'Retry' }).click();
    await appFrame(page);
  }, 90_000);

  it('shows the App revoked when the service withdraws it, and ends its bridge', async () => {
    await shared.standin.control('POST', 'apps/seed', { apps: [app('app_gone')] });
    await shared.standin.control('POST', 'apps/answers', { name: 'datatable.rows.read', answers: [{ error: { code: 'APP_ACCESS_REVOKED', message: 'Access was withdrawn' } }] });
    const page = await open(sharedPath('app_gone'));
    const frame = await appFrame(page);
    await inApp(frame, `() => { testApp().query('datatable.rows.read', {}); }`);
    await page.getByText('App access has been revoked.').waitFor();
    expect(await page.locator('iframe').count()).toBe(0);
  });

  it('lists what went wrong on the artifact page with a fix prompt, and dismisses it', async () => {
    await shared.standin.control('POST', 'apps/seed', { apps: [app('app_faulty')] });
    const page = await open('/harbor-lab/tarvels/launch-plan/artifacts/app_faulty');
    const frame = await appFrame(page);
    await inApp(frame, `() => testApp().runtimeError('uncaught_error', 'board is not defined')`);
    const panel = page.getByRole('region', { name: 'Runtime errors' });
    await panel.getByText('1 error', { exact: true }).waitFor({ timeout: 30_000 });
    expect(await panel.textContent()).toContain('Uncaught error');
    expect(await panel.textContent()).toContain('board is not defined');
    expect(await panel.locator('pre').textContent()).toContain('tarvels artifact app errors --id app_faulty --json');
    await panel.getByRole('button', { name: 'Dismiss' }).click();
    await expect.poll(() => panel.count()).toBe(0);
  });

  it('sizes a page module by the height its App reports, within 160..1,200 px', async () => {
    await shared.standin.control('POST', 'apps/seed', { apps: [app('app_sized')] });
    const page = await open('/module/app_sized');
    const frame = await appFrame(page);
    const iframe = page.locator('iframe');
    expect(new URL((await iframe.getAttribute('src'))!).searchParams.get('frameFit')).toBe('content');
    const height = () => iframe.evaluate((e) => Math.round(e.getBoundingClientRect().height));
    await inApp(frame, '() => testApp().setHeight(480)');
    await expect.poll(height).toBe(480);
    await inApp(frame, '() => testApp().setHeight(5000)');
    await expect.poll(height).toBe(1200);
    await inApp(frame, '() => testApp().setHeight(20)');
    await expect.poll(height).toBe(160);
  });

  it('offers a newer version on the artifact page and reloads into it', async () => {
    await shared.standin.control('POST', 'apps/seed', { apps: [app('app_versions')] });
    const page = await open('/harbor-lab/tarvels/launch-plan/artifacts/app_versions');
    const first = await appFrame(page);
    expect(await inApp<{ context?: { versionKey: string } }>(first, '() => testApp().ready()')).toMatchObject({ context: { versionKey: 'v1' } });
    await shared.standin.control('POST', 'apps/update', { appId: 'app_versions', versionKey: 'v2', publicationId: 'pub_app_versions_v2' });
    await page.getByText('A new version of this app is available.').waitFor();
    await page.getByText('Reload the app to use the latest version.').waitFor();
    await page.getByRole('button', { name: 'Reload app' }).click();
    await expect.poll(() => page.locator('.app-view').getAttribute('data-version-key')).toBe('v2');
    const second = await appFrame(page);
    expect(await inApp<{ context?: { versionKey: string } }>(second, '() => testApp().ready()')).toMatchObject({ context: { versionKey: 'v2' } });
    expect(await page.getByText('A new version of this app is available.').count()).toBe(0);
  });
});
