// Sidebar items dragged onto a tarvel, and the moves and copies they ask for.
export {
  TarvelItemDragProvider, useTarvelItemDragSource, useTarvelDropZone, DROP_FAILED_LOG, DRAG_START_DISTANCE,
  type TarvelItem, type TarvelItemDragProviderProps, type TarvelItemDropHandler,
} from './item-drag.tsx';
export { moveTarvelItem, PREVIEW_FAILED, MOVE_FAILED, ARTIFACT_MOVE_FAILED, COPY_FAILED, type DropOutcome } from './item-moves.ts';
export {
  workspaceNavigatorSidebarPreviewTarvelItemMoveQuery, workspaceNavigatorSidebarMoveTarvelItemsMutation,
  workspaceNavigatorSidebarMoveArtifactMutation, workspaceNavigatorSidebarCopyArtifactMutation,
} from './workspaceNavigatorSidebar.ts';
export type { workspaceNavigatorSidebarPreviewTarvelItemMoveQuery as PreviewTarvelItemMoveQuery } from './__generated__/workspaceNavigatorSidebarPreviewTarvelItemMoveQuery.graphql.ts';
export type { workspaceNavigatorSidebarMoveTarvelItemsMutation as MoveTarvelItemsMutation } from './__generated__/workspaceNavigatorSidebarMoveTarvelItemsMutation.graphql.ts';
export type { workspaceNavigatorSidebarMoveArtifactMutation as MoveArtifactMutation } from './__generated__/workspaceNavigatorSidebarMoveArtifactMutation.graphql.ts';
export type { workspaceNavigatorSidebarCopyArtifactMutation as CopyArtifactMutation } from './__generated__/workspaceNavigatorSidebarCopyArtifactMutation.graphql.ts';
