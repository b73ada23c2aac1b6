// A page for the browser tests only: the new-artifact page, a tarvel's files
// list and a file's page under a router, over a record store that talks to
// the stand-in named by `?api=` and a file loader with a token (none with
// `?token=none`). Policy violations and revoked object addresses are
// readable through `window.__files`.
import { createRoot } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { BrowserRouter, Route, Routes, useLocation, useParams } from 'react-router';
import { FileContentContext, TarvelFileDetailRoute, TarvelFilesView, type FileContentIO } from '../../src/features/work/files/index.ts';
import { Toaster, TooltipProvider } from '../../src/ground/kit/index.ts';
import { NewArtifactRoute } from '../../src/features/work/new-artifact/index.ts';
import { TarvelRouteContext, type TarvelRouteValue } from '../../src/workspace/tarvel/index.ts';
import { LAUNCH_PLAN_TARVEL } from '../launch-plan-tarvel.ts';
import { standinEnvironment } from '../standin-relay.ts';

const params = new URLSearchParams(location.search);
const api = params.get('api') ?? '';
const environment = standinEnvironment({ api });
const noToken = params.get('token') === 'none';

const state = { violations: [] as string[], revoked: [] as string[], created: [] as string[], historyAtStart: history.length };
document.addEventListener('securitypolicyviolation', (e) => state.violations.push(`${e.violatedDirective} ${e.blockedURI}`));
const create = URL.createObjectURL.bind(URL);
const revoke = URL.revokeObjectURL.bind(URL);
URL.createObjectURL = (object) => {
  const url = create(object);
  state.created.push(url);
  return url;
};
URL.revokeObjectURL = (url) => {
  state.revoked.push(url);
  revoke(url);
};

const io: FileContentIO = {
  apiBase: () => api.replace(/\/graphql$/, ''),
  token: async () => (noToken ? null : 'test-token'),
  fetch: (...args) => fetch(...args),
};

const route: TarvelRouteValue = { workspace: 'ws', accountId: 'acct_1', userId: 'user_standin', tarvel: LAUNCH_PLAN_TARVEL, isMember: true, adminSource: null, isAdmin: true, memberCount: 1, refresh: () => {} };

function Here() {
  const location = useLocation();
  return (
    <p id="route" hidden>
      {location.pathname + location.search}
    </p>
  );
}

function Landed({ what }: { what: string }) {
  const { id = '' } = useParams();
  return <p data-slot="landed">{what + ' ' + id}</p>;
}

createRoot(document.getElementById('root')!).render(
  <RelayEnvironmentProvider environment={environment}>
    <FileContentContext.Provider value={io}>
      <TooltipProvider>
        <BrowserRouter>
          <Here />
          <TarvelRouteContext.Provider value={route}>
            <Routes>
              <Route path="/:workspace/artifacts/new" element={<NewArtifactRoute />} />
              <Route path="/ws/tarvels/launch-plan/artifacts/:id" element={<Landed what="Artifact" />} />
              <Route path="/ws/tarvels/launch-plan/files" element={<TarvelFilesView tarvelId="tarvel_launch" />} />
              <Route path="/ws/tarvels/launch-plan/files/:fileId" element={<TarvelFileDetailRoute />} />
              <Route path="/ws/tarvels/launch-plan/types/data" element={<Landed what="Data home" />} />
            </Routes>
          </TarvelRouteContext.Provider>
        </BrowserRouter>
        <Toaster />
      </TooltipProvider>
    </FileContentContext.Provider>
  </RelayEnvironmentProvider>,
);
(window as unknown as { __files: typeof state }).__files = state;
document.title = 'ready';
