// A page for the browser tests only: the AI app set-up at the workspace's
// settings address and the Running Skills page, over the stand-in named by
// `?api=` (HTTP, also the service's web origin) and `?ws=` (subscriptions),
// with the fake shell's AI app commands. `?sessions=` holds the member's MCP
// sessions as JSON. The address, a count of "ai-connections-updated", the
// set-up telemetry's bodies (`window.setupReports`, sent nowhere) and a link
// away from the page let a test see what the page did.
import { useEffect, useState } from 'react';
import { createRoot } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { BrowserRouter, Link, Route, Routes, useLocation, useParams } from 'react-router';
import { AiProviderSetup, RunningSkills, type McpSessionView } from '../../src/features/ai/setup/index.ts';
import { reportSetupOutcome } from '../../src/features/ai/setup/telemetry.ts';
import { Toaster, TooltipProvider } from '../../src/ground/kit/index.ts';
import { AI_CONNECTIONS_UPDATED } from '../../src/workspace/settings-kit/index.ts';
import { standinEnvironment } from '../standin-relay.ts';

const params = new URLSearchParams(location.search);
const api = params.get('api') ?? '';
const environment = standinEnvironment({ api: api + '/graphql', ws: params.get('ws') ?? undefined });
const sessions = JSON.parse(params.get('sessions') ?? '[]') as McpSessionView[];
const USER = 'user_ana';
const reports: unknown[] = [];
(window as unknown as { setupReports: unknown[] }).setupReports = reports;
const report: typeof reportSetupOutcome = (event, tool) =>
  reportSetupOutcome(event, tool, {
    origin: api,
    getAccessToken: () => Promise.resolve(null),
    fetch: (_url, init) => Promise.resolve(reports.push(JSON.parse(String(init.body)))),
  });

function Where() {
  const at = useLocation();
  const [updates, setUpdates] = useState(0);
  useEffect(() => {
    const count = () => setUpdates((n) => n + 1);
    window.addEventListener(AI_CONNECTIONS_UPDATED, count);
    return () => window.removeEventListener(AI_CONNECTIONS_UPDATED, count);
  }, []);
  return (
    <>
      <output aria-label="Address">{at.pathname + at.search}</output>
      <output aria-label="Connections updated">{updates}</output>
      <Link to={'/alpha/elsewhere' + location.search}>Leave</Link>
    </>
  );
}

function Setup() {
  const { workspace = '', provider = '' } = useParams();
  return <AiProviderSetup provider={provider} sessions={sessions} identity={{ workspace, accountId: 'acct_alpha', userId: USER }} webOrigin={api} report={report} />;
}

createRoot(document.getElementById('root')!).render(
  <RelayEnvironmentProvider environment={environment}>
    <TooltipProvider>
      <BrowserRouter>
        <Routes>
          <Route path="/:workspace/settings/agents/:provider" element={<Setup />} />
          <Route path="/:workspace/settings/ai-runs" element={<RunningSkills userId={USER} />} />
          <Route path="*" element={<p>Elsewhere</p>} />
        </Routes>
        <Where />
      </BrowserRouter>
      <Toaster />
    </TooltipProvider>
  </RelayEnvironmentProvider>,
);
document.title = 'ready';
