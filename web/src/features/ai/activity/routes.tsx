// The AI sessions' routes inside a tarvel's page: the Activity page (the
// explorer beside the day, or one workstream when the scope names it) and
// one AI session's own page.
import { useMemo, type ReactNode } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { Navigate, useLocation, useParams } from 'react-router';
import { openSubscriptionScope, useDesktopActivitySyncStore } from '@data/data/index.ts';
import { EmptyState } from '@ground/kit/index.ts';
import { useOptionalTarvelRoute } from '@workspace/tarvel/index.ts';
import { AiActivityContext, type AiActivityEnvironment } from './context.ts';
import { AllActivity } from './AllActivity.tsx';
import { DayView } from './DayView.tsx';
import { Explorer } from './Explorer.tsx';
import { isWorkstreamId, readExplorerQuery, type ListScope } from './query-state.ts';
import { relayAiActivityServices } from './services.ts';
import { WorkstreamDetail } from './WorkstreamDetail.tsx';
import './ai-activity.css';

export interface ActivityPlace {
  workspace: string;
  tarvelSlug: string;
  tarvelId: string;
}

export const workstreamPathOf = (place: Pick<ActivityPlace, 'workspace' | 'tarvelSlug'>) => (id: string) =>
  `/${place.workspace}/tarvels/${encodeURIComponent(place.tarvelSlug)}/${id}`;

export function ActivityHome({ place }: { place: ActivityPlace }) {
  const location = useLocation();
  const query = readExplorerQuery(location.search);
  const hideListPane = new URLSearchParams(location.search).has('hideListPane');
  const path = workstreamPathOf(place);
  const selected = isWorkstreamId(query.scope) ? query.scope : null;
  return (
    <div className="ai-activity-page" data-list-pane={hideListPane && selected ? 'hidden' : 'shown'}>
      {hideListPane && selected ? null : (
        <aside className="ai-activity-page__list" aria-label="AI Activity">
          <Explorer tarvelId={place.tarvelId} workstreamPath={path} selectedId={selected} />
        </aside>
      )}
      <div className="ai-activity-page__main">
        {selected ? (
          <WorkstreamDetail id={selected} workspace={place.workspace} />
        ) : (
          <>
            <DayView tarvelId={place.tarvelId} workstreamPath={path} />
            <AllActivity tarvelId={place.tarvelId} scope={query.scope as ListScope} search={query.search} workstreamPath={path} />
          </>
        )}
      </div>
    </div>
  );
}

// The window's services for the screens below a tarvel's page.
function AppEnvironment({ viewerId, children }: { viewerId: string; children: ReactNode }) {
  const environment = useRelayEnvironment();
  const activityFeed = useDesktopActivitySyncStore(viewerId || null);
  const value = useMemo<AiActivityEnvironment>(
    () => ({ services: relayAiActivityServices(environment), openScope: openSubscriptionScope, activityFeed, viewerId }),
    [environment, activityFeed, viewerId],
  );
  return <AiActivityContext.Provider value={value}>{children}</AiActivityContext.Provider>;
}

function usePlace(): ActivityPlace | null {
  const { workspace = '', tarvelSlug = '' } = useParams();
  const route = useOptionalTarvelRoute();
  if (!route) return null;
  return { workspace, tarvelSlug, tarvelId: route.tarvel.id };
}

function Outside() {
  return <EmptyState title="AI Activity opens inside a Tarvel" />;
}

export function TarvelActivityTypeHomeRoute() {
  const place = usePlace();
  const route = useOptionalTarvelRoute();
  if (!place || !route) return <Outside />;
  return (
    <AppEnvironment viewerId={route.userId}>
      <ActivityHome place={place} />
    </AppEnvironment>
  );
}

export function TarvelWorkstreamDetailRoute() {
  const { workspace = '', tarvelSlug = '', workstreamId = '' } = useParams();
  const route = useOptionalTarvelRoute();
  if (!isWorkstreamId(workstreamId)) return <Navigate to={`/${workspace}/tarvels/${encodeURIComponent(tarvelSlug)}/activity`} replace />;
  if (!route) return <Outside />;
  return (
    <AppEnvironment viewerId={route.userId}>
      <div className="ai-activity-page ai-activity-page--detail">
        <WorkstreamDetail id={workstreamId} workspace={workspace} />
      </div>
    </AppEnvironment>
  );
}
