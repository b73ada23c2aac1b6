// A page for the browser tests only: a tarvel's todo lists and task page
// against the stand-in named by `?api=`, inside a tarvel route value of
// "Launch plan" with one linked coding folder.
import { createRoot } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { BrowserRouter, Route, Routes } from 'react-router';
import { Toaster, TooltipProvider } from '../../src/ground/kit/index.ts';
import { TarvelRouteContext, type TarvelRouteValue } from '../../src/workspace/tarvel/index.ts';
import { TarvelTaskRoute, TodoListsPage } from '../../src/features/work/tasks/index.ts';
import { LAUNCH_PLAN_TARVEL } from '../launch-plan-tarvel.ts';
import { standinEnvironment } from '../standin-relay.ts';

const params = new URLSearchParams(location.search);
const environment = standinEnvironment({ api: (params.get('api') ?? '') + '/graphql' });

const FOLDER = '/home/me/Code/launch-site';

const route: TarvelRouteValue = {
  workspace: 'harbor-lab',
  accountId: 'acct_1',
  userId: 'user_standin',
  tarvel: {
    ...LAUNCH_PLAN_TARVEL,
    localFolders: [
      { bindingId: 'b_old', displayName: 'old', rootDir: '/home/me/Code/old-site', enabledTools: [], codeSourceId: null, repositorySubpath: null, bindingRevision: null, stale: true, linkedWorktree: false },
      { bindingId: 'b_site', displayName: 'launch-site', rootDir: FOLDER, enabledTools: ['claude_code'], codeSourceId: null, repositorySubpath: null, bindingRevision: 1, stale: false, linkedWorktree: false },
    ],
  },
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
            <Route path="/:workspace/tarvels/:tarvelSlug/tasks/:todoItemId" element={<TarvelTaskRoute />} />
            <Route path="/:workspace/tarvels/:tarvelSlug/types/todolist" element={<TodoListsPage />} />
          </Routes>
        </TarvelRouteContext.Provider>
      </BrowserRouter>
      <Toaster />
    </TooltipProvider>
  </RelayEnvironmentProvider>,
);
document.title = 'ready';
