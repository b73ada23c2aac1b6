// A tarvel's outside services in chromium against the stand-in, on a test
// page of their own (e2e/connections-services-page): what the Discord page
// says of an install result in its address, and Google sign-in starts — a
// reconnect that names no connection is refused before any request, one
// that does posts the initiate request and opens Google's address through
// the opener, and an address that is not a web address is never opened;
// Drive files chosen in Google's picker (a fake here), a Slack channel's
// instructions saved through its rule, GitHub's "Check again", the switch
// of a linked Slack account on Slack's result page, and a Slack workspace's
// history import with its progress pushed from the service.
import type { Page } from 'playwright-core';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { FakeShell } from './fake-shell.ts';
import { standinTestPage } from './test-page.ts';

const shared = standinTestPage('connections-services-page');
const shells: FakeShell[] = [];

const SEED = {
  discord: [{ tarvelId: 'tarvel_launch', accountId: 'acct_1', servers: [{ id: 'dsv_1', name: 'Acme guild', channels: [{ id: 'dch_1', name: 'launch', followed: true }] }] }],
  google: [
    {
      tarvelId: 'tarvel_launch',
      grants: [
        // Lapsed, and the service lost track of which connection it was.
        { id: 'ggr_drive', product: 'drive', accountEmail: 'ana@acme.test', connectionId: null, state: 'RECONNECT_NEEDED' },
        { id: 'ggr_cal', product: 'calendar', accountEmail: 'ana@acme.test', connectionId: 'gconn_cal', state: 'RECONNECT_NEEDED' },
      ],
    },
    {
      tarvelId: 'tarvel_files',
      grants: [
        { id: 'ggr_files', product: 'drive', accountEmail: 'bo@acme.test', connectionId: 'gconn_files' },
        { id: 'ggr_files_mail', product: 'gmail', accountEmail: 'bo@acme.test', connectionId: 'gconn_files_mail' },
      ],
    },
  ],
  googlePicker: { accessToken: 'ya29.picker', expiresAt: '2026-12-17T13:00:00Z', developerKey: 'AIza-key', appId: '42' },
  slack: [{ tarvelId: 'tarvel_launch', connectionId: 'scon_1', teamName: 'Acme', rules: [{ id: 'scr_general', channelId: 'C1', channelName: 'general', aiWriteAccess: true }] }],
  slackLinkReplacements: [
    { token: 'tok_ok', currentSlackName: 'ana.old', newSlackName: 'ana', teamName: 'Acme' },
    { token: 'tok_taken', currentSlackName: 'ana.old', newSlackName: 'bo', teamName: 'Acme', outcome: 'LINKED_ELSEWHERE' },
  ],
  slackSetups: [{ id: 'scon_1', teamName: 'Acme', historyWindow: null, backfill: { status: 'NONE', importedMessageCount: 0, channelCount: 12, completedChannelCount: 0 } }],
  github: [
    {
      tarvelId: 'tarvel_launch',
      repositories: [{ id: 'ghr_api', owner: 'acme', name: 'api', lastEventAt: null, check: { status: 'MISSING_EVENTS', missingEvents: ['pull_request'] } }],
    },
  ],
};

beforeEach(async () => {
  await shared.standin.control('POST', 'reset');
  await shared.standin.control('POST', 'connections-services/seed', SEED);
});
afterEach(async () => {
  for (const shell of shells.splice(0)) await shell.close();
});

async function open(query: string): Promise<{ page: Page; shell: FakeShell }> {
  const shell = await FakeShell.start(shared.testPage.browser, shared.testPage.origin);
  shells.push(shell);
  const page = await shell.open('main', '/?api=' + encodeURIComponent(shared.standin.url) + query);
  page.on('pageerror', (error) => console.log('page error', error.message));
  await page.waitForFunction(() => document.title === 'ready');
  return { page, shell };
}

type Logged = { channel: string; method: string; path: string; variables?: unknown; headers: Record<string, string> };
const initiates = async () => (await shared.standin.control<Logged[]>('GET', 'requests')).filter((r) => r.channel === 'rest' && r.path.includes('/oauth/initiate'));

describe('the Discord install result', () => {
  it.each([
    ['cancelled', 'status', 'The Discord install was cancelled. Nothing was changed.'],
    ['token_stolen', 'alert', 'Something went wrong connecting Discord. Try again.'],
  ])('%j shows %s %j', async (value, role, message) => {
    const { page } = await open('&kind=discord&discordInstall=' + value);
    const section = page.getByRole('region', { name: 'Discord' });
    await section.getByRole('group', { name: 'Acme guild' }).waitFor();
    expect(await section.getByRole(role as 'status' | 'alert').innerText()).toBe(message);
  });

  it('shows nothing for an empty value', async () => {
    const { page } = await open('&kind=discord&discordInstall=');
    const section = page.getByRole('region', { name: 'Discord' });
    await section.getByRole('group', { name: 'Acme guild' }).waitFor();
    expect(await section.getByRole('status').count()).toBe(0);
    expect(await section.getByRole('alert').count()).toBe(0);
  });
});

describe('a Google reconnect', () => {
  it('without a connection id is refused and asks the service nothing', async () => {
    const { page, shell } = await open('&kind=google');
    await page.getByRole('button', { name: 'Reconnect Google Drive' }).click();
    await page.getByRole('alert').getByText('Google OAuth reconnect target is invalid.').waitFor();
    expect(await initiates()).toEqual([]);
    expect(shell.openedUrls).toEqual([]);
  });

  it('with its connection posts the initiate request and opens Google in the browser', async () => {
    const { page, shell } = await open('&kind=google');
    await page.getByRole('button', { name: 'Reconnect Google Calendar' }).click();
    await expect.poll(() => shell.openedUrls.length).toBe(1);
    expect(shell.openedUrls[0]).toMatch(/^https:\/\/accounts\.google\.com\//);
    const [request] = await initiates();
    expect(request).toMatchObject({
      method: 'POST',
      path: '/api/google-productivity/calendar/oauth/initiate',
      variables: { action: 'reconnect', capabilities: 'read', selection: 'exact', reconnectConnectionId: 'gconn_cal', tarvelId: 'tarvel_launch' },
    });
    expect(request.headers.authorization).toBe('Bearer tok_page');
    expect(request.headers.cookie).toBeUndefined();
    expect(await page.getByRole('alert').count()).toBe(0);
  });

  it('never opens an authorization address that is not a web address', async () => {
    await shared.standin.control('POST', 'connections-services/seed', { googleAuthorizationUrls: { calendar: 'javascript:alert(document.domain)' } });
    const { page, shell } = await open('&kind=google');
    await page.getByRole('button', { name: 'Reconnect Google Calendar' }).click();
    await page.getByRole('alert').getByText('Google did not return an authorization URL.').waitFor();
    expect((await initiates()).length).toBe(1);
    expect(shell.openedUrls).toEqual([]);
  });
});

it('allowing a write action on a grant that only reads asks Google for writing', async () => {
  const { page, shell } = await open('&kind=google&tarvel=tarvel_files');
  const gmail = page.getByRole('group', { name: 'Gmail through bo@acme.test' });
  await gmail.getByRole('checkbox', { name: 'Send email' }).click();
  await expect.poll(() => shell.openedUrls.length).toBe(1);
  expect((await initiates()).map((r) => r.variables)).toEqual([
    { action: 'expand_scopes', capabilities: 'read,write', selection: 'exact', reconnectConnectionId: 'gconn_files_mail', tarvelId: 'tarvel_files' },
  ]);
  // The box shows the choice once the page has taken the answer of its own write.
  await expect.poll(() => gmail.getByRole('checkbox', { name: 'Send email' }).getAttribute('aria-checked')).toBe('true');
});

describe('Drive files from the picker', () => {
  it.each([
    ['', 'Drive file · Launch brief.pdf', null],
    ['folder', null, 'Choose individual Drive files, not folders.'],
  ])('picker %j', async (picker, item, failure) => {
    const { page } = await open('&kind=google&tarvel=tarvel_files&picker=' + picker);
    await page.getByRole('button', { name: 'Choose individual files' }).click();
    const items = page.getByRole('list', { name: 'Google Drive items' });
    if (failure) await page.getByRole('alert').getByText(failure).waitFor();
    else await items.getByText(item!).waitFor();
    const grants = (await shared.standin.control<{ grants: Record<string, { items: unknown[] }> }>('GET', 'connections-services/state')).grants;
    expect(grants.ggr_files.items.length).toBe(item ? 1 : 0);
  });
});

describe('a Slack channel’s instructions', () => {
  it('saves both through the rule and shows them under the channel', async () => {
    const { page } = await open('&kind=slack');
    const channel = page.getByRole('listitem', { name: '#general' });
    await channel.getByText('No extra instructions have been set.').waitFor();
    await channel.getByRole('button', { name: 'Instructions' }).click();
    const dialog = page.getByRole('dialog');
    await dialog.getByText('Choose how Tarvels should use these messages and how Tarvel AI should post.').waitFor();
    await dialog.getByText('AI posting on').waitFor();
    await dialog.getByPlaceholder('Optional instructions for using these messages').fill('Launch talk only');
    await dialog.getByPlaceholder('Optional tone, approvals, or limits').fill('Ask before posting');
    await dialog.getByRole('button', { name: 'Save instructions' }).click();
    await dialog.waitFor({ state: 'hidden' });
    await channel.getByText('How Tarvels uses messages').waitFor();
    expect(await channel.innerText()).toMatch(/Launch talk only[\s\S]*How Tarvel AI posts[\s\S]*Ask before posting/);
  });

  it('keeps the dialog open with the service’s message when the rule is gone', async () => {
    const { page } = await open('&kind=slack');
    await page.getByRole('listitem', { name: '#general' }).getByRole('button', { name: 'Instructions' }).click();
    const dialog = page.getByRole('dialog');
    await dialog.getByPlaceholder('Optional tone, approvals, or limits').fill('Be brief');
    // Someone removes the channel meanwhile.
    await shared.standin.control('POST', 'connections-services/seed', { slack: [{ tarvelId: 'tarvel_launch', connectionId: 'scon_1', rules: [] }] });
    await dialog.getByRole('button', { name: 'Save instructions' }).click();
    await dialog.getByRole('alert').getByText('This Slack channel rule is no longer here.').waitFor();
    expect(await dialog.getByPlaceholder('Optional tone, approvals, or limits').inputValue()).toBe('Be brief');
  });
});

it('GitHub’s Check again says which events the App misses', async () => {
  const { page } = await open('&kind=github');
  const repo = page.getByRole('group', { name: 'acme/api' });
  await repo.getByText('No branch or merge events yet').waitFor();
  await repo.getByRole('button', { name: 'Check again' }).click();
  await repo
    .getByRole('alert')
    .getByText('The App on acme isn’t receiving pull request events. In GitHub, review and accept the App’s updated permissions, then check again.')
    .waitFor();
});

describe('switching a linked Slack account', () => {
  it.each([
    ['tok_ok', 'Use ana', 'Your Tarvels profile now links ana in Acme.'],
    ['tok_taken', 'Use bo', 'That Slack account is linked to another person in your Tarvels workspace.'],
  ])('%s: %s says %j', async (token, choice, answer) => {
    const { page } = await open('&route=slack-result&kind=account&status=connected&replacementToken=' + token);
    await page.getByRole('heading', { name: 'Slack account linked' }).waitFor();
    const question = page.getByRole('region', { name: 'Switch your linked Slack account?' });
    await question.getByText('Your Tarvels profile links one Slack account. Tarvels uses it to recognize you in Slack, for link previews and bot replies.').waitFor();
    await question.getByRole('button', { name: choice }).click();
    await page.getByText(answer).waitFor();
    const confirmed = (await shared.standin.control<{ requests: { operation: string; token?: string }[] }>('GET', 'connections-services/state')).requests;
    expect(confirmed).toEqual([{ operation: 'confirmSlackLinkReplacement', token }]);
  });

  it('keeps the current account without asking the service', async () => {
    const { page } = await open('&route=slack-result&kind=account&status=connected&replacementToken=tok_ok');
    await page.getByRole('button', { name: 'Keep current' }).click();
    await page.getByText('Your Tarvels profile still links ana.old.').waitFor();
    expect((await shared.standin.control<{ requests: unknown[] }>('GET', 'connections-services/state')).requests).toEqual([]);
  });
});

it('a Slack workspace imports the history chosen and shows the progress the service pushes', async () => {
  const { page } = await open('&route=slack-setup&connectionId=scon_1');
  await page.getByRole('heading', { name: 'Acme' }).waitFor();
  await page.getByRole('radio', { name: /^Last 90 days/ }).click();
  await page.getByRole('button', { name: 'Import history' }).click();
  await page.getByText('Importing history: 0 messages from 0 of 12 channels').waitFor();
  await expect
    .poll(async () => (await shared.standin.control<{ delivered: number }>('POST', 'connections-services/backfill', { connectionId: 'scon_1', importedMessageCount: 5400, completedChannelCount: 3 })).delivered)
    .toBe(1);
  await page.getByText('Importing history: 5,400 messages from 3 of 12 channels').waitFor();
  const changes = (await shared.standin.control<{ requests: { operation: string }[] }>('GET', 'connections-services/state')).requests;
  expect(changes).toEqual([
    { operation: 'updateSlackWorkspaceSetupSettings', connectionId: 'scon_1', historyWindow: 'DAYS_90' },
    { operation: 'startSlackWorkspaceBackfill', connectionId: 'scon_1' },
  ]);
});
