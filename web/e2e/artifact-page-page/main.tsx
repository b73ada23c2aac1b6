// A page for the browser tests only: an artifact's page under a tarvel's
// address and at the workspace's own, against the stand-in named by `?api=`
// (subscriptions at `?ws=`). `window.__go(path, state)` navigates with a
// navigation state, and `#route` shows where the window is and its state.
import { createRoot } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { useEffect, type ReactNode } from 'react';
import { BrowserRouter, Route, Routes, useLocation, useNavigate, useParams } from 'react-router';
import { Toaster, TooltipProvider } from '../../src/ground/kit/index.ts';
import { TarvelRouteContext, type TarvelRouteValue } from '../../src/workspace/tarvel/index.ts';
import { TarvelArtifactDetailRoute, WorkspaceArtifactRoute } from '../../src/features/work/artifact-page/index.ts';
import { standinEnvironment } from '../standin-relay.ts';

const params = new URLSearchParams(location.search);
const environment = standinEnvironment({ api: params.get('api') ?? '', ws: params.get('ws') ?? '' });

const TARVELS: Record<string, { id: string; name: string }> = {
  'launch-plan': { id: 'tarvel_launch', name: 'Launch plan' },
  'customer-research': { id: 'tarvel_research', name: 'Customer research' },
};

function InTarvel({ children }: { children: ReactNode }) {
  const { tarvelSlug = '' } = useParams();
  const tarvel = TARVELS[tarvelSlug] ?? { id: 'tarvel_unknown', name: tarvelSlug };
  const value: TarvelRouteValue = {
    workspace: 'harbor-lab',
    accountId: 'acct_1',
    userId: 'user_standin',
    tarvel: {
      id: tarvel.id,
      name: tarvel.name,
      routeName: tarvelSlug,
      hostTarvelName: tarvelSlug,
      visibility: 'ACCOUNT',
      color: null,
      icon: null,
      iconReaction: null,
      archivedAt: null,
      isProtected: false,
      hiddenDestinations: [],
      intentProfile: null,
      codeSources: [],
      localFolders: [],
      side: 'host',
      guestsMayInvite: false,
    },
    isMember: true,
    adminSource: null,
    isAdmin: false,
    memberCount: 3,
    refresh: () => {},
  };
  return <TarvelRouteContext.Provider value={value}>{children}</TarvelRouteContext.Provider>;
}

function Where() {
  const location = useLocation();
  const navigate = useNavigate();
  useEffect(() => {
    (window as unknown as { __go: (path: string, state: unknown) => void }).__go = (path, state) => void navigate(path, { state });
  }, [navigate]);
  return (
    <p id="route" hidden data-state={JSON.stringify(location.state ?? null)}>
      {location.pathname + location.search + location.hash}
    </p>
  );
}

function Workstream() {
  const { workstreamId } = useParams();
  return <h1>Workstream {workstreamId}</h1>;
}

createRoot(document.getElementById('root')!).render(
  <RelayEnvironmentProvider environment={environment}>
    <TooltipProvider>
      <BrowserRouter>
        <Where />
        <Routes>
          <Route path="/:workspace/artifacts/:id" element={<WorkspaceArtifactRoute />} />
          <Route
            path="/:workspace/tarvels/:tarvelSlug/artifacts/:id"
            element={
              <InTarvel>
                <TarvelArtifactDetailRoute />
              </InTarvel>
            }
          />
          <Route path="/:workspace/tarvels/:tarvelSlug/:workstreamId" element={<Workstream />} />
          <Route path="*" element={<p>Blank</p>} />
        </Routes>
      </BrowserRouter>
      <Toaster />
    </TooltipProvider>
  </RelayEnvironmentProvider>,
);
document.title = 'ready';
