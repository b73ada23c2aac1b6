// The workspace's Setup, Profile and Members pages in chromium against the
// stand-in, on a test page of their own (e2e/workspace-people-page): a
// refused admin change naming the member, the invite link's limits and its
// one showing, join requests reported to the shell, a failed refresh keeping
// the lists, `openUser`, Slack and GitHub links, the set-up summary, and the
// name's commit rules.
import type { Page } from 'playwright-core';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { FakeShell } from './fake-shell.ts';
import { standinTestPage } from './test-page.ts';

const shared = standinTestPage('workspace-people-page');
const shells: FakeShell[] = [];

const daysAgo = (n: number) => new Date(Date.now() - n * 86_400_000).toISOString();

const PEOPLE = {
  accountId: 'acct_1',
  workspace: 'alpha',
  businessName: 'Alpha',
  members: [
    { id: 'user_ana', displayName: 'Ana Lopez', email: 'ana@acme.test', isAdmin: true },
    { id: 'user_bo', displayName: 'Bo Chen', email: 'bo@acme.test' },
    { id: 'user_cy', displayName: 'Cy Old', email: 'cy@acme.test', isActive: false },
  ],
  contacts: [{ id: 'euser_1', name: null, email: 'vendor@outside.test' }],
  joinRequests: [{ id: 'jr_1', requesterName: 'Dee Park', requesterEmail: 'dee@acme.test', source: 'domain_match', createdAt: daysAgo(1) }],
  domainClaims: [{ id: 'dom_1', domain: 'acme.test', proofLevel: 'google_directory', discoverable: true, autoJoin: false }],
};

interface PeopleState {
  changes: { operationName: string; variables: Record<string, any> }[];
}

const state = () => shared.standin.control<PeopleState>('GET', 'workspace-people/state');
const changesOf = async (operationName: string) => (await state()).changes.filter((c) => c.operationName === operationName).map((c) => c.variables);

beforeEach(async () => {
  await shared.standin.control('POST', 'reset');
});
afterEach(async () => {
  for (const shell of shells.splice(0)) await shell.close();
});

async function seed(extra: Record<string, unknown> = {}) {
  await shared.standin.control('POST', 'workspace-people/seed', { ...PEOPLE, ...extra });
}

async function open(path: string, viewer = 'user_bo'): Promise<Page> {
  const shell = await FakeShell.start(shared.testPage.browser, shared.testPage.origin);
  shells.push(shell);
  const query = 'api=' + encodeURIComponent(shared.standin.url) + '&ws=' + encodeURIComponent(shared.standin.streamUrl) + '&account=acct_1&user=' + viewer;
  const page = await shell.open('main', path + (path.includes('?') ? '&' : '?') + query);
  page.on('pageerror', (error) => console.log('page error', error.message));
  await page.waitForFunction(() => document.title === 'ready');
  return page;
}

async function openMembers(path = '/alpha/settings/workspace/members', viewer?: string): Promise<Page> {
  const page = await open(path, viewer);
  await page.getByRole('heading', { name: 'People' }).waitFor();
  return page;
}

const memberRow = (page: Page, name: string) => page.getByRole('listitem').filter({ has: page.getByRole('button', { name: new RegExp('^' + name) }) });

describe('members', () => {
  it('lists active members, then email-only contacts, then a collapsed count of deactivated ones', async () => {
    await seed();
    const page = await openMembers();
    const list = page.getByRole('list', { name: 'Members' });
    await expect.poll(() => list.locator('.wsp-row-name').allInnerTexts()).toEqual(['Ana Lopez', 'Bo Chen', 'vendor@outside.test']);
    await list.getByText('vendor@outside.test · Email-only contact').waitFor();
    await page.getByRole('button', { name: '1 deactivated' }).click();
    await page.getByRole('list', { name: 'Deactivated members' }).getByText('cy@acme.test · Deactivated').waitFor();
  });

  it('names Ana when removing her admin role is refused as the last admin', async () => {
    await seed();
    const page = await openMembers();
    await page.getByRole('button', { name: /^Ana Lopez/ }).click();
    await memberRow(page, 'Ana Lopez').getByRole('button', { name: 'Remove admin' }).click();
    const dialog = page.getByRole('alertdialog', { name: "Remove Ana's admin role? They lose Administration." });
    await dialog.getByRole('button', { name: 'Remove admin' }).click();
    await memberRow(page, 'Ana Lopez').getByRole('alert').getByText('Ana is the only admin left who can reach this workspace. Make someone else an admin first.').waitFor();
    expect(await changesOf('membersOperationsSetMemberAdminMutation')).toEqual([{ userId: 'user_ana', admin: false }]);
  });

  it('tells the viewer that only another admin can deactivate them, and asks before deactivating someone else', async () => {
    await seed();
    const page = await openMembers();
    await page.getByRole('button', { name: /^Bo Chen/ }).click();
    await memberRow(page, 'Bo Chen').getByText('Another admin can deactivate you.').waitFor();
    await page.getByRole('button', { name: /^Ana Lopez/ }).click();
    await memberRow(page, 'Ana Lopez').getByRole('button', { name: 'Deactivate' }).click();
    await page.getByRole('alertdialog', { name: 'Deactivate Ana Lopez? They are signed out everywhere.' }).getByRole('button', { name: 'Cancel' }).click();
    expect(await changesOf('membersOperationsDeactivateUserMutation')).toEqual([]);
  });

  it('keeps invite-link limits to digits within range and shows the answered link once', async () => {
    await seed({ members: PEOPLE.members.slice(0, 2), invitations: [] });
    const page = await openMembers();
    await page.getByRole('button', { name: 'Invite people' }).click();
    await page.getByRole('radio', { name: 'Invite link' }).click();
    const days = page.getByRole('textbox', { name: 'Expires after' });
    const uses = page.getByRole('textbox', { name: 'Up to' });
    const create = page.getByRole('button', { name: 'Create link' });
    expect([await days.inputValue(), await uses.inputValue()]).toEqual(['7', '25']);

    const cases: [string, string, boolean][] = [
      ['0', '25', false],
      ['7', '101', false],
      ['30', '100', true],
    ];
    for (const [d, u, enabled] of cases) {
      await days.fill(d);
      await uses.fill(u);
      await expect.poll(() => create.isEnabled()).toBe(enabled);
    }
    await uses.fill('');
    await uses.pressSequentially('1x0e');
    expect(await uses.inputValue()).toBe('10');

    await page.getByRole('checkbox', { name: 'Only people with a acme.test address' }).check();
    await create.click();
    const link = page.getByRole('textbox', { name: 'Invite link' });
    await page.getByText('Copy it now: the link is shown only once.').waitFor();
    expect(await link.inputValue()).toMatch(/\/join\/tok_/);
    expect(await changesOf('membersOperationsInviteLinkMutation')).toEqual([
      { input: { mode: 'link', expirationDays: 30, maximumUses: 10, claimedDomainRestriction: 'acme.test', requiresAdminApproval: false } },
    ]);

    // Gone once the panel closes: nothing shows it again.
    await page.getByRole('button', { name: 'Invite people' }).click();
    await page.getByRole('button', { name: 'Invite people' }).click();
    await page.getByRole('radio', { name: 'Invite link' }).click();
    expect(await link.count()).toBe(0);
    await page.getByText(/^Sent today · 0 of 10 used · acme\.test only/).waitFor();
  });

  it('approves a join request, tells the shell, and reads the page again', async () => {
    await seed();
    const page = await openMembers();
    await page.getByText('dee@acme.test · Signed in with a company address yesterday').waitFor();
    await page.getByRole('button', { name: 'Approve' }).click();
    await page.getByRole('heading', { name: /^Join requests/ }).waitFor({ state: 'detached' });
    expect(await changesOf('membersOperationsDecideJoinRequestMutation')).toEqual([{ requestId: 'jr_1', approve: true }]);
    expect(await page.evaluate(() => (window as unknown as { settingsChanges: number }).settingsChanges)).toBe(1);
    await page.getByRole('button', { name: /^Dee Park/ }).waitFor();
  });

  it('keeps the lists when a refresh fails and offers to try again', async () => {
    await seed();
    const page = await openMembers();
    await page.getByRole('button', { name: /^Ana Lopez/ }).waitFor();
    await shared.standin.control('POST', 'failures', { kind: 'non_json', operationName: 'membersOperationsUsersPageQuery', times: 1 });
    await page.getByRole('button', { name: 'Decline' }).click();
    await page.getByText('Couldn’t refresh members.').waitFor();
    await page.getByRole('button', { name: /^Ana Lopez/ }).waitFor();
    await page.getByRole('button', { name: 'Try again' }).click();
    await page.getByText('Couldn’t refresh members.').waitFor({ state: 'detached' });
  });

  it('shows the link of a resend that could not be emailed until Done, and deletes an email-only contact', async () => {
    await seed({ invitations: [{ id: 'inv_1', mode: 'email', invitedEmail: 'ola@acme.test', createdAt: daysAgo(3) }], undeliverable: ['ola@acme.test'] });
    const page = await openMembers();
    await page.getByRole('button', { name: 'Resend' }).click();
    await page.getByText('The new invitation could not be emailed to ola@acme.test, and the old link no longer works. Share this link with them instead:').waitFor();
    expect(await page.getByRole('textbox', { name: 'New invitation link' }).inputValue()).toMatch(/\/join\/tok_/);
    await page.getByRole('button', { name: 'Done' }).click();
    expect(await page.getByRole('textbox', { name: 'New invitation link' }).count()).toBe(0);

    await page.getByRole('button', { name: /^vendor@outside\.test/ }).click();
    await page.getByText('An email-only contact: they reach Tarvels by email and do not sign in.').waitFor();
    await page.getByRole('button', { name: 'Delete contact' }).click();
    await page.getByRole('button', { name: /^vendor@outside\.test/ }).waitFor({ state: 'detached' });
    expect(await changesOf('membersOperationsDeleteEmailUserMutation')).toEqual([{ id: 'euser_1' }]);
  });

  it('claims a typed domain, verifies one through Google Workspace, and turns joining on only for a verified one', async () => {
    await seed({ domainClaims: [{ id: 'dom_1', domain: 'acme.test', proofLevel: 'slack_admin', discoverable: true, autoJoin: false }], connections: [{ id: 'acon_g', providerType: 'google_workspace', status: 'active' }] });
    const page = await openMembers();
    const claim = page.getByRole('listitem', { name: 'acme.test' });
    await claim.getByText('Claimed as a Google Workspace or Slack admin').waitFor();
    expect(await claim.getByRole('checkbox', { name: 'Join automatically' }).isDisabled()).toBe(true);
    await claim.getByText('Verify the domain through your Google Workspace directory to turn this on.').waitFor();
    await claim.getByRole('button', { name: 'Verify' }).click();
    await claim.getByText('Verified through the Google Workspace directory').waitFor();
    await claim.getByRole('checkbox', { name: 'Join automatically' }).check();
    await expect.poll(() => changesOf('membersOperationsUpdateDomainMutation')).toEqual([{ claimId: 'dom_1', discoverable: true, autoJoin: true }]);
    expect(await changesOf('membersOperationsUpgradeDomainMutation')).toEqual([{ claimId: 'dom_1', connectionId: 'acon_g' }]);

    await page.getByRole('textbox', { name: 'Domain' }).fill('  @Acme.Example ');
    await page.getByRole('button', { name: 'Claim domain' }).click();
    const claims = page.getByRole('region', { name: 'Domains' }).locator('.wsp-row-name');
    await expect.poll(() => claims.allInnerTexts()).toEqual(['acme.test', 'acme.example']);
    expect(await changesOf('membersOperationsClaimDomainMutation')).toEqual([{ domain: 'acme.example' }]);
  });

  it('links a member to a Slack user from the synced list, unlinks GitHub, and reports a partial Slack sync', async () => {
    await seed({
      members: [{ ...PEOPLE.members[0], githubLogin: 'analopez' }, PEOPLE.members[1]],
      connections: [
        { id: 'acon_slack', providerType: 'slack', status: 'active' },
        { id: 'acon_gh', providerType: 'github', status: 'active' },
      ],
      slackUsers: [
        { id: 'slk_gen', slackName: 'general', slackType: 'channel' },
        { id: 'slk_ana', slackName: 'ana.l', slackEmail: 'ana@acme.test', slackType: 'user' },
        { id: 'slk_anon', slackName: null, slackEmail: null, slackType: 'user' },
      ],
      slackImportErrors: ['bo has no email'],
    });
    const page = await openMembers();
    await page.getByRole('button', { name: /^Ana Lopez/ }).click();
    const ana = memberRow(page, 'Ana Lopez');
    const choice = ana.getByRole('combobox', { name: 'Link a Slack user' });
    // The channel is no one to link.
    await choice.click();
    expect(await page.getByRole('option').allInnerTexts()).toEqual(['ana.l (ana@acme.test)', 'Slack user']);
    await page.getByRole('option', { name: 'ana.l (ana@acme.test)' }).click();
    await ana.getByText('ana@acme.test · Slack ana.l · GitHub analopez').waitFor();
    await ana.getByRole('button', { name: 'Unlink GitHub' }).click();
    await ana.getByRole('textbox', { name: 'GitHub login' }).waitFor();
    expect(await ana.getByRole('button', { name: 'Link', exact: true }).isDisabled()).toBe(true);
    expect([await changesOf('membersOperationsLinkSlackMutation'), await changesOf('membersOperationsUnlinkGitHubMutation')]).toEqual([
      [{ userId: 'user_ana', slackUserId: 'slk_ana' }],
      [{ userId: 'user_ana' }],
    ]);

    await page.getByRole('button', { name: 'Sync Slack users' }).click();
    await page.getByText('Imported 0 Slack users; 1 could not be imported: bo has no email').waitFor();
  });

  it('adds a workspace-wide Tarvel to the defaults and puts the list back when a removal fails', async () => {
    await seed({
      tarvels: [
        { id: 'tarvel_all', name: 'all-hands', visibility: 'account' },
        { id: 'tarvel_eng', name: 'eng', visibility: 'account' },
        { id: 'tarvel_board', name: 'board', visibility: 'private' },
      ],
      defaultTarvelIds: ['tarvel_all'],
    });
    const page = await openMembers();
    const defaults = page.getByRole('list', { name: 'Default Tarvels' });
    await defaults.getByText('#all-hands').waitFor();
    const add = page.getByRole('combobox', { name: 'Add a Tarvel' });
    await add.click();
    expect(await page.getByRole('option').allInnerTexts()).toEqual(['#eng']);
    await page.getByRole('option', { name: '#eng' }).click();
    await expect.poll(() => defaults.locator('.wsp-row-name').allInnerTexts()).toEqual(['#all-hands', '#eng']);
    expect(await changesOf('membersOperationsUpdateTarvelSettingsMutation')).toEqual([{ input: { defaultTarvelIds: ['tarvel_all', 'tarvel_eng'] } }]);

    await shared.standin.control('POST', 'fixtures', {
      operationName: 'membersOperationsUpdateTarvelSettingsMutation',
      data: null,
      errors: [{ message: 'Defaults are locked.', extensions: { code: 'FORBIDDEN' } }],
    });
    await page.getByRole('button', { name: 'Remove #eng' }).click();
    await page.getByRole('alert').getByText('Defaults are locked.').waitFor();
    expect(await defaults.locator('.wsp-row-name').allInnerTexts()).toEqual(['#all-hands', '#eng']);
  });

  it('opens the member named by openUser, unfolding the deactivated list', async () => {
    await seed();
    const page = await openMembers('/alpha/settings/workspace/members?openUser=user_cy');
    await page.getByRole('list', { name: 'Deactivated members' }).getByRole('button', { name: /^Cy Old/, expanded: true }).waitFor();
    await page.getByRole('button', { name: 'Reactivate' }).waitFor();
  });

  it('says only you so far when nobody else is here', async () => {
    await seed({ members: [PEOPLE.members[1]], contacts: [], joinRequests: [] });
    const page = await openMembers();
    await page.getByText('Only you so far. Invite people, or claim a domain below so teammates can find this workspace.').waitFor();
  });
});

describe('setup', () => {
  it('counts the required steps done and marks the next one; a finished set-up says so', async () => {
    await seed({ members: PEOPLE.members.slice(0, 1) });
    let page = await open('/alpha/settings/workspace/setup');
    await page.getByText('1 of 3 done. Setup leaves the sidebar once every step is done.').waitFor();
    const slack = page.getByRole('listitem', { name: 'Connect a Slack workspace' });
    await slack.getByText('Next').waitFor();
    await slack.getByRole('link', { name: 'Open Slack' }).waitFor();
    await page.getByRole('listitem', { name: 'Add an account logo' }).getByRole('link', { name: 'Open Profile' }).waitFor();

    await seed({ members: PEOPLE.members.slice(0, 2), slackConnectionIds: ['slack_1'], connections: [{ id: 'acon_1', providerType: 'slack', status: 'active', configuredAt: daysAgo(1) }], logoUrl: 'https://cdn.test/logo.png' });
    page = await open('/alpha/settings/workspace/setup');
    await page.getByText('Setup is done. This page leaves the sidebar the next time Settings opens.').waitFor();
    expect(await page.getByRole('heading', { name: 'Also worth doing' }).count()).toBe(0);
  });
});

describe('workspace profile', () => {
  it('saves a changed name on Enter, puts the saved name back for an empty one, and sends nothing unchanged', async () => {
    await seed();
    const page = await open('/alpha/settings/workspace/profile');
    const name = page.getByRole('textbox', { name: 'Name' });
    await expect.poll(() => name.inputValue()).toBe('Alpha');
    await name.fill('  Alpha Labs ');
    await name.press('Enter');
    await expect.poll(() => changesOf('profileSettingsWindowUpdateAccountMutation')).toEqual([{ input: { businessName: 'Alpha Labs' } }]);
    await expect.poll(() => page.evaluate(() => (window as unknown as { userRefetches: number }).userRefetches)).toBe(1);

    await name.fill('   ');
    await page.getByRole('textbox', { name: 'Workspace ID' }).click();
    expect(await name.inputValue()).toBe('Alpha Labs');
    await name.click();
    await name.press('Enter');
    expect(await changesOf('profileSettingsWindowUpdateAccountMutation')).toHaveLength(1);
    expect(await page.getByRole('textbox', { name: 'Workspace ID' }).inputValue()).toBe('alpha');
  });

  it('puts the saved name back and says why when the save fails', async () => {
    await seed();
    await shared.standin.control('POST', 'fixtures', {
      operationName: 'profileSettingsWindowUpdateAccountMutation',
      data: null,
      errors: [{ message: 'Names are locked right now.', extensions: { code: 'FORBIDDEN' } }],
    });
    const page = await open('/alpha/settings/workspace/profile');
    const name = page.getByRole('textbox', { name: 'Name' });
    await expect.poll(() => name.inputValue()).toBe('Alpha');
    await name.fill('Beta');
    await name.press('Enter');
    await page.getByRole('alert').getByText('Names are locked right now.').waitFor();
    expect(await name.inputValue()).toBe('Alpha');
  });
});
