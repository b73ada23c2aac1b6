// The route table of every window, and the superuser tools.
export { AppRoutes, type RouteScreens, type RouteSession, type SessionStatus } from './AppRoutes.tsx';
export { ADMIN_TOOL_FAILURE, GLOBAL_TOOLS, WORKSPACE_TOOLS, workspaceToolUrl } from './superuser.tsx';
