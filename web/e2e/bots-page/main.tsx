// A page for the browser tests only: the automation tab, a bot's page and
// the new-bot page of "Launch plan" against the stand-in named by `?api=`,
// inside the tarvel's route value.
import { createRoot } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { BrowserRouter, Route, Routes } from 'react-router';
import { AutomationTab, TarvelBotDetailRoute, TarvelNewBotRoute } from '../../src/features/tarvel/bots/index.ts';
import { Toaster, TooltipProvider } from '../../src/ground/kit/index.ts';
import { TarvelRouteContext, type TarvelRouteValue } from '../../src/workspace/tarvel/index.ts';
import { LAUNCH_PLAN_TARVEL } from '../launch-plan-tarvel.ts';
import { standinEnvironment } from '../standin-relay.ts';

const params = new URLSearchParams(location.search);
const api = params.get('api') ?? '';
const environment = standinEnvironment({ api: api + '/graphql', ws: api.replace(/^http/, 'ws') + '/graphql/ws' });

const route: TarvelRouteValue = {
  workspace: 'harbor-lab',
  accountId: 'acct_1',
  userId: 'user_standin',
  tarvel: LAUNCH_PLAN_TARVEL,
  isMember: true,
  adminSource: null,
  isAdmin: true,
  memberCount: 3,
  refresh: () => {},
};
const tarvel = { id: LAUNCH_PLAN_TARVEL.id, name: LAUNCH_PLAN_TARVEL.name, routeName: LAUNCH_PLAN_TARVEL.routeName };

createRoot(document.getElementById('root')!).render(
  <RelayEnvironmentProvider environment={environment}>
    <TooltipProvider>
      <BrowserRouter>
        <TarvelRouteContext.Provider value={route}>
          <Routes>
            <Route path="/:workspace/tarvels/:tarvelSlug/automation" element={<AutomationTab workspace="harbor-lab" tarvel={tarvel} />} />
            <Route path="/:workspace/tarvels/:tarvelSlug/triggers/new" element={<TarvelNewBotRoute />} />
            <Route path="/:workspace/tarvels/:tarvelSlug/triggers/:triggerId" element={<TarvelBotDetailRoute />} />
          </Routes>
        </TarvelRouteContext.Provider>
      </BrowserRouter>
      <Toaster />
    </TooltipProvider>
  </RelayEnvironmentProvider>,
);
document.title = 'ready';
