// The meeting page: loads the meeting, hands it from the main window to the
// meeting window, follows the window's switches, and gives its children the
// page data.
import { Suspense, useCallback, useContext, useEffect, useMemo, useRef, useState, type ReactNode } from 'react';
import { ReactRelayContext, RelayEnvironmentProvider, useLazyLoadQuery } from 'react-relay';
import { getEnvironment } from '@data/data/index.ts';
import { Outlet, useLocation, useMatch, useNavigate, useParams } from 'react-router';
import { DesktopPlatformProvider, MEETING_WINDOW_SWITCH, openMeetingWindow, useDesktopEvent } from '@data/desktop/index.ts';
import { MAIN_LABEL } from '@data/boot/index.ts';
import { currentWindowLabel, isDesktop } from '@ground/platform/index.ts';
import { useAuth } from '@data/session/index.ts';
import { meetingPageQuery } from './graphql/meetingPage.ts';
import type { meetingPageQuery as MeetingPageQuery } from './graphql/__generated__/meetingPageQuery.graphql.ts';
import { MeetingPageContext, type MeetingAccount, type MeetingPageContextValue } from './context.ts';
import { routeSwitchTarget } from './switching.ts';

export const MEETING_NOT_FOUND = 'Meeting not found';
export const NOT_SIGNED_IN = 'Not signed in';

export function MeetingPageRoute() {
  const { workspace, meetingId } = useParams();
  const { account } = useAuth();
  if (!workspace || !meetingId) throw new Error(MEETING_NOT_FOUND);
  if (!account) throw new Error(NOT_SIGNED_IN);
  const meetingAccount: MeetingAccount = {
    id: account.id,
    name: account.businessName ?? null,
    logoUrl: account.logoUrl ?? null,
    workspace: account.workspace ?? null,
  };
  return (
    <RecordStore>
      <Suspense fallback={<div className="meeting-busy" aria-busy="true" />}>
        <MeetingPage key={meetingId} workspace={workspace} meetingId={meetingId} account={meetingAccount} />
      </Suspense>
    </RecordStore>
  );
}

// The meeting window has no workspace frame around it: the window's own
// record store, unless one is given already.
function RecordStore({ children }: { children: ReactNode }) {
  const given = useContext(ReactRelayContext);
  const environment = useMemo(() => (given ? null : getEnvironment()), [given]);
  if (!environment) return <>{children}</>;
  return <RelayEnvironmentProvider environment={environment}>{children}</RelayEnvironmentProvider>;
}

function MeetingPage({ workspace, meetingId, account }: { workspace: string; meetingId: string; account: MeetingAccount }) {
  const [fetchKey, setFetchKey] = useState(0);
  const data = useLazyLoadQuery<MeetingPageQuery>(
    meetingPageQuery,
    { meetingId, accountId: account.id },
    { fetchKey, fetchPolicy: fetchKey === 0 ? 'store-and-network' : 'network-only' },
  );
  const refresh = useCallback(() => setFetchKey((key) => key + 1), []);
  const value = useMemo<MeetingPageContextValue>(
    () => ({
      workspace,
      meetingId,
      joinInfo: data.calendarMeetingJoinInfo ?? null,
      account,
      reactionTypes: data.reactionTypes,
      reactionShortcuts: data.viewerReactionShortcuts,
      refresh,
    }),
    [workspace, meetingId, data, account, refresh],
  );
  if (isDesktop() && currentWindowLabel() === MAIN_LABEL) return <HandOver workspace={workspace} meetingId={meetingId} title={value.joinInfo?.event?.title ?? null} />;
  return (
    <DesktopPlatformProvider>
      <SwitchFollower meetingId={meetingId} />
      <MeetingPageContext.Provider value={value}>
        <Outlet />
      </MeetingPageContext.Provider>
    </DesktopPlatformProvider>
  );
}

// The main window shows no meeting: the meeting window takes it, and the
// main window goes back to the workspace.
function HandOver({ workspace, meetingId, title }: { workspace: string; meetingId: string; title: string | null }) {
  const location = useLocation();
  const navigate = useNavigate();
  const done = useRef(false);
  useEffect(() => {
    if (done.current) return;
    done.current = true;
    void openMeetingWindow({ path: location.pathname + location.search, meetingId, title: title ?? 'Meeting' });
    navigate('/' + workspace, { replace: true });
  }, [location, meetingId, navigate, title, workspace]);
  return null;
}

function SwitchFollower({ meetingId }: { meetingId: string }) {
  const location = useLocation();
  const navigate = useNavigate();
  const joined = useMatch('/:workspace/meeting/:meetingId/joined') !== null;
  useDesktopEvent<unknown>(MEETING_WINDOW_SWITCH, isDesktop(), (payload) => {
    const target = routeSwitchTarget(payload, location.pathname + location.search, joined ? meetingId : null);
    if (target) navigate(target, { replace: true });
  });
  return null;
}

export function MeetingLobbyRoute() {
  const { workspace, meetingId } = useParams();
  const navigate = useNavigate();
  useEffect(() => {
    if (workspace && meetingId) navigate('/' + workspace + '/meeting/' + meetingId + '/joined', { replace: true });
  }, [workspace, meetingId, navigate]);
  return null;
}
