// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { LocalRoot } from '@workspace/local-folders/index.ts';
import { adminSourceOf, localFoldersOf, revokesViewer, routeValueOf, withOverlay, type TarvelMetaRecord } from './route-value.ts';

const META: TarvelMetaRecord = {
  id: 'tarvel_1',
  name: 'launch',
  displayName: 'Launch',
  routeName: 'launch',
  hostTarvelName: null,
  visibility: 'account',
  color: 'blue',
  icon: 'rocket',
  iconReaction: { kind: 'emoji', emojiNative: '🚀', customReactionName: null, customReactionFileId: null, customReactionImageUrl: null },
  archivedAt: null,
  isProtected: null,
  hiddenDestinations: ['SLACK', 'Email'],
  intentProfile: null,
  guestsMayInvite: null,
  side: 'host',
  isMember: true,
  viewerRole: 'EDITOR',
  memberCount: 3,
  admins: [{ userId: 'u2', displayName: null, handle: 'kim', avatarUrl: null }, { userId: null, displayName: 'ghost', handle: null, avatarUrl: null }],
  codeSources: null,
  overlay: { tarvelId: 'tarvel_1', sidebarName: 'Our launch', color: 'red', icon: null, archiveForSide: false },
};
const viewer = { accountId: 'acct', userId: 'u1', isAdmin: false };

describe('the route value', () => {
  it('reads a host tarvel as its own, ignoring any overlay', () => {
    const value = routeValueOf({ workspace: 'acme', meta: META, viewer, refresh: () => undefined });
    expect(value.tarvel).toMatchObject({ name: 'Launch', routeName: 'launch', hostTarvelName: 'launch', visibility: 'ACCOUNT', color: 'blue', icon: 'rocket', iconReaction: { name: '🚀', imageUrl: null }, side: 'host', isProtected: false, guestsMayInvite: false });
    expect(value.tarvel.hiddenDestinations).toEqual(['slack', 'email']);
    expect(value.tarvel.admins).toEqual([{ id: 'u2', displayName: 'kim', avatarUrl: null }]);
    expect([value.accountId, value.userId, value.isMember, value.memberCount]).toEqual(['acct', 'u1', true, 3]);
  });

  it.each<[string | null, string, string | null]>([
    ['Our launch', 'Our launch', 'red'],
    ['', 'Launch', 'red'],
    [null, 'Launch', 'red'],
  ])('names a guest tarvel by its alias %s', (alias, name, color) => {
    const meta = { ...META, side: 'GUEST', overlay: { ...META.overlay!, sidebarName: alias } };
    const tarvel = routeValueOf({ workspace: 'acme', meta, viewer, refresh: () => undefined }).tarvel;
    expect([tarvel.name, tarvel.color, tarvel.icon, tarvel.iconReaction?.name]).toEqual([name, color, null, '🚀']);
  });

  it('leaves the ids empty while the viewer is unknown', () => {
    const value = routeValueOf({ workspace: 'acme', meta: { ...META, visibility: 'PRIVATE' }, viewer: null, refresh: () => undefined });
    expect([value.accountId, value.userId, value.isAdmin, value.tarvel.visibility]).toEqual(['', '', false, 'PRIVATE']);
  });

  it.each<[boolean, string | null, boolean, string | null]>([
    [true, 'ADMIN', false, 'tarvel_owner'],
    [true, 'admin', true, 'tarvel_owner'],
    [true, 'EDITOR', true, 'account_admin'],
    [false, null, true, null],
    [true, 'EDITOR', false, null],
  ])('member %s with role %s, workspace admin %s: %s', (isMember, role, workspaceAdmin, source) => {
    expect(adminSourceOf(isMember, role, workspaceAdmin)).toBe(source);
  });

  it('takes a pushed overlay for its own tarvel only', () => {
    const overlay = { ...META.overlay!, sidebarName: 'Renamed' };
    expect(withOverlay(META, overlay).overlay?.sidebarName).toBe('Renamed');
    expect(withOverlay(META, { ...overlay, tarvelId: 'tarvel_2' })).toBe(META);
  });
});

describe('local folders', () => {
  it('keeps the bound roots of this tarvel only', () => {
    const roots: LocalRoot[] = [
      { rootDir: '/home/me/site', tarvelId: 'tarvel_1', bindingId: 'b1', enabledTools: ['claude'], stale: true },
      { rootDir: '/home/me/unbound', tarvelId: 'tarvel_1' },
      { rootDir: '/home/me/other', tarvelId: 'tarvel_2', bindingId: 'b2' },
    ];
    expect(localFoldersOf(roots, 'tarvel_1')).toEqual([
      { bindingId: 'b1', displayName: 'site', rootDir: '/home/me/site', enabledTools: ['claude'], codeSourceId: null, repositorySubpath: null, bindingRevision: null, stale: true, linkedWorktree: false },
    ]);
  });
});

describe('access revoked', () => {
  it.each<[string, string, string[] | null, boolean]>([
    ['tarvel_1', 'acct', [], true],
    ['tarvel_1', 'acct', null, true],
    ['tarvel_1', 'acct', ['u9', 'u1'], true],
    ['tarvel_1', 'acct', ['u9'], false],
    ['tarvel_2', 'acct', [], false],
    ['tarvel_1', 'other', [], false],
  ])('%s %s %o', (tarvelId, accountId, userIds, revoked) => {
    expect(revokesViewer({ tarvelId, accountId, userIds }, 'tarvel_1', 'acct', 'u1')).toBe(revoked);
  });
});
