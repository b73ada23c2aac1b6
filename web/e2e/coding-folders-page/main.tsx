// A page for the browser tests only: one coding-folders controller over the
// fake shell's folder commands, its roots and issue entries drawn plainly,
// and the controller reachable through `window.__folders`. `?screen=list`
// shows the folder list a person sees for the tarvel "tarvel_site" instead.
import { useSyncExternalStore } from 'react';
import { createRoot } from 'react-dom/client';
import { invoke } from '../../src/ground/platform/index.ts';
import { createCodingFoldersController } from '../../src/features/ai/coding-folders/controller.ts';
import { createDeviceReader } from '../../src/features/ai/coding-folders/device.ts';
import { issueEntries, statusLine } from '../../src/features/ai/coding-folders/folder-list.ts';
import { FolderList } from '../../src/features/ai/coding-folders/screens/index.ts';
import { Toaster, TooltipProvider } from '../../src/ground/kit/index.ts';

const controller = createCodingFoldersController({
  workspace: 'acme',
  apiUrl: 'http://localhost:9',
  accountId: 'acct_1',
  invoke: (cmd, args) => invoke(cmd, args),
  device: createDeviceReader(() => invoke('agent_pane_device')),
  focusTarget: null,
});

function Folders() {
  const state = useSyncExternalStore((l) => controller.subscribe(l), () => controller.getState());
  const entries = issueEntries(state.roots);
  return (
    <main>
      <p data-testid="loading">{state.loading ? 'loading' : 'idle'}</p>
      {state.error && <p role="alert">{state.error}</p>}
      <ul aria-label="Folders">
        {state.roots.map((r) => (
          <li key={r.rootDir}>
            {r.displayName ?? r.rootDir} — {statusLine(r)?.title ?? 'OK'}
          </li>
        ))}
      </ul>
      <ul aria-label="Issues">
        {entries.map((e) => (
          <li key={e.key}>
            {e.title}
            {e.ignored ? ' (ignored)' : ''}
          </li>
        ))}
      </ul>
    </main>
  );
}

const screen = new URLSearchParams(location.search).get('screen');
createRoot(document.getElementById('root')!).render(
  screen === 'list' ? (
    <TooltipProvider>
      <FolderList controller={controller} tarvel={{ id: 'tarvel_site', name: 'Site', codeSources: [] }} />
      <Toaster />
    </TooltipProvider>
  ) : (
    <Folders />
  ),
);
(window as unknown as { __folders: unknown }).__folders = {
  reload: () => controller.reload(),
  ignoreFirst: async () => {
    const [entry] = issueEntries(controller.getState().roots);
    for (const m of entry.members) await controller.setIssueIgnored(m.issue, true);
  },
};
void controller.start().then(() => (document.title = 'ready'));
