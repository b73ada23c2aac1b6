// A page for the browser tests only: the build pane of one tarvel over a
// record store that talks to the stand-in named by `?api=`, its location
// kept by the page (first the one `?at=` encodes, else build › pages).
// Opened in the fake shell, it has this computer's coding folders too.
// Where it navigates and the skill runs it starts are read through
// `window.__build`.
import { useState } from 'react';
import { createRoot } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { MemoryRouter } from 'react-router';
import { TarvelBuildPane, type SkillRunRequest } from '../../src/features/tarvel/build-pane/index.ts';
import { CodingFoldersProvider } from '../../src/features/ai/coding-folders/index.ts';
import { Toaster, TooltipProvider } from '../../src/ground/kit/index.ts';
import { decodeBuildLocation } from '../../src/workspace/tarvel/build-location.ts';
import { TarvelRouteContext, type BuildLocation, type TarvelRouteValue } from '../../src/workspace/tarvel/context.ts';
import { standinEnvironment } from '../standin-relay.ts';

const params = new URLSearchParams(location.search);
const environment = standinEnvironment({ api: params.get('api') ?? '' });
const opened: string[] = [];
const started: SkillRunRequest[] = [];

const route: TarvelRouteValue = {
  workspace: 'acme',
  accountId: 'acct_1',
  userId: 'user_me',
  isMember: true,
  adminSource: 'tarvel_owner',
  isAdmin: true,
  memberCount: 2,
  refresh: () => {},
  tarvel: {
    id: 'tarvel_launch', name: 'Launch', routeName: 'launch', hostTarvelName: 'launch', visibility: 'ACCOUNT', color: null, icon: null, iconReaction: null,
    archivedAt: null, isProtected: false, hiddenDestinations: [], intentProfile: null, codeSources: [], localFolders: [], side: 'host', guestsMayInvite: false,
  },
};

function Page() {
  const [at, setAt] = useState<BuildLocation>(decodeBuildLocation(params.get('at')) ?? { tab: 'build', sub: 'pages', detail: null });
  return (
    <div style={{ width: 480, padding: 12 }}>
      <TarvelBuildPane location={at} onLocationChange={setAt} healthScopes={[]} slots={{}} onNavigate={(to) => opened.push(to)} startSkillRun={(run) => started.push(run)} />
    </div>
  );
}

createRoot(document.getElementById('root')!).render(
  <RelayEnvironmentProvider environment={environment}>
    <TooltipProvider>
      <MemoryRouter>
        <CodingFoldersProvider workspace="acme" accountId="acct_1" tarvels={[]}>
          <TarvelRouteContext.Provider value={route}>
            <Page />
          </TarvelRouteContext.Provider>
        </CodingFoldersProvider>
        <Toaster />
      </MemoryRouter>
    </TooltipProvider>
  </RelayEnvironmentProvider>,
);
(window as unknown as { __build: unknown }).__build = { opened, started };
document.title = 'ready';
