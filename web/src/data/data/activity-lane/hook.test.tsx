// @vitest-environment jsdom
import { act } from 'react';
import { createRoot } from 'react-dom/client';
import { describe, expect, it, vi } from 'vitest';
import { flushPromises } from '../lane-common/testkit.ts';
import { useDesktopActivitySyncStore } from './hook.ts';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const stores = new Map<string, { userId: string }>();
const getStore = vi.fn((userId: string) => {
  if (!stores.has(userId)) stores.set(userId, { userId });
  return stores.get(userId)!;
});
vi.mock('./desktop.ts', () => ({ getDesktopActivitySyncStore: getStore }));

describe('useDesktopActivitySyncStore', () => {
  it('answers null without a user, loads the lane on first use, and follows the user', async () => {
    const seen: unknown[] = [];
    function Probe({ userId }: { userId: string | null }) {
      seen.push(useDesktopActivitySyncStore(userId));
      return null;
    }
    const root = createRoot(document.createElement('div'));
    await act(async () => root.render(<Probe userId={null} />));
    await act(() => flushPromises());
    expect(getStore).not.toHaveBeenCalled();
    expect(seen.at(-1)).toBeNull();

    await act(async () => root.render(<Probe userId="user_a" />));
    await act(() => flushPromises(50));
    expect(seen.at(-1)).toEqual({ userId: 'user_a' });

    await act(async () => root.render(<Probe userId="user_b" />));
    expect(seen.at(-1)).toEqual({ userId: 'user_b' });
    act(() => root.unmount());
  });
});
