// A page for the browser tests only: a tarvel's General settings at the
// tarvel's own address, over a record store that talks to the stand-in
// named by `?api=`. The tarvel's slug comes from the address, as the
// tarvel page derives it.
import { createRoot } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { BrowserRouter, Route, Routes, useParams } from 'react-router';
import { Toaster, TooltipProvider } from '../../src/ground/kit/index.ts';
import { TarvelRouteContext, type TarvelRouteValue } from '../../src/workspace/tarvel/context.ts';
import { TarvelGeneralSettings } from '../../src/features/tarvel/settings/index.ts';
import { standinEnvironment } from '../standin-relay.ts';

const violations: string[] = [];
document.addEventListener('securitypolicyviolation', (e) => violations.push(`${e.violatedDirective} ${e.blockedURI}`));

const api = new URLSearchParams(location.search).get('api') ?? '';
const environment = standinEnvironment({ api });
let refreshes = 0;

function Tarvel() {
  const { workspace = '', tarvelSlug = '' } = useParams();
  const route: TarvelRouteValue = {
    workspace,
    accountId: 'acct_standin',
    userId: 'user_standin',
    tarvel: {
      id: 'tarvel_launch',
      name: tarvelSlug,
      routeName: tarvelSlug,
      hostTarvelName: tarvelSlug,
      visibility: 'ACCOUNT',
      color: 'blue',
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
    adminSource: 'tarvel_owner',
    isAdmin: true,
    memberCount: 1,
    refresh: () => void (refreshes += 1),
  };
  return (
    <TarvelRouteContext.Provider value={route}>
      <TarvelGeneralSettings key={tarvelSlug} />
    </TarvelRouteContext.Provider>
  );
}

createRoot(document.getElementById('root')!).render(
  <RelayEnvironmentProvider environment={environment}>
    <TooltipProvider>
      <BrowserRouter>
        <Routes>
          <Route path="/:workspace/tarvels/:tarvelSlug/*" element={<Tarvel />} />
        </Routes>
      </BrowserRouter>
      <Toaster />
    </TooltipProvider>
  </RelayEnvironmentProvider>,
);
(window as unknown as { __settings: unknown }).__settings = { violations, refreshes: () => refreshes };
document.title = 'ready';
