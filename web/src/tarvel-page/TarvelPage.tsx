// The tarvel page as the application shows it: the layout route with the
// tarvel pane's own layout, the build pane and its settings, sharing and
// folder sections, and "Your AI" with the tarvel's AI sessions.
import { useEffect, useMemo, useState } from 'react';
import { useLocation, useNavigate } from 'react-router';
import { useRelayEnvironment } from 'react-relay';
import { TarvelBuildPane, creationStep, healthScopesOf } from '../build-pane/index.ts';
import { useRegisterTarvelCommands, type CreatableKind, type TarvelCommandHandlers } from '../commands/index.ts';
import { useCodingFolders } from '../coding-folders/index.ts';
import { TarvelFolderList } from '../coding-folders/screens/index.ts';
import { useNeedsYou } from '../needs-you/index.ts';
import { TarvelGeneralSettings, TarvelRecoverySettings, TarvelSharingSection } from '../tarvel-settings/index.ts';
import { AgentRunsSessions, desktopAnnouncer, relayRunsServices, useAgentRunsController } from '../your-ai/runs/index.ts';
import { useTarvelRoute } from './context.ts';
import { withBuildLocation } from './build-location.ts';
import { TarvelPaneLayout } from './pane/index.ts';
import { TarvelLayoutRoute, type BuildPaneProps, type TarvelPaneLayoutProps } from './TarvelLayoutRoute.tsx';

function BuildPaneBody({ location, onLocationChange }: BuildPaneProps) {
  const route = useTarvelRoute();
  const needsYou = useNeedsYou();
  const controller = useCodingFolders();
  const problems = needsYou?.healthProblemsOf(route.tarvel.id);
  const healthScopes = useMemo(() => healthScopesOf(problems ?? []), [problems]);
  return (
    <TarvelBuildPane
      location={location}
      onLocationChange={onLocationChange}
      healthScopes={healthScopes}
      slots={{
        sharing: <TarvelSharingSection />,
        general: <TarvelGeneralSettings />,
        recovery: <TarvelRecoverySettings />,
        connections: <TarvelFolderList controller={controller} />,
      }}
    />
  );
}

function YourAiPane() {
  const route = useTarvelRoute();
  const environment = useRelayEnvironment();
  const folders = useCodingFolders();
  const deviceKey = async () => (folders ? ((await folders.device().catch(() => null))?.installationKey ?? null) : null);
  const runs = useAgentRunsController(route.tarvel.id, () => ({
    services: relayRunsServices(environment),
    announcer: desktopAnnouncer(),
    deviceKey,
  }));
  // This computer's installation key, so its sessions read as this computer's.
  const [thisDevice, setThisDevice] = useState<string | null>(null);
  useEffect(() => {
    let live = true;
    void deviceKey().then((key) => live && setThisDevice(key));
    return () => {
      live = false;
    };
    // The device record is read once per page; a new controller reads it again.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [folders]);
  return (
    <section className="tarvel-your-ai" aria-label="Your AI">
      <h2>Your AI</h2>
      <AgentRunsSessions controller={runs} thisDevice={thisDevice} />
    </section>
  );
}

// What the workspace commands may do in this tarvel: make an item through
// its creation screen, and show or leave the build pane.
function TarvelCommands({ building }: { building: boolean }) {
  const route = useTarvelRoute();
  const navigate = useNavigate();
  const location = useLocation();
  const tarvelId = route.tarvel.id;
  const { workspace } = route;
  const { routeName } = route.tarvel;
  const handlers = useMemo<TarvelCommandHandlers>(() => {
    const address = { workspace, routeName, tarvelId };
    return {
      tarvelId,
      createItem: (kind: CreatableKind) => {
        const step = creationStep({ kind: 'artifact', artifactType: kind }, address);
        if (step.kind === 'open') navigate(step.to);
      },
      toggleBuildPane: () => navigate(withBuildLocation(location, building ? null : { tab: 'build', sub: 'setup', detail: null })),
    };
  }, [tarvelId, workspace, routeName, navigate, location.pathname, location.search, location.hash, building]);
  useRegisterTarvelCommands(handlers);
  return null;
}

// The pane's layout stays through the page's life whichever pane it holds,
// so the commands are registered beside it once.
function PaneLayoutWithCommands(props: TarvelPaneLayoutProps) {
  return (
    <>
      <TarvelCommands building={props.mode === 'build'} />
      <TarvelPaneLayout {...props} />
    </>
  );
}

export function TarvelPage() {
  return <TarvelLayoutRoute paneLayout={PaneLayoutWithCommands} buildPane={BuildPaneBody} aiPane={YourAiPane} />;
}
