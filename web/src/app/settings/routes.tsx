// The settings routes that only decide where to go: the gate of the
// workspace's pages, the workspace landing, the default page and old addresses.
import { Navigate, Outlet, useLocation, useParams } from 'react-router';
import { useAuth } from '@data/session/index.ts';
import { legacySettingsTarget } from '@workspace/settings-kit/index.ts';
import { defaultSettingsPage } from '@workspace/settings-kit/index.ts';
import { useSettingsShell } from './SettingsWindowLayout.tsx';

export function SettingsWorkspaceGuardRoute() {
  const auth = useAuth();
  const { workspace = '' } = useParams();
  if (!auth.user) return <Navigate to="/login" replace />;
  if (auth.user.isAdmin !== true) return <Navigate to={'/' + workspace + '/settings/profile'} replace />;
  return <Outlet />;
}

// "/settings/workspace" itself: the checklist while set-up is unfinished, else the members.
export function SettingsWorkspaceLandingRoute() {
  const { workspace = '' } = useParams();
  const location = useLocation();
  const { progress, loaded } = useSettingsShell();
  if (!loaded) return null;
  const page = progress && !progress.complete ? 'setup' : 'members';
  return <Navigate to={'/' + workspace + '/settings/workspace/' + page + location.search} replace />;
}

// "/settings" itself.
export function SettingsDefaultPageRoute() {
  const { workspace = '' } = useParams();
  const location = useLocation();
  const { isAdmin, progress, loaded } = useSettingsShell();
  if (isAdmin && !loaded) return null;
  return <Navigate to={'/' + workspace + defaultSettingsPage(isAdmin, progress).path + location.search + location.hash} replace />;
}

export function SettingsLegacyRedirectRoute() {
  const { workspace = '' } = useParams();
  const location = useLocation();
  return <Navigate to={legacySettingsTarget(workspace, location)} replace />;
}
