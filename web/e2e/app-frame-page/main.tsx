// A page for the browser tests only: Apps opened against the stand-in named
// by `?api=` (subscriptions at `?ws=`): an App's artifact page, its shared
// address under a tarvel, two Apps side by side (`/pair/:a/:b`) and a page
// module (`/module/:appId`).
// `window.__go(path)` navigates; `#route` shows where the window is; a
// button outside the Apps takes focus away from them.
import { createRoot } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { useEffect, type ReactNode } from 'react';
import { BrowserRouter, Route, Routes, useLocation, useNavigate, useParams } from 'react-router';
import { Toaster, TooltipProvider } from '../../src/ground/kit/index.ts';
import { TarvelRouteContext, type TarvelRouteValue } from '../../src/workspace/tarvel/context.ts';
import { TarvelArtifactDetailRoute } from '../../src/features/work/artifact-page/index.ts';
import { AppPageModule, AppView, TarvelSharedAppRoute } from '../../src/features/work/apps/index.ts';
import { standinEnvironment } from '../standin-relay.ts';

const params = new URLSearchParams(location.search);
const environment = standinEnvironment({ api: params.get('api') ?? '', ws: params.get('ws') ?? '' });

function InTarvel({ children }: { children: ReactNode }) {
  const { tarvelSlug = '' } = useParams();
  const value: TarvelRouteValue = {
    workspace: 'harbor-lab',
    accountId: 'acct_1',
    userId: 'user_standin',
    tarvel: {
      id: 'tarvel_launch',
      name: 'Launch plan',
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
    (window as unknown as { __go: (path: string) => void }).__go = (path) => void navigate(path);
  }, [navigate]);
  return (
    <p id="route" hidden>
      {location.pathname + location.search + location.hash}
    </p>
  );
}

function Pair() {
  const { a = '', b = '' } = useParams();
  return (
    <div style={{ display: 'grid', gridTemplateColumns: '1fr 1fr', height: 400 }}>
      <div data-pair="a">
        <AppView appId={a} tarvelId="tarvel_launch" />
      </div>
      <div data-pair="b">
        <AppView appId={b} tarvelId="tarvel_launch" />
      </div>
    </div>
  );
}

// A page module sized by its App's content.
function Module() {
  const { appId = '' } = useParams();
  return <AppPageModule appId={appId} tarvelId="tarvel_launch" workspace="harbor-lab" tarvelSlug="launch-plan" load="eager" />;
}

createRoot(document.getElementById('root')!).render(
  <RelayEnvironmentProvider environment={environment}>
    <TooltipProvider>
      <BrowserRouter>
        <Where />
        <button type="button" id="outside">
          Outside the app
        </button>
        <div style={{ height: 600, display: 'flex', flexDirection: 'column' }}>
          <Routes>
            <Route
              path="/:workspace/tarvels/:tarvelSlug/artifacts/:id"
              element={
                <InTarvel>
                  <TarvelArtifactDetailRoute />
                </InTarvel>
              }
            />
            <Route
              path="/:workspace/tarvels/:tarvelSlug/shared/apps/:appId"
              element={
                <InTarvel>
                  <TarvelSharedAppRoute />
                </InTarvel>
              }
            />
            <Route path="/pair/:a/:b" element={<Pair />} />
            <Route path="/module/:appId" element={<Module />} />
            <Route path="*" element={<p>Blank</p>} />
          </Routes>
        </div>
      </BrowserRouter>
      <Toaster />
    </TooltipProvider>
  </RelayEnvironmentProvider>,
);
document.title = 'ready';
