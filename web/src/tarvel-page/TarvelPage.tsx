// The tarvel page as the application shows it: the layout route with the
// tarvel pane's own layout, the build pane and its settings, sharing and
// folder sections, and "Your AI" with the tarvel's AI sessions.
import { useMemo } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { TarvelBuildPane, healthScopesOf } from '../build-pane/index.ts';
import { useCodingFolders } from '../coding-folders/index.ts';
import { TarvelFolderList } from '../coding-folders/screens/index.ts';
import { useNeedsYou } from '../needs-you/index.ts';
import { TarvelGeneralSettings, TarvelRecoverySettings, TarvelSharingSection } from '../tarvel-settings/index.ts';
import { AgentRunsSessions, desktopAnnouncer, relayRunsServices, useAgentRunsController } from '../your-ai/runs/index.ts';
import { useTarvelRoute } from './context.ts';
import { TarvelPaneLayout } from './pane/index.ts';
import { TarvelLayoutRoute, type BuildPaneProps } from './TarvelLayoutRoute.tsx';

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
  const runs = useAgentRunsController(route.tarvel.id, () => ({
    services: relayRunsServices(environment),
    announcer: desktopAnnouncer(),
    deviceKey: async () => (folders ? ((await folders.device().catch(() => null))?.installationKey ?? null) : null),
  }));
  return (
    <section className="tarvel-your-ai" aria-label="Your AI">
      <h2>Your AI</h2>
      <AgentRunsSessions controller={runs} thisDevice={null} />
    </section>
  );
}

export function TarvelPage() {
  const codingFolders = useCodingFolders();
  return <TarvelLayoutRoute codingFolders={codingFolders} paneLayout={TarvelPaneLayout} buildPane={BuildPaneBody} aiPane={YourAiPane} />;
}
