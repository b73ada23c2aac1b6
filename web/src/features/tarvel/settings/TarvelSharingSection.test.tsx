import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { Member } from './rules.ts';
import { TarvelSharingSection } from './TarvelSharingSection.tsx';
import { alerts, button, byText, cleanup, click, dialogText, fakeService, field, render, routeOf, settingsOf, shareOf, toastTitles, type, where } from './settings.testkit.tsx';

const writeText = vi.fn(() => Promise.resolve());
beforeEach(() => {
  writeText.mockClear();
  Object.defineProperty(navigator, 'clipboard', { configurable: true, value: { writeText } });
});
afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

const member = (userId: string, role: Member['role']): Member => ({ userId, displayName: userId, avatarUrl: null, role });
const rowOf = (name: string) => [...document.querySelectorAll('ul[aria-label="Members"] li')].find((li) => li.textContent?.includes(name))!;
const inRow = (row: Element, text: string) => [...row.querySelectorAll('button')].find((b) => b.textContent === text);

describe('members', () => {
  it('lists roles; an admin makes an editor admin and removes someone else, never themself', async () => {
    const service = fakeService();
    const route = routeOf();
    await render(<TarvelSharingSection />, route, service);
    expect(byText('Admins set the Tarvel up. Editors do everything else.')).not.toBeNull();
    expect(inRow(rowOf('Me'), 'Remove from Tarvel')).toBeUndefined();
    expect(inRow(rowOf('Me'), 'Make admin')).toBeUndefined();
    await click(inRow(rowOf('Ada'), 'Make admin')!);
    expect(service.addMember).toHaveBeenCalledExactlyOnceWith('tarvel_launch', 'user_ada', 'ADMIN');
    await click(inRow(rowOf('Ada'), 'Remove from Tarvel')!);
    await click([...document.querySelectorAll('[role="alertdialog"] button')].find((b) => b.textContent === 'Remove from Tarvel')!);
    expect(service.removeMember).toHaveBeenCalledExactlyOnceWith('tarvel_launch', 'user_ada');
    expect(service.loadSettings).toHaveBeenCalledTimes(3);
  });

  it('a non-admin sees members without the controls', async () => {
    await render(<TarvelSharingSection />, routeOf({ isAdmin: false, adminSource: null }), fakeService(settingsOf({ members: [member('user_me', 'EDITOR'), member('user_ada', 'ADMIN')] })));
    expect(document.body.textContent).not.toMatch(/Make admin|Remove from Tarvel|Add people/);
    expect(button('Leave Tarvel')).toBeTruthy();
  });

  it('adds people from the workspace who are not in yet, as editors', async () => {
    const service = fakeService();
    await render(<TarvelSharingSection />, routeOf(), service);
    await click(button('Add people'));
    const offered = [...document.querySelectorAll('ul[aria-label="People to add"] li span')].map((s) => s.textContent);
    expect(offered).toEqual(['Grace']);
    await click(button('Add'));
    expect(service.addMember).toHaveBeenCalledExactlyOnceWith('tarvel_launch', 'user_grace', 'EDITOR');
  });

  it('says when everyone is already in', async () => {
    const service = fakeService(settingsOf({ members: [member('user_me', 'ADMIN'), member('user_ada', 'EDITOR'), member('user_grace', 'EDITOR')] }));
    await render(<TarvelSharingSection />, routeOf(), service);
    await click(button('Add people'));
    expect(byText('Everyone here is already in.')).not.toBeNull();
  });
});

describe('leaving', () => {
  it.each([
    ['the only admin', [member('user_me', 'ADMIN'), member('user_ada', 'EDITOR')], true, "You're the only owner. Make another member an owner before leaving."],
    ['someone no longer among the members', [member('user_ada', 'ADMIN')], false, 'You are no longer a member of this tarvel.'],
  ])('%s is stopped before anything is sent', async (_, members, isAdmin, message) => {
    const service = fakeService(settingsOf({ members }));
    await render(<TarvelSharingSection />, routeOf({ isAdmin, adminSource: isAdmin ? 'tarvel_owner' : null }), service);
    await click(button('Leave Tarvel'));
    expect(alerts()).toContain(message);
    expect(dialogText()).toBeNull();
    expect(service.removeMember).not.toHaveBeenCalled();
  });

  it('an admin is told to wait while the members load', async () => {
    const service = fakeService(new Promise(() => {}));
    await render(<TarvelSharingSection />, routeOf(), service);
    await click(button('Leave Tarvel'));
    expect(alerts()).toContain('Checking whether another owner is available. Try again in a moment.');
  });

  it('an editor confirms, leaves and lands on the tarvels list', async () => {
    const service = fakeService(settingsOf({ members: [member('user_me', 'EDITOR'), member('user_ada', 'ADMIN')] }));
    const route = routeOf({ isAdmin: false, adminSource: null });
    await render(<TarvelSharingSection />, route, service);
    await click(button('Leave Tarvel'));
    await click([...document.querySelectorAll('[role="alertdialog"] button')].find((b) => b.textContent === 'Leave Tarvel')!);
    expect(service.removeMember).toHaveBeenCalledExactlyOnceWith('tarvel_launch', 'user_me');
    expect(service.clearMembership).toHaveBeenCalledExactlyOnceWith('tarvel_launch');
    expect(route.refresh).toHaveBeenCalled();
    expect(where.path).toBe('/acme/tarvels');
  });

  it('an answer without the member fails the leave', async () => {
    const service = fakeService(settingsOf({ members: [member('user_me', 'EDITOR')] }));
    service.removeMember.mockRejectedValueOnce(new Error('Failed to leave tarvel'));
    await render(<TarvelSharingSection />, routeOf({ isAdmin: false, adminSource: null }), service);
    await click(button('Leave Tarvel'));
    await click([...document.querySelectorAll('[role="alertdialog"] button')].find((b) => b.textContent === 'Leave Tarvel')!);
    expect(alerts()).toContain('Failed to leave tarvel');
    expect(service.clearMembership).not.toHaveBeenCalled();
    expect(where.path).not.toBe('/acme/tarvels');
  });
});

describe('the share surface', () => {
  it('turned off, it says so and opens External Connections', async () => {
    await render(<TarvelSharingSection />, routeOf(), fakeService(settingsOf(), shareOf({ crossWorkspaceSharingEnabled: false })));
    expect(byText('Cross-workspace sharing is turned off')).not.toBeNull();
    expect(byText('An account admin needs to enable Tarvels Connect before this tarvel can be shared with another workspace.')).not.toBeNull();
    expect(document.body.textContent).not.toContain('Copy one-time link');
    await click(button('Open External Connections'));
    expect(where.path).toBe('/acme/account-portal/external-connections');
  });

  it('copies a one-time link to the clipboard', async () => {
    const service = fakeService(settingsOf(), shareOf());
    await render(<TarvelSharingSection />, routeOf(), service);
    expect(byText('Any admin of another workspace can use it once, within 7 days.')).not.toBeNull();
    await click(button('Copy one-time link'));
    expect(service.copyLink).toHaveBeenCalledExactlyOnceWith('tarvel_launch', null, false);
    expect(writeText).toHaveBeenCalledWith('http://localhost/connect/accept?token=secret');
    expect(toastTitles()).toEqual(['Link copied']);
  });

  it.each([
    ['a link', async () => click(button('Copy one-time link')), 'copyLink'],
    [
      'an email invitation',
      async () => {
        type(field('Email of another workspace’s admin'), 'admin@other.test');
        type(field('Note (optional)'), ' Welcome ');
        await click(button('Send invitation'));
      },
      'invite',
    ],
  ] as const)('with Slack sources, %s asks first and then shares acknowledged', async (_, share, call) => {
    const service = fakeService(settingsOf(), shareOf({ hasSlackSources: true }));
    await render(<TarvelSharingSection />, routeOf(), service);
    await share();
    expect(dialogText()).toContain('Share Slack sources with another workspace?');
    expect(dialogText()).toContain('This is recorded in the Slack security audit history. Other Tarvels and Slack channels stay private.');
    expect(service[call]).not.toHaveBeenCalled();
    await click(button('Acknowledge and share'));
    if (call === 'copyLink') expect(service.copyLink).toHaveBeenCalledExactlyOnceWith('tarvel_launch', null, true);
    else expect(service.invite).toHaveBeenCalledExactlyOnceWith({ tarvelId: 'tarvel_launch', email: 'admin@other.test', note: 'Welcome', acknowledgeSlackSharing: true });
  });

  it('pending invitations are copied, resent or cancelled; a joined workspace is removed after the warning', async () => {
    const expiresAt = new Date(Date.now() + 3 * 24 * 60 * 60 * 1000 - 60_000).toISOString();
    const service = fakeService(
      settingsOf(),
      shareOf({
        pendingInvitations: [{ id: 'inv_1', kind: 'email', email: 'admin@other.test', note: null, createdAt: expiresAt, expiresAt, invitedByName: null }],
        grants: [{ id: 'grant_1', joinedAt: null, workspace: { accountId: 'a2', workspace: 'other', businessName: 'Other Co' } }],
      }),
    );
    await render(<TarvelSharingSection />, routeOf(), service);
    expect(byText('expires in 3 days')).not.toBeNull();
    await click(button('Copy link'));
    expect(service.copyLink).toHaveBeenCalledWith('tarvel_launch', 'inv_1', false);
    await click(button('Resend'));
    expect(service.resendInvitation).toHaveBeenCalledWith('tarvel_launch', 'inv_1');
    await click(button('Cancel invitation'));
    expect(service.revokeInvitation).toHaveBeenCalledWith('tarvel_launch', 'inv_1');
    await click(button('Remove'));
    expect(dialogText()).toContain('Their people lose access now. What they posted stays. You can invite them again later.');
    await click([...document.querySelectorAll('[role="alertdialog"] button')].find((b) => b.textContent === 'Remove')!);
    expect(service.revokeGrant).toHaveBeenCalledExactlyOnceWith('tarvel_launch', 'grant_1');
  });

  it('reloads when the grants or invitations change', async () => {
    const service = fakeService(settingsOf(), shareOf());
    await render(<TarvelSharingSection />, routeOf(), service);
    expect(service.loadShare).toHaveBeenCalledTimes(1);
    const onChange = service.watchShare.mock.calls[0][1] as () => void;
    await click(document.body);
    onChange();
    await vi.waitFor(() => expect(service.loadShare).toHaveBeenCalledTimes(2));
  });

  it('a guest workspace leaves on behalf of its team', async () => {
    const service = fakeService(settingsOf(), shareOf({ side: 'guest', viewerCanLeave: true, hostWorkspace: { accountId: 'a1', workspace: 'host', businessName: 'Host Co' } }));
    const route = routeOf({ tarvel: { side: 'guest' } });
    await render(<TarvelSharingSection />, route, service);
    expect(byText('Shared by Host Co.')).not.toBeNull();
    await click(button('Leave this tarvel'));
    expect(dialogText()).toContain("Leave this tarvel on behalf of your workspace? All your team's access will be revoked.");
    await click(button('Leave'));
    expect(service.leaveAsWorkspace).toHaveBeenCalledExactlyOnceWith('tarvel_launch');
    expect(service.clearMembership).toHaveBeenCalledExactlyOnceWith('tarvel_launch');
    expect(where.path).toBe('/acme/tarvels');
  });

  it('a personal workspace starts a team first', async () => {
    const service = fakeService(settingsOf(), shareOf({ needsTeam: true }));
    await render(<TarvelSharingSection />, routeOf(), service);
    await click(button('Create a team'));
    expect(where.path).toBe('/acme/team-setup?intent=intent_1');
  });
});
