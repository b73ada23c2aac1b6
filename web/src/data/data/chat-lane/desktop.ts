// The window's chat lanes: one persisted store per user, and stores scoped
// to one thread for thread panes.
import { reportSyncLatency } from '@data/transport/index.ts';
import { chatSyncAdapterChangesSinceQuery, chatSyncAdapterRecentWindowQuery, chatSyncAdapterRowChangedSubscription } from '../chatSyncAdapter.ts';
import { getEnvironment } from '../desktop.ts';
import { registerLaneStore } from '@data/session-hooks/index.ts';
import { pageTriggers, queryField, subscribeField } from '../lane-common/page.ts';
import { pageStorage } from '../lane-common/storage.ts';
import { createChatLaneStore, type ChatLaneService, type ChatLaneStore } from './store.ts';

export const relayChatService: ChatLaneService = {
  recentWindow: (tarvelId, limit, threadRootId) =>
    queryField(getEnvironment(), chatSyncAdapterRecentWindowQuery, { tarvelId, limit, threadRootId }, 'tarvelChatRecentWindow'),
  changesSince: (tarvelId, since, cursor, threadRootId) =>
    queryField(getEnvironment(), chatSyncAdapterChangesSinceQuery, { tarvelId, since, cursor, threadRootId }, 'tarvelChatChangesSince'),
  subscribe: (tarvelId, threadRootId, handlers) =>
    subscribeField(chatSyncAdapterRowChangedSubscription, { tarvelId, threadRootId }, 'tarvelChatRowChanged', handlers),
};

const userLanes = new Map<string, ChatLaneStore>();

function laneOptions() {
  return {
    service: relayChatService,
    triggers: pageTriggers,
    reportLatency: (report: Parameters<typeof reportSyncLatency>[0]) => void reportSyncLatency(report).catch(() => undefined),
  };
}

export function getUserChatLane(userId: string): ChatLaneStore {
  let lane = userLanes.get(userId);
  if (!lane) {
    lane = createChatLaneStore({ ...laneOptions(), userId, storage: pageStorage() });
    userLanes.set(userId, lane);
    registerLaneStore({ name: 'tarvel chat', stop: stopChatLanes });
  }
  return lane;
}

export function createThreadChatLane(threadRootId: string): ChatLaneStore {
  return createChatLaneStore({ ...laneOptions(), threadRootId });
}

export async function stopChatLanes(): Promise<void> {
  const lanes = [...userLanes.values()];
  userLanes.clear();
  await Promise.allSettled(lanes.map((lane) => lane.stop()));
}

export async function disposeOtherChatLanes(userId?: string | null): Promise<void> {
  const others = [...userLanes.entries()].filter(([id]) => id !== userId);
  for (const [id] of others) userLanes.delete(id);
  await Promise.allSettled(others.map(([, lane]) => lane.dispose()));
}

// The per-user lane, made and kept ready; topics open as views ask for them.
export function startChatLane(userId: string): ChatLaneStore {
  return getUserChatLane(userId);
}
