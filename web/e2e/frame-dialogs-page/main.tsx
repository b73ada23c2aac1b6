// A page for the browser tests only: the frame's dialogs over a record store
// that talks to the stand-in named by `?api=`, driven through `window.__frame`.
import { createRoot } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { Environment, Network, RecordSource, Store } from 'relay-runtime';
import { Button, Toaster, TooltipProvider } from '../../src/kit/index.ts';
import { FrameDialogsProvider, dispatchCopyArtifact, useFrameDialogs } from '../../src/frame/dialogs/index.ts';

const violations: string[] = [];
document.addEventListener('securitypolicyviolation', (e) => violations.push(`${e.violatedDirective} ${e.blockedURI}`));

const api = new URLSearchParams(location.search).get('api') ?? '';
const network = Network.create(async (params, variables) => {
  const response = await fetch(api, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify({ operationName: params.name, query: params.text, variables }),
  });
  const body = (await response.json()) as { data?: unknown; errors?: { message?: string }[] };
  // As the application's transport does: an answer of errors alone fails with them.
  if (body.errors && !body.data) throw Object.assign(new Error(body.errors.map((e) => e.message).join('; ')), { graphQLErrors: body.errors });
  return body as { data: Record<string, unknown> };
});
const environment = new Environment({ network, store: new Store(new RecordSource()) });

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
