// A page for the browser tests only: one module's actions on a record of an
// applied page, and "Point my AI here" towards the run named by `?run=`,
// against the stand-in named by `?api=`.
import { useMemo } from 'react';
import { createRoot } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { Button, Toaster, TooltipProvider } from '../../src/ground/kit/index.ts';
import { ModuleActions } from '../../src/features/work/pages/actions/index.ts';
import { PageAiPortContext, relayPageAiPort, usePageAi } from '../../src/features/work/pages/ai/index.ts';
import { standinEnvironment } from '../standin-relay.ts';

const params = new URLSearchParams(location.search);
const environment = standinEnvironment({ api: (params.get('api') ?? '') + '/graphql' });

const MODULE = {
  id: 'm1',
  type: 'list',
  actions: [
    { kind: 'set', id: 'close', label: 'Close', set: { status: 'Closed' }, when: { status: 'Open' } },
    { kind: 'set', id: 'reopen', label: 'Reopen', set: { status: 'Open' }, when: { status: 'Closed' } },
  ],
};
const RECORD = { id: 'dtrow_1', title: 'Fix the login', revision: 3, values: { status: 'Open' } };
const PAGE = { id: 'tpg_1', title: 'Ops board', revisionId: 'tpr_1', applied: true };

function PointButton() {
  const ai = usePageAi();
  return <Button onClick={() => void ai.point({ tarvelSlug: 'launch-plan', pageId: PAGE.id, pageTitle: PAGE.title, moduleId: MODULE.id })}>Point my AI here</Button>;
}

function Root() {
  const port = useMemo(() => relayPageAiPort(environment, { startRun: null, openRunId: params.get('run') }), []);
  return (
    <PageAiPortContext.Provider value={port}>
      <ModuleActions module={MODULE} record={RECORD} page={PAGE} onChanged={() => undefined} />
      <PointButton />
    </PageAiPortContext.Provider>
  );
}

createRoot(document.getElementById('root')!).render(
  <RelayEnvironmentProvider environment={environment}>
    <TooltipProvider>
      <Root />
      <Toaster />
    </TooltipProvider>
  </RelayEnvironmentProvider>,
);
document.title = 'ready';
