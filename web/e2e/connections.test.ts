// A tarvel's connections in the real frame against the stand-in: creating a
// webhook shows its URL, secret and test command once and then only its
// hint, the secret reaching neither the page nor the saved record cache;
// older settings and integration addresses land on the connections page;
// a secret's value goes in one request to a write session on the service,
// and a session the page may not trust, or one that redirects, gets nothing.
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import type { FakeShell } from './fake-shell.ts';
import { buildApplication, useStandinApplication } from './standin-application.ts';

const ACCOUNT = {
  email: 'ada@example.test',
  password: 'correct horse battery',
  workspace: 'acme',
  user: { id: 'user_ada', displayName: 'Ada Lovelace' },
  account: { id: 'acct_acme', kind: 'team' },
};
const TARVEL = {
  id: 'tarvel_launch',
  name: 'launch',
  displayName: 'Launch',
  routeName: 'launch',
  visibility: 'ACCOUNT',
  side: 'host',
  isMember: true,
  viewerRole: 'ADMIN',
  memberCount: 2,
  isProtected: false,
};

const env = useStandinApplication({ account: ACCOUNT, build: buildApplication() });

interface Logged {
  channel: string;
  method: string;
  path: string;
  operationName?: string;
  variables?: unknown;
  headers: Record<string, string>;
}
const requests = () => env.standin.control<Logged[]>('GET', 'requests');
const route = (page: Page) => page.locator('#route').textContent();

// Every address the window's history took, in order.
const RECORD_ROUTES = `
  window.__routes = [];
  for (const name of ['pushState', 'replaceState']) {
    const original = history[name].bind(history);
    history[name] = (...args) => {
      original(...args);
      window.__routes.push(location.pathname + location.search + location.hash);
    };
  }
`;
const routesTaken = (page: Page) => page.evaluate(() => (window as unknown as { __routes: string[] }).__routes);

async function signedIn(path: string, before?: (shell: FakeShell) => Promise<void>): Promise<{ shell: FakeShell; page: Page }> {
  await env.standin.control('POST', 'tarvel-page/tarvels', { tarvels: [TARVEL] });
  const shell = await env.application();
  await shell.context.addInitScript(RECORD_ROUTES);
  await before?.(shell);
  const page = await shell.open('main', path);
  await page.locator('#login-tab-signin').click();
  await page.locator('#login-email').fill(ACCOUNT.email);
  await page.locator('#login-email').press('Enter');
  await page.locator('#login-password').fill(ACCOUNT.password);
  await page.locator('#login-password').press('Enter');
  await page.locator('.tarvel-page[data-tarvel-id]').waitFor({ timeout: 30_000 });
  return { shell, page };
}

describe('webhooks', () => {
  it('show the URL, the secret and a curl command once; afterwards only "secret …" and the hint, nowhere the secret', async () => {
    const { shell, page } = await signedIn('/acme/tarvels/launch/connections/webhooks', (s) => s.context.clock.install());
    const connections = page.locator('.tarvel-connections');
    await connections.getByRole('button', { name: 'New webhook' }).click();
    await page.getByPlaceholder('Zapier: new lead').fill('Zapier: new lead');
    await page.getByRole('button', { name: 'Create', exact: true }).click();

    const dialog = page.getByRole('dialog', { name: 'Zapier: new lead' });
    const secret = (await dialog.locator('[data-slot="webhook-secret"]').textContent())!;
    const url = (await dialog.locator('[data-slot="webhook-url"]').textContent())!;
    expect(secret).toMatch(/^whsec_[0-9a-f]{32}$/);
    expect(new URL(url).pathname).toMatch(/^\/api\/webhooks\/in\/wh_\d+$/);
    await dialog.getByText("Your webhook's secret, shown once").waitFor();
    await dialog.getByText('Waiting for the first delivery…').waitFor();
    const curl = (await dialog.locator('[data-slot="webhook-curl"]').textContent())!;
    expect(curl).toContain("curl -X POST '" + url + "'");
    expect(curl).toContain("-H 'Authorization: Bearer " + secret + "'");
    expect(curl).toContain("-H 'Content-Type: application/json'");
    expect(curl).toContain('-d \'{"hello":"from curl"}\'');

    // A delivery from the sending system turns the wait into its arrival.
    await env.standin.control('POST', 'connections/deliver', { webhookId: new URL(url).pathname.split('/').pop() });
    await page.clock.runFor(5_000);
    await dialog.getByText('A delivery arrived').waitFor();

    const listReads = async () => (await requests()).filter((r) => r.operationName === 'tarvelWebhooksQuery').length;
    const readsBefore = await listReads();
    await dialog.getByRole('button', { name: 'Done' }).click();
    await dialog.waitFor({ state: 'detached' });
    const row = connections.locator('[data-webhook-id]').filter({ hasText: 'Zapier: new lead' });
    await expect.poll(() => row.locator('[data-slot="webhook-hint"]').textContent()).toBe('secret …' + secret.slice(-4));
    await row.getByText(/^Last delivery /).waitFor();
    expect(await page.content()).not.toContain(secret);

    // The record cache saved once the list was read again holds no secret.
    await expect.poll(listReads).toBe(readsBefore + 1);
    const closed = await page.evaluate(() => Date.now());
    let snapshot: unknown;
    for (let tries = 0; tries < 20 && !snapshot; tries += 1) {
      await page.clock.runFor(11_000);
      const saved = shell.stores.get('tarvels-relay-cache.json')?.get('snapshot') as { meta?: { savedAt?: number } } | undefined;
      if ((saved?.meta?.savedAt ?? 0) >= closed) snapshot = saved;
    }
    expect(snapshot, 'a snapshot saved after the dialog closed').toBeDefined();
    expect(JSON.stringify(snapshot)).not.toContain(secret);
    expect(JSON.stringify([...shell.stores.values()].map((m) => [...m.entries()]))).not.toContain(secret);
    expect(await page.evaluate(() => JSON.stringify({ ...localStorage }) + JSON.stringify({ ...sessionStorage }))).not.toContain(secret);
    expect(await page.content()).not.toContain(secret);
  });
});

describe('older addresses', () => {
  it.each<[string, string, string]>([
    ['/acme/tarvels/launch/settings/slack?tab=1#h', '/acme/tarvels/launch/connections/slack?tab=1#h', 'Slack'],
    ['/acme/tarvels/launch/types/integration/tsh_9', '/acme/tarvels/launch/connections', 'Data adapters'],
  ])('%s lands on %s', async (path, landing, kind) => {
    const { page } = await signedIn(path);
    await expect.poll(() => routesTaken(page)).toContain(landing);
    // The connections page shows the kind, in the tarvel's build pane, with the query and hash kept.
    const kinds = page.getByRole('navigation', { name: 'Connection kinds' });
    await expect.poll(() => kinds.locator('[aria-current="page"]').textContent()).toBe(kind);
    const shown = new URL('http://x' + (await route(page)));
    const landed = new URL('http://x' + landing);
    expect(shown.pathname).toBe('/acme/tarvels/launch');
    expect(shown.hash).toBe(landed.hash);
    for (const [key, value] of landed.searchParams) expect(shown.searchParams.get(key)).toBe(value);
  });
});

describe('setting an adapter secret', () => {
  it('sends nothing to a session it may not trust, nothing further on a redirect, and one clean POST to a good one', async () => {
    const origin = env.standin.url;
    const expired = '2020-01-01T00:00:00.000Z';
    await env.standin.control('POST', 'rest', { method: 'POST', path: '/api/vault/sessions/moved', status: 302, headers: { Location: '/api/vault/target' } });
    await env.standin.control('POST', 'connections/seed', {
      adapters: [{ id: 'adapter_crm', tarvelId: TARVEL.id, title: 'CRM', draftRevision: 2 }],
      secrets: [{ adapterId: 'adapter_crm', slotName: 'api_key', destinations: ['api.crm.example'] }],
      // Taken in turn by the tries below; the last try gets a session of the stand-in's own.
      sessions: [
        { adapterId: 'adapter_crm', slotName: 'api_key', url: origin + '/api/vault/sessions/q?x=1', credential: 'c_query' },
        { adapterId: 'adapter_crm', slotName: 'api_key', url: 'https://vault.elsewhere.example/api/vault/sessions/w', credential: 'c_host' },
        { adapterId: 'adapter_crm', slotName: 'api_key', path: '/api/vault/sessions/old', credential: 'c_old', expiresAt: expired },
        { adapterId: 'adapter_crm', slotName: 'api_key', path: '/api/vault/sessions/moved', credential: 'c_moved' },
      ],
    });
    const { page } = await signedIn('/acme/tarvels/launch?build=automation.functions', async (s) => {
      // A cookie the service's host would be sent if the request allowed it.
      await s.context.addCookies([{ name: 'tarvels_session', value: 'cookie-value', domain: 'localhost', path: '/' }]);
    });
    const outside: string[] = [];
    page.on('request', (r) => {
      if (!r.url().startsWith(origin) && !r.url().startsWith(env.origin)) outside.push(r.url());
    });
    const row = page.locator('[data-slot-name="api_key"]');
    await row.getByText('Needs a value before the adapter can run.').waitFor();
    await row.getByRole('button', { name: 'Set value' }).click();

    const sessionsAsked = async () => (await requests()).filter((r) => r.operationName === 'adapterArtifactCreateVaultSessionMutation').length;
    const tries: [string, string][] = [
      ['a query', 'The vault session is invalid or expired'],
      ['another host', 'The vault session is invalid or expired'],
      ['expired', 'The vault session is invalid or expired'],
      ['a redirect', 'The secret could not be saved.'],
      ['a good session', 'api_key saved'],
    ];
    for (const [index, [what, said]] of tries.entries()) {
      await row.getByLabel('New value for api_key').fill('s3cr3t');
      await row.getByRole('button', { name: 'Save value' }).click();
      await expect.poll(sessionsAsked, { message: what }).toBe(index + 1);
      await expect.poll(() => row.locator('[role="alert"], [role="status"]').textContent(), { message: what }).toBe(said);
      // The field never keeps the value.
      if (index < tries.length - 1) expect(await row.getByLabel('New value for api_key').inputValue()).toBe('');
    }

    const writes = (await requests()).filter((r) => r.channel === 'rest' && r.path.startsWith('/api/vault/'));
    // Preflights aside, one POST reached the redirecting session, none its target, one the good one.
    const posts = writes.filter((r) => r.method === 'POST');
    expect(posts.map((r) => r.path)).toEqual(['/api/vault/sessions/moved', expect.stringMatching(/^\/api\/vault\/sessions\/vs_\d+$/)]);
    expect(writes.some((r) => r.path === '/api/vault/target' || r.path === '/api/vault/sessions/q' || r.path === '/api/vault/sessions/old')).toBe(false);
    expect(outside).toEqual([]);
    const good = posts[1];
    expect(good.variables).toEqual({ value: 's3cr3t' });
    expect(good.headers.authorization).toMatch(/^Bearer vcred_[0-9a-f]{32}$/);
    expect(good.headers.cookie).toBeUndefined();
    expect(good.headers.referer).toBeUndefined();
    expect(good.headers['content-type']).toBe('application/json');
    await row.getByText(/^Set by Ada Lovelace|^Set by Stand-in user/).waitFor();
  });
});
