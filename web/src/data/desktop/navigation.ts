// Which window a route belongs in. The rules take the routing `navigate` of
// the window they run in, so they hold for any router.
import { isAccountAdministrationRoute, type AuxiliaryKind } from '@data/boot/index.ts';
import { windowKind, type WindowKind } from '@data/boot/index.ts';
import { openAuxiliaryWindow, openMainWindow, openWorkspaceWindow, routeAuxiliaryKind } from './windows.ts';

export interface NavigateOptions {
  replace?: boolean;
  state?: unknown;
}

export type NavigateFn = (to: string, options?: NavigateOptions) => void;

export interface WindowNavigationContext {
  workspace: string;
  isAdmin: boolean;
  // The label of the window the rules run in.
  label: string | undefined;
  navigate: NavigateFn;
  // Makes a route workspace-internal; the routing layer supplies its own.
  toInternal?: (route: string) => string;
  notePendingNavigation?: (to: string) => void;
  focusInDialog?: () => boolean;
}

export function auxiliaryKindOfLabel(label: string | undefined | null): AuxiliaryKind | null {
  if (label === 'settings' || label === 'account-portal') return 'settings';
  if (label === 'team-setup') return 'team-setup';
  return null;
}

function internal(ctx: WindowNavigationContext, route: string): string {
  return ctx.toInternal ? ctx.toInternal(route) : route;
}

function mayOpenAuxiliary(ctx: WindowNavigationContext, route: string): boolean {
  return ctx.isAdmin || !isAccountAdministrationRoute(route, ctx.workspace);
}

function inPlace(ctx: WindowNavigationContext, route: string, options?: NavigateOptions): void {
  ctx.notePendingNavigation?.(route);
  ctx.navigate(route, options);
}

// The routing `navigate` of a window.
export async function navigateBetweenWindows(ctx: WindowNavigationContext, to: string, options?: NavigateOptions): Promise<void> {
  const route = internal(ctx, to);
  const target = routeAuxiliaryKind(route, ctx.workspace);
  const current = auxiliaryKindOfLabel(ctx.label);
  if (target && target !== current) {
    if (mayOpenAuxiliary(ctx, route)) await openAuxiliaryWindow(target, route, { workspace: ctx.workspace });
    return;
  }
  if (current && !target) {
    await openMainWindow(route);
    return;
  }
  inPlace(ctx, route, options);
}

export async function openInNewWindow(ctx: WindowNavigationContext, to: string, options: { title?: string | null } = {}): Promise<void> {
  const route = internal(ctx, to);
  const target = routeAuxiliaryKind(route, ctx.workspace);
  if (target) {
    if (mayOpenAuxiliary(ctx, route)) await openAuxiliaryWindow(target, route, { workspace: ctx.workspace });
    return;
  }
  await openWorkspaceWindow(route, { title: options.title });
}

// "menu-navigate": a route relative to the workspace, such as "/settings".
export async function handleMenuNavigate(ctx: WindowNavigationContext, payload: unknown): Promise<void> {
  if (typeof payload !== 'string') return;
  if (ctx.focusInDialog?.()) return;
  const route = '/' + ctx.workspace + payload;
  const target = routeAuxiliaryKind(route, ctx.workspace);
  if (target) {
    await openAuxiliaryWindow(target, route, { workspace: ctx.workspace });
    return;
  }
  if (auxiliaryKindOfLabel(ctx.label)) {
    await openMainWindow(route);
    return;
  }
  inPlace(ctx, route);
}

// "menu-navigate-back" and "menu-navigate-forward".
export function handleMenuHistory(direction: 'back' | 'forward', focusInDialog?: () => boolean, hist: History = window.history): void {
  if (focusInDialog?.()) return;
  if (direction === 'back') hist.back();
  else hist.forward();
}

// "workspace-window-navigate" and "auxiliary-window-navigate".
export function handleWindowNavigateEvent(ctx: Pick<WindowNavigationContext, 'navigate' | 'notePendingNavigation'>, payload: unknown): void {
  if (typeof payload !== 'string' || !payload.startsWith('/')) return;
  ctx.notePendingNavigation?.(payload);
  ctx.navigate(payload);
}


// ---- route guard ---------------------------------------------------------------------

export type RouteGuardAction =
  | { type: 'none' }
  | { type: 'open-main-and-close'; route: string }
  | { type: 'replace'; to: string }
  // The route goes to the window of `kind` (the main window when null); this
  // window goes back to `returnTo`.
  | { type: 'hand-over'; kind: AuxiliaryKind | null; route: string; returnTo: string };

export interface RouteGuardInput {
  path: string;
  kind: WindowKind;
  isAdmin: boolean;
  workspace: string;
  lastGood: string | null;
}

export interface RouteGuardDecision {
  action: RouteGuardAction;
  lastGood: string | null;
}

function isWorkspaceSettingsPage(path: string, workspace: string): boolean {
  const pathname = path.split(/[?#]/, 1)[0]!;
  const prefix = '/' + workspace + '/settings/workspace';
  return pathname === prefix || pathname.startsWith(prefix + '/');
}

export function decideRouteGuard({ path, kind, isAdmin, workspace, lastGood }: RouteGuardInput): RouteGuardDecision {
  const none = (good: string | null = lastGood): RouteGuardDecision => ({ action: { type: 'none' }, lastGood: good });
  if (kind === 'auxiliary-team-setup') return none();
  const home = '/' + workspace;
  const target = routeAuxiliaryKind(path, workspace);
  const adminOnly = isAccountAdministrationRoute(path, workspace) && !isAdmin;
  // A member who opens one of the workspace's own settings pages lands on
  // their profile, as the settings window's gate would send them.
  const toProfile = adminOnly && isWorkspaceSettingsPage(path, workspace);
  if (toProfile) return { action: { type: 'replace', to: home + '/settings/profile' }, lastGood };
  if (kind === 'auxiliary-settings' || kind === 'auxiliary-account-portal') {
    if (adminOnly) return { action: { type: 'open-main-and-close', route: home }, lastGood };
    if (target === 'settings') return none(path);
    return { action: { type: 'hand-over', kind: target, route: path, returnTo: lastGood ?? home + '/settings' }, lastGood };
  }
  if (!target) return none(path);
  if (adminOnly) return { action: { type: 'replace', to: home }, lastGood };
  return { action: { type: 'hand-over', kind: target, route: path, returnTo: lastGood ?? home }, lastGood };
}

// Carries out a guard decision in the window it was made for.
export async function applyRouteGuard(action: RouteGuardAction, navigate: NavigateFn, closeAfterMain: (route: string) => Promise<void>, workspace: string): Promise<void> {
  switch (action.type) {
    case 'none':
      return;
    case 'replace':
      navigate(action.to, { replace: true });
      return;
    case 'open-main-and-close':
      await closeAfterMain(action.route);
      return;
    case 'hand-over':
      navigate(action.returnTo, { replace: true });
      if (action.kind) await openAuxiliaryWindow(action.kind, action.route, { navigateExisting: true, workspace });
      else await openMainWindow(action.route);
      return;
  }
}

export function kindOfLabel(label: string | undefined): WindowKind {
  return windowKind(label);
}
