// The tarvel pane's door: the layout that places the pane beside the page's
// content, its width rules and its refresh limit.
export {
  TARVEL_PANE_LABELS,
  TARVEL_PANE_OPEN_EVENT,
  TarvelPaneLayout,
  openTarvelPaneForNow,
  useTarvelPane,
  type TarvelPaneControls,
  type TarvelPaneLayoutProps,
  type TarvelPaneMode,
} from './TarvelPaneLayout.tsx';
export { PANE_REFRESH_LIMIT_MS, createRefreshLimiter, useRefreshLimit, type RefreshLimiter } from './refresh-limit.ts';
export { paneLayoutStore, type KeyValueStorage, type PaneLayoutStore } from './layout-store.ts';
export { NARROW_SHEET_PX, PANE_FOCUSES, RUNS_DRAWER_MAX_PX, isPaneFocus, type PaneFocus } from './width.ts';
// The class the "Where your AI runs" drawer takes for its width limit.
export const RUNS_DRAWER_CLASS = 'tarvel-pane-runs-drawer';
