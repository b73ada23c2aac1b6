// A page for the browser tests only: an App's properties (`?app=`) or a
// tarvel's Apps & Themes home (`?tarvel=`), against the stand-in named by
// `?api=`. The current address is shown so that a test sees where a card led.
import { createRoot } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { BrowserRouter, useLocation } from 'react-router';
import { Toaster, TooltipProvider } from '../../src/ground/kit/index.ts';
import { AppPropertiesPage, AppsHome } from '../../src/features/work/apps/index.ts';
import { standinEnvironment } from '../standin-relay.ts';

const params = new URLSearchParams(location.search);
const environment = standinEnvironment({ api: (params.get('api') ?? '') + '/graphql' });
const NOW = Date.parse('2026-12-17T12:00:00Z');

function Where() {
  const at = useLocation();
  return <output aria-label="Address">{at.pathname}</output>;
}

function Root() {
  const app = params.get('app');
  const tarvel = params.get('tarvel');
  return (
    <>
      {app ? <AppPropertiesPage appId={app} /> : null}
      {tarvel ? <AppsHome tarvelId={tarvel} workspace="acme" tarvelLink="/acme/tarvels/launch-plan" now={() => NOW} /> : null}
      <Where />
    </>
  );
}

createRoot(document.getElementById('root')!).render(
  <RelayEnvironmentProvider environment={environment}>
    <TooltipProvider>
      <BrowserRouter>
        <Root />
      </BrowserRouter>
      <Toaster />
    </TooltipProvider>
  </RelayEnvironmentProvider>,
);
document.title = 'ready';
