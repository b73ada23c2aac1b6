export { AppRoutes, type RouteScreens, type RouteSession, type SessionStatus } from './AppRoutes.tsx';
export { BusyPlaceholder, RouteStandIn } from './RouteStandIn.tsx';
export { ADMIN_TOOL_FAILURE, GLOBAL_TOOLS, WORKSPACE_TOOLS, workspaceToolUrl } from './superuser.tsx';
