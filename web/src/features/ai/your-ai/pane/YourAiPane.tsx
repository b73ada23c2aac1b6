// The "Your AI" pane of a tarvel page: where the member's AI runs (the
// runners), in which folder (the folder decision, its menu and the
// repository gate), the next steps to start, the sessions, and an open
// session's questions and actions. The rules live in the modules beside it;
// this wires them to the runs controller, the coding-folders controller and
// the desktop.
import { useCallback, useEffect, useMemo, useRef, useState, useSyncExternalStore, type ReactNode } from 'react';
import { RunOnPicker } from '@features/ai/actions/index.ts';
import type { CodingFoldersController, CodingFoldersState } from '@features/ai/coding-folders/index.ts';
import { displayPath } from '@features/ai/coding-folders/index.ts';
import { Button, DropdownMenu, TextArea, toast, type MenuEntry } from '@ground/kit/index.ts';
import { buildSkillInTarvelPrompt } from '@features/ai/skills/index.ts';
import type { TarvelCodeSource } from '@workspace/tarvel/index.ts';
import { CodexAppConnect, RunDialog } from '../handoff/index.ts';
import { BackgroundRunner, buildRunners, checkAgain, defaultRunner, preferredRunnerId, rememberPreferredRunner, RunnerSetup, SetupClient, systemClock, thisDeviceOf, TOOL_LABELS, useSetupClient, type BackgroundClient, type Clock, type Invoke, type Runner } from '@features/ai/runners/index.ts';
import {
  afterSetup,
  AgentRunsSessions,
  holdNotice,
  listSessions,
  openQuestions,
  pickUpRoute,
  RunActionError,
  skillGoal,
  startRoute,
  useAgentRunsState,
  useFollowRun,
  type AgentRunsController,
  type Session,
} from '../runs/index.ts';
import { decideFolder, folderMenuLabel, forgetFolder, rememberedFolder, rememberFolder, repositoryOfferLabel, type FolderDecision } from './folder-decision.ts';
import { folderDecisionInput, reportedFolders } from './folder-state.ts';
import { GATE_TEXTS, linkedText, linkFromGate, primarySource, type GateLinkInput } from './gate.ts';
import { nextSteps, ownAiTexts, type NextStepInput } from './next-steps.ts';
import { RepositoryGate } from './RepositoryGate.tsx';
import type { DeclineStore } from './useTarvelRepositoryLinkOffer.ts';
import './pane.css';

export interface YourAiTarvel {
  id: string;
  name: string;
  codeSources: readonly TarvelCodeSource[];
  intentProfile: string | null;
}

export interface YourAiPaneProps {
  tarvel: YourAiTarvel;
  userId: string | null;
  runs: AgentRunsController;
  // This computer's coding folders; none outside the desktop.
  folders: CodingFoldersController | null;
  desktop: boolean;
  invoke: Invoke;
  declines: DeclineStore | null;
  // Problems of the tarvel, for the "tarvels-improve" recommendation.
  broken?: number;
  // A session to open once (the `agentPane` query parameter).
  openSessionId?: string | null;
  // A run asked for elsewhere on the page (the build pane's "New" › Page),
  // started once this computer's runner is known; each request by its id.
  startRequest?: { id: number; goal: string; slug: string | null } | null;
  // Opens the tarvel's GitHub connections, where broken folders are repaired.
  onOpenRepair?(): void;
  // "Manage where it runs…": the member's own list of runners.
  onManageRunners?(): void;
  // This computer's background runner, in the desktop only.
  background?: BackgroundClient | null;
  // Where the Codex desktop app is connected to: the workspace and the service.
  codexApp?: { workspace: string; apiUrl: string } | null;
  clock?: Clock;
  storage?: Pick<Storage, 'getItem' | 'setItem'>;
  // What an open set-up of this tarvel asks first, above the next steps.
  onboarding?: ReactNode;
  // Hears the session open in the pane (null when none is): an open one
  // holds off the page's switch to set-up.
  onOpenSessionChange?(sessionId: string | null): void;
}

type Notice = { title: string; detail: string | null };
type Body = { kind: 'new' } | { kind: 'session'; id: string } | { kind: 'setup' };
type Pending = { goal: string; slug: string | null; runnerId: string };

const EMPTY_FOLDERS: CodingFoldersState | null = null;

function useFoldersState(folders: CodingFoldersController | null): CodingFoldersState | null {
  return useSyncExternalStore(
    useCallback((listener: () => void) => (folders ? folders.subscribe(listener) : () => undefined), [folders]),
    () => folders?.getState() ?? EMPTY_FOLDERS,
  );
}

const failure = (error: unknown, fallback: string) => {
  if (error instanceof RunActionError) toast.error(error.message, error.description ?? undefined);
  else toast.error(fallback, error instanceof Error && error.message !== fallback ? error.message : undefined);
};

const startOfToday = (now: number) => new Date(new Date(now).toDateString()).getTime();

export function YourAiPane(props: YourAiPaneProps) {
  const { tarvel, runs, folders, desktop, invoke, declines } = props;
  const clock = props.clock ?? systemClock;
  const storage = props.storage ?? localStorage;
  const state = useAgentRunsState(runs);
  const local = useFoldersState(folders);
  const [setup] = useState(() => new SetupClient({ invoke }));
  const setupState = useSetupClient(setup);

  // This computer, from its device record (read once per page life).
  const [device, setDevice] = useState<{ installationKey: string; displayName: string } | null>(null);
  const [deviceRead, setDeviceRead] = useState(!folders);
  useEffect(() => {
    let live = true;
    if (folders)
      void folders.device().then(
        (record) => {
          if (!live) return;
          setDevice(thisDeviceOf(record));
          setDeviceRead(true);
        },
        () => live && setDeviceRead(true),
      );
    return () => {
      live = false;
    };
  }, [folders]);

  const runners = useMemo(() => buildRunners({ computers: state.computers, thisDeviceKey: device?.installationKey ?? null }), [state.computers, device?.installationKey]);
  const [chosenId, setChosenId] = useState<string | null>(null);
  const preferred = props.userId ? preferredRunnerId(storage, props.userId) : null;
  const runner = runners.find((r) => r.id === chosenId) ?? defaultRunner(runners, preferred);

  // The folder the run works in, for a runner of this computer.
  const [linking, setLinking] = useState<GateLinkInput | null>(null);
  const [awaitedKey, setAwaitedKey] = useState<string | null>(null);
  const [gateError, setGateError] = useState<{ error: string; clonedTo: string | null } | null>(null);
  const [declined, setDeclined] = useState<boolean | null>(declines ? null : false);
  const [localLoaded, setLocalLoaded] = useState(false);
  const [, setChoiceVersion] = useState(0);
  useEffect(() => {
    if (local && !local.loading) setLocalLoaded(true);
  }, [local?.loading]);
  const hasRepository = tarvel.codeSources.length > 0;
  useEffect(() => {
    if (!declines || !hasRepository) return;
    let live = true;
    setDeclined(null);
    declines.load(tarvel.id).then(
      (value) => live && setDeclined(value),
      // Unknown stays unknown only while asking; a failed read offers the gate.
      () => live && setDeclined(false),
    );
    return () => {
      live = false;
    };
  }, [declines, tarvel.id, hasRepository]);

  const here = !!runner && runner.thisDevice && !runner.external && desktop && !!runner.installationKey;
  const decision: FolderDecision | null =
    here && runner.installationKey
      ? decideFolder(
          folderDecisionInput({
            tarvelId: tarvel.id,
            installationKey: runner.installationKey,
            computers: state.computers,
            local: folders ? local : null,
            localLoaded,
            remembered: rememberedFolder(storage, tarvel.id, runner.installationKey),
            linking: linking !== null,
            awaitedKey,
            hasRepository,
            declined,
          }),
        )
      : null;
  const reported = here && runner.installationKey ? reportedFolders(state.computers, runner.installationKey, tarvel.id) : [];

  // The pane body: the start screen, a session, or set-up.
  const [body, setBody] = useState<Body>({ kind: 'new' });
  const opened = useRef<string | null>(null);
  useEffect(() => {
    if (props.openSessionId && opened.current !== props.openSessionId) {
      opened.current = props.openSessionId;
      setBody({ kind: 'session', id: props.openSessionId });
    }
  }, [props.openSessionId]);
  const openSession = body.kind === 'session' ? body.id : null;
  const reportSession = useRef(props.onOpenSessionChange);
  reportSession.current = props.onOpenSessionChange;
  useEffect(() => reportSession.current?.(openSession), [openSession]);
  useEffect(() => () => reportSession.current?.(null), []);
  const [notice, setNotice] = useState<Notice | null>(null);
  const [pending, setPending] = useState<Pending | null>(null);
  const [handoff, setHandoff] = useState<{ prompt: string } | null>(null);
  const [goal, setGoal] = useState('');
  const [ownAi, setOwnAi] = useState<string | null>(null);

  const refresh = useCallback(() => runs.load(), [runs]);
  const checkRunner = useCallback(async () => {
    await checkAgain({ invoke, refresh: () => void refresh(), clock });
  }, [invoke, refresh, clock]);

  const startHere = async (r: Runner, goalText: string, slug: string | null) => {
    if (!r.installationKey || !decision) return;
    if (decision.kind !== 'start') {
      if (decision.kind === 'not_reported' || decision.kind === 'missing') setNotice(holdNotice({ kind: decision.kind }));
      else if (decision.kind === 'repair') setNotice(holdNotice({ kind: 'repair', folder: decision.folder.displayName }));
      setBody({ kind: 'new' });
      return;
    }
    if (decision.assumed && decision.folderKey) {
      rememberFolder(storage, tarvel.id, r.installationKey, { kind: 'folder', folderKey: decision.folderKey });
      setChoiceVersion((v) => v + 1);
    }
    try {
      const run = await runs.start({ installationKey: r.installationKey, tool: r.tool === 'codex' ? 'CODEX' : 'CLAUDE', folderKey: decision.folderKey, goal: goalText, slug });
      setNotice(null);
      setBody({ kind: 'session', id: run.id });
    } catch (error) {
      failure(error, slug ? `Couldn't start /${slug}` : "Couldn't start it");
    }
  };

  const start = (goalText: string, slug: string | null) => {
    if (!runner) return;
    const route = startRoute(runner, { desktop });
    if (route.kind === 'handoff') {
      setHandoff({ prompt: slug ? buildSkillInTarvelPrompt(slug, { id: tarvel.id, name: tarvel.name }) : goalText });
      return;
    }
    if (route.kind === 'elsewhere') {
      setNotice({ title: route.title, detail: route.detail });
      return;
    }
    if (runner.state !== 'READY') {
      setPending({ goal: goalText, slug, runnerId: runner.id });
      setBody({ kind: 'setup' });
      return;
    }
    void startHere(runner, goalText, slug);
  };

  const takenRequest = useRef<number | null>(null);
  useEffect(() => {
    const request = props.startRequest;
    // Until the runs and this computer's record are read, the runner could
    // still turn out to be this computer's rather than another's.
    if (!request || !runner || !state.loaded || !deviceRead || takenRequest.current === request.id) return;
    takenRequest.current = request.id;
    start(request.goal, request.slug);
    // start reads the latest render's runner and decision.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [props.startRequest, runner, state.loaded, deviceRead]);

  // A start waiting on set-up runs once its runner is ready; a set-up that
  // ended without making it ready says nothing ran.
  const pendingRunner = pending ? runners.find((r) => r.id === pending.runnerId) : null;
  const pendingSetup = pendingRunner ? setupState.tools[pendingRunner.tool] : null;
  const setupEnded = !!pendingSetup?.finishedAt && pendingSetup.progress?.status !== 'running';
  useEffect(() => {
    if (!pending || !pendingRunner) return;
    if (pendingRunner.state === 'READY') {
      setPending(null);
      void startHere(pendingRunner, pending.goal, pending.slug);
    } else if (setupEnded && pendingSetup?.progress?.status !== 'succeeded') {
      const outcome = afterSetup(false);
      if (!outcome.run) setNotice({ title: outcome.title, detail: outcome.detail });
      setPending(null);
      setBody({ kind: 'new' });
    }
    // startHere reads the latest render's decision.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [pending, pendingRunner?.state, setupEnded]);

  const link = async (input: GateLinkInput) => {
    if (!folders || !runner?.installationKey) return;
    const installationKey = runner.installationKey;
    setLinking(input);
    setGateError(null);
    const outcome = await linkFromGate(
      {
        folders,
        clearDecline: async () => {
          setDeclined(false);
          await declines?.save(tarvel.id, false);
        },
        checkAgain: () => invoke('agent_tool_check_again').then(() => undefined),
        remember: (folderKey) => {
          rememberFolder(storage, tarvel.id, installationKey, { kind: 'folder', folderKey });
          setAwaitedKey(folderKey);
        },
        refresh,
        reportedKeys: () => reportedFolders(runs.getState().computers, installationKey, tarvel.id).map((f) => f.folderKey),
        clock,
      },
      input,
      { tarvelId: tarvel.id, sources: tarvel.codeSources, tools: ['claude', 'codex'] },
    );
    setLinking(null);
    if (outcome.kind === 'failed') {
      setGateError({ error: outcome.error, clonedTo: outcome.clonedTo });
      return;
    }
    setAwaitedKey(null);
    setChoiceVersion((v) => v + 1);
    const home = await folders.homeDir().catch(() => null);
    if (outcome.kind === 'linked') setNotice({ title: linkedText(displayPath(outcome.path, home)), detail: null });
    else setNotice(holdNotice({ kind: 'not_reported' }));
  };

  const runWithout = async () => {
    if (!runner?.installationKey) return;
    rememberFolder(storage, tarvel.id, runner.installationKey, { kind: 'none' });
    setChoiceVersion((v) => v + 1);
    setDeclined(true);
    try {
      await declines?.save(tarvel.id, true);
    } catch {
      toast.error(GATE_TEXTS.declineFailed, GATE_TEXTS.declineFailedHint);
    }
  };

  const chooseFolder = (choice: { kind: 'none' } | { kind: 'folder'; folderKey: string }) => {
    if (!runner?.installationKey) return;
    rememberFolder(storage, tarvel.id, runner.installationKey, choice);
    setChoiceVersion((v) => v + 1);
  };

  const sessionsToday = state.runs.filter((r) => Date.parse(r.createdAt) >= startOfToday(clock.now())).length;
  const teamSkills = (local?.agentContext ?? []).filter((root) => root.tarvelId === tarvel.id).flatMap((root) => root.skills.filter((s) => s.kind === 'skill'));
  const stepsInput: NextStepInput = {
    hasPurpose: !!tarvel.intentProfile?.trim(),
    broken: props.broken ?? 0,
    tasks: [],
    inbox: [],
    sessionsToday,
    teamSkills: teamSkills.map((s) => ({ slug: s.name, title: s.description ?? s.name, lastUsedAt: null })),
  };
  const steps = nextSteps(stepsInput);
  const runLabel = runner && here && runner.state !== 'READY' ? 'Set up' : 'Run';

  const runnerPicker = (
    <div className="your-ai-runner">
      <RunOnPicker
        runners={runners}
        rememberedId={runner?.id ?? null}
        defaultId={defaultRunner(runners, preferred)?.id ?? null}
        onPick={(picked) => setChosenId(picked.id)}
        onManage={() => props.onManageRunners?.()}
      />
      {runner && !runner.external && props.userId && runner.id !== preferred ? (
        <Button variant="ghost" size="sm" onClick={() => rememberPreferredRunner(storage, props.userId!, runner)}>
          Make {TOOL_LABELS[runner.tool]} on {runner.computer} the default
        </Button>
      ) : null}
    </div>
  );

  const folderEntries: MenuEntry[] = [];
  if (decision) {
    folderEntries.push({ kind: 'item', id: 'none', label: 'No folder', onSelect: () => chooseFolder({ kind: 'none' }) });
    for (const f of reported.filter((f) => !f.broken)) folderEntries.push({ kind: 'item', id: 'f:' + f.folderKey, label: f.displayName, onSelect: () => chooseFolder({ kind: 'folder', folderKey: f.folderKey }) });
    for (const f of reported.filter((f) => f.broken)) folderEntries.push({ kind: 'item', id: 'b:' + f.folderKey, label: `${f.displayName} needs repairing`, disabled: true, onSelect: () => {} });
    if (reported.some((f) => f.broken) && props.onOpenRepair) folderEntries.push({ kind: 'item', id: 'repair', label: 'Repair in GitHub connections', onSelect: props.onOpenRepair });
    const source = primarySource(tarvel.codeSources);
    const offer = source && hasRepository && decision.kind !== 'gate' ? repositoryOfferLabel({ kind: 'clone', path: null }) : null;
    if (offer && folders && runner?.installationKey) {
      const installationKey = runner.installationKey;
      folderEntries.push({
        kind: 'item',
        id: 'repo',
        label: offer,
        onSelect: () => {
          // Back to the gate, which offers the copy or the clone.
          forgetFolder(storage, tarvel.id, installationKey);
          setDeclined(false);
          setChoiceVersion((v) => v + 1);
        },
      });
    }
  }

  let main;
  if (body.kind === 'session') {
    main = <SessionView runs={runs} id={body.id} thisDevice={device?.installationKey ?? null} desktop={desktop} onBack={() => setBody({ kind: 'new' })} />;
  } else if (body.kind === 'setup' && runner) {
    main = (
      <section className="your-ai-setup" aria-label="Set up">
        <RunnerSetup runner={runner} setup={setup} state={setupState} desktop={desktop} onCheckAgain={checkRunner} />
        <Button
          variant="ghost"
          onClick={() => {
            setPending(null);
            setBody({ kind: 'new' });
          }}
        >
          Back
        </Button>
      </section>
    );
  } else {
    main = (
      <>
        {props.onboarding ?? null}
        {decision?.kind === 'gate' && folders ? (
          <RepositoryGate
            folders={folders}
            sources={tarvel.codeSources}
            listingFailed={decision.unavailable}
            busy={linking}
            error={gateError?.error ?? null}
            clonedTo={gateError?.clonedTo ?? null}
            onLink={(input) => void link(input)}
            onRunWithout={() => void runWithout()}
          />
        ) : null}
        {linking && decision?.kind !== 'gate' ? <p role="status">Linking a folder…</p> : null}
        <section className="your-ai-steps" aria-label="Next steps">
          {[...steps.recommended, ...(steps.work ? [{ ...steps.work, reason: null as string | null, explanation: null as string | null, preview: [] as string[] }] : [])].map((s) => (
            <div key={s.slug} className="your-ai-step" data-slug={s.slug} data-recommended={s.reason ? 'true' : undefined}>
              <div className="your-ai-step__text">
                <strong>{s.title}</strong>
                <span>{s.hint}</span>
                {s.reason ? <span className="your-ai-step__reason">{s.reason}</span> : null}
                {s.explanation ? <span className="your-ai-step__why">{s.explanation}</span> : null}
                {s.preview.map((line) => (
                  <span key={line} className="your-ai-step__preview">
                    {line}
                  </span>
                ))}
              </div>
              <StepActions label={runLabel} onRun={() => start(skillGoal(s.slug), s.slug)} external={runner?.external ? runner : null} slug={s.slug} open={ownAi === s.slug} onOwnAi={(open) => setOwnAi(open ? s.slug : null)} />
            </div>
          ))}
          {steps.team.length > 0 ? <h3>This Tarvel's Skills</h3> : null}
          {steps.team.map((s) => (
            <div key={s.slug} className="your-ai-step" data-slug={s.slug}>
              <div className="your-ai-step__text">
                <strong>/{s.slug}</strong>
                <span>{s.title}</span>
              </div>
              <StepActions label={runLabel} onRun={() => start(skillGoal(s.slug), s.slug)} external={runner?.external ? runner : null} slug={s.slug} open={ownAi === s.slug} onOwnAi={(open) => setOwnAi(open ? s.slug : null)} />
            </div>
          ))}
          {steps.more.length > 0 ? (
            <details className="your-ai-more">
              <summary>More</summary>
              {steps.more.map((s) => (
                <div key={s.slug} className="your-ai-step" data-slug={s.slug}>
                  <div className="your-ai-step__text">
                    <strong>{s.title}</strong>
                    <span>{s.hint}</span>
                  </div>
                  <StepActions label={runLabel} onRun={() => start(skillGoal(s.slug), s.slug)} external={runner?.external ? runner : null} slug={s.slug} open={ownAi === s.slug} onOwnAi={(open) => setOwnAi(open ? s.slug : null)} />
                </div>
              ))}
            </details>
          ) : null}
        </section>
        <form
          className="your-ai-goal"
          onSubmit={(event) => {
            event.preventDefault();
            if (goal.trim()) start(goal.trim(), null);
          }}
        >
          <TextArea aria-label="What should your AI do?" placeholder="What should your AI do?" value={goal} onChange={(e) => setGoal(e.target.value)} rows={2} />
          <Button type="submit" disabled={!goal.trim()}>
            {runLabel}
          </Button>
        </form>
      </>
    );
  }

  return (
    <section className="tarvel-your-ai" aria-label="Your AI">
      <h2>Your AI</h2>
      {runnerPicker}
      {decision ? (
        <DropdownMenu
          label="Folder"
          align="start"
          entries={folderEntries}
          trigger={
            <Button variant="outline" size="sm" className="your-ai-folder" data-slot="folder-menu">
              {folderMenuLabel(decision, reported)}
            </Button>
          }
        />
      ) : null}
      {notice ? (
        <div className="your-ai-notice" role="status" data-slot="pane-notice">
          <p>{notice.title}</p>
          {notice.detail ? <p>{notice.detail}</p> : null}
          <Button variant="ghost" size="sm" onClick={() => setNotice(null)}>
            Dismiss
          </Button>
        </div>
      ) : null}
      {main}
      {props.background && body.kind === 'new' ? <BackgroundRunner client={props.background} memberId={props.userId} /> : null}
      {desktop && props.codexApp && body.kind === 'new' ? <CodexAppConnect tarvelId={tarvel.id} workspace={props.codexApp.workspace} apiUrl={props.codexApp.apiUrl} invoke={invoke} /> : null}
      <AgentRunsSessions controller={runs} thisDevice={device?.installationKey ?? null} openSessionId={body.kind === 'session' ? body.id : null} onOpen={(s) => setBody({ kind: 'session', id: s.id })} />
      {handoff ? (
        <RunDialog open onOpenChange={(open) => !open && setHandoff(null)} prompt={handoff.prompt} surface={desktop ? 'desktop' : 'web'} openNative={(url) => invoke('open_ai_tool_url', { url })} storage={storage} />
      ) : null}
    </section>
  );
}

function StepActions({ label, onRun, external, slug, open, onOwnAi }: { label: string; onRun(): void; external: Runner | null; slug: string; open: boolean; onOwnAi(open: boolean): void }) {
  const tool = external ? TOOL_LABELS[external.tool] : null;
  const texts = tool ? ownAiTexts({ tool, app: tool, folder: "this Tarvel's folder", skill: '/' + slug }) : null;
  return (
    <div className="your-ai-step__actions">
      <Button size="sm" onClick={onRun} aria-label={`${label} /${slug}`}>
        {label}
      </Button>
      {texts ? (
        <>
          <Button size="sm" variant="ghost" onClick={() => onOwnAi(!open)}>
            {texts.title}
          </Button>
          {open ? (
            <div className="your-ai-own">
              <p>{texts.where}</p>
              <code>/{slug}</code>
              <p>{texts.why}</p>
              <Button
                size="sm"
                variant="outline"
                onClick={() => void navigator.clipboard?.writeText('/' + slug).catch(() => toast.error(texts.copyFailed))}
              >
                {texts.copy}
              </Button>
            </div>
          ) : null}
        </>
      ) : null}
    </div>
  );
}

// One session: its status, the questions waiting on the member, and what
// the member may do with it from here.
function SessionView({ runs, id, thisDevice, desktop, onBack }: { runs: AgentRunsController; id: string; thisDevice: string | null; desktop: boolean; onBack(): void }) {
  useFollowRun(runs, id.startsWith('aprun_') ? id : null);
  const state = useAgentRunsState(runs);
  const [answerText, setAnswerText] = useState<Record<string, string>>({});
  const context = { now: Date.now(), computers: state.computers, thisDevice, openSessionId: id };
  const session: Session | undefined = listSessions({ runs: state.runs, recorded: state.recorded, details: state.details }, context).find((s) => s.id === id);
  const run = state.runs.find((r) => r.id === id);
  const questions = openQuestions(state.runs, state.details).filter((q) => q.runId === id);
  const act = (call: () => Promise<unknown>) => void call().catch((error) => failure(error, 'Request failed'));
  const pickUp = (verb: 'Resume' | 'Run', call: () => Promise<unknown>) => {
    if (!run) return;
    const route = pickUpRoute(run, verb, { ...context, desktop });
    if (route.kind === 'elsewhere') toast.message(route.title, route.detail);
    else act(call);
  };
  return (
    <section className="your-ai-session-view" aria-label="AI session">
      <Button variant="ghost" size="sm" onClick={onBack}>
        Back
      </Button>
      {session ? (
        <>
          <h3>{session.name}</h3>
          <p data-slot="session-line">
            {session.badge} · {session.line}
          </p>
          {questions.map((q) => (
            <div key={q.question.id} className="your-ai-question">
              <p>{q.question.text}</p>
              {q.question.options.map((o) => (
                <Button key={o.id} size="sm" variant={o.recommended ? 'default' : 'outline'} onClick={() => act(() => runs.answer(q.question.id, o.id, null))}>
                  {o.label}
                </Button>
              ))}
              {q.question.allowOther ? (
                <form
                  onSubmit={(event) => {
                    event.preventDefault();
                    const text = answerText[q.question.id]?.trim();
                    if (text) act(() => runs.answer(q.question.id, null, text));
                  }}
                >
                  <TextArea aria-label="Your answer" value={answerText[q.question.id] ?? ''} onChange={(e) => setAnswerText({ ...answerText, [q.question.id]: e.target.value })} rows={2} />
                  <Button size="sm" type="submit">
                    Send
                  </Button>
                </form>
              ) : null}
            </div>
          ))}
          {session.source === 'pane_run' && run ? (
            <div className="your-ai-session-actions">
              {session.phase === 'running' || session.phase === 'waiting' || session.phase === 'starting' ? (
                <Button size="sm" variant="outline" onClick={() => act(() => runs.pause(run.id))}>
                  Pause
                </Button>
              ) : null}
              {session.phase === 'stopped' || session.phase === 'failed' ? (
                <Button size="sm" onClick={() => pickUp('Resume', () => runs.resume(run.id))}>
                  Resume
                </Button>
              ) : null}
              {session.parked?.kind === 'setup' && session.parked.canRunNow && !session.parked.needsFix ? (
                <Button size="sm" onClick={() => pickUp('Run', () => runs.runNow(run.id))}>
                  Run it now
                </Button>
              ) : null}
              {session.parked?.kind === 'setup' && run.folderKey ? (
                <Button size="sm" variant="outline" onClick={() => pickUp('Run', () => runs.runWithoutFolder(run))}>
                  Run without the folder
                </Button>
              ) : null}
            </div>
          ) : null}
        </>
      ) : (
        <p>{run ? run.goal : 'Its session page opens once it starts'}</p>
      )}
    </section>
  );
}
