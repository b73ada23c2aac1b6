// The tarvel page as the application shows it: the layout route with the
// tarvel pane's own layout, the build pane and its settings, sharing and
// folder sections, and the "Your AI" pane.
import { createContext, lazy, Suspense, useContext, useEffect, useMemo, useState } from 'react';
import { useLocation, useNavigate } from 'react-router';
import { useRelayEnvironment } from 'react-relay';
import { TarvelBuildPane, healthScopesOf, relayBuildPaneService } from '@features/tarvel/build-pane/index.ts';
import { pageBarLinks } from '@ground/item-types/index.ts';
import { newArtifactLink, useRegisterTarvelCommands, type CreatableKind, type TarvelCommandHandlers } from '@features/common/commands/index.ts';
import { announceTarvelUpload, UploadDialog } from '@features/common/upload/index.ts';
import { useCodingFolders } from '@features/ai/coding-folders/index.ts';
import { TarvelFolderList } from '@features/ai/coding-folders/index.ts';
import { useNeedsYou } from '@features/ai/needs-you/index.ts';
import { holdsOffSetup, openSetupOnPurpose, setupLinkOf, setupStorage, TarvelSetup, useSetupDue } from '@features/tarvel/setup/index.ts';
import { SetupIntentOnboarding } from '@features/tarvel/setup-intent/index.ts';
import { TarvelGeneralSettings, TarvelRecoverySettings, TarvelSharingSection } from '@features/tarvel/settings/index.ts';
import { invoke, isDesktop } from '@ground/platform/index.ts';
import { relayDeclineStore, YourAiPane } from '@features/ai/your-ai/index.ts';
import { BackgroundClient } from '@features/ai/runners/index.ts';
import { signInTerminalCli } from '@data/desktop/index.ts';
import { getApiUrl } from '@data/transport/index.ts';
import { desktopAnnouncer, relayRunsServices, useAgentRunsController } from '@features/ai/your-ai/index.ts';
import { AiSessionEventsContext, runsEventSource, type RunsLike } from '@features/work/pages/index.ts';
import { PaneSessionContext, StartRequestContext, tarvelPath, useTarvelRoute, withBuildLocation, type PaneSession, type SkillRunRequest, type StartRequest } from '@workspace/tarvel/index.ts';
import { TarvelPaneLayout } from './pane/index.ts';
import { AiActionsTargetBanner } from '@features/ai/actions/index.ts';
import { AutomationTab, TarvelBotsSheet } from '@features/tarvel/bots/index.ts';
import { TarvelLayoutRoute, type AiPaneProps, type BuildPaneProps, type TarvelPaneLayoutProps } from './TarvelLayoutRoute.tsx';

// The connections load with the first look at them.
const TarvelConnections = lazy(() => import('@features/tarvel/connections/index.ts').then((m) => ({ default: m.TarvelConnections })));

// A run the build pane asks for starts in the Your AI pane, which knows the
// runner and the folder; the build view closes so that pane shows it.
// The tarvel whose set-up a link opened on purpose in this page.
const SetupOnPurposeContext = createContext<{ tarvelId: string | null; set(tarvelId: string): void }>({ tarvelId: null, set: () => undefined });
// The session open in the Your AI pane, by tarvel (PaneSessionContext): it
// holds off the switch to set-up.
// The Your AI pane's runs while it shows: the tarvel's pages follow their
// events, so a draft an AI session links to opens.
const PaneRunsContext = createContext<(runs: RunsLike | null) => void>(() => undefined);

function BuildPaneBody({ location, onLocationChange }: BuildPaneProps) {
  const { ask } = useContext(StartRequestContext);
  const onPurpose = useContext(SetupOnPurposeContext);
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
      startSkillRun={(run) => {
        ask(run);
        onLocationChange(null);
      }}
      slots={{
        sharing: <TarvelSharingSection />,
        general: <TarvelGeneralSettings />,
        recovery: <TarvelRecoverySettings />,
        connections: (
          <Suspense fallback={null}>
            <TarvelConnections
              detail={location.detail}
              onOpenDetail={(detail) => onLocationChange({ tab: 'build', sub: 'automation', detail })}
              folders={<TarvelFolderList controller={controller} />}
            />
          </Suspense>
        ),
        automation: <AutomationTab workspace={route.workspace} tarvel={{ id: route.tarvel.id, name: route.tarvel.name, routeName: route.tarvel.routeName }} />,
        setup: (
          <TarvelSetup
            openedOnPurpose={onPurpose.tarvelId === route.tarvel.id}
            onClose={() => onLocationChange(null)}
            onHandOff={(handOff) => {
              ask({ slug: handOff.slug, description: handOff.title, goal: handOff.prompt });
              onLocationChange(null);
            }}
          />
        ),
      }}
    />
  );
}

function YourAiPaneBody({ openSessionId }: AiPaneProps) {
  const route = useTarvelRoute();
  const { request } = useContext(StartRequestContext);
  const paneSession = useContext(PaneSessionContext);
  const environment = useRelayEnvironment();
  const folders = useCodingFolders();
  const needsYou = useNeedsYou();
  const broken = needsYou?.healthProblemsOf(route.tarvel.id)?.length ?? 0;
  const deviceKey = async () => (folders ? ((await folders.device().catch(() => null))?.installationKey ?? null) : null);
  const runs = useAgentRunsController(route.tarvel.id, () => ({
    services: relayRunsServices(environment),
    announcer: desktopAnnouncer(),
    deviceKey,
  }));
  const setPaneRuns = useContext(PaneRunsContext);
  useEffect(() => {
    setPaneRuns(runs);
    return () => setPaneRuns(null);
  }, [runs, setPaneRuns]);
  const declines = useMemo(() => relayDeclineStore(environment), [environment]);
  const [background] = useState(() => (isDesktop() ? new BackgroundClient({ invoke: (cmd, args) => invoke(cmd, args), signIn: (id) => signInTerminalCli(id, { replace: true }) }) : null));
  useEffect(() => () => background?.dispose(), [background]);
  const codexApp = useMemo(() => ({ workspace: route.workspace, apiUrl: getApiUrl() }), [route.workspace]);
  const navigate = useNavigate();
  const { id, name, codeSources, intentProfile } = route.tarvel;
  const tarvel = useMemo(() => ({ id, name, codeSources, intentProfile }), [id, name, codeSources, intentProfile]);
  return (
    <YourAiPane
      tarvel={tarvel}
      userId={route.userId || null}
      runs={runs}
      folders={folders}
      desktop={isDesktop()}
      invoke={(cmd, args) => invoke(cmd, args)}
      declines={declines}
      broken={broken}
      openSessionId={openSessionId}
      startRequest={request}
      background={background}
      codexApp={codexApp}
      onboarding={<SetupIntentOnboarding tarvelId={route.tarvel.id} />}
      onOpenSessionChange={(sessionId) => paneSession.set(sessionId ? { tarvelId: route.tarvel.id, sessionId } : null)}
      onOpenRepair={() => navigate(tarvelPath(route.workspace, route.tarvel.routeName) + '/connections/github')}
      onManageRunners={() => navigate('/' + route.workspace + '/settings/ai-runs')}
    />
  );
}

// What the workspace commands may do in this tarvel: make an item through
// its creation screen, upload a file, and show or leave the build pane.
function TarvelCommands({ building }: { building: boolean }) {
  const [uploading, setUploading] = useState(false);
  const route = useTarvelRoute();
  const navigate = useNavigate();
  const location = useLocation();
  const tarvelId = route.tarvel.id;
  const { workspace } = route;
  const pageBar = usePageBar(tarvelId, tarvelPath(workspace, route.tarvel.routeName));
  const handlers = useMemo<TarvelCommandHandlers>(() => {
    return {
      tarvelId,
      pageBar,
      // A fresh draft per choice: the creation page makes one artifact for it.
      createItem: (kind: CreatableKind) => navigate(newArtifactLink(workspace, kind, tarvelId, crypto.randomUUID())),
      openUpload: () => setUploading(true),
      // An upload shows on the board; from elsewhere the page goes there.
      boardShown: /\/types\/work\/?$/.test(location.pathname),
      toggleBuildPane: () => navigate(withBuildLocation(location, building ? null : { tab: 'build', sub: 'setup', detail: null })),
    };
  }, [tarvelId, workspace, navigate, location.pathname, location.search, location.hash, building, pageBar]);
  useRegisterTarvelCommands(handlers);
  return uploading ? <UploadDialog open onOpenChange={setUploading} tarvelId={tarvelId} onUploaded={(fileId) => announceTarvelUpload(tarvelId, fileId)} /> : null;
}

// The links of the tarvel's page bar, for the previous and next page
// commands; none until the bar is read (or when it cannot be).
const NO_PAGES: readonly string[] = [];
function usePageBar(tarvelId: string, base: string): readonly string[] {
  const environment = useRelayEnvironment();
  const [bar, setBar] = useState<{ tarvelId: string; links: readonly string[] } | null>(null);
  useEffect(() => {
    let live = true;
    relayBuildPaneService(environment)
      .loadBuildData(tarvelId)
      .then(
        (data) => live && setBar({ tarvelId, links: pageBarLinks(base, data.bar, data.pages) }),
        () => live && setBar(null),
      );
    return () => {
      live = false;
    };
  }, [environment, tarvelId, base]);
  return bar?.tarvelId === tarvelId ? bar.links : NO_PAGES;
}

// Set-up opens by itself while it is due, and on purpose from a link that
// asks this tarvel for it; either only opens the wizard.
function SetupOpener({ building }: { building: boolean }) {
  const route = useTarvelRoute();
  const navigate = useNavigate();
  const location = useLocation();
  const onPurpose = useContext(SetupOnPurposeContext);
  const { session } = useContext(PaneSessionContext);
  const [storage] = useState(setupStorage);
  const tarvelId = route.tarvel.id;
  const link = setupLinkOf(location.search, tarvelId);
  useEffect(() => {
    if (!link) return;
    openSetupOnPurpose(storage, tarvelId, link.tool);
    onPurpose.set(tarvelId);
    navigate(withBuildLocation({ ...location, search: link.search }, { tab: 'build', sub: 'setup', detail: null }), { replace: true });
  }, [link?.search, link?.tool, tarvelId]);
  useSetupDue({
    storage,
    addressHasBuild: building || new URLSearchParams(location.search).has('build'),
    hasOpenSession: holdsOffSetup({ paneSessionId: session?.tarvelId === tarvelId ? session.sessionId : null, search: location.search }),
    openedOnPurpose: onPurpose.tarvelId === tarvelId,
    openSetup: () => navigate(withBuildLocation(location, { tab: 'build', sub: 'setup', detail: null })),
  });
  return null;
}

// The pane's layout stays through the page's life whichever pane it holds,
// so the commands are registered beside it once. The tarvel's pending AI
// actions sit above its content.
function PaneLayoutWithCommands(props: TarvelPaneLayoutProps) {
  const content = (
    <>
      <AiActionsTargetBanner targetKind="TARVEL" targetId={props.tarvelId} />
      {props.content}
    </>
  );
  return (
    <>
      <TarvelCommands building={props.mode === 'build'} />
      <SetupOpener building={props.mode === 'build'} />
      <TarvelPaneLayout {...props} content={content} />
    </>
  );
}

export function TarvelPage() {
  const [request, setRequest] = useState<StartRequest | null>(null);
  const starts = useMemo(
    () => ({ request, ask: (run: SkillRunRequest) => setRequest((last) => ({ id: (last?.id ?? 0) + 1, goal: run.goal, slug: run.slug })) }),
    [request],
  );
  const [setupTarvel, setSetupTarvel] = useState<string | null>(null);
  const onPurpose = useMemo(() => ({ tarvelId: setupTarvel, set: setSetupTarvel }), [setupTarvel]);
  const [session, setSession] = useState<PaneSession>(null);
  const paneSession = useMemo(() => ({ session, set: setSession }), [session]);
  const [paneRuns, setPaneRuns] = useState<RunsLike | null>(null);
  const aiEvents = useMemo(() => (paneRuns ? runsEventSource(paneRuns) : null), [paneRuns]);
  return (
    <StartRequestContext.Provider value={starts}>
      <SetupOnPurposeContext.Provider value={onPurpose}>
        <PaneSessionContext.Provider value={paneSession}>
          <PaneRunsContext.Provider value={setPaneRuns}>
            <AiSessionEventsContext.Provider value={aiEvents}>
              <TarvelLayoutRoute paneLayout={PaneLayoutWithCommands} buildPane={BuildPaneBody} aiPane={YourAiPaneBody} botsSheet={TarvelBotsSheet} />
            </AiSessionEventsContext.Provider>
          </PaneRunsContext.Provider>
        </PaneSessionContext.Provider>
      </SetupOnPurposeContext.Provider>
    </StartRequestContext.Provider>
  );
}
