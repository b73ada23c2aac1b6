import { afterEach, describe, expect, it } from 'vitest';
import { installFakeBridge } from '@ground/platform/fake-bridge.testkit.ts';
import { isPrimaryWorkspaceWindow, primaryWindowLabel, windowKind, type WindowKind } from './window-kind.ts';

describe('window kinds', () => {
  const cases: [string | undefined, WindowKind][] = [
    ['sync-host', 'sync-host'],
    ['main', 'workspace'],
    ['workspace-2', 'workspace'],
    ['workspace-', 'workspace'],
    ['settings', 'auxiliary-settings'],
    ['account-portal', 'auxiliary-account-portal'],
    ['team-setup', 'auxiliary-team-setup'],
    ['meeting', 'meeting'],
    ['meeting-1', 'meeting'],
    ['meeting-', 'meeting'],
    ['local-ai-settings', 'local-ai-settings'],
    ['Main', 'unknown'],
    ['workspace', 'unknown'],
    ['meetings', 'unknown'],
    ['sync-host-2', 'unknown'],
    ['', 'unknown'],
    [undefined, 'unknown'],
  ];
  it.each(cases)('%j is %s', (label, kind) => {
    expect(windowKind(label)).toBe(kind);
  });
});

describe('the primary window', () => {
  const cases: [string, string[], string | undefined][] = [
    ['main open', ['workspace-1', 'main', 'settings'], 'main'],
    ['main closed: first workspace-like label', ['workspace-2', 'settings', 'workspace-10'], 'settings'],
    ['plain text order, not number order', ['workspace-2', 'workspace-10'], 'workspace-10'],
    ['meeting and sync windows never count', ['sync-host', 'meeting-1', 'local-ai-settings', 'workspace-3'], 'workspace-3'],
    ['upper case sorts first', ['workspace-b', 'team-setup', 'account-portal'], 'account-portal'],
    ['no workspace-like window', ['sync-host', 'meeting'], undefined],
    ['nothing open', [], undefined],
  ];
  it.each(cases)('%s', (_name, labels, primary) => {
    expect(primaryWindowLabel(labels)).toBe(primary);
  });

  afterEach(() => installFakeBridge(undefined));

  it('asks the shell for the open windows', async () => {
    installFakeBridge('workspace-2', { 'plugin:window|get_all_windows': () => ['sync-host', 'workspace-2', 'workspace-3'] });
    expect(await isPrimaryWorkspaceWindow()).toBe(true);
    installFakeBridge('workspace-3', { 'plugin:window|get_all_windows': () => ['sync-host', 'workspace-2', 'workspace-3'] });
    expect(await isPrimaryWorkspaceWindow()).toBe(false);
  });

  it('is not primary when the windows cannot be listed, unless it is main', async () => {
    installFakeBridge('workspace-2', {});
    expect(await isPrimaryWorkspaceWindow()).toBe(false);
    installFakeBridge('main', {});
    expect(await isPrimaryWorkspaceWindow()).toBe(true);
  });
});
