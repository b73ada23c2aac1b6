// The route table of every rendering window, in matching order. Redirects
// and guards are real; screens that have not landed yet show a stand-in.
import { Suspense, useEffect, type ReactNode } from 'react';
import { Navigate, Outlet, Route, Routes, useLocation, useParams } from 'react-router';
import { isAccountAdministrationRoute } from '@data/boot/index.ts';
import { WorkspaceFrame, WorkspaceIndex, WorkspaceTarvels, type WorkspaceFrameProps } from '@app/frame/index.ts';
import { connectToolRoute, rewriteTarvelSettingsPath, useWindowOperations } from '@data/navigation/index.ts';
import {
  SettingsDefaultPageRoute,
  SettingsLegacyRedirectRoute,
  SettingsWindowLayoutRoute,
  SettingsWorkspaceGuardRoute,
  SettingsWorkspaceLandingRoute,
} from '@app/settings/index.ts';
import {
  aiActivityTarget,
  connectAiSignInTarget,
  connectAiTarget,
  onboardingTarget,
  planTarget,
  tarvelHomeTarget,
  userTarget,
  usersIndexTarget,
} from './redirects.ts';
import { BusyPlaceholder, RouteStandIn } from '@ground/kit/index.ts';
import { SuperuserGate, SuperuserHub, SuperuserToolPage } from './superuser.tsx';

export type SessionStatus = 'loading' | 'offline' | 'signedOut' | 'signedIn';

export interface RouteSession {
  status: SessionStatus;
  workspace: string | null;
  isAdministrator: boolean;
  isSuperuser: boolean;
}

// The screens that exist today; tests put simple ones in their place.
export interface RouteScreens {
  login: ReactNode;
  offline: ReactNode;
  cliAuth: ReactNode;
  // Sign-in shown in place, at a route that needs a signed-in user.
  signInHere: ReactNode;
  // Signed in, at the workspace index (and at "/" without a workspace);
  // at the index it shows below the landing's state while no tarvel is picked.
  signedInHome: ReactNode;
  // The workspace frame's slots and the values others supply to it.
  frame?: Omit<WorkspaceFrameProps, 'sessionWorkspace'>;
  // A tarvel's page: the element of "tarvels/:tarvelSlug", which shows its
  // own content at the index and the thread routes and the child routes'
  // elements elsewhere. Without it the child routes show their stand-ins.
  tarvelPage?: ReactNode;
  // The older full-page build paths ("build/*", "automation",
  // "connections/:section?") inside the tarvel's page.
  tarvelBuild?: ReactNode;
  // Screens of the tarvel's child routes by their path ("activity",
  // ":workstreamId", …); a path without one shows its stand-in.
  tarvelChildren?: Readonly<Record<string, ReactNode>>;
  // The workspace's own artifact address ("artifacts/:id") and the new
  // artifact page ("artifacts/new"); without them their stand-ins show.
  artifact?: ReactNode;
  newArtifact?: ReactNode;
  // A public App opened as a guest ("/app/:appId"), outside the sign-in.
  publicApp?: ReactNode;
  // A theme's editor ("themes/:themeId"), where theme artifacts open.
  themeEditor?: ReactNode;
  // Team set-up ("team-setup" in the workspace) and an invitation link's page ("/join/:token").
  teamSetup?: ReactNode;
  invitation?: ReactNode;
  // Screens of the workspace's own paths ("calendar", "calendar/:eventId",
  // "slack/workspace", …) by their path; a path without one shows its stand-in.
  workspacePages?: Readonly<Record<string, ReactNode>>;
  // The meeting window's routes: `page` around them, `lobby` at the
  // meeting's address, `joined` once in.
  meeting?: Readonly<Partial<Record<'page' | 'lobby' | 'joined', ReactNode>>>;
  // The member's and the workspace's settings pages by their path under
  // "settings" ("agents", "workspace/slack", …).
  settingsPages?: Readonly<Record<string, ReactNode>>;
  // A shared tarvel's invitation ("/connect/accept" with its token).
  connectAccept?: ReactNode;
}

function here(location: { pathname: string; search: string; hash: string }): string {
  return location.pathname + location.search + location.hash;
}

function Root({ session, screens }: { session: RouteSession; screens: RouteScreens }) {
  if (session.status === 'loading') return null;
  if (session.status === 'offline') return <Navigate to="/offline" replace />;
  if (session.status === 'signedIn') {
    return session.workspace ? <Navigate to={'/' + session.workspace} replace /> : <>{screens.signedInHome}</>;
  }
  return <>{screens.signInHere}</>;
}

// The shell loads the page as "/index.html"; that is the landing route, not
// a workspace named "index.html".
function IndexPage() {
  const location = useLocation();
  return <Navigate to={{ pathname: '/', search: location.search, hash: location.hash }} replace />;
}

function ConnectAccept({ screen }: { screen?: ReactNode }) {
  const location = useLocation();
  if (!new URLSearchParams(location.search).get('token')) return <Navigate to="/" replace />;
  return <>{screen ?? <RouteStandIn name="Shared tarvel invitation" />}</>;
}

function ConnectAi({ session }: { session: RouteSession }) {
  const location = useLocation();
  if (session.status === 'loading') return null;
  if (session.status === 'signedIn' && session.workspace) return <Navigate to={connectAiTarget(session.workspace, location.search)} replace />;
  return <Navigate to={connectAiSignInTarget(location.search)} replace />;
}

function SignedInGuard({ session, screens }: { session: RouteSession; screens: RouteScreens }) {
  const location = useLocation();
  const operations = useWindowOperations();
  const workspace = session.status === 'signedIn' ? session.workspace : null;
  useEffect(() => (workspace ? operations.startSkillSync(workspace) : undefined), [workspace, operations]);
  if (session.status === 'loading') return <BusyPlaceholder />;
  if (session.status === 'offline') return <Navigate to="/offline" replace state={{ redirectTo: here(location) }} />;
  if (session.status === 'signedIn') {
    // Account administration is not drawn for a member who is not an
    // administrator: the window's route guard moves such a window away, and
    // no redirect below may race it.
    if (!session.isAdministrator && workspace && isAccountAdministrationRoute(location.pathname, workspace)) return null;
    return <Outlet />;
  }
  return <>{screens.signInHere}</>;
}

// A redirect computed from the workspace, the route's parameters and the
// current location.
function Redirect({
  to,
}: {
  to: (workspace: string, params: Readonly<Record<string, string | undefined>>, location: { search: string; hash: string }) => string;
}) {
  const params = useParams();
  const location = useLocation();
  return <Navigate to={to(params.workspace ?? '', params, location)} replace />;
}

// With a tarvel page, its index and threads are the page's own content.
function TarvelHome({ page }: { page: boolean }) {
  const { workspace = '', tarvelSlug = '' } = useParams();
  const location = useLocation();
  const target = tarvelHomeTarget(workspace, tarvelSlug, location.search);
  if (target) return <Navigate to={target} replace />;
  return page ? null : <RouteStandIn name="Tarvel home" />;
}

const stand = (name: string) => <RouteStandIn name={name} />;

const TARVEL_CHILDREN: readonly [string, string][] = [
  ['setup', 'Tarvel setup'],
  [':workstreamId', 'Workstream'],
  ['artifacts/:id', 'Artifact'],
  ['files/:fileId', 'File'],
  ['tasks/:todoItemId', 'Task'],
  ['records/:rowId', 'Table record'],
  ['pages/:pageSlug', 'Tarvel page'],
  ['shared/apps/:appId', 'Shared app'],
  ['events/new', 'New calendar event'],
  ['events/:eventId', 'Calendar event'],
  ['triggers/new', 'New trigger'],
  ['triggers/:triggerId', 'Trigger'],
  ['settings/:section?', 'Tarvel settings'],
  ['types/integration/:integrationId', 'Integration'],
  ['types/:itemType', 'Type home'],
  ['activity', 'Activity'],
];

// The older full-page build paths, which the tarvel's page takes in.
const OLD_BUILD_PATHS: readonly [string, string][] = [
  ['build/*', 'Build pane'],
  ['connections/:section?', 'Tarvel connections'],
  ['automation', 'Automation'],
];

const OWN_SETTINGS: readonly [string, string][] = [
  ['profile', 'Profile'],
  ['privacy-analytics', 'Privacy & analytics'],
  ['sign-in', 'Sign-in'],
  ['appearance', 'Appearance'],
  ['notifications', 'Notifications'],
  ['ai-runs', 'Running Skills'],
  ['agents', 'Your agents'],
  ['agents/:provider', 'Your agents'],
  ['connected-accounts', 'Connected accounts'],
  ['connected-accounts/:provider', 'Connected accounts'],
];

const WORKSPACE_SETTINGS: readonly string[] = [
  'setup',
  'profile',
  'members',
  'reactions',
  'slack',
  'slack/setup',
  'discord',
  'github',
  'google',
  'email',
  'data-adapters',
  'sign-in',
  'shared-externally',
  'secrets',
  'audit-log',
];

const SUPERUSER_TOOLS: readonly string[] = [
  'connections_dev',
  'connections_dev/actors',
  'transcripts',
  'connections_dev/:connectionId',
  'threader_dev',
  'slacktest',
];

const legacy = <SettingsLegacyRedirectRoute />;

// The settings window's routes under the workspace, its old addresses included.
export function settingsRoutes(screens: Pick<RouteScreens, 'settingsPages'>): ReactNode {
  const stand = (name: string) => <RouteStandIn name={name} />;
  return (
    <>
      <Route path="account-portal/*" element={legacy} />
      <Route path="settings" element={<SettingsWindowLayoutRoute />}>
        <Route index element={<SettingsDefaultPageRoute />} />
        {OWN_SETTINGS.map(([path, name]) => (
          <Route key={path} path={path} element={screens.settingsPages?.[path] ?? stand(name)} />
        ))}
        {['chatgpt', 'claude', 'mcp'].map((provider) => (
          <Route key={provider} path={'connected-accounts/' + provider} element={legacy} />
        ))}
        <Route path="workspace" element={<SettingsWorkspaceGuardRoute />}>
          <Route index element={<SettingsWorkspaceLandingRoute />} />
          {WORKSPACE_SETTINGS.map((path) => (
            <Route key={path} path={path} element={screens.settingsPages?.['workspace/' + path] ?? stand('Workspace settings: ' + path)} />
          ))}
        </Route>
        <Route path="*" element={legacy} />
      </Route>
    </>
  );
}

export function AppRoutes({ session, screens }: { session: RouteSession; screens: RouteScreens }) {
  const page = (path: string, name: string) => screens.workspacePages?.[path] ?? stand(name);
  return (
    <Suspense fallback={<BusyPlaceholder />}>
      <Routes>
        <Route path="/index.html" element={<IndexPage />} />
        <Route path="/" element={<Root session={session} screens={screens} />} />
        <Route path="/login" element={screens.login} />
        <Route path="/offline" element={screens.offline} />
        <Route path="/connect/accept" element={<ConnectAccept screen={screens.connectAccept} />} />
        <Route path="/cli-auth" element={screens.cliAuth} />
        <Route path="/connect-ai" element={<ConnectAi session={session} />} />
        <Route path="/join/:token" element={screens.invitation ?? stand('Workspace invitation')} />
        <Route path="/app" element={<Navigate to="/" replace />} />
        <Route path="/app/:appId" element={screens.publicApp ?? stand('Public app')} />
        <Route element={<SignedInGuard session={session} screens={screens} />}>
          <Route path="/:workspace/meeting/:meetingId" element={screens.meeting?.page ?? <Outlet />}>
            <Route index element={screens.meeting?.lobby ?? stand('Meeting lobby')} />
            <Route path="joined" element={screens.meeting?.joined ?? stand('Meeting')} />
          </Route>
          <Route path="/:workspace" element={<WorkspaceFrame sessionWorkspace={session.workspace} {...screens.frame} />}>
            <Route index element={<WorkspaceIndex fallback={screens.signedInHome} />} />
            <Route path="suggestions" element={stand('Workspace suggestions')} />
            <Route path="connect" element={<Redirect to={(ws, _p, l) => connectToolRoute(ws, null, l.search)} />} />
            <Route path="connect/:tool" element={<Redirect to={(ws, p, l) => connectToolRoute(ws, p.tool, l.search)} />} />
            <Route path="tarvels" element={<WorkspaceTarvels />} />
            <Route path="tarvels/:tarvelSlug" element={screens.tarvelPage ?? <Outlet />}>
              <Route index element={<TarvelHome page={screens.tarvelPage !== undefined} />} />
              <Route path="threads/:threadMessageId" element={screens.tarvelPage !== undefined ? null : stand('Chat thread')} />
              {TARVEL_CHILDREN.map(([path, name]) => (
                <Route key={path} path={path} element={screens.tarvelChildren?.[path] ?? stand(name)} />
              ))}
              {OLD_BUILD_PATHS.map(([path, name]) => (
                <Route key={path} path={path} element={screens.tarvelBuild ?? stand(name)} />
              ))}
              <Route path="ai-activity" element={<Redirect to={(ws, p, l) => aiActivityTarget(ws, p.tarvelSlug ?? '', l.search, l.hash)} />} />
            </Route>
            <Route path="calendar" element={page('calendar', 'Calendar')} />
            <Route path="calendar/new" element={page('calendar/new', 'New calendar event')} />
            <Route path="calendar/:eventId" element={page('calendar/:eventId', 'Calendar event')} />
            <Route path="knowledge" element={<Redirect to={(ws) => '/' + ws} />} />
            <Route path="artifacts" element={<Redirect to={(ws) => '/' + ws} />} />
            <Route path="artifacts/new" element={screens.newArtifact ?? stand('New artifact')} />
            <Route path="artifacts/:id" element={screens.artifact ?? stand('Artifact')} />
            <Route path="themes/:themeId" element={screens.themeEditor ?? stand('Theme')} />
            <Route path="plans/:id" element={<Redirect to={(ws, p, l) => planTarget(ws, p.id ?? '', l.search, l.hash)} />} />
            <Route path="team-setup" element={screens.teamSetup ?? stand('Create a team')} />
            <Route path="users" element={<Redirect to={(ws) => usersIndexTarget(ws)} />} />
            <Route path="users/:userId" element={<Redirect to={(ws, p, location) => userTarget(ws, p.userId ?? '', location.search)} />} />
            <Route path="onboarding" element={<Redirect to={(ws) => onboardingTarget(ws)} />} />
            <Route path="slack/user" element={page('slack/user', 'Slack access')} />
            <Route path="slack/connection-result" element={page('slack/connection-result', 'Slack connection result')} />
            <Route path="google/connection-result" element={page('google/connection-result', 'Google connection result')} />
            <Route path="slack/workspace" element={page('slack/workspace', 'Slack workspace connection')} />
            <Route path="superadmin" element={<SuperuserGate isSuperuser={session.isSuperuser} workspace={session.workspace ?? ''} />}>
              <Route index element={<SuperuserHub />} />
              {SUPERUSER_TOOLS.map((path) => (
                <Route key={path} path={path} element={<SuperuserToolPage path={path} />} />
              ))}
            </Route>
            <Route path="settings/tarvels/:tarvelSlug/:section?" element={<Redirect to={(ws, p, l) => rewriteTarvelSettingsPath('/' + ws + '/settings/tarvels/' + encodeURIComponent(p.tarvelSlug ?? '') + (p.section ? '/' + encodeURIComponent(p.section) : '') + l.search + l.hash) ?? '/' + ws} />} />
            {settingsRoutes(screens)}
            <Route path="*" element={<Navigate to="/" replace />} />
          </Route>
        </Route>
        <Route path="*" element={<Navigate to="/" replace />} />
      </Routes>
    </Suspense>
  );
}
