// A page for the browser tests only: a table's view at `/tables/<id>` and
// the data home of "Launch plan" at `/data`, in a router, over a record
// store that talks to the stand-in named by `?api=`.
import { createRoot } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { BrowserRouter, Route, Routes, useParams } from 'react-router';
import { DataHome, DatatableArtifactView } from '../../src/features/work/data-tables/index.ts';
import { Toaster, TooltipProvider } from '../../src/ground/kit/index.ts';
import { standinEnvironment } from '../standin-relay.ts';

const params = new URLSearchParams(location.search);
const environment = standinEnvironment({ api: (params.get('api') ?? '') + '/graphql' });

function TableRoute() {
  const { datatableId = '' } = useParams();
  return <DatatableArtifactView datatableId={datatableId} tarvelId="tarvel_launch" />;
}

createRoot(document.getElementById('root')!).render(
  <RelayEnvironmentProvider environment={environment}>
    <TooltipProvider>
      <BrowserRouter>
        <Routes>
          <Route path="/tables/:datatableId" element={<TableRoute />} />
          <Route path="/data" element={<DataHome tarvelId="tarvel_launch" filesView={<p>The files list</p>} />} />
        </Routes>
      </BrowserRouter>
      <Toaster />
    </TooltipProvider>
  </RelayEnvironmentProvider>,
);
document.title = 'ready';
