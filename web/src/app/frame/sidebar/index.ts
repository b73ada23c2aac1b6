export * from './order.ts';
export * from './groups.ts';
export { useTarvelGroups, useWorkspaceSnapshot, type TarvelGroupsState } from './useTarvelGroups.ts';
export { DEFAULT_TARVEL_LIMIT, WorkspaceSidebar, type SidebarDragItem, type SidebarItemWrapperProps, type WorkspaceSidebarProps } from './Sidebar.tsx';
