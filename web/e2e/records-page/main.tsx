// A page for the browser tests only: a record page of "Launch plan" against
// the stand-in named by `?api=`, inside the tarvel's route value.
import { createRoot } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { BrowserRouter, Route, Routes } from 'react-router';
import { Toaster, TooltipProvider } from '../../src/ground/kit/index.ts';
import { TarvelRecordRoute } from '../../src/features/work/records/index.ts';
import { TarvelRouteContext, type TarvelRouteValue } from '../../src/workspace/tarvel/index.ts';
import { LAUNCH_PLAN_TARVEL } from '../launch-plan-tarvel.ts';
import { standinEnvironment } from '../standin-relay.ts';

const params = new URLSearchParams(location.search);
const environment = standinEnvironment({ api: (params.get('api') ?? '') + '/graphql' });

const route: TarvelRouteValue = {
  workspace: 'harbor-lab',
  accountId: 'acct_1',
  userId: 'user_standin',
  tarvel: LAUNCH_PLAN_TARVEL,
  isMember: true,
  adminSource: null,
  isAdmin: false,
  memberCount: 3,
  refresh: () => {},
};

createRoot(document.getElementById('root')!).render(
  <RelayEnvironmentProvider environment={environment}>
    <TooltipProvider>
      <BrowserRouter>
        <TarvelRouteContext.Provider value={route}>
          <Routes>
            <Route path="/:workspace/tarvels/:tarvelSlug/records/:rowId" element={<TarvelRecordRoute />} />
          </Routes>
        </TarvelRouteContext.Provider>
      </BrowserRouter>
      <Toaster />
    </TooltipProvider>
  </RelayEnvironmentProvider>,
);
document.title = 'ready';
