// A page for the browser tests only: the window's AI actions over a record
// store that talks to the stand-in named by `?api=` (HTTP) and `?ws=`
// (subscriptions), with a tarvel's banner at "/:workspace/tarvels/:slug"
// (the slug is the tarvel's id) and an App's at "/:workspace/artifacts/:id".
import { createRoot } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { BrowserRouter, Route, Routes, useLocation, useParams } from 'react-router';
import { AiActionsProvider, AiActionsTargetBanner } from '../../src/features/ai/actions/index.ts';
import { standinEnvironment } from '../standin-relay.ts';

const params = new URLSearchParams(location.search);
const environment = standinEnvironment({ api: params.get('api') ?? '', ws: params.get('ws') ?? '' });

function TarvelBanner() {
  const { tarvelSlug = '' } = useParams();
  return <AiActionsTargetBanner targetKind="TARVEL" targetId={tarvelSlug} />;
}

function AppBanner() {
  const { id = '' } = useParams();
  return <AiActionsTargetBanner targetKind="APP" targetId={id} />;
}

function CurrentRoute() {
  const location = useLocation();
  return (
    <p id="route" hidden>
      {location.pathname + location.search}
    </p>
  );
}

createRoot(document.getElementById('root')!).render(
  <RelayEnvironmentProvider environment={environment}>
    <BrowserRouter>
      <AiActionsProvider userId="usr_ada" workspace="acme" tarvelPath={(id) => '/acme/tarvels/' + id}>
        <CurrentRoute />
        <Routes>
          <Route path="/:workspace/tarvels/:tarvelSlug" element={<TarvelBanner />} />
          <Route path="/:workspace/artifacts/:id" element={<AppBanner />} />
        </Routes>
      </AiActionsProvider>
    </BrowserRouter>
  </RelayEnvironmentProvider>,
);
document.title = 'ready';
