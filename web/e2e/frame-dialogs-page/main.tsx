// A page for the browser tests only: the frame's dialogs over a record store
// that talks to the stand-in named by `?api=`, driven through `window.__frame`.
import { createRoot } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { Button, Toaster, TooltipProvider } from '../../src/ground/kit/index.ts';
import { FrameDialogsProvider, useFrameDialogs } from '../../src/app/frame/dialogs/index.ts';
import { dispatchCopyArtifact } from '../../src/workspace/dialogs/index.ts';
import { standinEnvironment } from '../standin-relay.ts';

const violations: string[] = [];
document.addEventListener('securitypolicyviolation', (e) => violations.push(`${e.violatedDirective} ${e.blockedURI}`));

const api = new URLSearchParams(location.search).get('api') ?? '';
const environment = standinEnvironment({ api });

const navigations: string[] = [];
const refreshes: string[] = [];
const copies: unknown[] = [];
const joined = [
  { id: 'tarvel_alpha', name: 'alpha' },
  { id: 'tarvel_beta', name: 'beta', displayName: 'Beta team' },
];

function Openers() {
  const dialogs = useFrameDialogs();
  return (
    <>
      <Button id="open-create" onClick={dialogs.openCreateTarvel}>New tarvel</Button>
      <Button id="copy" onClick={() => dispatchCopyArtifact({ artifactId: 'doc_plan', artifactType: 'document', title: 'Launch plan' })}>Make a copy…</Button>
    </>
  );
}

createRoot(document.getElementById('root')!).render(
  <RelayEnvironmentProvider environment={environment}>
    <TooltipProvider>
      <FrameDialogsProvider
        joinedTarvels={joined}
        currentTarvelId="tarvel_alpha"
        directory={{ entries: [] }}
        shareUrlOf={(entry) => entry.id}
        onDirectoryRefresh={(reason) => refreshes.push(reason)}
        onCopied={(copy) => copies.push(copy)}
        navigate={(path) => navigations.push(path)}
      >
        <Openers />
      </FrameDialogsProvider>
      <Toaster />
    </TooltipProvider>
  </RelayEnvironmentProvider>,
);
(window as unknown as { __frame: unknown }).__frame = { violations, navigations, refreshes, copies };
document.title = 'ready';
