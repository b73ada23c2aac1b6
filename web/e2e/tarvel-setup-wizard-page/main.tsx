// A page for the browser tests only: build › setup of one tarvel without a
// purpose, over a record store that talks to the stand-in named by `?api=`.
// The hand-offs it offers are read through `window.__setup`.
import { createRoot } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { MemoryRouter } from 'react-router';
import { TooltipProvider } from '../../src/ground/kit/index.ts';
import { TarvelRouteContext, type TarvelRouteValue } from '../../src/workspace/tarvel/context.ts';
import { TarvelSetup, type HandOff } from '../../src/features/tarvel/setup/index.ts';
import { standinEnvironment } from '../standin-relay.ts';

const params = new URLSearchParams(location.search);
const environment = standinEnvironment({ api: params.get('api') ?? '' });
const handOffs: HandOff[] = [];

const route: TarvelRouteValue = {
  workspace: 'acme',
  accountId: 'acct_1',
  userId: 'user_me',
  isMember: true,
  adminSource: 'tarvel_owner',
  isAdmin: true,
  memberCount: 1,
  refresh: () => {},
  tarvel: {
    id: 'tarvel_new', name: 'Studio', routeName: 'studio', hostTarvelName: 'studio', visibility: 'ACCOUNT', color: null, icon: null, iconReaction: null,
    archivedAt: null, isProtected: false, hiddenDestinations: [], intentProfile: null, codeSources: [], localFolders: [], side: 'host', guestsMayInvite: false,
  },
};

createRoot(document.getElementById('root')!).render(
  <RelayEnvironmentProvider environment={environment}>
    <TooltipProvider>
      <MemoryRouter>
        <TarvelRouteContext.Provider value={route}>
          <div style={{ width: 480, padding: 12 }}>
            <TarvelSetup today={() => new Date('2026-12-16T10:00:00Z')} onHandOff={(h) => handOffs.push(h)} />
          </div>
        </TarvelRouteContext.Provider>
      </MemoryRouter>
    </TooltipProvider>
  </RelayEnvironmentProvider>,
);
(window as unknown as { __setup: unknown }).__setup = { handOffs };
document.title = 'ready';
