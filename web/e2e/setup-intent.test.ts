// Set-up through an AI app in the real frame against the stand-in: the
// window title follows the page from the app choice to the code and the
// connection, a code that runs out is replaced (page clock), and neither
// code reaches the saved record cache or the page's storage.
import { describe, expect, it } from 'vitest';
import { desktopOf } from './fake-shell-desktop.ts';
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
const FIFTEEN_MINUTES = 15 * 60 * 1000;

const env = useStandinApplication({ account: ACCOUNT, build: buildApplication() });

describe('set-up through an AI app', () => {
  it('titles the window by where set-up stands, replaces a code that ran out, keeps codes out of storage, and says when the app connected', async () => {
    await env.standin.control('POST', 'tarvel-page/tarvels', { tarvels: [TARVEL] });
    const shell = await env.application();
    await shell.context.clock.install();
    const page = await shell.open('main', '/acme/tarvels/launch/setup');
    await page.locator('#login-tab-signin').click();
    await page.locator('#login-email').fill(ACCOUNT.email);
    await page.locator('#login-email').press('Enter');
    await page.locator('#login-password').fill(ACCOUNT.password);
    await page.locator('#login-password').press('Enter');

    await page.getByRole('heading', { name: 'Where will you use Tarvels?' }).waitFor({ timeout: 30_000 });
    // The window's own title, as the desktop shows it.
    const title = () => desktopOf(shell).windows.get('main')?.title;
    await expect.poll(title).toBe('Set up your Tarvel · Tarvels');
    await page.getByRole('group', { name: 'For coding' }).getByRole('button', { name: 'Codex' }).click();

    const prompt = page.locator('[data-slot="setup-prompt"]');
    await prompt.waitFor();
    const codeIn = async () => /tsc_[0-9a-f]+/.exec((await prompt.textContent()) ?? '')?.[0];
    const first = await codeIn();
    expect(first).toBeTruthy();
    await expect.poll(title).toBe('Waiting for Codex · Tarvels');

    await page.clock.runFor(FIFTEEN_MINUTES);
    await page.getByText("That code had run out, so here's a new one. Copy it again.").waitFor();
    await expect.poll(codeIn).not.toBe(first);
    const second = (await codeIn())!;
    // The page's clock stops: the stand-in's codes live by the real clock, now
    // 15 minutes behind the page's, so a running page clock renews the second
    // code 30 s of real waiting later (on a slow machine, before it is used).
    await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 1_000);
    // The old code no longer works; the new one does.
    await expect(env.standin.control('POST', 'setup-intents/redeem', { code: first })).rejects.toThrow('unknown code');

    // The records saved after the new code came, once the debounce ran out, hold neither code.
    const minted = await page.evaluate(() => Date.now());
    await page.clock.runFor(11_000);
    const snapshot = await shell.until(() => {
      const saved = shell.stores.get('tarvels-relay-cache.json')?.get('snapshot') as { meta?: { savedAt?: number } } | undefined;
      return (saved?.meta?.savedAt ?? 0) >= minted ? saved : undefined;
    }, 'a snapshot saved after the new code');
    const saved = JSON.stringify(snapshot) + JSON.stringify([...shell.stores.values()].map((m) => [...m.entries()]));
    const storage = await page.evaluate(() => JSON.stringify({ ...localStorage }) + JSON.stringify({ ...sessionStorage }));
    for (const code of [first!, second]) {
      expect(saved).not.toContain(code);
      expect(storage).not.toContain(code);
    }

    // The app presents the code: the service pushes the connection.
    await expect
      .poll(async () => (await env.standin.control<{ operationName?: string }[]>('GET', 'subscriptions')).some((s) => s.operationName === 'useViewerSetupIntentAiConnectionAddedSubscription'))
      .toBe(true);
    expect(await env.standin.control('POST', 'setup-intents/redeem', { code: second, host: 'ada-laptop' })).toMatchObject({ connectedHost: 'ada-laptop' });
    await page.getByRole('heading', { name: 'Codex connected' }).waitFor();
    await expect.poll(title).toBe('Connected · Tarvels');
  });
});
