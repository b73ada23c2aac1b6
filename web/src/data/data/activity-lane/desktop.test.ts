// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { sessionDataHooks } from '@data/session-hooks/index.ts';
import { disposeOtherChatLanes, getUserChatLane, stopChatLanes } from '../chat-lane/desktop.ts';
import { disposeDesktopActivitySyncStores, getDesktopActivitySyncStore, stopDesktopActivitySyncStores } from './desktop.ts';

describe('window lanes', () => {
  it('keeps one store per user and registers the lanes for sign-out once', async () => {
    const a = getDesktopActivitySyncStore('user_a', { autoStart: false });
    expect(getDesktopActivitySyncStore('user_a', { autoStart: false })).toBe(a);
    getDesktopActivitySyncStore('user_b', { autoStart: false });
    const chat = getUserChatLane('user_a');
    expect(getUserChatLane('user_a')).toBe(chat);
    getUserChatLane('user_b');
    const names = sessionDataHooks.laneStores.map((s) => s.name);
    expect(names.filter((n) => n === 'activity')).toHaveLength(1);
    expect(names.filter((n) => n === 'tarvel chat')).toHaveLength(1);
    expect(sessionDataHooks.laneStores.find((s) => s.name === 'activity')!.stop).toBe(stopDesktopActivitySyncStores);
    expect(sessionDataHooks.laneStores.find((s) => s.name === 'tarvel chat')!.stop).toBe(stopChatLanes);

    await disposeDesktopActivitySyncStores('user_a');
    expect(getDesktopActivitySyncStore('user_a', { autoStart: false })).toBe(a);
    await disposeOtherChatLanes('user_a');
    expect(getUserChatLane('user_a')).toBe(chat);
    expect(getUserChatLane('user_b')).not.toBe(chat);
    await stopChatLanes();
    expect(getUserChatLane('user_a')).not.toBe(chat);
  });
});
