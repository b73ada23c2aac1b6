// A page for the browser tests only: a tarvel's "Your AI" pane over the
// stand-in named by `?api=` (HTTP) and `?ws=` (subscriptions) and the fake
// shell's commands: this computer's device record, its coding folders
// through a coding-folders controller, and its runner. `?repo=1` gives the
// tarvel a repository; `?width=` sets the pane's width in pixels;
// `?background=1` adds the background runner, whose command-line sign-in
// asks the stand-in about its request.
import { useMemo, useState } from 'react';
import { createRoot } from 'react-dom/client';
import { createCodingFoldersController } from '../../src/features/ai/coding-folders/controller.ts';
import { createDeviceReader } from '../../src/features/ai/coding-folders/device.ts';
import { Toaster, TooltipProvider } from '../../src/ground/kit/index.ts';
import { invoke } from '../../src/ground/platform/index.ts';
import { signInTerminalCli, useTerminalCliSignInApproveMutation, useTerminalCliSignInRequestQuery } from '../../src/data/desktop/useTerminalCliSignIn.ts';
import { BackgroundClient } from '../../src/features/ai/runners/index.ts';
import { relayDeclineStore, YourAiPane } from '../../src/features/ai/your-ai/pane/index.ts';
import { desktopAnnouncer, relayRunsServices, useAgentRunsController } from '../../src/features/ai/your-ai/runs/index.ts';
import { standinEnvironment } from '../standin-relay.ts';

const params = new URLSearchParams(location.search);
const environment = standinEnvironment({ api: params.get('api') ?? '', ws: params.get('ws') ?? '' });
const folders = createCodingFoldersController({
  workspace: 'acme',
  apiUrl: 'http://localhost:9',
  accountId: 'acct_1',
  invoke: (cmd, args) => invoke(cmd, args),
  device: createDeviceReader(() => invoke('agent_pane_device')),
  focusTarget: null,
});
const codeSources = params.has('repo')
  ? [
      {
        id: 'cs_site',
        provider: 'github',
        providerRepositoryId: null,
        repositoryFingerprint: 'github.com/acme/launch-site',
        displayName: 'acme/launch-site',
        webUrl: 'https://github.com/acme/launch-site',
        cloneUrl: 'https://github.com/acme/launch-site.git',
        creator: null,
        createdAt: null,
        updatedAt: null,
        isPrimary: true,
      },
    ]
  : [];
const tarvel = { id: 'tarvel_launch', name: 'Launch plan', codeSources, intentProfile: 'A product launch.' };

async function standinAnswer(request: { params: { name: string; text: string | null } }, variables: Record<string, unknown>) {
  const response = await fetch(params.get('api') ?? '', {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify({ operationName: request.params.name, query: request.params.text, variables }),
  });
  return response.json();
}
const signInPorts = {
  start: (args: { apiUrl: string; userId: string; replace?: true }) => invoke('start_cli_desktop_sign_in', { ...args }),
  request: (userCode: string) => standinAnswer(useTerminalCliSignInRequestQuery, { userCode }),
  approve: (input: { userCode: string; consentCatalogDigest: string | null }) => standinAnswer(useTerminalCliSignInApproveMutation, { input }),
};

function Page() {
  const [background] = useState(() =>
    params.has('background') ? new BackgroundClient({ invoke: (cmd, args) => invoke(cmd, args), signIn: (id) => signInTerminalCli(id, { replace: true, apiUrl: 'http://localhost:9', ports: signInPorts }) }) : null,
  );
  const runs = useAgentRunsController(tarvel.id, () => ({ services: relayRunsServices(environment), announcer: desktopAnnouncer(), storage: localStorage }));
  const declines = useMemo(() => relayDeclineStore(environment), []);
  return (
    <TooltipProvider>
      <div style={{ width: Number(params.get('width')) || 420, padding: 12 }}>
        <YourAiPane tarvel={tarvel} userId="user_ada" runs={runs} folders={folders} desktop invoke={(cmd, args) => invoke(cmd, args)} declines={declines} background={background} />
      </div>
      <Toaster />
    </TooltipProvider>
  );
}

createRoot(document.getElementById('root')!).render(<Page />);
void folders.start().then(() => (document.title = 'ready'));
