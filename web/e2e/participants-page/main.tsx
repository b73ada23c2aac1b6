// A page for the browser tests only: the participant drawer over the
// stand-in named by `?api=`, for the viewer `?viewer=` in the zone `?zone=`.
// The drawer's context is handed to the test as `window.participantDrawer`,
// and the current address is shown so that a test sees where a link led.
import { createRoot } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { BrowserRouter, useLocation } from 'react-router';
import { Toaster, TooltipProvider } from '../../src/ground/kit/index.ts';
import { ParticipantDrawerProvider, RelayParticipantLoaders, useParticipantDrawer, type ParticipantDrawerValue } from '../../src/features/conversation/participants/index.ts';
import { standinEnvironment } from '../standin-relay.ts';

const params = new URLSearchParams(location.search);
const environment = standinEnvironment({ api: (params.get('api') ?? '') + '/graphql' });

function Handle() {
  (window as unknown as { participantDrawer: ParticipantDrawerValue | null }).participantDrawer = useParticipantDrawer();
  return null;
}

function Where() {
  const at = useLocation();
  return <output aria-label="Address">{at.pathname + at.search}</output>;
}

createRoot(document.getElementById('root')!).render(
  <RelayEnvironmentProvider environment={environment}>
    <TooltipProvider>
      <BrowserRouter>
        <RelayParticipantLoaders>
          <ParticipantDrawerProvider viewerId={params.get('viewer')} workspace="acme" viewerZone={params.get('zone')}>
            <Handle />
            <Where />
          </ParticipantDrawerProvider>
        </RelayParticipantLoaders>
      </BrowserRouter>
      <Toaster />
    </TooltipProvider>
  </RelayEnvironmentProvider>,
);
document.title = 'ready';
