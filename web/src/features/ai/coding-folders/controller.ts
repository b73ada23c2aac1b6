// The desktop coding-folders controller: one per workspace window, the only
// caller of the native folder commands. It loads and polls the roots, mends
// what it may on its own, remembers observations and ignore marks, and
// offers every folder operation the screens need.
import { systemClock, type Clock } from '@data/desktop/index.ts';
import { errorText, INSPECT_FAILED, LIST_FAILED, readAgentContext, readInspected, readListing, readResults } from './answers.ts';
import { inBatches, runAutoRepair, type AutoRepairOutcome, type RepairResult } from './auto-repair.ts';
import type { DeviceReader } from './device.ts';
import { attentionNeeded } from './folder-list.ts';
import { healthKeys, healthNamespace, issueIdentity } from './issues.ts';
import { applyObservations } from './observations.ts';
import { cliRetryError } from './suggestions.ts';
import type {
  AgentContextRoot,
  CliStatus,
  CodingFoldersController,
  CodingFoldersState,
  DeviceRecord,
  FolderAnswers,
  FolderCommandError,
  FolderResult,
  HealthIssue,
  InitApplied,
  InitPreview,
  LinkAnswer,
  LocalRoot,
  PreparedRepository,
  RelocatePlan,
  SetupFolderSuggestions,
  WorkspaceTarvel,
} from '@workspace/local-folders/index.ts';

export const POLL_ATTENTION_MS = 15_000;
export const POLL_QUIET_MS = 60_000;
export const AGENT_CONTEXT_GAP_MS = 60_000;
export const AGENT_CONTEXT_TIMEOUT_MS = 20_000;
export const RELOCATE_REQUEST_TTL_MS = 24 * 60 * 60 * 1000;

export const PICKER_TITLE = 'Choose a coding folder';
export const AGENT_CONTEXT_TIMED_OUT = 'Agent context timed out';
export const SIGN_IN_FOR_PREFERENCES = 'Sign in before changing issue preferences.';
export const COMPUTER_UNKNOWN = "This computer isn't known yet.";

export type Invoke = (cmd: string, args?: Record<string, unknown>) => Promise<unknown>;

export interface MovedRun {
  id: string;
  instructionSeq: number | null;
}

export interface RelocateRunsInput {
  tarvelId: string;
  installationKey: string;
  fromFolderKey: string;
  toFolderKey: string;
  requestId: string;
}

export interface CodingFoldersOptions {
  workspace: string;
  apiUrl: string;
  // Empty or null while the account is not known: no health memory then.
  accountId: string | null;
  invoke: Invoke;
  device: DeviceReader;
  // Moves the waiting runs of a folder on the service; answers the moved runs.
  relocateRuns?: (input: RelocateRunsInput) => Promise<MovedRun[]>;
  clock?: Clock;
  // Where window focus is heard (the window itself in a page).
  focusTarget?: EventTarget | null;
  // Keeps relocation request ids across reloads of the page.
  storage?: Pick<Storage, 'getItem' | 'setItem'> | null;
  newId?: () => string;
}

type Listener = () => void;

const isObj = (v: unknown): v is Record<string, unknown> => typeof v === 'object' && v !== null && !Array.isArray(v);

function commandError(e: unknown, fallbackCode: string, fallback: string): FolderCommandError {
  const error = new Error(errorText(e, fallback)) as FolderCommandError;
  error.code = isObj(e) && typeof e.code === 'string' ? e.code : fallbackCode;
  if (isObj(e) && typeof e.cleanedUp === 'boolean') error.cleanedUp = e.cleanedUp;
  return error;
}

const asError = (e: unknown, fallback: string) => new Error(errorText(e, fallback));

const texts = (v: unknown): string[] => (Array.isArray(v) ? v.filter((x): x is string => typeof x === 'string') : []);

function readPreview(v: unknown): InitPreview {
  const o = isObj(v) ? v : {};
  const changes = Array.isArray(o.changes)
    ? o.changes.filter(isObj).map((c) => ({ action: String(c.action ?? ''), path: String(c.path ?? ''), scope: String(c.scope ?? '') }))
    : [];
  return { changes, warnings: texts(o.warnings) };
}

const HOME_PROBE = 'home';

export class DesktopCodingFolders implements CodingFoldersController {
  private state: CodingFoldersState;
  private readonly listeners = new Set<Listener>();
  private readonly clock: Clock;
  private seq = 0;
  private timer: unknown = null;
  private disposed = false;
  private readonly repairs = new Map<string, Promise<AutoRepairOutcome>>();
  private agentContextAt: number | null = null;
  private agentContextPending: Promise<AgentContextRoot[] | null> | null = null;
  private nextEdit = 1;
  private readonly onFocus = () => void this.reload();

  constructor(private readonly options: CodingFoldersOptions) {
    this.clock = options.clock ?? systemClock;
    this.state = {
      workspace: options.workspace,
      roots: [],
      codexCommandAccess: 'unknown',
      codexNetworkOptOut: false,
      tarvels: [],
      loading: true,
      error: null,
      cliStatus: null,
      agentContext: null,
      editRequest: null,
      addRequest: null,
    };
    options.focusTarget?.addEventListener('focus', this.onFocus);
  }

  // ---- state -----------------------------------------------------------------

  // Bound, so screens can hand them to React's external-store hook as they are.
  readonly getState = (): CodingFoldersState => this.state;

  readonly subscribe = (listener: Listener): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  private set(patch: Partial<CodingFoldersState>): void {
    if (this.disposed) return;
    this.state = { ...this.state, ...patch };
    for (const l of [...this.listeners]) l();
  }

  setTarvels(tarvels: WorkspaceTarvel[]): void {
    this.set({ tarvels });
  }

  // Starts the first load and the polling after it.
  start(): Promise<void> {
    return this.reload();
  }

  dispose(): void {
    this.disposed = true;
    this.seq += 1;
    if (this.timer !== null) this.clock.clearTimeout(this.timer);
    this.timer = null;
    this.options.focusTarget?.removeEventListener('focus', this.onFocus);
    this.listeners.clear();
  }

  private get account(): string | null {
    return this.options.accountId || null;
  }

  private get namespace(): string | null {
    return this.account ? healthNamespace(this.options.apiUrl, this.options.workspace, this.account) : null;
  }

  private scoped(): { workspace: string; apiUrl: string } {
    return { workspace: this.options.workspace, apiUrl: this.options.apiUrl };
  }

  // ---- loading -----------------------------------------------------------------

  reload(): Promise<void> {
    return this.load(true);
  }

  refreshCodexHookHealth(): Promise<void> {
    return this.load(false);
  }

  private async listed(scoped: boolean) {
    const args = scoped ? this.scoped() : { workspace: null, apiUrl: null };
    return readListing(await this.options.invoke('list_tarvels_roots', args), this.options.workspace);
  }

  private async load(withStatus: boolean): Promise<void> {
    if (this.disposed) return;
    const seq = ++this.seq;
    this.set({ loading: true });
    try {
      const [status, listing] = await Promise.all([
        withStatus ? this.options.invoke('check_cli_status') : Promise.resolve(undefined),
        this.listed(withStatus).catch((e: unknown) => {
          throw asError(e, LIST_FAILED);
        }),
      ]);
      const roots = await this.mend(listing.roots);
      if (seq !== this.seq) return;
      this.set({
        ...(withStatus ? { cliStatus: isObj(status) ? (status as CliStatus) : null } : {}),
        codexCommandAccess: listing.codexCommandAccess,
        codexNetworkOptOut: listing.codexNetworkOptOut,
        roots,
        error: null,
        loading: false,
      });
    } catch (e) {
      if (seq !== this.seq) return;
      this.set({ error: errorText(e, LIST_FAILED), loading: false });
    }
    this.schedule();
  }

  private schedule(): void {
    if (this.disposed) return;
    if (this.timer !== null) this.clock.clearTimeout(this.timer);
    const installState = this.state.cliStatus ? String(this.state.cliStatus.installState) : null;
    const ms = attentionNeeded(this.state.roots, installState) ? POLL_ATTENTION_MS : POLL_QUIET_MS;
    this.timer = this.clock.setTimeout(() => {
      this.timer = null;
      void this.reload();
    }, ms);
  }

  private health(key: string, operation: 'read' | 'write' | 'claim', value: unknown): Promise<unknown> {
    return this.options.invoke('coding_folder_health_state', { namespace: this.namespace, key, operation, value });
  }

  // Automatic repair, then observations; both need the account's memory.
  private async mend(roots: LocalRoot[]): Promise<LocalRoot[]> {
    const namespace = this.namespace;
    if (!namespace) return roots;
    const key = JSON.stringify([namespace, roots]);
    let run = this.repairs.get(key);
    if (!run) {
      run = runAutoRepair(roots, {
        health: (k, op, v) => this.health(k, op, v),
        repairCodexHooks: (dirs, opts) => this.codexRepairCall(dirs, opts),
        repairFolderIssue: (dirs, tool, code) => this.folderRepairCall(dirs, tool, code),
        relist: async () => (await this.listed(false)).roots,
      }).finally(() => this.repairs.delete(key));
      this.repairs.set(key, run);
    }
    const outcome = await run;
    return applyObservations(outcome.roots, (k, op, v) => this.health(k, op, v));
  }

  // ---- repairs -------------------------------------------------------------------

  private async codexRepairCall(rootDirs: string[], options: { codexNetworkAccess?: 'enable' | 'preserve'; preserveCommandAccess?: true }): Promise<RepairResult[]> {
    const args: Record<string, unknown> = { rootDirs };
    if (options.codexNetworkAccess) args.codexNetworkAccess = options.codexNetworkAccess;
    if (options.preserveCommandAccess) args.preserveCommandAccess = true;
    return readResults(await this.options.invoke('repair_tarvels_codex_hooks', args));
  }

  private async folderRepairCall(rootDirs: string[], tool: string, code: string): Promise<RepairResult[]> {
    return readResults(await this.options.invoke('repair_tarvels_folder_issue', { rootDirs, tool, code }));
  }

  private optedOut(rootDir: string): boolean {
    return this.state.roots.some((r) => r.rootDir === rootDir && r.codexNetworkAccessOptOut === true);
  }

  async repairCodexHooks(rootDirs: string[], options: { codexNetworkAccess?: 'enable' | 'preserve'; preserveCommandAccess?: true } = {}): Promise<FolderResult[]> {
    // Folders whose person kept Codex off the network keep their choice.
    const enable = options.codexNetworkAccess === 'enable';
    const kept = enable ? rootDirs.filter((d) => this.optedOut(d)) : [];
    const rest = enable ? rootDirs.filter((d) => !this.optedOut(d)) : rootDirs;
    const out: FolderResult[] = [];
    for (const batch of inBatches(rest)) out.push(...(await this.codexRepairCall(batch, options)));
    for (const batch of inBatches(kept)) out.push(...(await this.codexRepairCall(batch, { ...options, codexNetworkAccess: 'preserve' })));
    return out;
  }

  async repairFolderIssue(rootDirs: string[], tool: string, code: string): Promise<FolderResult[]> {
    const out: FolderResult[] = [];
    for (const batch of inBatches(rootDirs)) out.push(...(await this.folderRepairCall(batch, tool, code)));
    return out;
  }

  async approveCodexHooks(rootDirs: string[]): Promise<FolderResult[]> {
    const out: FolderResult[] = [];
    for (const batch of inBatches(rootDirs)) out.push(...readResults(await this.options.invoke('approve_tarvels_codex_hooks', { rootDirs: batch })));
    return out;
  }

  async disableCodex(rootDir: string): Promise<FolderResult[]> {
    const results = readResults(await this.options.invoke('disable_tarvels_codex', { rootDir }));
    await this.reload();
    return results;
  }

  // Writes the mark; the list shows it at once and the next load reads it back.
  async setIssueIgnored(issue: HealthIssue, ignored: boolean): Promise<void> {
    if (!this.namespace) throw new Error(SIGN_IN_FOR_PREFERENCES);
    await this.health(healthKeys.ignored(issue), 'write', ignored);
    const id = issueIdentity(issue);
    this.set({
      roots: this.state.roots.map((r) =>
        r.healthIssues?.some((i) => issueIdentity(i) === id)
          ? { ...r, healthIssues: r.healthIssues.map((i) => (issueIdentity(i) === id ? { ...i, ignored } : i)) }
          : r,
      ),
    });
  }

  // ---- the command-line tools ----------------------------------------------------

  async retryCli(): Promise<void> {
    const status = await this.options.invoke('retry_cli_reconciliation');
    const error = cliRetryError(isObj(status) ? (status as Partial<CliStatus>) : null);
    await this.reload();
    if (error) throw new Error(error);
  }

  async backupAndReplaceCli(): Promise<void> {
    const result = await this.options.invoke('backup_and_replace_cli');
    await this.reload();
    if (isObj(result) && result.repaired === false && typeof result.message === 'string' && result.message) throw new Error(result.message);
  }

  // ---- folders ---------------------------------------------------------------------

  async pickFolder(): Promise<string | null> {
    const answer = await this.options.invoke('plugin:dialog|open', { options: { directory: true, multiple: false, title: PICKER_TITLE } });
    if (typeof answer === 'string') return answer;
    if (Array.isArray(answer) && typeof answer[0] === 'string') return answer[0];
    return null;
  }

  async inspectFolder(rootDir: string): Promise<LocalRoot> {
    let answer: unknown;
    try {
      answer = await this.options.invoke('inspect_tarvels_root', { rootDir });
    } catch (e) {
      throw asError(e, INSPECT_FAILED);
    }
    return readInspected(answer);
  }

  // A folder that opted out of Codex network access is saved keeping it so.
  private answersFor(rootDir: string, answers: FolderAnswers): FolderAnswers {
    return this.optedOut(rootDir) && answers.codexNetworkAccess !== 'preserve' ? { ...answers, codexNetworkAccess: 'preserve' } : answers;
  }

  async previewInit(rootDir: string, answers: FolderAnswers): Promise<InitPreview> {
    return readPreview(await this.options.invoke('preview_tarvels_init', { rootDir, answers: this.answersFor(rootDir, answers), ...this.scoped() }));
  }

  async applyInit(rootDir: string, answers: FolderAnswers): Promise<InitApplied> {
    const answer = await this.options.invoke('apply_tarvels_init', { rootDir, answers: this.answersFor(rootDir, answers), ...this.scoped() });
    await this.reload();
    const o = isObj(answer) ? answer : {};
    const integrationResults = Array.isArray(o.integrationResults)
      ? o.integrationResults.filter(isObj).map((r) => ({ rootDir: String(r.rootDir ?? rootDir), error: typeof r.error === 'string' ? r.error : null }))
      : [];
    return { integrationResults, warnings: texts(o.warnings) };
  }

  async previewUninit(rootDir: string): Promise<InitPreview> {
    return readPreview(await this.options.invoke('preview_tarvels_uninit', { rootDir, ...this.scoped() }));
  }

  async applyUninit(rootDir: string): Promise<void> {
    await this.options.invoke('apply_tarvels_uninit', { rootDir, ...this.scoped() });
    await this.reload();
  }

  async linkFolder(input: { rootDir: string; tarvelId: string; repository: string; tools: string[] }): Promise<LinkAnswer> {
    let answer: unknown;
    try {
      answer = await this.options.invoke('link_tarvel_folder', { ...input, ...this.scoped() });
    } catch (e) {
      if (typeof e === 'string' || !isObj(e) || typeof e.code !== 'string') throw commandError(null, 'unknown', 'The folder could not be linked.');
      throw commandError(e, 'unknown', 'The folder could not be linked.');
    }
    const root = isObj(answer) ? answer.root : null;
    const linked = typeof root === 'string' ? root : isObj(root) && typeof root.rootDir === 'string' ? root.rootDir : '';
    return { root: linked || input.rootDir };
  }

  async relocateFolder(input: { from: string; to: string; plan: boolean }): Promise<RelocatePlan> {
    let answer: unknown;
    try {
      answer = await this.options.invoke('relocate_tarvel_folder', { ...input, ...this.scoped() });
    } catch (e) {
      throw commandError(e, 'unknown', "Couldn't finish moving the link. Try again.");
    }
    const o = isObj(answer) ? answer : {};
    return { tarvelId: String(o.tarvelId ?? ''), fromFolderKey: String(o.fromFolderKey ?? ''), toFolderKey: String(o.toFolderKey ?? '') };
  }

  // The same move asked again within a day keeps its request id, so the
  // service moves the runs once.
  private relocateRequestId(key: string): string {
    const storageKey = 'tarvels:coding-folders:relocate:' + key;
    const now = this.clock.now();
    try {
      const kept = JSON.parse(this.options.storage?.getItem(storageKey) ?? 'null') as { id?: unknown; at?: unknown } | null;
      if (kept && typeof kept.id === 'string' && typeof kept.at === 'number' && now - kept.at < RELOCATE_REQUEST_TTL_MS) return kept.id;
    } catch {
      // A damaged record is replaced below.
    }
    const id = (this.options.newId ?? (() => crypto.randomUUID()))();
    try {
      this.options.storage?.setItem(storageKey, JSON.stringify({ id, at: now }));
    } catch {
      // Without storage the id lives for this call only.
    }
    return id;
  }

  async relocateWaitingRuns(input: { tarvelId: string; fromFolderKey: string; toFolderKey: string }): Promise<number> {
    const device = await this.device();
    if (!device) throw new Error(COMPUTER_UNKNOWN);
    if (!this.options.relocateRuns) throw new Error(COMPUTER_UNKNOWN);
    const key = JSON.stringify([input.tarvelId, device.installationKey, input.fromFolderKey, input.toFolderKey]);
    const runs = await this.options.relocateRuns({ ...input, installationKey: device.installationKey, requestId: this.relocateRequestId(key) });
    for (const run of runs) {
      if (run.instructionSeq === null || run.instructionSeq < 1) continue;
      // An announcement only wakes the runner sooner; it finds the run anyway.
      await this.options.invoke('announce_agent_pane_run', { runId: run.id, instructionSeq: run.instructionSeq }).catch(() => {});
    }
    return runs.length;
  }

  repositoryClone = {
    inspect: async (input: { destinationDir: string; repositoryFingerprint: string }): Promise<'matches' | 'empty' | 'mismatch'> => {
      const answer = await this.options.invoke('inspect_tarvel_repository_destination', { input });
      const status = isObj(answer) ? answer.status : null;
      return status === 'matches' || status === 'empty' ? status : 'mismatch';
    },
    prepare: async (input: { destinationDir: string; cloneUrl: string; repositoryFingerprint: string; repositorySubpath: string | null }): Promise<PreparedRepository> => {
      let answer: unknown;
      try {
        answer = await this.options.invoke('prepare_tarvel_repository', { input });
      } catch (e) {
        throw commandError(e, 'unknown', 'Clone failed.');
      }
      const o = isObj(answer) ? answer : {};
      return { rootDir: String(o.rootDir ?? input.destinationDir), remoteName: String(o.remoteName ?? ''), action: String(o.action ?? '') };
    },
  };

  async suggestSetupFolders(folderName: string): Promise<SetupFolderSuggestions> {
    const answer = await this.options.invoke('setup_folder_suggestions', { folderName });
    const o = isObj(answer) ? answer : {};
    const newFolder = isObj(o.newFolder) ? { path: String(o.newFolder.path ?? ''), exists: o.newFolder.exists === true } : { path: '', exists: false };
    const notes = Array.isArray(o.notes) ? o.notes.filter(isObj).map((n) => ({ path: String(n.path ?? ''), exists: n.exists !== false })) : [];
    return { newFolder, notes };
  }

  async createSetupFolder(folderName: string): Promise<string> {
    const answer = await this.options.invoke('create_setup_folder', { folderName });
    if (typeof answer === 'string') return answer;
    if (isObj(answer) && typeof answer.path === 'string') return answer.path;
    throw new Error("Couldn't make the folder.");
  }

  private home: Promise<string | null> | null = null;

  // ---- first tarvels ------------------------------------------------------------------
  // The envelopes as the program answers them; the first-tarvels model reads them.

  firstTarvelsCandidates(): Promise<unknown> {
    return this.options.invoke('first_tarvels_candidates');
  }

  firstTarvelsMake(input: { rootDir: string; name: string }): Promise<unknown> {
    return this.options.invoke('first_tarvels_make', { rootDir: input.rootDir, name: input.name, ...this.scoped() });
  }

  // The home folder, for showing paths under it with "~". No folder command
  // names it; the suggestion for a new set-up folder lies at
  // "<home>/Tarvels/<name>", so it is read from there once.
  homeDir(): Promise<string | null> {
    this.home ??= this.suggestSetupFolders(HOME_PROBE).then(
      (answer) => {
        const suffix = '/Tarvels/' + HOME_PROBE;
        const path = answer.newFolder.path;
        return path.endsWith(suffix) && path.length > suffix.length ? path.slice(0, -suffix.length) : null;
      },
      () => {
        this.home = null;
        return null;
      },
    );
    return this.home;
  }

  // ---- agent context and device --------------------------------------------------

  requestAgentContext(): Promise<AgentContextRoot[] | null> {
    if (this.agentContextPending) return this.agentContextPending;
    const now = this.clock.now();
    if (this.agentContextAt !== null && now - this.agentContextAt < AGENT_CONTEXT_GAP_MS) return Promise.resolve(this.state.agentContext);
    this.agentContextAt = now;
    const run = new Promise<AgentContextRoot[] | null>((resolve, reject) => {
      let done = false;
      const timer = this.clock.setTimeout(() => {
        if (done) return;
        done = true;
        reject(new Error(AGENT_CONTEXT_TIMED_OUT));
      }, AGENT_CONTEXT_TIMEOUT_MS);
      this.options.invoke('tarvels_agent_context').then(
        (answer) => {
          if (done) return;
          done = true;
          this.clock.clearTimeout(timer);
          const context = readAgentContext(answer);
          this.set({ agentContext: context });
          resolve(context);
        },
        (e: unknown) => {
          if (done) return;
          done = true;
          this.clock.clearTimeout(timer);
          reject(asError(e, 'The bundled CLI could not read the agent context.'));
        },
      );
    });
    this.agentContextPending = run.finally(() => {
      this.agentContextPending = null;
    });
    return this.agentContextPending;
  }

  device(): Promise<DeviceRecord | null> {
    return this.options.device.read();
  }

  // ---- edit requests -----------------------------------------------------------------

  requestEdit(rootDir: string): void {
    this.set({ editRequest: { requestId: String(this.nextEdit++), rootDir } });
  }

  clearEditRequest(requestId: string): void {
    if (this.state.editRequest?.requestId === requestId) this.set({ editRequest: null });
  }

  requestAdd(): void {
    this.set({ addRequest: { requestId: String(this.nextEdit++) } });
  }

  clearAddRequest(requestId: string): void {
    if (this.state.addRequest?.requestId === requestId) this.set({ addRequest: null });
  }
}

export function createCodingFoldersController(options: CodingFoldersOptions): DesktopCodingFolders {
  return new DesktopCodingFolders(options);
}
