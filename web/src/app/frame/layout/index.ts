// The workspace frame's layout: the route element, its pages and parts.
export { WorkspaceFrame, useFrameAccountMenu, useFrameData, type FrameData, type TopBarSlotInput, type WorkspaceFrameProps, type WorkspaceFrameSlots } from './WorkspaceFrame.tsx';
export { WorkspaceIndex, WorkspaceTarvels } from './pages.tsx';
export { NeedsYouProvider, useNeedsYouCount } from './needs-you.tsx';
export { TopBar, BellPlaceholder, TarvelNamePlaceholder, type TopBarProps } from './TopBar.tsx';
export { CollapsibleSidebar, isFocusInRichText, isToggleSidebarKey, useSidebarOpen, type CollapsibleSidebarProps, type SidebarOpenValue } from './CollapsibleSidebar.tsx';
export * from './sidebar-state.ts';
export { LAST_TARVEL_KEY_PREFIX, TARVEL_HUE_ATTRIBUTE, TarvelChromeProvider, TarvelNavigationOutlet, isTarvelRoute, readLastTarvel, writeLastTarvel } from './tarvel-chrome.tsx';
export { desktopFrameSources, FrameSourcesContext, type FrameSession, type FrameSources } from './sources.tsx';
