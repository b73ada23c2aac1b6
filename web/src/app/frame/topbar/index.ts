// The top bar's pieces: the tarvel switcher, sidebar items dragged onto a
// tarvel, and the account menu with its data.
export { TarvelSwitcher, SWITCHER_REORDER_FAILED_LOG, type SwitcherTarvel, type TarvelSwitcherProps } from './TarvelSwitcher';
export {
  TarvelItemDragProvider, useTarvelItemDragSource, useTarvelDropZone, DROP_FAILED_LOG, DRAG_START_DISTANCE,
  type TarvelItem, type TarvelItemDragProviderProps, type TarvelItemDropHandler,
} from '@workspace/item-moves/index.ts';
export { moveTarvelItem, PREVIEW_FAILED, MOVE_FAILED, ARTIFACT_MOVE_FAILED, COPY_FAILED, type DropOutcome } from '@workspace/item-moves/index.ts';
export { AccountMenu, presenceModeOf, type AccountMenuProps, type AccountMenuUser, type PresenceMode } from './AccountMenu';
export {
  useSetupSuggestions, useWorkspaceSwitch, AI_CONNECTIONS_UPDATED_EVENT, DISMISS_FAILED,
  type SetupSuggestionsModel, type WorkspaceSwitchModel, type WorkspaceSwitchOptions, type WorkspaceListState,
} from './account-data';
export * from './rules';
export { switchToWorkspace, SIGN_IN_AGAIN, WORKSPACE_GONE, SWITCH_FAILED, type SwitchDeps, type SwitchOutcome } from './workspace-switch';
export { useWorkspaceSwitcherWorkspacesQuery, useWorkspaceSwitcherSwitchMutation } from './useWorkspaceSwitcher';
export { layoutAiToolConnectionsQuery, layoutDismissAiToolSuggestionMutation, layoutSignupCapabilitiesQuery } from './layout';
export {
  workspaceNavigatorSidebarPreviewTarvelItemMoveQuery, workspaceNavigatorSidebarMoveTarvelItemsMutation,
  workspaceNavigatorSidebarMoveArtifactMutation, workspaceNavigatorSidebarCopyArtifactMutation,
} from '@workspace/item-moves/index.ts';
