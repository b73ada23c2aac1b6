// A page for the browser tests only: a runner of this computer with its
// fix, and the "Pick your AI" dialog for the prompt named by `?prompt=`,
// over the fake shell's commands.
import { useState } from 'react';
import { createRoot } from 'react-dom/client';
import { Toaster } from '../../src/ground/kit/index.ts';
import { invoke } from '../../src/ground/platform/index.ts';
import { RunDialog } from '../../src/features/ai/your-ai/handoff/index.ts';
import { RunnerSetup, SetupClient, useSetupClient, type Runner } from '../../src/features/ai/runners/index.ts';

const params = new URLSearchParams(location.search);
const client = new SetupClient({ invoke: (cmd, args) => invoke(cmd, args) });
const runner: Runner = {
  id: 'inst_this_mac:claude_code',
  tool: 'claude_code',
  computer: 'Ada’s MacBook Pro',
  installationKey: 'inst_this_mac',
  thisDevice: true,
  external: false,
  state: 'MISSING',
  version: null,
  reason: null,
};

function Page() {
  const state = useSetupClient(client);
  const [open, setOpen] = useState(params.has('prompt'));
  return (
    <>
      <RunnerSetup runner={runner} setup={client} state={state} desktop />
      <RunDialog
        open={open}
        onOpenChange={setOpen}
        prompt={params.get('prompt') ?? ''}
        surface="desktop"
        openNative={(url) => invoke('open_ai_tool_url', { url })}
      />
      <Toaster />
    </>
  );
}

createRoot(document.getElementById('root')!).render(<Page />);
document.title = 'ready';
