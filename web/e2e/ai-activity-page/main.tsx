// A page for the browser tests only: a tarvel's Activity page and an AI
// session's page under their addresses, over a record store that talks to
// the stand-in named by `?api=` (HTTP) and `?ws=` (subscriptions, through the
// window's subscription manager). The tarvel slug names the tarvel
// ("launch-plan" is "tarvel_launch").
import { createClient } from 'graphql-ws';
import { createRoot } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { BrowserRouter, Route, Routes, useLocation, useParams } from 'react-router';
import { ActivityHome, AiActivityContext, relayAiActivityServices, WorkstreamDetail, type AiActivityEnvironment } from '../../src/features/ai/activity/index.ts';
import { createSubscriptionOrchestrator } from '../../src/data/data/subscription-orchestrator.ts';
import { Toaster } from '../../src/ground/kit/index.ts';
import { standinEnvironment } from '../standin-relay.ts';

const params = new URLSearchParams(location.search);
const api = params.get('api') ?? '';
const ws = params.get('ws') ?? '';
const environment = standinEnvironment({ api });
const client = createClient({ url: ws, lazy: true, retryAttempts: 0 });
const orchestrator = createSubscriptionOrchestrator({ globalStateKey: 'ai-activity-page', getClient: () => client });
const value: AiActivityEnvironment = {
  services: relayAiActivityServices(environment),
  openScope: (scopeId, options) => orchestrator.openScope(scopeId, options),
  activityFeed: null,
  viewerId: 'user_robin',
};
(window as unknown as { subscriptionStats: () => unknown }).subscriptionStats = () => orchestrator.getStats();

const tarvelIdOf = (slug: string) => 'tarvel_' + slug.split('-')[0];

function Activity() {
  const { workspace = '', tarvelSlug = '' } = useParams();
  return <ActivityHome place={{ workspace, tarvelSlug, tarvelId: tarvelIdOf(tarvelSlug) }} />;
}

function Detail() {
  const { workspace = '', workstreamId = '' } = useParams();
  return <WorkstreamDetail key={workstreamId} id={workstreamId} workspace={workspace} />;
}

function CurrentRoute() {
  const location = useLocation();
  return (
    <p id="route" hidden>
      {location.pathname + location.search + location.hash}
    </p>
  );
}

createRoot(document.getElementById('root')!).render(
  <RelayEnvironmentProvider environment={environment}>
    <AiActivityContext.Provider value={value}>
      <BrowserRouter>
        <CurrentRoute />
        <Routes>
          <Route path="/:workspace/tarvels/:tarvelSlug/activity" element={<Activity />} />
          <Route path="/:workspace/tarvels/:tarvelSlug/:workstreamId" element={<Detail />} />
        </Routes>
      </BrowserRouter>
      <Toaster />
    </AiActivityContext.Provider>
  </RelayEnvironmentProvider>,
);
document.title = 'ready';
