import { lazy, useMemo } from 'react';
import { BrowserRouter, useLocation } from 'react-router';
import { TarvelWarmCacheProvider } from './data/index.ts';
import { DesktopIntegration, desktopWindowOperations } from './desktop/index.ts';
import { NavigationProvider, pendingNavigation, routeInternalPath } from './navigation/index.ts';
import { AppRoutes, type RouteScreens, type RouteSession } from './routes/index.ts';
import { CliAuthScreen } from './screens/CliAuth.tsx';
import { LoginScreen } from './screens/LoginScreen.tsx';
import { OfflineScreen } from './screens/OfflineScreen.tsx';
import { WorkspacePlaceholder } from './screens/WorkspacePlaceholder.tsx';
import { DESKTOP_FRAME_SLOTS } from './frame/services.tsx';
import { Toaster, TooltipProvider } from './kit/index.ts';
import { DesktopAuthProvider, useDesktopAuth } from './session/index.ts';

// The route as the window shows it; tests and diagnostics read it.
function CurrentRoute() {
  const location = useLocation();
  return (
    <p id="route" hidden>
      {location.pathname + location.search + location.hash}
    </p>
  );
}

// A tarvel's page loads when a tarvel is first opened, not with the first frame.
const TarvelPage = lazy(() => import('./tarvel-page/index.ts').then((m) => ({ default: m.TarvelPage })));
const TarvelBuildRoute = lazy(() => import('./tarvel-page/index.ts').then((m) => ({ default: m.TarvelBuildRoute })));
// A tarvel's tasks load with the first task or list opened.
const TarvelTaskRoute = lazy(() => import('./tasks/index.ts').then((m) => ({ default: m.TarvelTaskRoute })));
// AI sessions and the Activity page load when first opened.
const TarvelActivityTypeHomeRoute = lazy(() => import('./ai-activity/index.ts').then((m) => ({ default: m.TarvelActivityTypeHomeRoute })));
const TarvelWorkstreamDetailRoute = lazy(() => import('./ai-activity/index.ts').then((m) => ({ default: m.TarvelWorkstreamDetailRoute })));
// Set-up through an AI app loads when a tarvel's set-up page is opened.
const DesktopTarvelSetupRoute = lazy(() => import('./setup-intent/index.ts').then((m) => ({ default: m.DesktopTarvelSetupRoute })));
// A tarvel's type homes (Memory, Library, Skills, todo lists, …) load when first opened.
const TarvelTypeHomeRoute = lazy(() => import('./type-homes/index.ts').then((m) => ({ default: m.TarvelTypeHomeRoute })));
const TarvelRecordRoute = lazy(() => import('./records/index.ts').then((m) => ({ default: m.TarvelRecordRoute })));
// A tarvel's pages load when a page is first opened.
const TarvelPageRouteDesktop = lazy(() => import('./pages/index.ts').then((m) => ({ default: m.TarvelPageRouteDesktop })));
// A file's page loads when a file is first opened.
const TarvelFileDetailRoute = lazy(() => import('./files/index.ts').then((m) => ({ default: m.TarvelFileDetailRoute })));
// An artifact's page loads when an artifact is first opened.
const TarvelArtifactDetailRoute = lazy(() => import('./artifact-page/index.ts').then((m) => ({ default: m.TarvelArtifactDetailRoute })));
// The kinds whose views live in their own folders, loaded with the first one opened.
const ARTIFACT_VIEWS = {
  datatable: lazy(() => import('./data-tables/index.ts').then((m) => ({ default: m.DatatableArtifactView }))),
};
// A new artifact is made when its address is first opened.
const NewArtifactRoute = lazy(() => import('./new-artifact/index.ts').then((m) => ({ default: m.NewArtifactRoute })));
// An App's shared address loads with the first App opened there.
const TarvelSharedAppRoute = lazy(() => import('./apps/index.ts').then((m) => ({ default: m.TarvelSharedAppRoute })));
const WorkspaceArtifactRoute = lazy(() => import('./artifact-page/index.ts').then((m) => ({ default: m.WorkspaceArtifactRoute })));

const SCREENS: RouteScreens = {
  login: <LoginScreen />,
  offline: <OfflineScreen />,
  cliAuth: <CliAuthScreen />,
  signInHere: <LoginScreen inPlace />,
  signedInHome: <WorkspacePlaceholder />,
  frame: { slots: DESKTOP_FRAME_SLOTS },
  tarvelPage: <TarvelPage />,
  tarvelBuild: <TarvelBuildRoute />,
  tarvelChildren: {
    activity: <TarvelActivityTypeHomeRoute />,
    ':workstreamId': <TarvelWorkstreamDetailRoute />,
    'tasks/:todoItemId': <TarvelTaskRoute />,
    setup: <DesktopTarvelSetupRoute />,
    'types/:itemType': <TarvelTypeHomeRoute />,
    'records/:rowId': <TarvelRecordRoute />,
    'files/:fileId': <TarvelFileDetailRoute />,
    'artifacts/:id': <TarvelArtifactDetailRoute views={ARTIFACT_VIEWS} />,
    'pages/:pageSlug': <TarvelPageRouteDesktop />,
    'shared/apps/:appId': <TarvelSharedAppRoute />,
  },
  artifact: <WorkspaceArtifactRoute />,
  newArtifact: <NewArtifactRoute />,
};

function useRouteSession(): RouteSession {
  const auth = useDesktopAuth();
  const status =
    auth.isLoading && !auth.user
      ? 'loading'
      : auth.authResolution === 'offline' && auth.offlineAuth
        ? 'offline'
        : auth.isAuthenticated
          ? 'signedIn'
          : 'signedOut';
  const isAdministrator = auth.user?.isAdmin === true;
  const isSuperuser = auth.user?.isSuperuser === true;
  return useMemo(
    () => ({ status, workspace: auth.workspace, isAdministrator, isSuperuser }),
    [status, auth.workspace, isAdministrator, isSuperuser],
  );
}

// Below the session, above every route: the navigation context of this window.
function WindowRoutes() {
  const session = useRouteSession();
  return (
    <NavigationProvider
      workspace={session.workspace}
      isAdministrator={session.isAdministrator}
      signedIn={session.status === 'signedIn' && session.workspace !== null}
      operations={desktopWindowOperations}
    >
      {/* The workspace frame's push poller follows notification clicks. */}
      <DesktopIntegration
        handleNotificationClicks={false}
        notePendingNavigation={(to) => void pendingNavigation.note(to)}
        toInternal={(route) => routeInternalPath(route, { workspace: session.workspace })}
      />
      <AppRoutes session={session} screens={SCREENS} />
    </NavigationProvider>
  );
}

export function App() {
  return (
    <BrowserRouter>
      <DesktopAuthProvider>
        <CurrentRoute />
        <TarvelWarmCacheProvider>
          <TooltipProvider>
            <WindowRoutes />
            <Toaster />
          </TooltipProvider>
        </TarvelWarmCacheProvider>
      </DesktopAuthProvider>
    </BrowserRouter>
  );
}
