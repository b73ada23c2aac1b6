// What navigation needs from the desktop's windows. The desktop layer
// supplies the real operations through this port (other windows, hand-overs
// by window kind, the skill sync schedule); without it every route stays in
// this window and a new window is one of the page's own, which is also what
// a plain browser page does.
import { isAccountAdministrationRoute } from '@data/boot/index.ts';
import { currentWindowLabel } from '@ground/platform/index.ts';

export interface InPlaceOptions {
  replace?: boolean;
  state?: unknown;
}

// The window's own state, passed to every operation.
export interface NavigationEnvironment {
  workspace: string | null;
  isAdministrator: boolean;
  // Notes a pending navigation and moves this window's router.
  navigateInPlace(route: string, options?: InPlaceOptions): void;
}

export interface MeetingTarget {
  meetingId: string | null;
  path: string;
  title: string;
}

export interface DesktopWindowOperations {
  // The routing `navigate`: a workspace-internal route, to this window or
  // to the window its kind belongs to.
  navigate(route: string, env: NavigationEnvironment, options?: InPlaceOptions): void;
  // An open-in-new-window click, and `openWorkspaceRouteInNewSurface`.
  openInNewWindow(route: string, env: NavigationEnvironment, options?: { title?: string }): Promise<void>;
  openMeeting(target: MeetingTarget, env: NavigationEnvironment): Promise<void>;
  // "Back to workspace" of a standalone route shown in an extra window.
  openMainAndCloseCurrent(route: string): Promise<void>;
  isExtraWorkspaceWindow(): boolean;
  // Runs on every location change while signed in with a workspace;
  // `replaced` when the new location took the place of the one before.
  guardRoute(route: string, env: NavigationEnvironment, replaced: boolean): void;
  // Starts the skill sync schedule for a signed-in workspace; answers its stop.
  startSkillSync(workspace: string): () => void;
}

export const inWindowOperations: DesktopWindowOperations = {
  navigate(route, env, options) {
    env.navigateInPlace(route, options);
  },
  async openInNewWindow(route) {
    window.open(route, '_blank', 'noopener,noreferrer');
  },
  async openMeeting(target, env) {
    env.navigateInPlace(target.path);
  },
  async openMainAndCloseCurrent(route) {
    window.location.assign(route);
  },
  isExtraWorkspaceWindow() {
    return (currentWindowLabel() ?? '').startsWith('workspace-');
  },
  // With every route in this one window, the only rule left is that account
  // administration is for administrators.
  guardRoute(route, env) {
    if (env.workspace && !env.isAdministrator && isAccountAdministrationRoute(route, env.workspace)) {
      // The workspace's own settings pages land on the member's profile.
      const settingsPage = route.split(/[?#]/, 1)[0]!.startsWith('/' + env.workspace + '/settings/workspace');
      env.navigateInPlace('/' + env.workspace + (settingsPage ? '/settings/profile' : ''), { replace: true });
    }
  },
  startSkillSync() {
    return () => {};
  },
};
