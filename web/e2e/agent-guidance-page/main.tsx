// A page for the browser tests only: the agents page at the workspace's
// settings address, or a skill's grade (`?skill=`), against the stand-in
// named by `?api=`. The current address is shown so that a test sees where
// a link or a selected store led.
import { createRoot } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { BrowserRouter, Route, Routes, useLocation } from 'react-router';
import { Toaster, TooltipProvider } from '../../src/ground/kit/index.ts';
import { AgentGuidanceRoute, SkillGradePanel } from '../../src/features/ai/agent-guidance/index.ts';
import { standinEnvironment } from '../standin-relay.ts';

const params = new URLSearchParams(location.search);
const environment = standinEnvironment({ api: (params.get('api') ?? '') + '/graphql' });

function Where() {
  const at = useLocation();
  return <output aria-label="Address">{at.pathname + at.search}</output>;
}

function Root() {
  const skill = params.get('skill');
  return (
    <>
      {skill ? (
        <SkillGradePanel skillId={skill} tarvelPath="/acme/tarvels/launch-plan" canAutomate={params.get('admin') === '1'} />
      ) : (
        <Routes>
          <Route path="/:workspace/settings/agents" element={<AgentGuidanceRoute />} />
        </Routes>
      )}
      <Where />
    </>
  );
}

createRoot(document.getElementById('root')!).render(
  <RelayEnvironmentProvider environment={environment}>
    <TooltipProvider>
      <BrowserRouter>
        <Root />
      </BrowserRouter>
      <Toaster />
    </TooltipProvider>
  </RelayEnvironmentProvider>,
);
document.title = 'ready';
