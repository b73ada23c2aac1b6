// @vitest-environment node
import { describe, expect, it } from 'vitest';
import {
  archiveEmailText,
  expiryText,
  hostUpdateInput,
  leaveCheck,
  memberCandidates,
  nameChange,
  nameConfirmation,
  overlayInput,
  recoveryNote,
  renamedAddress,
  saveFailedText,
  slugOfName,
  type HostFields,
  type Member,
  type NameFieldState,
} from './rules.ts';

describe('the address slug of a name', () => {
  it.each([
    ['  Hello, World!  ', 'hello-world'],
    ['Hello', 'hello'],
    ['!!!', ''],
    ['--Déjà vu--', 'd-j-vu'],
    ['a__b  c', 'a-b-c'],
    ['x'.repeat(60), 'x'.repeat(48)],
    // The cut would end on the dash between the words.
    ['a'.repeat(47) + ' tail', 'a'.repeat(47)],
  ])('%j becomes %j', (name, slug) => {
    expect(slugOfName(name)).toBe(slug);
  });
});

describe('the name field', () => {
  const host = (draft: string): NameFieldState => ({ side: 'host', draft, currentSlug: 'launch', hostName: 'launch', alias: null });
  const guest = (draft: string, alias: string | null): NameFieldState => ({ side: 'guest', draft, currentSlug: alias ?? 'launch', hostName: 'launch', alias });

  it.each([
    ['a new host name', host('  Hello, World!  '), { kind: 'rename', slug: 'hello-world', hint: 'Becomes @hello-world.' }],
    ['the same name written differently', host(' Launch '), { kind: 'none', hint: 'Same as the current name.' }],
    ['no letter or number', host('!!!'), { kind: 'invalid', hint: 'Use at least one letter or number.' }],
    ['a guest clearing its alias', guest('  ', 'ops'), { kind: 'remove-alias', hint: 'Goes back to launch.' }],
    ['a guest without an alias leaving it empty', guest('', null), { kind: 'none', hint: 'Same as the current name.' }],
    ['a guest naming its first alias', guest('Ops', null), { kind: 'rename', slug: 'ops', hint: 'Becomes @ops.' }],
    ['a guest keeping its alias', guest('OPS', 'ops'), { kind: 'none', hint: 'Same as the current name.' }],
  ])('%s', (_, state, change) => {
    expect(nameChange(state)).toEqual(change);
  });

  it.each([
    ['host', { kind: 'rename', slug: 'hello', hint: '' }, 'Rename this Tarvel to hello?', 'Its address becomes /tarvels/hello and its @-mention @hello for everyone. Links and @-mentions that use launch stop working.'],
    ['guest', { kind: 'rename', slug: 'ops', hint: '' }, 'Change your alias to ops?', 'Only your workspace sees it. Its address here becomes /tarvels/ops, so links that use launch stop working.'],
    ['guest', { kind: 'remove-alias', hint: '' }, 'Remove your alias?', 'Your workspace goes back to calling it Launch HQ, and its address here changes with it.'],
  ] as const)('a %s asks before %j', (side, change, title, description) => {
    expect(nameConfirmation(side, change, 'launch', 'Launch HQ')).toMatchObject({ title, description });
  });

  it.each([{ kind: 'none', hint: '' }, { kind: 'invalid', hint: '' }] as const)('asks nothing for %j', (change) => {
    expect(nameConfirmation('host', change, 'launch', 'launch')).toBeNull();
  });
});

describe('what a host save sends', () => {
  const saved: HostFields = {
    name: 'launch',
    visibility: 'ACCOUNT',
    color: 'blue',
    icon: null,
    iconReaction: null,
    guestsMayInvite: false,
    hiddenDestinations: ['email', 'slack'],
    isProtected: false,
  };
  it.each([
    ['a rename sends the name alone', { name: 'hello' }, { tarvelId: 't1', name: 'hello' }],
    ['unchanged fields are left out', { name: 'launch', color: 'red', visibility: 'ACCOUNT' as const }, { tarvelId: 't1', color: 'red' }],
    ['hidden destinations travel upper-cased', { hiddenDestinations: ['email'] }, { tarvelId: 't1', hiddenDestinations: ['EMAIL'] }],
    ['the same destinations in another case or order are no change', { hiddenDestinations: ['SLACK', 'Email'] }, null],
    ['clearing a colour is a change', { color: null }, { tarvelId: 't1', color: null }],
    ['protection is saved with the others', { isProtected: true }, { tarvelId: 't1', isProtected: true }],
    ['nothing changed sends nothing', {}, null],
  ])('%s', (_, next, input) => {
    expect(hostUpdateInput('t1', saved, next)).toEqual(input);
  });
});

describe("a guest's view", () => {
  const saved = { sidebarName: 'ops', color: 'green', icon: null, archiveForSide: false };
  it.each([
    ['clearing the alias saves no name', { sidebarName: '   ' }, { tarvelId: 't1', sidebarName: null, color: 'green', icon: null, archiveForSide: false }],
    ['a new alias is trimmed', { sidebarName: ' crew ' }, { tarvelId: 't1', sidebarName: 'crew', color: 'green', icon: null, archiveForSide: false }],
    ['archiving keeps the rest of the view', { archiveForSide: true }, { tarvelId: 't1', sidebarName: 'ops', color: 'green', icon: null, archiveForSide: true }],
  ])('%s', (_, change, input) => {
    expect(overlayInput('t1', saved, change)).toEqual(input);
  });
});

describe('the address after a rename', () => {
  it.each([
    ['/acme/tarvels/launch', '', '', '/acme/tarvels/hello'],
    ['/acme/tarvels/launch/build', '?build=settings.general', '#top', '/acme/tarvels/hello/build?build=settings.general#top'],
    ['/acme/tarvels/other', '', '', null],
    ['/acme/settings/launch', '', '', null],
    ['/other/tarvels/launch', '', '', null],
    ['/acme/tarvels/%E0%A4%A', '', '', null],
  ])('%s%s%s', (pathname, search, hash, next) => {
    expect(renamedAddress({ pathname, search, hash }, 'acme', 'launch', 'hello')).toBe(next);
  });
});

describe('leaving', () => {
  const member = (userId: string, role: Member['role']): Member => ({ userId, displayName: userId, avatarUrl: null, role });
  it.each([
    ['no signed-in user', '', [member('u1', 'EDITOR')], false, 'You are no longer a member of this tarvel.'],
    ['no longer among the members', 'u1', [member('u2', 'ADMIN')], false, 'You are no longer a member of this tarvel.'],
    ['an admin while members load', 'u1', null, true, 'Checking whether another owner is available. Try again in a moment.'],
    ['the only admin', 'u1', [member('u1', 'ADMIN'), member('u2', 'EDITOR')], true, "You're the only owner. Make another member an owner before leaving."],
    ['one of two admins', 'u1', [member('u1', 'ADMIN'), member('u2', 'ADMIN')], true, null],
    ['an editor', 'u1', [member('u1', 'EDITOR')], false, null],
    ['an editor while members load', 'u1', null, false, null],
    ['a workspace admin who is an editor here', 'u1', [member('u1', 'EDITOR'), member('u2', 'EDITOR')], true, null],
  ])('%s', (_, userId, members, isAdmin, message) => {
    expect(leaveCheck(userId, members, isAdmin)).toEqual(message === null ? { ok: true } : { ok: false, message });
  });

  it('offers the workspace people who are not in yet, never the viewer', () => {
    const users = ['u1', 'u2', 'u3'].map((id) => ({ id, displayName: id, avatarUrl: null }));
    expect(memberCandidates(users, [member('u2', 'EDITOR')], 'u1').map((u) => u.id)).toEqual(['u3']);
    expect(memberCandidates(users.slice(0, 2), [member('u2', 'EDITOR')], 'u1')).toEqual([]);
  });
});

describe('texts', () => {
  it.each([
    [null, 'Checking its email addresses…'],
    [[], null],
    [['a@x'], 'This email address stops receiving and sending mail. Unarchiving turns it back on.'],
    [['a@x', 'b@x'], 'These 2 email addresses stop receiving and sending mail. Unarchiving turns them back on.'],
  ])('archiving %j', (addresses, text) => {
    expect(archiveEmailText(addresses)).toBe(text);
  });

  it.each([
    [{ restorable: false, unavailableReason: 'inaccessible' as const, restoresDiscussion: false }, false, 'This item now lives in a Tarvel you cannot access.'],
    [{ restorable: false, unavailableReason: 'unavailable' as const, restoresDiscussion: true }, false, 'This item is no longer available to restore.'],
    [{ restorable: true, unavailableReason: null, restoresDiscussion: false }, true, 'Restores the item with a new, empty discussion. The original discussion is unavailable.'],
    [{ restorable: true, unavailableReason: null, restoresDiscussion: true }, true, 'Restores the item, its captured content, and its discussion.'],
  ])('recovery %j', (entry, restorable, text) => {
    expect(recoveryNote(entry)).toEqual({ restorable, text });
  });

  const now = Date.parse('2026-12-16T12:00:00Z');
  it.each([
    ['2026-12-23T12:00:00Z', 'expires in 7 days'],
    ['2026-12-17T11:00:00Z', 'expires in 1 day'],
    ['2026-12-17T13:00:00Z', 'expires in 2 days'],
    ['2026-12-16T11:00:00Z', 'expires in 1 day'],
  ])('a link ending %s %s', (at, text) => {
    expect(expiryText(at, now)).toBe(text);
  });

  it.each([
    [new Error('Name taken'), 'Name taken'],
    [new Error(''), 'Name could not be saved'],
    ['odd', 'Name could not be saved'],
  ])('a failed save of %j says %j', (error, text) => {
    expect(saveFailedText('Name', error)).toBe(text);
  });
});
