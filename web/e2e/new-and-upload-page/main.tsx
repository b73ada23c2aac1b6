// A page for the browser tests only: the workspace commands host with an
// open tarvel that makes items through "New" and uploads files, over a
// record store that talks to the stand-in named by `?api=`; where it went
// and what it uploaded are readable through `window.__newItems`.
import { useMemo, useState } from 'react';
import { createRoot } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { newArtifactLink, useRegisterTarvelCommands, WorkspaceCommands, type TarvelCommandHandlers } from '../../src/features/common/commands/index.ts';
import { Toaster, TooltipProvider } from '../../src/ground/kit/index.ts';
import { localSources, useRelaySearchFetchers } from '../../src/features/common/search/index.ts';
import { announceTarvelUpload, TARVEL_UPLOAD_EVENT, UploadDialog, type TarvelUploadDetail } from '../../src/features/common/upload/index.ts';
import { standinEnvironment } from '../standin-relay.ts';

const params = new URLSearchParams(location.search);
const environment = standinEnvironment({ api: params.get('api') ?? '' });

const state = { navigations: [] as string[], uploaded: [] as TarvelUploadDetail[] };
window.addEventListener(TARVEL_UPLOAD_EVENT, (event) => void state.uploaded.push((event as CustomEvent<TarvelUploadDetail>).detail));

const rail = [{ id: 'tarvel_launch', href: '/ws/tarvels/launch-plan', title: 'launch-plan' }];

function Tarvel({ navigate }: { navigate: (to: string) => void }) {
  const [uploading, setUploading] = useState(false);
  const handlers = useMemo<TarvelCommandHandlers>(
    () => ({
      tarvelId: 'tarvel_launch',
      createItem: (kind) => navigate(newArtifactLink('ws', kind, 'tarvel_launch', crypto.randomUUID())),
      openUpload: () => setUploading(true),
    }),
    [navigate],
  );
  useRegisterTarvelCommands(handlers);
  return uploading ? <UploadDialog open onOpenChange={setUploading} tarvelId="tarvel_launch" onUploaded={(fileId) => announceTarvelUpload('tarvel_launch', fileId)} /> : null;
}

function Host() {
  const fetchers = useRelaySearchFetchers();
  const [path, setPath] = useState('/ws/tarvels/launch-plan');
  const navigate = useMemo(
    () => (to: string) => {
      state.navigations.push(to);
      setPath(to);
    },
    [],
  );
  return (
    <WorkspaceCommands
      context={{ rail, activeTarvelId: 'tarvel_launch', activeTarvelHref: '/ws/tarvels/launch-plan', path, pageBar: [], workspaceRoot: '/ws' }}
      frame={{}}
      navigate={navigate}
      tarvelTitles={rail.map((t) => t.title)}
      tarvelLabel="Launch plan"
      search={{ accountId: 'acct_1', local: localSources([]), laneComplete: true, tarvel: null, fetchers, onChoose: navigate }}
      workspaceKeys={{ openSettings: () => {}, back: () => {}, forward: () => {} }}
      mention={{ tarvel: 'launch-plan', workspace: 'ws', location: path }}
    >
      <Tarvel navigate={navigate} />
      <Toaster />
    </WorkspaceCommands>
  );
}

createRoot(document.getElementById('root')!).render(
  <RelayEnvironmentProvider environment={environment}>
    <TooltipProvider>
      <Host />
    </TooltipProvider>
  </RelayEnvironmentProvider>,
);
(window as unknown as { __newItems: typeof state }).__newItems = state;
document.title = 'ready';
