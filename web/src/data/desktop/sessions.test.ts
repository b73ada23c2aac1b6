import { afterEach, describe, expect, it, vi } from 'vitest';
import { installFakeBridge } from '@ground/platform/fake-bridge.testkit.ts';
import { rememberRoute, restoreWindowSessions } from './sessions.ts';

const entry = (label: string, role: string, route: string, workspace = 'alpha', title: string | null = null) => ({ label, role, route, workspace, title });

function shell(entries: unknown[], options: { failCreate?: string[] } = {}) {
  const open = ['main'];
  const fake = installFakeBridge('main', {
    desktop_window_session_list: () => entries,
    desktop_window_session_forget: () => null,
    'plugin:window|get_all_windows': () => [...open],
    'plugin:window|outer_position': () => ({ x: 0, y: 0 }),
    'plugin:window|scale_factor': () => 1,
    'plugin:webview|create_webview_window': (args) => {
      const o = args.options as { label: string };
      if (options.failCreate?.includes(o.label)) throw 'cannot';
      open.push(o.label);
      return null;
    },
  });
  const created = () =>
    fake.calls
      .filter((c) => c.cmd === 'plugin:webview|create_webview_window')
      .map((c) => {
        const o = c.args.options as { label: string; url: string; title: string };
        return [o.label, o.url, o.title];
      });
  const forgotten = () => fake.calls.filter((c) => c.cmd === 'desktop_window_session_forget').map((c) => c.args.label);
  return { created, forgotten };
}

describe('restoring remembered windows', () => {
  afterEach(() => vi.restoreAllMocks());

  it('reopens workspace windows with their titles and forgets what cannot be reopened here', async () => {
    const s = shell([
      entry('main', 'workspace', '/alpha/calendar'),
      entry('workspace-5', 'workspace', '/alpha/tarvels/t1', 'alpha', 'Tarvel one'),
      entry('workspace-6', 'workspace', '/beta/tarvels/t2', 'beta'),
      entry('workspace-7', 'workspace', '/alpha/x'),
      entry('account-portal', 'account-portal', '/alpha/account-portal/members'),
      entry('settings', 'settings', '/alpha/settings/profile'),
    ], { failCreate: ['workspace-7'] });
    await restoreWindowSessions('alpha', false);
    expect(s.created()).toEqual([
      ['workspace-5', '/alpha/tarvels/t1', 'Tarvel one'],
      ['workspace-7', '/alpha/x', 'Tarvels'],
      ['settings', '/alpha/settings/profile', 'Settings'],
    ]);
    expect(s.forgotten()).toEqual(['workspace-6', 'workspace-7', 'account-portal']);
  });

  it('moves an administrator\'s account-portal entry under the settings window', async () => {
    const s = shell([entry('account-portal', 'account-portal', '/alpha/account-portal/members')]);
    await restoreWindowSessions('alpha', true);
    expect([s.created(), s.forgotten()]).toEqual([[['settings', '/alpha/account-portal/members', 'Settings']], ['account-portal']]);
  });

  it('logs a list that cannot be read', async () => {
    installFakeBridge('main', {});
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    await restoreWindowSessions('alpha', false);
    expect(warn).toHaveBeenCalledWith('Failed to restore desktop window session: Command desktop_window_session_list not found');
  });

  it('remembers a route and logs a failure to store it', async () => {
    const fake = installFakeBridge('workspace-2', { desktop_window_session_upsert: () => null });
    await rememberRoute('/alpha/tarvels/x?tab=chat', 'alpha', '  X  ');
    expect(fake.calls.at(-1)?.args).toEqual({ entry: { label: 'workspace-2', role: 'workspace', route: '/alpha/tarvels/x?tab=chat', workspace: 'alpha', title: 'X' } });
    installFakeBridge('workspace-2', {});
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    await rememberRoute('/alpha/tarvels/x', 'alpha', null);
    expect(warn).toHaveBeenCalledWith('Failed to remember desktop window route: Command desktop_window_session_upsert not found');
  });
});
