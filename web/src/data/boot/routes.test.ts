// @vitest-environment node
import { describe, expect, it } from 'vitest';
import {
  auxiliaryKindOfRoute,
  isAccountAdministrationRoute,
  validateRoute,
  type AuxiliaryKind,
  type WindowRole,
} from './routes.ts';
import { validateSessionList } from './window-session.ts';

describe('auxiliary kind of a route', () => {
  const cases: [string, AuxiliaryKind | null][] = [
    ['/alpha/settings/tarvels/dev', null],
    ['/alpha/account-portal/members', 'settings'],
    ['/alpha/team-setup', 'team-setup'],
    ['/alpha/settings', 'settings'],
    ['/settings/profile', 'settings'],
    ['/alpha/%73ettings', 'settings'],
    ['/alpha/tarvels/x', null],
    ['/beta/settings', null],
    ['/alpha', null],
    ['/alpha/%E0%A4%A/settings', null],
  ];
  it.each(cases)('%s in alpha', (route, kind) => {
    expect(auxiliaryKindOfRoute(route, 'alpha')).toBe(kind);
  });

  const admin: [string, boolean][] = [
    ['/alpha/account-portal', true],
    ['/alpha/settings/workspace/members', true],
    ['/alpha/settings/profile', false],
    ['/alpha/settings', false],
    ['/account-portal/x', true],
  ];
  it.each(admin)('%s is an administration route: %s', (route, expected) => {
    expect(isAccountAdministrationRoute(route, 'alpha')).toBe(expected);
  });
});

describe('route validation', () => {
  const long = '/alpha/' + 'x'.repeat(4096 - 7);
  const cases: [string, unknown, unknown, WindowRole, string | null][] = [
    ['a workspace route', '/alpha/tarvels/x', 'alpha', 'workspace', '/alpha/tarvels/x'],
    ['query and fragment kept', '/alpha/tarvels/x?tab=chat#m1', 'alpha', 'workspace', '/alpha/tarvels/x?tab=chat#m1'],
    ['dot segments normalized', '/alpha/a/../tarvels/x', 'alpha', 'workspace', '/alpha/tarvels/x'],
    ['an empty workspace', '/alpha/tarvels/x', '', 'workspace', null],
    ['not beginning with /', 'alpha/tarvels/x', 'alpha', 'workspace', null],
    ['beginning with //', '//alpha/tarvels/x', 'alpha', 'workspace', null],
    ['4,096 characters', long, 'alpha', 'workspace', long],
    ['4,097 characters', long + 'y', 'alpha', 'workspace', null],
    ['another workspace', '/other/tarvels/x', 'alpha', 'workspace', null],
    ['the workspace percent-encoded', '/%61lpha/tarvels/x', 'alpha', 'workspace', '/%61lpha/tarvels/x'],
    ['query key Access-Token', '/alpha/tarvels/x?Access-Token=1', 'alpha', 'workspace', null],
    ['query key refresh_token', '/alpha/tarvels/x?refresh_token=1', 'alpha', 'workspace', null],
    ['query key id-token without a value', '/alpha/tarvels/x?id-token', 'alpha', 'workspace', null],
    ['query key percent-encoded', '/alpha/tarvels/x?%63ode=1', 'alpha', 'workspace', null],
    ['query key with + as blank', '/alpha/tarvels/x?pass+word=1', 'alpha', 'workspace', '/alpha/tarvels/x?pass+word=1'],
    ['query key that cannot be decoded', '/alpha/tarvels/x?token%E0=1', 'alpha', 'workspace', '/alpha/tarvels/x?token%E0=1'],
    ['a forbidden word as a value', '/alpha/tarvels/x?view=token', 'alpha', 'workspace', '/alpha/tarvels/x?view=token'],
    ['fragment key state', '/alpha/tarvels/x#view=list&state=2', 'alpha', 'workspace', null],
    ['fragment split at ;', '/alpha/tarvels/x#a=1;SECRET=2', 'alpha', 'workspace', null],
    ['fragment split at ?', '/alpha/tarvels/x#/p?code=2', 'alpha', 'workspace', null],
    ['fragment part without =', '/alpha/tarvels/x#token', 'alpha', 'workspace', '/alpha/tarvels/x#token'],
    ['fragment part with = first', '/alpha/tarvels/x#=token', 'alpha', 'workspace', '/alpha/tarvels/x#=token'],
    ['a new item', '/alpha/calendar/new', 'alpha', 'workspace', null],
    ['a meeting', '/alpha/meeting/m1', 'alpha', 'workspace', null],
    ['a connection result', '/alpha/slack/connection-result', 'alpha', 'workspace', null],
    ['google connection result', '/alpha/google/connection-result?x=1', 'alpha', 'workspace', null],
    ['settings in a workspace window', '/alpha/settings/profile', 'alpha', 'workspace', null],
    ['tarvel settings in a workspace window', '/alpha/settings/tarvels/dev', 'alpha', 'workspace', '/alpha/settings/tarvels/dev'],
    ['settings in the settings window', '/alpha/settings/profile', 'alpha', 'settings', '/alpha/settings/profile'],
    ['account portal in its window', '/alpha/account-portal/members', 'alpha', 'account-portal', '/alpha/account-portal/members'],
    ['a workspace route in the settings window', '/alpha/tarvels/x', 'alpha', 'settings', null],
    ['team set-up in the settings window', '/alpha/team-setup', 'alpha', 'settings', null],
    ['a workspace that is not text', '/alpha/tarvels/x', 7, 'workspace', null],
  ];
  it.each(cases)('%s', (_name, route, workspace, role, expected) => {
    expect(validateRoute(route, workspace, role)).toBe(expected);
  });
});

describe('listing remembered windows', () => {
  const entry = (label: string, role: string, route = '/alpha/tarvels/x', title: unknown = 'T') => ({
    label,
    role,
    route,
    workspace: 'alpha',
    title,
  });

  it('keeps the valid entries in order, normalized', () => {
    const listed = validateSessionList([
      entry('main', 'workspace', '/alpha/a/../tarvels/x'),
      entry('settings', 'settings', '/alpha/settings/profile', null),
      entry('account-portal', 'account-portal', '/alpha/account-portal/members'),
    ]);
    expect(listed).toEqual([
      { label: 'main', role: 'workspace', route: '/alpha/tarvels/x', workspace: 'alpha', title: 'T' },
      { label: 'settings', role: 'settings', route: '/alpha/settings/profile', workspace: 'alpha', title: null },
      { label: 'account-portal', role: 'account-portal', route: '/alpha/account-portal/members', workspace: 'alpha', title: 'T' },
    ]);
  });

  const dropped: [string, unknown][] = [
    ['a list entry', ['main']],
    ['settings with the workspace role', entry('settings', 'workspace')],
    ['a meeting window', entry('meeting-1', 'workspace')],
    ['team set-up', entry('team-setup', 'settings', '/alpha/settings')],
    ['an unknown role', entry('main', 'meeting')],
    ['a label that is not text', { ...entry('main', 'workspace'), label: 1 }],
    ['a route that is not text', { ...entry('main', 'workspace'), route: null }],
    ['a title of 513 characters', entry('main', 'workspace', '/alpha/tarvels/x', 'é'.repeat(513))],
    ['a title that is not text', entry('main', 'workspace', '/alpha/tarvels/x', 5)],
    ['a refused route', entry('main', 'workspace', '/alpha/tarvels/x?token=1')],
  ];
  it.each(dropped)('drops %s', (_name, bad) => {
    expect(validateSessionList([bad, entry('workspace-2', 'workspace')]).map((e) => e.label)).toEqual(['workspace-2']);
  });

  it('keeps a title of 512 characters', () => {
    expect(validateSessionList([entry('main', 'workspace', '/alpha/x', '😀'.repeat(512))])).toHaveLength(1);
  });

  it('drops a second entry with the same label', () => {
    const listed = validateSessionList([
      entry('main', 'workspace', '/alpha/one'),
      entry('main', 'workspace', '/alpha/two'),
    ]);
    expect(listed.map((e) => e.route)).toEqual(['/alpha/one']);
  });

  it('stops after 35 entries', () => {
    const many = Array.from({ length: 36 }, (_, i) => entry(`workspace-${i}`, 'workspace'));
    const listed = validateSessionList(many);
    expect(listed).toHaveLength(35);
    expect(listed[34].label).toBe('workspace-34');
  });

  it.each([null, {}, 'main', 3])('yields nothing for %j', (value) => {
    expect(validateSessionList(value)).toEqual([]);
  });
});
