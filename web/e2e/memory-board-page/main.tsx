// A page for the browser tests only: the Memory board of "Launch plan" in
// its resizable pane, on a surface as wide as `?surface=` says, against the
// stand-in named by `?api=`, with the item `?selected=` names open beside it.
import { createRoot } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { BrowserRouter } from 'react-router';
import { Toaster, TooltipProvider } from '../../src/ground/kit/index.ts';
import { MemoryBoard, MemoryPane } from '../../src/features/work/memory/index.ts';
import { standinEnvironment } from '../standin-relay.ts';

const params = new URLSearchParams(location.search);
const environment = standinEnvironment({ api: (params.get('api') ?? '') + '/graphql' });
const surface = Number(params.get('surface') ?? '1400');

createRoot(document.getElementById('root')!).render(
  <RelayEnvironmentProvider environment={environment}>
    <TooltipProvider>
      <BrowserRouter>
        <div style={{ width: surface, height: 800 }}>
          <MemoryPane content={<p>Content</p>}>
            <MemoryBoard tarvelId="tarvel_launch" tarvelPath="/harbor-lab/tarvels/launch-plan" selectedItemId={params.get('selected')} />
          </MemoryPane>
        </div>
      </BrowserRouter>
      <Toaster />
    </TooltipProvider>
  </RelayEnvironmentProvider>,
);
document.title = 'ready';
