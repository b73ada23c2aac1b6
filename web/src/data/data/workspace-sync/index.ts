// The workspace sync store's door. The store itself and the window
// functions live in `window.ts`, loaded on first use by the hook (or
// imported by code that runs after the first frame).
export { useDesktopWorkspaceSyncStore } from './hook.ts';
export { installWorkspaceSyncLanes, loadWorkspaceSyncWindow, type WorkspaceSyncLanes, type WorkspaceSyncWindowSetup } from './registry.ts';
export { attentionForThreadCard, attentionKey, messageKey, ownershipKey, workGroupOf, workGroupsOf, type ThreadCardAttention } from './queries.ts';
export type { ActivityLaneInput, ChatLaneInput, SidebarLaneInput, ServiceThreadCard, FetchThreadCards } from './inputs.ts';
// The lanes' rows as the workspace sync reads them (the lanes' own types share these names).
export type { SidebarRow as WorkspaceSyncSidebarRow, ActivityFeedItem as WorkspaceSyncFeedItem } from './inputs.ts';
export type * from './types.ts';
export { emptySnapshot } from './types.ts';
export type { WorkspaceSyncConfig, WorkspaceSyncStore, WorkspaceSyncStoreOptions } from './store.ts';
