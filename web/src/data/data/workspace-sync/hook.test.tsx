// @vitest-environment jsdom
import { act } from 'react';
import { createRoot } from 'react-dom/client';
import { afterEach, describe, expect, it } from 'vitest';
import { useDesktopWorkspaceSyncStore } from './hook.ts';
import { installWorkspaceSyncLanes } from './registry.ts';
import type { WorkspaceSyncStore } from './store.ts';
import { stopDesktopWorkspaceSyncStores } from './window.ts';
import { FakeActivity, FakeChat, FakeSidebar, settle } from './workspace-sync.testkit.ts';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

afterEach(async () => {
  await stopDesktopWorkspaceSyncStores();
});

describe('useDesktopWorkspaceSyncStore', () => {
  it.each([
    { name: 'answers the identity’s store once loaded', accountId: 'acct_1', userId: 'user_1', enabled: true, store: true },
    { name: 'answers null while disabled', accountId: 'acct_1', userId: 'user_1', enabled: false, store: false },
    { name: 'answers null without a user', accountId: 'acct_1', userId: null, enabled: true, store: false },
  ])('$name', async ({ accountId, userId, enabled, store }) => {
    installWorkspaceSyncLanes({
      lanes: {
        getSidebarLane: () => new FakeSidebar(),
        disposeSidebarLanes: () => {},
        retainSidebarIdentity: () => {},
        getDesktopActivitySyncStore: () => new FakeActivity(),
        disposeDesktopActivitySyncStores: () => {},
        getUserChatLane: () => new FakeChat(),
        disposeOtherChatLanes: () => {},
      },
      storage: () => undefined,
      fetchThreadCards: async () => [],
    });
    const seen: (WorkspaceSyncStore | null)[] = [];
    function Probe() {
      seen.push(useDesktopWorkspaceSyncStore(accountId, userId, enabled));
      return null;
    }
    const root = createRoot(document.createElement('div'));
    await act(async () => {
      root.render(<Probe />);
      await settle();
    });
    // Nothing before the module has loaded.
    expect(seen[0]).toBeNull();
    expect(seen.at(-1) !== null).toBe(store);
    if (store) expect(seen.at(-1)?.getStatus().started).toBe(true);
    act(() => root.unmount());
  });
});
