// A page for the browser tests only: a page of "Launch plan" at the address
// the page was opened with, against the stand-in named by `?api=`, and the
// build pane's pages list as a plain place to land.
import { createRoot } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { BrowserRouter, Route, Routes } from 'react-router';
import { Toaster, TooltipProvider } from '../../src/ground/kit/index.ts';
import { TarvelPageRouteDesktop } from '../../src/features/work/pages/index.ts';
import { TarvelRouteContext, type TarvelRouteValue } from '../../src/workspace/tarvel/context.ts';
import { LAUNCH_PLAN_TARVEL } from '../launch-plan-tarvel.ts';
import { standinEnvironment } from '../standin-relay.ts';

const params = new URLSearchParams(location.search);
const environment = standinEnvironment({ api: (params.get('api') ?? '') + '/graphql' });
const route = { workspace: 'harbor-lab', accountId: '', userId: 'usr_robin', tarvel: LAUNCH_PLAN_TARVEL, isMember: true, adminSource: null, isAdmin: true, memberCount: 3, refresh: () => undefined } as TarvelRouteValue;

createRoot(document.getElementById('root')!).render(
  <RelayEnvironmentProvider environment={environment}>
    <TooltipProvider>
      <BrowserRouter>
        <TarvelRouteContext.Provider value={route}>
          <Routes>
            <Route path="/:workspace/tarvels/:tarvelSlug/pages/:pageSlug" element={<TarvelPageRouteDesktop />} />
            <Route path="/:workspace/tarvels/:tarvelSlug/build/pages" element={<p>The pages list</p>} />
          </Routes>
        </TarvelRouteContext.Provider>
      </BrowserRouter>
      <Toaster />
    </TooltipProvider>
  </RelayEnvironmentProvider>,
);
document.title = 'ready';
