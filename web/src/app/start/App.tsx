import { isValidElement, lazy, useCallback, useMemo, type ReactNode } from 'react';
import { BrowserRouter, useLocation, useNavigate } from 'react-router';
import { requestThroughStore, TarvelWarmCacheProvider } from '@data/data/index.ts';
import { DesktopIntegration, DesktopUpdatePanel, desktopWindowOperations } from '@data/desktop/index.ts';
import { NavigationProvider, pendingNavigation, routeInternalPath, usePendingNavigation } from '@data/navigation/index.ts';
import { AppRoutes, type RouteScreens, type RouteSession } from '@app/routes/index.ts';
import { CliAuthScreen } from '@app/screens/index.ts';
import { LoginScreen } from '@app/screens/index.ts';
import { OfflineScreen } from '@app/screens/index.ts';
import { WorkspacePlaceholder } from '@app/screens/index.ts';
import { DESKTOP_FRAME_SLOTS, WorkspaceIndex } from '@app/frame/index.ts';
import { ProgressBar, Toaster, TooltipProvider } from '@ground/kit/index.ts';
import { ApplicationBoundary, ErrorBoundary, OfflineNotice } from '@workspace/recovery/index.ts';
import { DesktopAuthProvider, useDesktopAuth } from '@data/session/index.ts';
import { MeasurementProvider } from '@app/measurement/index.ts';

// The route as the window shows it; tests and diagnostics read it.
function CurrentRoute() {
  const location = useLocation();
  return (
    <p id="route" hidden>
      {location.pathname + location.search + location.hash}
    </p>
  );
}

// The workspace's calendar shortcuts land in a tarvel, whose own routes show
// the calendar and the new-event page.
function WorkspaceCalendarRoute() {
  return <WorkspaceIndex suffix="/types/calendar_event" keepQuery />;
}
const NEW_EVENT_IN_A_TARVEL = <WorkspaceIndex suffix="/events/new" keepQuery />;

// A tarvel's page loads when a tarvel is first opened, not with the first frame.
const TarvelPage = lazy(() => import('@app/tarvel-page/index.ts').then((m) => ({ default: m.TarvelPage })));
const TarvelBuildRoute = lazy(() => import('@app/tarvel-page/index.ts').then((m) => ({ default: m.TarvelBuildRoute })));
// A tarvel's tasks load with the first task or list opened.
const TarvelTaskRoute = lazy(() => import('@features/work/tasks/index.ts').then((m) => ({ default: m.TarvelTaskRoute })));
// AI sessions and the Activity page load when first opened.
const TarvelActivityTypeHomeRoute = lazy(() => import('@features/ai/activity/index.ts').then((m) => ({ default: m.TarvelActivityTypeHomeRoute })));
const TarvelWorkstreamDetailRoute = lazy(() => import('@features/ai/activity/index.ts').then((m) => ({ default: m.TarvelWorkstreamDetailRoute })));
// Set-up through an AI app loads when a tarvel's set-up page is opened.
const DesktopTarvelSetupRoute = lazy(() => import('@features/tarvel/setup-intent/index.ts').then((m) => ({ default: m.DesktopTarvelSetupRoute })));
// A tarvel's type homes (Memory, Library, Skills, todo lists, …) load when first opened.
const TarvelTypeHomeRoute = lazy(() => import('@features/work/type-homes/index.ts').then((m) => ({ default: m.TarvelTypeHomeRoute })));
const TarvelRecordRoute = lazy(() => import('@features/work/records/index.ts').then((m) => ({ default: m.TarvelRecordRoute })));
// A tarvel's pages load when a page is first opened.
const TarvelPageRouteDesktop = lazy(() => import('@features/work/pages/index.ts').then((m) => ({ default: m.TarvelPageRouteDesktop })));
// A file's page loads when a file is first opened.
const TarvelFileDetailRoute = lazy(() => import('@features/work/files/index.ts').then((m) => ({ default: m.TarvelFileDetailRoute })));
// An artifact's page loads when an artifact is first opened.
const TarvelArtifactDetailRoute = lazy(() => import('@features/work/artifact-page/index.ts').then((m) => ({ default: m.TarvelArtifactDetailRoute })));
// The kinds whose views live in their own folders, loaded with the first one opened.
const ARTIFACT_VIEWS = {
  datatable: lazy(() => import('@features/work/data-tables/index.ts').then((m) => ({ default: m.DatatableArtifactView }))),
  skillGrade: lazy(() => import('@features/ai/agent-guidance/index.ts').then((m) => ({ default: m.SkillGradePanel }))),
};
// A new artifact is made when its address is first opened.
const NewArtifactRoute = lazy(() => import('@features/work/new-artifact/index.ts').then((m) => ({ default: m.NewArtifactRoute })));
// An App's shared address loads with the first App opened there.
const TarvelSharedAppRoute = lazy(() => import('@features/work/apps/index.ts').then((m) => ({ default: m.TarvelSharedAppRoute })));
// A public App and a theme's editor load when first opened.
const PublicAppRoute = lazy(() => import('@features/work/apps/index.ts').then((m) => ({ default: m.PublicAppRoute })));
const ThemeEditorRoute = lazy(() => import('@features/account/themes/index.ts').then((m) => ({ default: m.ThemeEditorRoute })));
// Connections, bots, the calendar, event and meeting pages and the agent
// guidance load when first opened.
const connections = () => import('@features/tarvel/connections/index.ts');
const TarvelIntegrationDetailRoute = lazy(() => connections().then((m) => ({ default: m.TarvelIntegrationDetailRoute })));
const TarvelLegacySettingsRoute = lazy(() => connections().then((m) => ({ default: m.TarvelLegacySettingsRoute })));
const SlackConnectionResultRoute = lazy(() => connections().then((m) => ({ default: m.SlackConnectionResultRoute })));
const GoogleConnectionResultRoute = lazy(() => connections().then((m) => ({ default: m.GoogleConnectionResultRoute })));
const SlackWorkspaceSetupRoute = lazy(() => connections().then((m) => ({ default: m.SlackWorkspaceSetupRoute })));
const WorkspaceSlackSettingsSubroute = lazy(() => connections().then((m) => ({ default: m.WorkspaceSlackSettingsSubroute })));
const WorkspaceSlackSetupSettingsSubroute = lazy(() => connections().then((m) => ({ default: m.WorkspaceSlackSetupSettingsSubroute })));
const WorkspaceDiscordSettingsSubroute = lazy(() => connections().then((m) => ({ default: m.WorkspaceDiscordSettingsSubroute })));
const WorkspaceGitHubSettingsSubroute = lazy(() => connections().then((m) => ({ default: m.WorkspaceGitHubSettingsSubroute })));
const WorkspaceGoogleSettingsSubroute = lazy(() => connections().then((m) => ({ default: m.WorkspaceGoogleSettingsSubroute })));
const TarvelNewBotRoute = lazy(() => import('@features/tarvel/bots/index.ts').then((m) => ({ default: m.TarvelNewBotRoute })));
const TarvelBotDetailRoute = lazy(() => import('@features/tarvel/bots/index.ts').then((m) => ({ default: m.TarvelBotDetailRoute })));
const NewCalendarEventRoute = lazy(() => import('@features/calendar/calendar/index.ts').then((m) => ({ default: m.NewCalendarEventRoute })));
const CalendarEventDetailRoute = lazy(() => import('@features/calendar/event/index.ts').then((m) => ({ default: m.CalendarEventDetailRoute })));
const WorkspaceCalendarEventRoute = lazy(() => import('@features/calendar/event/index.ts').then((m) => ({ default: m.WorkspaceCalendarEventRoute })));
const MeetingPageRoute = lazy(() => import('@features/calendar/meeting/index.ts').then((m) => ({ default: m.MeetingPageRoute })));
const MeetingLobbyRoute = lazy(() => import('@features/calendar/meeting/index.ts').then((m) => ({ default: m.MeetingLobbyRoute })));
const MeetingJoinedRoute = lazy(() => import('@features/calendar/meeting/index.ts').then((m) => ({ default: m.MeetingJoinedRoute })));
const SettingsYouProfileRoute = lazy(() => import('@features/account/profile/index.ts').then((m) => ({ default: m.SettingsYouProfileRoute })));
const SettingsYouAppearanceRoute = lazy(() => import('@features/account/profile/index.ts').then((m) => ({ default: m.SettingsYouAppearanceRoute })));
const SettingsYouNotificationsRoute = lazy(() => import('@features/account/profile/index.ts').then((m) => ({ default: m.SettingsYouNotificationsRoute })));
const workspaceContent = () => import('@features/account/workspace-content/index.ts');
const SettingsWorkspaceReactionsRoute = lazy(() => workspaceContent().then((m) => ({ default: m.SettingsWorkspaceReactionsRoute })));
const WorkspaceEmailSettingsSubroute = lazy(() => workspaceContent().then((m) => ({ default: m.WorkspaceEmailSettingsSubroute })));
const WorkspaceDataAdaptersSettingsSubroute = lazy(() => workspaceContent().then((m) => ({ default: m.WorkspaceDataAdaptersSettingsSubroute })));
// Team set-up and an invitation's page load when first opened.
const TeamSetupDesktopRoute = lazy(() => import('@features/account/team-setup/index.ts').then((m) => ({ default: m.TeamSetupDesktopRoute })));
const WorkspaceMembershipInvitationDesktopRoute = lazy(() => import('@features/account/team-setup/index.ts').then((m) => ({ default: m.WorkspaceMembershipInvitationDesktopRoute })));
// The member's sign-in, connected accounts and agents pages load when first opened.
const settingsAccess = () => import('@features/account/access/index.ts');
const SettingsYouSignInRoute = lazy(() => settingsAccess().then((m) => ({ default: m.SettingsYouSignInRoute })));
const SettingsYouConnectedAccountsRoute = lazy(() => settingsAccess().then((m) => ({ default: m.SettingsYouConnectedAccountsRoute })));
const SettingsYouAgentsRoute = lazy(() => settingsAccess().then((m) => ({ default: m.SettingsYouAgentsRoute })));
const SettingsYouPrivacyAnalyticsRoute = lazy(() => import('@app/measurement/index.ts').then((m) => ({ default: m.SettingsYouPrivacyAnalyticsRoute })));
const AiProviderSetup = lazy(() => import('@features/ai/setup/index.ts').then((m) => ({ default: m.AiProviderSetup })));
const SettingsYouAiRunsRoute = lazy(() => import('@features/ai/setup/index.ts').then((m) => ({ default: m.SettingsYouAiRunsRoute })));
// A shared tarvel's invitation loads when one is opened.
const ConnectAcceptRoute = lazy(() => import('@features/account/connect-accept/index.ts').then((m) => ({ default: m.ConnectAcceptRoute })));
const workspaceSecurity = () => import('@features/account/workspace-security/index.ts');
const SettingsSignInSsoSubroute = lazy(() => workspaceSecurity().then((m) => ({ default: m.SettingsSignInSsoSubroute })));
const SettingsSharedExternallySubroute = lazy(() => workspaceSecurity().then((m) => ({ default: m.SettingsSharedExternallySubroute })));
const SettingsSecretsSubroute = lazy(() => workspaceSecurity().then((m) => ({ default: m.SettingsSecretsSubroute })));
const SettingsAuditLogSubroute = lazy(() => workspaceSecurity().then((m) => ({ default: m.SettingsAuditLogSubroute })));
const workspacePeople = () => import('@features/account/workspace-people/index.ts');
const SettingsWorkspaceSetupRoute = lazy(() => workspacePeople().then((m) => ({ default: m.SettingsWorkspaceSetupRoute })));
const SettingsWorkspaceProfileRoute = lazy(() => workspacePeople().then((m) => ({ default: m.SettingsWorkspaceProfileRoute })));
const SettingsWorkspaceMembersRoute = lazy(() => workspacePeople().then((m) => ({ default: m.SettingsWorkspaceMembersRoute })));
const WorkspaceArtifactRoute = lazy(() => import('@features/work/artifact-page/index.ts').then((m) => ({ default: m.WorkspaceArtifactRoute })));

// A screen that fails shows its own failure in place; the frame around it,
// the sign-in screens and the settings window (which has boundaries of its
// own) stay as they are.
const BOUNDED: readonly (keyof RouteScreens)[] = ['tarvelPage', 'tarvelBuild', 'tarvelChildren', 'workspacePages', 'meeting', 'artifact', 'newArtifact', 'publicApp', 'themeEditor', 'teamSetup', 'invitation', 'connectAccept'];

function bounded(screen: ReactNode): ReactNode {
  return <ErrorBoundary>{screen}</ErrorBoundary>;
}

function withRouteBoundaries(screens: RouteScreens): RouteScreens {
  const out: Record<string, unknown> = { ...screens };
  for (const key of BOUNDED) {
    const value = screens[key];
    if (value === undefined) continue;
    out[key] = isValidElement(value)
      ? bounded(value)
      : Object.fromEntries(Object.entries(value as Record<string, ReactNode>).map(([path, screen]) => [path, bounded(screen)]));
  }
  return out as unknown as RouteScreens;
}

const SCREENS: RouteScreens = withRouteBoundaries({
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
    'types/integration/:integrationId': <TarvelIntegrationDetailRoute />,
    'settings/:section?': <TarvelLegacySettingsRoute />,
    'triggers/new': <TarvelNewBotRoute />,
    'triggers/:triggerId': <TarvelBotDetailRoute />,
    'events/new': <NewCalendarEventRoute outsideTarvel={NEW_EVENT_IN_A_TARVEL} />,
    'events/:eventId': <CalendarEventDetailRoute />,
  },
  workspacePages: {
    calendar: <WorkspaceCalendarRoute />,
    'calendar/new': <NewCalendarEventRoute outsideTarvel={NEW_EVENT_IN_A_TARVEL} />,
    'calendar/:eventId': <WorkspaceCalendarEventRoute />,
    'slack/connection-result': <SlackConnectionResultRoute />,
    'google/connection-result': <GoogleConnectionResultRoute />,
    'slack/workspace': <SlackWorkspaceSetupRoute />,
  },
  meeting: { page: <MeetingPageRoute />, lobby: <MeetingLobbyRoute />, joined: <MeetingJoinedRoute /> },
  settingsPages: {
    profile: <SettingsYouProfileRoute />,
    appearance: <SettingsYouAppearanceRoute />,
    notifications: <SettingsYouNotificationsRoute />,
    'sign-in': <SettingsYouSignInRoute />,
    'connected-accounts': <SettingsYouConnectedAccountsRoute />,
    agents: <SettingsYouAgentsRoute />,
    'agents/:provider': <SettingsYouAgentsRoute renderProviderSetup={(provider, sessions) => <AiProviderSetup provider={provider} sessions={sessions} />} />,
    'privacy-analytics': <SettingsYouPrivacyAnalyticsRoute />,
    'ai-runs': <SettingsYouAiRunsRoute />,
    'workspace/setup': <SettingsWorkspaceSetupRoute />,
    'workspace/profile': <SettingsWorkspaceProfileRoute />,
    'workspace/members': <SettingsWorkspaceMembersRoute />,
    'workspace/slack': <WorkspaceSlackSettingsSubroute />,
    'workspace/slack/setup': <WorkspaceSlackSetupSettingsSubroute />,
    'workspace/discord': <WorkspaceDiscordSettingsSubroute />,
    'workspace/github': <WorkspaceGitHubSettingsSubroute />,
    'workspace/google': <WorkspaceGoogleSettingsSubroute />,
    'workspace/sign-in': <SettingsSignInSsoSubroute />,
    'workspace/shared-externally': <SettingsSharedExternallySubroute />,
    'workspace/secrets': <SettingsSecretsSubroute />,
    'workspace/audit-log': <SettingsAuditLogSubroute />,
    'workspace/reactions': <SettingsWorkspaceReactionsRoute />,
    'workspace/email': <WorkspaceEmailSettingsSubroute />,
    'workspace/data-adapters': <WorkspaceDataAdaptersSettingsSubroute />,
  },
  artifact: <WorkspaceArtifactRoute />,
  newArtifact: <NewArtifactRoute />,
  publicApp: <PublicAppScreen />,
  themeEditor: <ThemeEditorRoute />,
  teamSetup: <TeamSetupDesktopRoute />,
  invitation: <WorkspaceMembershipInvitationDesktopRoute />,
  connectAccept: <ConnectAcceptRoute />,
});

// "Switch account" on a public App the signed-in account may not open: sign
// out here, then sign in again and come back to the App.
function PublicAppScreen() {
  const { logout } = useDesktopAuth();
  const navigate = useNavigate();
  const switchAccount = useCallback(
    (returnTo: string) => {
      void logout().finally(() => navigate('/login?redirect=' + encodeURIComponent(returnTo)));
    },
    [logout, navigate],
  );
  return <PublicAppRoute onSwitchAccount={switchAccount} />;
}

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

// While the window is on its way to another route, the screen before stays
// drawn until the next one can show (its code or data still loading): the
// bar says the click or the other window's request was taken.
function NavigationUnderWay() {
  const pending = usePendingNavigation();
  if (!pending) return null;
  return (
    <div className="window-navigation-pending" aria-busy="true">
      <ProgressBar value={null} label="Opening the page" />
    </div>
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
        updatePanel={false}
        handleNotificationClicks={false}
        notePendingNavigation={(to) => void pendingNavigation.note(to)}
        toInternal={(route) => routeInternalPath(route, { workspace: session.workspace })}
      />
      <NavigationUnderWay />
      <AppRoutes session={session} screens={SCREENS} />
    </NavigationProvider>
  );
}

export function App() {
  return (
    <BrowserRouter>
      <DesktopAuthProvider storeRequest={requestThroughStore}>
        <CurrentRoute />
        {/* Apart from the rest, so a broken version can still be updated. */}
        <ErrorBoundary>
          <DesktopUpdatePanel />
        </ErrorBoundary>
        <ApplicationBoundary>
          <MeasurementProvider platform="desktop">
            <TarvelWarmCacheProvider>
              <TooltipProvider>
                <WindowRoutes />
              </TooltipProvider>
            </TarvelWarmCacheProvider>
          </MeasurementProvider>
        </ApplicationBoundary>
        <Toaster />
        <OfflineNotice />
      </DesktopAuthProvider>
    </BrowserRouter>
  );
}
