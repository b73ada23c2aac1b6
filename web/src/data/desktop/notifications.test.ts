import { describe, expect, it } from 'vitest';
import { installFakeBridge } from '@ground/platform/fake-bridge.testkit.ts';
import {
  dismissDesktopNotifications,
  listDesktopNotifications,
  listenForNotificationClicks,
  listenForNotificationNavigation,
  navigateFromNotification,
  NOTIFICATION_STORE_FILE,
  showDesktopNotification,
} from './notifications.ts';

// One store file in memory, answered as the shell's store facility does.
function storeShell(initial?: unknown) {
  const files = new Map<string, Map<string, unknown>>();
  const paths: string[] = [];
  if (initial !== undefined) files.set(NOTIFICATION_STORE_FILE, new Map([['active_notifications', initial]]));
  const file = (args: Record<string, unknown>) => files.get(paths[(args.rid as number) - 1])!;
  const fake = installFakeBridge('main', {
    'plugin:store|load': ({ path }) => {
      if (!files.has(path as string)) files.set(path as string, new Map());
      if (!paths.includes(path as string)) paths.push(path as string);
      return paths.indexOf(path as string) + 1;
    },
    'plugin:store|get': (args) => (file(args).has(args.key as string) ? [file(args).get(args.key as string), true] : [null, false]),
    'plugin:store|set': (args) => void file(args).set(args.key as string, args.value),
    'plugin:store|save': () => null,
    show_desktop_notification: () => null,
    dismiss_desktop_notifications: () => null,
  });
  return { fake, stored: () => files.get(NOTIFICATION_STORE_FILE)?.get('active_notifications') };
}

const extra = {
  tag: null,
  notificationIds: ['ntf_1'],
  activityType: 'message',
  activitySourceId: null,
  tarvelId: 'tarvel_1',
  sessionId: null,
  navigateTo: '/alpha/tarvels/tarvel_1',
  createdAt: 1,
};

describe('notification centre', () => {
  it('dismisses an earlier notification of one identifier and keeps one record for it, last', async () => {
    const { fake, stored } = storeShell();
    await showDesktopNotification({ identifier: 'thread-1', title: 'First', body: 'one', record: extra });
    await showDesktopNotification({ identifier: 'thread-2', title: 'Other', record: { ...extra, createdAt: 2 } });
    await showDesktopNotification({ identifier: ' thread-1 ', title: 'Second', body: 'two', record: { ...extra, createdAt: 3 } });
    expect(fake.calls.filter((c) => c.cmd.includes('desktop_notification')).map((c) => [c.cmd, c.args])).toEqual([
      ['show_desktop_notification', { input: { identifier: 'thread-1', title: 'First', body: 'one', icon: null } }],
      ['show_desktop_notification', { input: { identifier: 'thread-2', title: 'Other', body: null, icon: null } }],
      ['dismiss_desktop_notifications', { identifiers: ['thread-1'] }],
      ['show_desktop_notification', { input: { identifier: 'thread-1', title: 'Second', body: 'two', icon: null } }],
    ]);
    const records = stored() as { identifier: string; title: string }[];
    expect(records.map((r) => [r.identifier, r.title])).toEqual([
      ['thread-2', 'Other'],
      ['thread-1', 'Second'],
    ]);
  });

  it('refuses a blank identifier', async () => {
    storeShell();
    await expect(showDesktopNotification({ identifier: '  ', title: 't', record: extra })).rejects.toThrow('Desktop notification identifier is required');
  });

  it.each([
    ['not a list', { active: true }, 0],
    ['a record without a title', [{ ...extra, identifier: 'a' }], 0],
    ['a record with text ids only', [{ ...extra, identifier: 'a', title: 't', body: null, notificationIds: [1] }], 0],
    ['a good record and a bad one', [{ ...extra, identifier: 'a', title: 't', body: null }, 'junk'], 1],
  ])('lists %s as %i records', async (_what, value, count) => {
    storeShell(value);
    expect(await listDesktopNotifications()).toHaveLength(count);
  });

  it('drops a navigation state that is not plain data', async () => {
    storeShell([{ ...extra, identifier: 'a', title: 't', body: null, navigateState: { n: Number.POSITIVE_INFINITY } }]);
    expect((await listDesktopNotifications())[0].navigateState).toBeNull();
  });

  it('dismisses distinct identifiers once, and nothing for none', async () => {
    const { fake, stored } = storeShell([
      { ...extra, identifier: 'a', title: 't', body: null },
      { ...extra, identifier: 'b', title: 't', body: null },
    ]);
    await dismissDesktopNotifications([]);
    await dismissDesktopNotifications([{ identifier: 'a' }, { identifier: 'a' }]);
    expect(fake.calls.filter((c) => c.cmd === 'dismiss_desktop_notifications').map((c) => c.args)).toEqual([{ identifiers: ['a'] }]);
    expect((stored() as { identifier: string }[]).map((r) => r.identifier)).toEqual(['b']);
  });

  it('hands a click navigation to the shell only for an in-app route', () => {
    const seen: unknown[] = [];
    const stop = listenForNotificationNavigation((to, state) => seen.push([to, state]));
    navigateFromNotification('/alpha/calendar', { from: 'n' });
    navigateFromNotification('https://elsewhere.example');
    stop();
    navigateFromNotification('/alpha');
    expect(seen).toEqual([['/alpha/calendar', { from: 'n' }]]);
  });
});

describe('notification clicks', () => {
  it('hand the stored record of the clicked identifier to the listener', async () => {
    const { fake } = storeShell([{ ...extra, identifier: 'thread-1', title: 't', body: null }]);
    const clicked: unknown[] = [];
    const stop = listenForNotificationClicks((identifier, record) => clicked.push([identifier, record?.navigateTo]));
    await new Promise((r) => setTimeout(r, 0));
    fake.deliver('desktop-notification-clicked', { identifier: 'thread-1' });
    fake.deliver('desktop-notification-clicked', { identifier: 'gone' });
    fake.deliver('desktop-notification-clicked', { nothing: true });
    await new Promise((r) => setTimeout(r, 0));
    stop();
    expect(clicked).toEqual([
      ['thread-1', '/alpha/tarvels/tarvel_1'],
      ['gone', undefined],
    ]);
  });
});
