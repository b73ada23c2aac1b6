// A page for the browser tests only: the Library of "Launch plan" at the
// address the page was opened with, against the stand-in named by `?api=`.
import { createRoot } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { BrowserRouter } from 'react-router';
import { Toaster, TooltipProvider } from '../../src/ground/kit/index.ts';
import { TarvelRouteContext, type TarvelRouteValue } from '../../src/workspace/tarvel/context.ts';
import { LibraryHome } from '../../src/features/work/type-homes/library/LibraryHome.tsx';
import { standinEnvironment } from '../standin-relay.ts';

const params = new URLSearchParams(location.search);
const environment = standinEnvironment({ api: (params.get('api') ?? '') + '/graphql' });
// The Library reads only where it is: the workspace and the tarvel.
const route = { workspace: 'harbor-lab', tarvel: { id: 'tarvel_launch', routeName: 'launch-plan', name: 'Launch plan' } } as unknown as TarvelRouteValue;

createRoot(document.getElementById('root')!).render(
  <RelayEnvironmentProvider environment={environment}>
    <TooltipProvider>
      <BrowserRouter>
        <TarvelRouteContext.Provider value={route}>
          <LibraryHome />
        </TarvelRouteContext.Provider>
      </BrowserRouter>
      <Toaster />
    </TooltipProvider>
  </RelayEnvironmentProvider>,
);
document.title = 'ready';
