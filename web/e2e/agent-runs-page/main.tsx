// A page for the browser tests only: a tarvel's AI sessions through the runs
// hook, over a record store that talks to the stand-in named by `?api=`
// (HTTP) and `?ws=` (subscriptions); `?tarvel=` names the tarvel and
// `?device=` this computer's installation key.
import { createRoot } from 'react-dom/client';
import { AgentRunsSessions, relayRunsServices, useAgentRunsController } from '../../src/features/ai/your-ai/runs/index.ts';
import { standinEnvironment } from '../standin-relay.ts';

const params = new URLSearchParams(location.search);
const tarvelId = params.get('tarvel') ?? 'tarvel_launch';
const device = params.get('device');
const environment = standinEnvironment({ api: params.get('api') ?? '', ws: params.get('ws') ?? '' });

function Page() {
  const controller = useAgentRunsController(tarvelId, () => ({ services: relayRunsServices(environment), announcer: null, storage: localStorage }));
  return (
    <div style={{ width: 360, padding: 12 }}>
      <AgentRunsSessions controller={controller} thisDevice={device} />
    </div>
  );
}

createRoot(document.getElementById('root')!).render(<Page />);
document.title = 'ready';
