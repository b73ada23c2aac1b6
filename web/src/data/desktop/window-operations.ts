// The desktop's answer to what navigation asks of windows: routes go to the
// window their kind belongs in, new windows cascade, the route guard keeps
// each window on its own routes, and a signed-in workspace syncs skills.
import { windowKind } from '@data/boot/index.ts';
import type { DesktopWindowOperations, NavigationEnvironment } from '@data/navigation/index.ts';
import { currentWindowLabel, isDesktop } from '@ground/platform/index.ts';
import { applyRouteGuard, decideRouteGuard, navigateBetweenWindows, openInNewWindow, type WindowNavigationContext } from './navigation.ts';
import { startSkillSync } from './skill-sync.ts';
import { openMainAndCloseCurrent, openMeetingWindow, WORKSPACE_PREFIX } from './windows.ts';

function context(env: NavigationEnvironment, workspace: string): WindowNavigationContext {
  // `navigateInPlace` notes the pending navigation itself.
  return { workspace, isAdmin: env.isAdministrator, label: currentWindowLabel(), navigate: (to, options) => env.navigateInPlace(to, options) };
}

// One page is one window, so the last route the guard let stand is the page's.
// A route that the next one replaced is no place to come back to (a route
// that only redirects would send the window round in a loop), so the one
// before it is kept beside it.
let lastGood: string | null = null;
let goodBefore: string | null = null;

export const desktopWindowOperations: DesktopWindowOperations = {
  navigate(route, env, options) {
    if (!env.workspace) return env.navigateInPlace(route, options);
    void navigateBetweenWindows(context(env, env.workspace), route, options).catch((error) => console.error('Navigation failed', error));
  },
  openInNewWindow(route, env, options) {
    return openInNewWindow(context(env, env.workspace ?? ''), route, options);
  },
  openMeeting(target) {
    return openMeetingWindow({ path: target.path, meetingId: target.meetingId, title: target.title });
  },
  openMainAndCloseCurrent,
  isExtraWorkspaceWindow() {
    return (currentWindowLabel() ?? '').startsWith(WORKSPACE_PREFIX);
  },
  guardRoute(route, env, replaced) {
    if (!env.workspace) return;
    const from = replaced ? goodBefore : lastGood;
    const decision = decideRouteGuard({ path: route, kind: windowKind(currentWindowLabel()), isAdmin: env.isAdministrator, workspace: env.workspace, lastGood: from });
    goodBefore = from;
    lastGood = decision.lastGood;
    void applyRouteGuard(decision.action, (to, options) => env.navigateInPlace(to, options), openMainAndCloseCurrent, env.workspace);
  },
  startSkillSync(workspace) {
    return isDesktop() ? startSkillSync({ workspace }) : () => {};
  },
};
