// One tarvel page's runs: numbered loads, live runs with their own
// subscriptions, single-flight detail paging, follow counts, and the run
// actions with their kept request ids and retry loop. Free of React so its
// timing can be tested with fake timers; `useAgentPaneRuns` wires it in.
import { mutationFailure } from '@data/transport/index.ts';
import { systemClock, type Clock } from '@features/ai/runners/index.ts';
import { lastSeq, leavesGap, liveRunIds, mergeEvents, mergeQuestions, mergeRuns, putRun } from './merge.ts';
import { KeptRequestIds, parseRunWithoutFolder, runWithoutFolderOperation } from './request-ids.ts';
import { isActive, type AgentRun, type Computer, type RecordedSession, type RunDetail, type RunEvent, type RunQuestion } from './types.ts';

export const RUNS_FIRST = 30;
export const POLL_MS = 30_000;
export const DETAIL_PAGE = 200;
export const DETAIL_PAGES = 12;
export const RETRY_LOOP_MS = 30_000;
export const RETRY_AFTER_MS = 15_000;
export const RETRY_ATTEMPTS = 5;

export interface PaneAnswer {
  runs: AgentRun[];
  computers: Computer[];
  recorded: RecordedSession[];
}
export interface RunChange {
  run: AgentRun;
  events: RunEvent[];
  questions: RunQuestion[];
}
export interface DetailPage {
  run: AgentRun | null;
  events: RunEvent[];
  questions: RunQuestion[];
}
export interface StartInput {
  tarvelId: string;
  installationKey: string;
  tool: 'CLAUDE' | 'CODEX';
  folderKey: string | null;
  goal: string;
  requestId: string;
}

export interface RunsServices {
  load(tarvelId: string, first: number): Promise<PaneAnswer>;
  detail(runId: string, afterSeq: number, first: number): Promise<DetailPage>;
  subscribe(runId: string, sink: { next(change: RunChange): void; error(error: unknown): void }): () => void;
  start(input: StartInput): Promise<AgentRun>;
  answer(questionId: string, optionId: string | null, text: string | null): Promise<AgentRun>;
  stop(id: string): Promise<AgentRun>;
  resume(id: string): Promise<AgentRun>;
  redirect(id: string, text: string): Promise<AgentRun>;
  changeParkedFolder(input: { runId: string; folderKey: null; instructionSeq: number; requestId: string }): Promise<AgentRun>;
}

// `announce_agent_pane_run` on this computer. `confirmed` is the same
// announcement awaited until the runner took it; absent where the runner
// cannot confirm.
export interface RunAnnouncer {
  announce(runId: string, instructionSeq: number): Promise<void>;
  confirmed?: (runId: string, instructionSeq: number) => Promise<void>;
}

export interface RunsState {
  tarvelId: string | null;
  runs: AgentRun[];
  computers: Computer[];
  recorded: RecordedSession[];
  details: Record<string, RunDetail>;
  loading: boolean;
  loaded: boolean;
  error: string | null;
  focusedRunId: string | null;
}

// A failed action: a short title, and the service's text when it adds to it.
export class RunActionError extends Error {
  readonly description: string | null;
  readonly code: string | undefined;
  constructor(title: string, description: string | null, code?: string) {
    super(title);
    this.name = 'RunActionError';
    this.description = description;
    this.code = code;
  }
}

export interface RunsControllerOptions {
  services: RunsServices | null;
  announcer?: RunAnnouncer | null;
  // This computer's installation key, from its device record.
  deviceKey?: () => Promise<string | null>;
  storage?: Pick<Storage, 'getItem' | 'setItem'>;
  clock?: Clock;
  newId?: () => string;
}

const EMPTY: RunsState = { tarvelId: null, runs: [], computers: [], recorded: [], details: {}, loading: false, loaded: false, error: null, focusedRunId: null };

const message = (error: unknown): string => (error instanceof Error && error.message ? error.message : 'Request failed');

// The goal a skill run sends: "/{slug}" and the member's prompt after it.
export const skillGoal = (slug: string, prompt?: string | null): string => (prompt?.trim() ? `/${slug} ${prompt.trim()}` : `/${slug}`);

export class AgentRunsController {
  private state: RunsState = EMPTY;
  private listeners = new Set<() => void>();
  private readonly clock: Clock;
  private readonly kept: KeptRequestIds;
  private loadCount = 0;
  private landed = 0;
  private generation = 0;
  private visible = false;
  private pollTimer: unknown = null;
  private follows = new Map<string, number>();
  private subscriptions = new Map<string, () => void>();
  private flights = new Map<string, Promise<void>>();
  private again = new Set<string>();
  private fetchedAtLoad = new Map<string, number>();
  private retryInFlight = new Set<string>();
  private retryAttempts = new Map<string, number>();
  private retryTimer: unknown = null;
  private disposed = false;

  constructor(private readonly options: RunsControllerOptions) {
    this.clock = options.clock ?? systemClock;
    const storage = options.storage ?? (typeof localStorage === 'undefined' ? memoryStorage() : localStorage);
    this.kept = new KeptRequestIds(storage, () => this.clock.now(), options.newId ?? (() => crypto.randomUUID()));
  }

  getState = (): RunsState => this.state;

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  private set(patch: Partial<RunsState>): void {
    this.state = { ...this.state, ...patch };
    for (const listener of [...this.listeners]) listener();
    this.reconcileLive();
  }

  setTarvel(tarvelId: string | null): void {
    if (tarvelId === this.state.tarvelId) return;
    this.generation += 1;
    for (const close of this.subscriptions.values()) close();
    this.subscriptions.clear();
    this.again.clear();
    this.fetchedAtLoad.clear();
    this.set({ ...EMPTY, tarvelId, focusedRunId: null });
    void this.load();
  }

  // Loads race by number: an answer lands only when no later load has
  // landed and the tarvel is still the same.
  async load(): Promise<void> {
    const { services } = this.options;
    const tarvelId = this.state.tarvelId;
    if (!services || !tarvelId || this.disposed) return;
    const number = ++this.loadCount;
    if (!this.state.loading) this.set({ loading: true });
    try {
      const answer = await services.load(tarvelId, RUNS_FIRST);
      if (number <= this.landed || tarvelId !== this.state.tarvelId || this.disposed) return;
      this.landed = number;
      const runs = mergeRuns(this.state.runs, answer.runs, { now: this.clock.now(), keep: (id) => this.follows.has(id) || id === this.state.focusedRunId });
      this.set({ runs, computers: answer.computers.filter((c) => !c.container), recorded: answer.recorded, loading: number < this.loadCount, loaded: true, error: null });
      for (const id of this.liveIds()) if (this.fetchedAtLoad.get(id) !== number) void this.fetchDetails(id);
    } catch (error) {
      if (number <= this.landed || tarvelId !== this.state.tarvelId || this.disposed) return;
      this.set({ error: message(error), loading: number < this.loadCount });
    }
  }

  // Loads repeat every 30 seconds while the page is visible; becoming
  // visible loads at once.
  setVisible(visible: boolean): void {
    const was = this.visible;
    this.visible = visible;
    if (visible && !was) {
      void this.load();
      this.schedulePoll();
    } else if (!visible && this.pollTimer !== null) {
      this.clock.clearTimeout(this.pollTimer);
      this.pollTimer = null;
    }
  }

  windowFocused(): void {
    void this.load();
  }

  private schedulePoll(): void {
    if (this.pollTimer !== null) this.clock.clearTimeout(this.pollTimer);
    this.pollTimer = this.clock.setTimeout(() => {
      this.pollTimer = null;
      if (!this.visible || this.disposed) return;
      void this.load();
      this.schedulePoll();
    }, POLL_MS);
  }

  setFocusedRun(runId: string | null): void {
    if (runId !== this.state.focusedRunId) this.set({ focusedRunId: runId });
  }

  // A session page or card following a run keeps it live until the last
  // follower lets go.
  follow(runId: string): () => void {
    this.follows.set(runId, (this.follows.get(runId) ?? 0) + 1);
    this.reconcileLive();
    let released = false;
    return () => {
      if (released) return;
      released = true;
      const count = (this.follows.get(runId) ?? 1) - 1;
      if (count <= 0) this.follows.delete(runId);
      else this.follows.set(runId, count);
      this.reconcileLive();
    };
  }

  followCount(runId: string): number {
    return this.follows.get(runId) ?? 0;
  }

  liveIds(): string[] {
    return liveRunIds(this.state.runs, this.state.focusedRunId, this.follows.keys());
  }

  private reconcileLive(): void {
    const { services } = this.options;
    if (!services || this.disposed) return;
    const live = new Set(this.liveIds());
    for (const [id, close] of this.subscriptions) {
      if (!live.has(id)) {
        close();
        this.subscriptions.delete(id);
      }
    }
    for (const id of live) {
      if (this.subscriptions.has(id)) continue;
      const generation = this.generation;
      const close = services.subscribe(id, {
        next: (change) => {
          if (generation === this.generation) this.applyChange(id, change);
        },
        // A broken subscription is opened again by the next change of the live set.
        error: () => {
          if (this.subscriptions.get(id) === close) this.subscriptions.delete(id);
        },
      });
      this.subscriptions.set(id, close);
    }
  }

  private applyChange(runId: string, change: RunChange): void {
    if (change.run.tarvelId !== this.state.tarvelId) return;
    const held = this.state.details[runId] ?? { events: [], questions: [] };
    const gap = leavesGap(held.events, change.events);
    // Events past a gap wait for the detail pages, which bring the missing
    // ones first; merging them now would move the page start past the gap.
    const detail = { events: gap ? held.events : mergeEvents(held.events, change.events), questions: mergeQuestions(held.questions, change.questions) };
    this.set({ runs: putRun(this.state.runs, change.run), details: { ...this.state.details, [runId]: detail } });
    if (gap || !isActive(change.run.status)) void this.fetchDetails(runId);
  }

  // One fetch at a time per run; asking during a fetch repeats it once
  // after. Pages follow the last known event until a short page.
  fetchDetails(runId: string): Promise<void> {
    const { services } = this.options;
    if (!services) return Promise.resolve();
    const running = this.flights.get(runId);
    if (running) {
      this.again.add(runId);
      return running;
    }
    this.fetchedAtLoad.set(runId, this.loadCount);
    const generation = this.generation;
    const flight = (async () => {
      try {
        for (let page = 0; page < DETAIL_PAGES; page += 1) {
          const held = this.state.details[runId] ?? { events: [], questions: [] };
          const answer = await services.detail(runId, lastSeq(held.events), DETAIL_PAGE);
          if (generation !== this.generation || this.disposed) return;
          const now = this.state.details[runId] ?? { events: [], questions: [] };
          const runs = answer.run && answer.run.tarvelId === this.state.tarvelId ? putRun(this.state.runs, answer.run) : this.state.runs;
          this.set({ runs, details: { ...this.state.details, [runId]: { events: mergeEvents(now.events, answer.events), questions: mergeQuestions(now.questions, answer.questions) } } });
          if (answer.events.length < DETAIL_PAGE) break;
        }
      } catch {
        // The next load or push asks again.
      } finally {
        this.flights.delete(runId);
        if (this.again.delete(runId) && generation === this.generation) void this.fetchDetails(runId);
      }
    })();
    this.flights.set(runId, flight);
    return flight;
  }

  // The tarvel and services an action needs, or the reason it can't run.
  private ready(): { services: RunsServices; tarvelId: string } {
    if (!this.options.services) throw new RunActionError('Not connected', null);
    if (!this.state.tarvelId) throw new RunActionError('No Tarvel', null);
    return { services: this.options.services, tarvelId: this.state.tarvelId };
  }

  private async act(title: string, call: () => Promise<AgentRun>): Promise<AgentRun> {
    let run: AgentRun;
    try {
      run = await call();
    } catch (error) {
      const failure = mutationFailure(error);
      throw new RunActionError(title, failure.message && failure.message !== title ? failure.message : null, failure.code);
    }
    if (run.tarvelId === this.state.tarvelId) this.set({ runs: putRun(this.state.runs, run) });
    return run;
  }

  private announce(run: AgentRun): void {
    void this.options.announcer?.announce(run.id, run.instructionSeq).catch(() => {});
  }

  // Starts a run on this computer; it becomes the focused run.
  async start(input: { installationKey: string; tool: 'CLAUDE' | 'CODEX'; folderKey: string | null; goal: string; slug?: string | null }): Promise<AgentRun> {
    const { services, tarvelId } = this.ready();
    const requestId = this.options.newId?.() ?? crypto.randomUUID();
    const title = input.slug ? `Couldn't start /${input.slug}` : "Couldn't start it";
    const run = await this.act(title, () => services.start({ tarvelId, installationKey: input.installationKey, tool: input.tool, folderKey: input.folderKey, goal: input.goal, requestId }));
    this.announce(run);
    this.setFocusedRun(run.id);
    return run;
  }

  async answer(questionId: string, optionId: string | null, text: string | null): Promise<AgentRun> {
    const { services } = this.ready();
    return this.act("Couldn't send your answer", () => services.answer(questionId, optionId, optionId === null ? text : null));
  }

  async pause(runId: string): Promise<AgentRun> {
    const { services } = this.ready();
    return this.act("Couldn't pause it", () => services.stop(runId));
  }

  async resume(runId: string): Promise<AgentRun> {
    const { services } = this.ready();
    const run = await this.act("Couldn't resume it", () => services.resume(runId));
    this.announce(run);
    return run;
  }

  // "Run it now" for a parked run.
  async runNow(runId: string): Promise<AgentRun> {
    const { services } = this.ready();
    const run = await this.act("Couldn't run it", () => services.resume(runId));
    this.announce(run);
    return run;
  }

  async redirect(runId: string, text: string): Promise<AgentRun> {
    const { services } = this.ready();
    const run = await this.act("Couldn't redirect it", () => services.redirect(runId, text));
    this.announce(run);
    return run;
  }

  // Runs a parked run without its folder: the change, then an announcement
  // awaited until the runner confirms it. The request id is kept for a day
  // so the retry loop (or a reload) repeats the same request.
  async runWithoutFolder(run: Pick<AgentRun, 'id' | 'instructionSeq'>): Promise<AgentRun> {
    this.ready();
    const operation = runWithoutFolderOperation(run.id, run.instructionSeq);
    return this.changeWithoutFolder(operation, run.id, run.instructionSeq, this.kept.idFor(operation));
  }

  private async changeWithoutFolder(operation: string, runId: string, instructionSeq: number, requestId: string): Promise<AgentRun> {
    const { services } = this.ready();
    this.retryInFlight.add(operation);
    this.retryAttempts.set(operation, (this.retryAttempts.get(operation) ?? 0) + 1);
    try {
      const answered = await this.act("Couldn't run it without the folder", () => services.changeParkedFolder({ runId, folderKey: null, instructionSeq, requestId }));
      const confirmed = this.options.announcer?.confirmed;
      if (confirmed) await confirmed(answered.id, answered.instructionSeq);
      else await this.options.announcer?.announce(answered.id, answered.instructionSeq);
      this.kept.drop(operation);
      return answered;
    } catch (error) {
      if (error instanceof RunActionError && error.code === 'NOT_PARKED') this.kept.drop(operation);
      throw error;
    } finally {
      this.retryInFlight.delete(operation);
    }
  }

  // On this computer, while the runner confirms announcements: at once and
  // then every 30 seconds, repeat kept "run without the folder" requests of
  // this computer's runs that are old enough, not in flight, and not tried
  // five times already in this page's life.
  async startRetryLoop(): Promise<void> {
    if (!this.options.announcer?.confirmed || !this.options.deviceKey || this.retryTimer !== null) return;
    let key: string | null = null;
    try {
      key = await this.options.deviceKey();
    } catch {
      key = null;
    }
    if (!key || this.disposed || this.retryTimer !== null) return;
    const device = key;
    const round = () => {
      const now = this.clock.now();
      for (const [operation, entry] of Object.entries(this.kept.entries())) {
        const parsed = parseRunWithoutFolder(operation);
        if (!parsed || now - entry.at < RETRY_AFTER_MS) continue;
        if (this.retryInFlight.has(operation) || (this.retryAttempts.get(operation) ?? 0) >= RETRY_ATTEMPTS) continue;
        const run = this.state.runs.find((r) => r.id === parsed.runId);
        if (!run || run.installationKey !== device) continue;
        void this.changeWithoutFolder(operation, parsed.runId, parsed.instructionSeq, entry.id).catch(() => {});
      }
      this.retryTimer = this.clock.setTimeout(round, RETRY_LOOP_MS);
    };
    round();
  }

  // Takes the controller back into use after `dispose` (a remount).
  activate(): void {
    if (!this.disposed) return;
    this.disposed = false;
    this.reconcileLive();
    void this.load();
  }

  dispose(): void {
    this.disposed = true;
    for (const close of this.subscriptions.values()) close();
    this.subscriptions.clear();
    if (this.pollTimer !== null) this.clock.clearTimeout(this.pollTimer);
    if (this.retryTimer !== null) this.clock.clearTimeout(this.retryTimer);
    this.pollTimer = null;
    this.retryTimer = null;
    this.visible = false;
  }
}

function memoryStorage(): Pick<Storage, 'getItem' | 'setItem'> {
  const items = new Map<string, string>();
  return { getItem: (k) => items.get(k) ?? null, setItem: (k, v) => void items.set(k, v) };
}

