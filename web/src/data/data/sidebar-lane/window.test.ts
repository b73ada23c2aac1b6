import { afterEach, describe, expect, it, vi } from 'vitest';
import { installFakeBridge } from '@ground/platform/fake-bridge.testkit.ts';
import { sessionDataHooks } from '@data/session-hooks/index.ts';
import { disposeSidebarLanes, getSidebarLane, retainSidebarIdentity, stopSidebarLanes } from './window.ts';

const commands = (fake: ReturnType<typeof installFakeBridge>) =>
  fake.calls
    .filter((c) => c.cmd === 'plugin:event|emit_to' && c.args.event === 'sync-host://sidebar-command')
    .map((c) => c.args.payload as { op: string; requestId: string; from: string; accountId: string; userId: string });

function bridge() {
  return installFakeBridge('workspace-2', { 'plugin:event|emit_to': () => null, 'plugin:event|emit': () => null, 'plugin:event|listen': () => 1 });
}

afterEach(async () => {
  await disposeSidebarLanes();
  vi.useRealTimers();
});

describe('window functions', () => {
  it('one proxy per identity, started on creation unless told not to', () => {
    const fake = bridge();
    const a = getSidebarLane('acct', 'u1');
    expect(getSidebarLane('acct', 'u1')).toBe(a);
    getSidebarLane('acct', 'u2', { autoStart: false });
    const sent = commands(fake).map((c) => c.userId + ' ' + c.op);
    expect(sent.filter((s) => s.endsWith('attach')).sort()).toEqual(['u1 attach', 'u2 attach']);
  });

  it('signing out stops the lanes and sends "disposeAll" with the empty identity', async () => {
    const fake = bridge();
    vi.useFakeTimers({ now: 1_700_000_000_000 });
    getSidebarLane('acct', 'u1', { autoStart: false });
    const entry = sessionDataHooks.laneStores.find((s) => s.name === 'sidebar');
    expect(entry).toBeDefined();
    expect(entry!.stop).toBe(stopSidebarLanes);
    await entry!.stop();
    const dispose = commands(fake).filter((c) => c.op === 'disposeAll');
    expect(dispose).toEqual([{ op: 'disposeAll', requestId: 'disposeAll-' + (1_700_000_000_000).toString(36), from: 'workspace-2', accountId: '', userId: '' }]);
  });

  it('a sign-out names the signed-out identity to the host with "signOut", and narrows again afterwards', async () => {
    const fake = bridge();
    retainSidebarIdentity('acct', 'u1');
    const listeners = sessionDataHooks.signedOutListeners ?? [];
    await Promise.all(listeners.map((l) => l({ workspace: 'acme', accountId: 'acct', userId: 'u1' })));
    await Promise.all(listeners.map((l) => l(null)));
    retainSidebarIdentity('acct', 'u1');
    const sent = commands(fake).filter((c) => c.op === 'signOut' || c.op === 'disposeExcept');
    expect(sent.map((c) => [c.op, c.accountId, c.userId])).toEqual([
      ['disposeExcept', 'acct', 'u1'],
      ['signOut', 'acct', 'u1'],
      ['signOut', '', ''],
      ['disposeExcept', 'acct', 'u1'],
    ]);
  });

  it('keeping one identity disposes the others and sends "disposeExcept" once', () => {
    const fake = bridge();
    getSidebarLane('acct', 'old', { autoStart: false });
    retainSidebarIdentity('acct', 'new');
    retainSidebarIdentity('acct', 'new');
    const sent = commands(fake);
    expect(sent.filter((c) => c.op === 'detach').map((c) => c.userId)).toEqual([]);
    expect(sent.filter((c) => c.op === 'disposeExcept').map((c) => c.userId)).toEqual(['new']);
  });
});
