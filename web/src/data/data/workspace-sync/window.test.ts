// @vitest-environment node
import { afterEach, describe, expect, it } from 'vitest';
import { sessionDataHooks } from '@data/session-hooks/index.ts';
import { installWorkspaceSyncLanes, loadWorkspaceSyncWindow, type WorkspaceSyncLanes } from './registry.ts';
import { FakeActivity, FakeChat, FakeSidebar, MemoryStorage, settle } from './workspace-sync.testkit.ts';
import {
  getDesktopWorkspaceSyncStore,
  staleIdentityKeys,
  stopDesktopWorkspaceSyncStores,
} from './window.ts';

function lanes() {
  const made = { sidebar: [] as FakeSidebar[], activity: [] as FakeActivity[], chat: [] as FakeChat[] };
  const calls: string[] = [];
  const api: WorkspaceSyncLanes = {
    getSidebarLane: (accountId, userId, options) => {
      calls.push('getSidebarLane ' + accountId + ' ' + userId + ' ' + String(options.autoStart));
      const lane = new FakeSidebar();
      made.sidebar.push(lane);
      return lane;
    },
    disposeSidebarLanes: () => void calls.push('disposeSidebarLanes'),
    retainSidebarIdentity: (accountId, userId) => void calls.push('retainSidebarIdentity ' + accountId + ' ' + userId),
    getDesktopActivitySyncStore: (userId, options) => {
      calls.push('getDesktopActivitySyncStore ' + userId + ' ' + String(options.autoStart));
      const lane = new FakeActivity();
      made.activity.push(lane);
      return lane;
    },
    disposeDesktopActivitySyncStores: (keep) => void calls.push('disposeDesktopActivitySyncStores ' + String(keep)),
    getUserChatLane: (userId) => {
      calls.push('getUserChatLane ' + userId);
      const lane = new FakeChat();
      made.chat.push(lane);
      return lane;
    },
    disposeOtherChatLanes: (keep) => void calls.push('disposeOtherChatLanes ' + String(keep)),
  };
  return { api, made, calls };
}

afterEach(async () => {
  await stopDesktopWorkspaceSyncStores();
});

describe('clean-up of other identities', () => {
  const keys = [
    'tarvels.sidebar-sync.v2.acct_1.user_1',
    'tarvels.sidebar-sync.v2.acct_1.user_2',
    'tarvels.sidebar-sync.v1.acct_1.user_1',
    'tarvels.workspace-sync.v6.acct_1.user_1',
    'tarvels.workspace-sync.v2.acct_1.user_1',
    'tarvels.workspace-sync.v6.acct_2.user_1',
    'tarvels.workspace-sync.v5.acct_1.user_1',
    'tarvels.workspace-sync.old.acct_1.user_1',
    'tarvels.activity-sync.user_1',
    'tarvels.activity-sync.user_2',
    'tarvels.chat-sync.user_1.tarvel_a',
    'tarvels.chat-sync.user_2.tarvel_a',
    'tarvels.chat-sync.user_10.tarvel_a',
    'tarvels-auth.json',
    'tarvels:workspace-navigator:user_2',
  ];

  it.each([
    { key: 'tarvels.sidebar-sync.v2.acct_1.user_1', removed: false },
    { key: 'tarvels.sidebar-sync.v2.acct_1.user_2', removed: true },
    { key: 'tarvels.sidebar-sync.v1.acct_1.user_1', removed: true },
    { key: 'tarvels.workspace-sync.v6.acct_1.user_1', removed: false },
    { key: 'tarvels.workspace-sync.v2.acct_1.user_1', removed: true },
    { key: 'tarvels.workspace-sync.v6.acct_2.user_1', removed: true },
    { key: 'tarvels.workspace-sync.v5.acct_1.user_1', removed: true },
    { key: 'tarvels.workspace-sync.old.acct_1.user_1', removed: true },
    { key: 'tarvels.activity-sync.user_1', removed: false },
    { key: 'tarvels.activity-sync.user_2', removed: true },
    { key: 'tarvels.chat-sync.user_1.tarvel_a', removed: false },
    { key: 'tarvels.chat-sync.user_2.tarvel_a', removed: true },
    { key: 'tarvels.chat-sync.user_10.tarvel_a', removed: true },
    { key: 'tarvels-auth.json', removed: false },
    { key: 'tarvels:workspace-navigator:user_2', removed: false },
  ])('$key removed: $removed', ({ key, removed }) => {
    expect(staleIdentityKeys(keys, 'acct_1', 'user_1').includes(key)).toBe(removed);
  });

  it('keeps a version 2 key of this identity while no version 6 key exists', () => {
    expect(staleIdentityKeys(['tarvels.workspace-sync.v2.acct_1.user_1'], 'acct_1', 'user_1')).toEqual([]);
  });
});

describe('the window functions', () => {
  it('creates one started store per identity and retains only that identity', async () => {
    const { api, made, calls } = lanes();
    const storage = new MemoryStorage();
    storage.setItem('tarvels.chat-sync.user_2.tarvel_a', '{}');
    storage.setItem('tarvels.chat-sync.user_1.tarvel_a', '{}');
    installWorkspaceSyncLanes({ lanes: api, storage: () => storage, fetchThreadCards: async () => [] });

    const first = getDesktopWorkspaceSyncStore('acct_1', 'user_1');
    expect(getDesktopWorkspaceSyncStore('acct_1', 'user_1')).toBe(first);
    await settle();
    expect(first.getStatus().started).toBe(true);
    expect(made.sidebar).toHaveLength(1);
    expect(calls).toEqual([
      'getSidebarLane acct_1 user_1 false',
      'getDesktopActivitySyncStore user_1 false',
      'getUserChatLane user_1',
      'retainSidebarIdentity acct_1 user_1',
      'disposeDesktopActivitySyncStores user_1',
      'disposeOtherChatLanes user_1',
    ]);
    expect(storage.keys()).toEqual(['tarvels.chat-sync.user_1.tarvel_a']);

    // Another identity disposes the first one's store.
    const second = getDesktopWorkspaceSyncStore('acct_1', 'user_2');
    await settle();
    expect(second).not.toBe(first);
    expect(first.getStatus().stopped).toBe(true);
    expect(made.chat[0].disposed).toBe(1);
    expect(storage.keys()).toEqual([]);
  });

  it('stops at sign-out and disposes the lanes at a local sign-out, through the session hooks', async () => {
    const { api, calls } = lanes();
    installWorkspaceSyncLanes({ lanes: api, storage: () => new MemoryStorage(), fetchThreadCards: async () => [] });
    await loadWorkspaceSyncWindow();
    expect(sessionDataHooks.laneStores[0].name).toBe('workspace');

    const store = getDesktopWorkspaceSyncStore('acct_1', 'user_1');
    await settle();
    await sessionDataHooks.laneStores[0].stop();
    expect(store.getStatus().stopped).toBe(true);

    const again = getDesktopWorkspaceSyncStore('acct_1', 'user_1');
    expect(again).not.toBe(store);
    await settle();
    calls.length = 0;
    await sessionDataHooks.disposeWorkspaceSyncStores();
    expect(again.getStatus().stopped).toBe(true);
    expect(calls).toEqual(['disposeSidebarLanes', 'disposeDesktopActivitySyncStores undefined', 'disposeOtherChatLanes undefined']);
  });
});
