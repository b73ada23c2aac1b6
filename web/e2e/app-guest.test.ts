// The public App guest view in chromium against the stand-in's REST guest
// bridge, on a test page of its own (e2e/app-guest-page): a bootstrap whose
// session names another publication is refused as malformed, the audience
// refusals show their way in, and the guest credential is kept in the
// shell's vault, never in the page's storage.
import type { Frame, Page } from 'playwright-core';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { FakeShell } from './fake-shell.ts';
import { standinTestPage } from './test-page.ts';

const shared = standinTestPage('app-guest-page');
const shells: FakeShell[] = [];

const APP = {
  id: 'app_tips',
  title: 'Tip jar',
  publicationId: 'pub_1',
  capabilities: [{ key: 'rows', name: 'datatable.rows.read', kind: 'query', risk: 'passive' }],
};

type Call = { kind: string; status: number; code: string | null; headers: Record<string, unknown> };
const calls = async () => (await shared.standin.control<{ calls: Call[] }>('GET', 'app-guest/state')).calls;

beforeEach(async () => {
  await shared.standin.control('POST', 'reset');
});
afterEach(async () => {
  for (const shell of shells.splice(0)) await shell.close();
});

async function seed(app: Record<string, unknown>) {
  await shared.standin.control('POST', 'app-guest/seed', { apps: [{ ...APP, ...app }] });
}

async function shellFor(signedInAs: string | null = null): Promise<FakeShell> {
  const shell = await FakeShell.start(shared.testPage.browser, shared.testPage.origin);
  shells.push(shell);
  if (signedInAs) {
    shell.vault.credentials = { accessToken: signedInAs, refreshToken: null };
    shell.vault.revision = 1;
  }
  return shell;
}

async function open(shell: FakeShell, path: string, label = 'main'): Promise<Page> {
  const page = await shell.open(label, '/?api=' + encodeURIComponent(shared.standin.url) + '&path=' + encodeURIComponent(path));
  page.on('pageerror', (error) => console.log('page error', error.message));
  await page.waitForFunction(() => document.title === 'ready');
  return page;
}

const guestSecrets = (shell: FakeShell) => [...shell.vault.secrets].filter(([key]) => key.startsWith('app_guest_'));

it('refuses a bootstrap whose session names another publication, and keeps nothing of it', async () => {
  await seed({ bootstrapPublicationId: 'pub_0' });
  const shell = await shellFor();
  const page = await open(shell, '/app/app_tips');
  const refusal = page.getByRole('alert');
  await refusal.getByText('Unable to open this public app').waitFor();
  await refusal.getByText('The app bridge session is malformed').waitFor();
  await refusal.getByRole('button', { name: 'Try again' }).click();
  await expect.poll(async () => (await calls()).filter((c) => c.kind === 'bootstrap').length).toBe(2);
  await refusal.getByText('The app bridge session is malformed').waitFor();
  expect(guestSecrets(shell)).toEqual([]);
});

describe('an App shared with people', () => {
  it.each([
    ['another account', 'tok_bob', 'You don’t have access', 'This App wasn’t shared with the account you’re signed in to. Switch to the account it was shared with, or ask the owner for access.', 'Switch account'],
    ['a guest', null, 'Sign in to open this App', 'This App is shared with specific people. Sign in with the account it was shared with.', 'Sign in'],
  ])('tells %s how to get in', async (_, token, title, message, action) => {
    await seed({ access: 'people', people: ['tok_ada'] });
    const page = await open(await shellFor(token), '/app/app_tips');
    await page.getByText(title, { exact: true }).waitFor();
    await page.getByText(message, { exact: true }).waitFor();
    await page.getByRole('button', { name: action, exact: true }).click();
    await page.getByText('Login screen, back to /app/app_tips').waitFor();
    const [bootstrap] = await calls();
    expect(bootstrap.headers.authorization).toBe(token ? 'bearer' : null);
  });

  it('opens for the account it was shared with', async () => {
    await seed({ access: 'people', people: ['tok_ada'] });
    const page = await open(await shellFor('tok_ada'), '/app/app_tips');
    await page.getByRole('heading', { name: 'Tip jar' }).waitFor();
  });
});

it('keeps the guest credential in the vault, not in the page’s storage, and comes back with it', async () => {
  await seed({ publicationKey: 'pk_1' });
  const shell = await shellFor();
  const page = await open(shell, '/app/app_tips?key=pk_1');
  await page.getByRole('heading', { name: 'Tip jar' }).waitFor();
  const credential = await shell.until(() => shell.vault.secrets.get('app_guest_app_tips'), 'the guest credential in the vault');
  expect(credential).toMatch(/^appguest_[0-9a-f]{32}$/);
  const storage = await page.evaluate(() => JSON.stringify([Object.entries(localStorage), Object.entries(sessionStorage), document.cookie]));
  expect(storage).not.toContain(credential);

  const again = await open(shell, '/app/app_tips?key=pk_1', 'second');
  await again.getByRole('heading', { name: 'Tip jar' }).waitFor();
  expect((await calls()).map((c) => [c.kind, c.status, c.headers.authorization, c.headers.guestCredential, c.headers.publicationKey])).toEqual([
    ['bootstrap', 200, null, null, true],
    ['bootstrap', 200, 'guest', 'known', true],
  ]);
  expect(shell.vault.secrets.get('app_guest_app_tips')).toBe(credential);
});

it('shows a link without its key that it has no access', async () => {
  await seed({ publicationKey: 'pk_1' });
  const page = await open(await shellFor(), '/app/app_tips');
  await page.getByRole('button', { name: 'Switch account' }).waitFor();
});

it('runs the App in its frame over the guest bridge, through a stale authorisation', async () => {
  await shared.standin.control('POST', 'apps/seed', {
    apps: [{ id: APP.id, tarvelId: 'tarvel_launch', title: APP.title, versionKey: 'pub_1', publicationId: 'pub_1', manifestVersion: 2, capabilities: APP.capabilities }],
  });
  await seed({ staleOnce: true, queries: { 'datatable.rows.read': { data: [{ id: 'tip_1', cents: 500 }], revision: 1 } } });
  const page = await open(await shellFor(), '/app/app_tips');
  const handle = await page.waitForSelector('iframe', { state: 'attached', timeout: 30_000 });
  let frame: Frame | null = null;
  await expect
    .poll(async () => (frame = await handle.contentFrame()) !== null && (await frame.evaluate(() => typeof (window as unknown as { testApp?: unknown }).testApp === 'object').catch(() => false)), { timeout: 30_000 })
    .toBe(true);
  const answer = await frame!.evaluate(`window.testApp.ready().then(() => window.testApp.query('datatable.rows.read', {}))`);
  expect(answer).toMatchObject({ ok: true, result: { data: [{ id: 'tip_1', cents: 500 }] } });
  expect((await calls()).map((c) => [c.kind, c.status, c.code, c.headers.bridgeAuthorization])).toEqual([
    ['bootstrap', 200, null, null],
    ['query', 409, 'BRIDGE_AUTHORIZATION_STALE', 'current'],
    ['refresh', 200, null, 'stale'],
    ['query', 200, null, 'current'],
  ]);
  expect((await calls()).at(-1)!.headers).toMatchObject({ authorization: 'guest', guestCredential: 'known', publication: 'pub_1' });
});
