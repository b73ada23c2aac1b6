// The chat lane's door.
export { CHAT_LANE_SETTINGS, createChatLaneStore } from './store.ts';
export type {
  AppendOptimisticInput,
  ChatDeltaSource,
  ChatLaneOptions,
  ChatLaneService,
  ChatLaneStore,
  ChatLatencyReport,
  ChatTopicStatus,
  OptimisticSendHandle,
  PendingSendStatus,
} from './store.ts';
export { clientMessageIdOf, validateChatRow, type ChatDelta, type ChatItemStatus, type ChatMessageItem, type ChatRow } from './rows.ts';
export { chatSnapshotKey, CHAT_KEY_PREFIX, CHAT_SNAPSHOT_VERSION } from './snapshot.ts';
export { createThreadChatLane, disposeOtherChatLanes, getUserChatLane, startChatLane, stopChatLanes } from './desktop.ts';
