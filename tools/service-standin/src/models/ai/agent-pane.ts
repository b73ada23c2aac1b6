// The Your AI pane's runs as the service keeps them: runs per tarvel with
// their questions and events, the viewer's computers and recorded sessions,
// seeded through `POST agent-pane/seed`; the run actions, each answering the
// run as it now stands; and run changes pushed to each run's subscribers
// (`POST agent-pane/push`, and after every action); the tarvels whose
// repository the viewer declined to link (`declined` in the seed). Starts and folder
// changes are done once per request id. `POST agent-pane/fail` makes an
// operation fail a number of times, with a code when one is given.
import { GraphQLError } from 'graphql';
import { isRecord } from '../../records.ts';
import type { ModelControlAnswer, StandinModel } from '../../contract.ts';

type Json = Record<string, unknown>;
type Push = (operationName: string, data: unknown, accept: (variables: Json | undefined) => boolean) => number;

export const RUN_CHANGED = 'useAgentPaneRunChangedSubscription';

const OPERATIONS = new Set([
  'useAgentPaneQuery',
  'useAgentPaneRunDetailQuery',
  'useAgentPaneSessionRunQuery',
  'useAgentPaneStartMutation',
  'useAgentPaneAnswerMutation',
  'useAgentPaneStopMutation',
  'useAgentPaneResumeMutation',
  'useAgentPaneRedirectMutation',
  'useAgentPaneChangeParkedFolderMutation',
  'useTarvelRepositoryLinkOfferQuery',
  'useTarvelRepositoryLinkOfferMutation',
]);

const ACTIVE = new Set(['QUEUED', 'CLAIMED', 'RUNNING', 'WAITING']);
const text = (value: unknown): string => (typeof value === 'string' ? value : '');
const list = (value: unknown): Json[] => (Array.isArray(value) ? (value as Json[]) : []);

const refusal = (message: string, code: string) => new GraphQLError(message, { extensions: { code } });

function runOf(seed: Json, now: string): Json {
  return {
    tarvelId: 'tarvel_1',
    installationKey: '',
    tool: 'CLAUDE',
    folderKey: null,
    goal: '',
    origin: 'pane',
    status: 'QUEUED',
    queuedReason: null,
    workstreamId: null,
    instructionSeq: 1,
    acknowledgedAt: null,
    finishedAt: null,
    turnCount: 0,
    errorCode: null,
    errorMessage: null,
    createdAt: now,
    updatedAt: now,
    sessionRecorded: false,
    ...seed,
    questions: list(seed.questions).map((q) => questionOf(q, text(seed.id))),
  };
}

function questionOf(seed: Json, runId: string): Json {
  return { runId, kind: 'QUESTION', detail: null, allowOther: false, permissionTool: null, status: 'OPEN', answerOptionId: null, answerText: null, ...seed, options: list(seed.options).map((o) => ({ hint: null, recommended: false, ...o })) };
}

const eventOf = (seed: Json): Json => ({ text: null, toolName: null, target: null, ok: null, summary: null, ...seed });

function seedProblem(body: Json): string | undefined {
  for (const [i, r] of list(body.runs).entries()) {
    if (!isRecord(r) || !text(r.id).startsWith('aprun_')) return `runs[${i}].id: expected a text beginning "aprun_"`;
    for (const [j, q] of list(r.questions).entries()) if (!isRecord(q) || text(q.id) === '' || text(q.text) === '') return `runs[${i}].questions[${j}]: expected an id and a text`;
  }
  for (const [i, c] of list(body.computers).entries()) if (!isRecord(c) || text(c.id) === '' || text(c.displayName) === '') return `computers[${i}]: expected an id and a displayName`;
  if (body.events !== undefined && !isRecord(body.events)) return 'events: expected a map of run id to events';
  for (const [runId, events] of Object.entries(isRecord(body.events) ? body.events : {})) {
    for (const [i, e] of list(events).entries()) if (!isRecord(e) || !Number.isInteger(e.seq) || text(e.kind) === '') return `events.${runId}[${i}]: expected a seq and a kind`;
  }
  return undefined;
}

export class AgentPaneModel implements StandinModel {
  private runs = new Map<string, Json>();
  private events = new Map<string, Json[]>();
  private computers: Json[] = [];
  private recorded: Json[] = [];
  private byRequest = new Map<string, string>();
  // Tarvels whose repository the viewer declined to link on this computer.
  private declined = new Set<string>();
  private failures = new Map<string, { times: number; message: string; code: string }>();
  private nextRun = 1;
  private delivered = 0;
  // What each action was asked, in order, for tests to read.
  readonly calls: { operationName: string; variables: Json }[] = [];

  constructor(
    private readonly push: Push,
    private readonly now: () => Date = () => new Date(),
  ) {}

  reset(): void {
    this.runs.clear();
    this.events.clear();
    this.computers = [];
    this.recorded = [];
    this.declined.clear();
    this.byRequest.clear();
    this.failures.clear();
    this.calls.length = 0;
    this.nextRun = 1;
  }

  seed(body: Json): string | undefined {
    const problem = seedProblem(body);
    if (problem) return problem;
    const now = this.now().toISOString();
    for (const r of list(body.runs)) this.runs.set(text(r.id), runOf(r, now));
    if (body.computers !== undefined) {
      this.computers = list(body.computers).map((c) => ({ platform: null, lastSeenAt: null, container: false, delegationService: null, folders: [], ...c }));
    }
    for (const tarvelId of Array.isArray(body.declined) ? body.declined : []) this.declined.add(text(tarvelId));
    if (body.recorded !== undefined) this.recorded = list(body.recorded).map((s) => ({ computer: null, live: false, waitingQuestion: null, mine: true, updatedAt: now, ...s }));
    for (const [runId, events] of Object.entries(isRecord(body.events) ? body.events : {})) this.mergeEvents(runId, list(events).map(eventOf));
    return undefined;
  }

  private mergeEvents(runId: string, incoming: Json[]): void {
    const bySeq = new Map((this.events.get(runId) ?? []).map((e) => [e.seq as number, e]));
    for (const e of incoming) bySeq.set(e.seq as number, e);
    this.events.set(runId, [...bySeq.values()].sort((a, b) => (a.seq as number) - (b.seq as number)));
  }

  private fail(operationName: string): void {
    const failure = this.failures.get(operationName);
    if (!failure) return;
    failure.times -= 1;
    if (failure.times <= 0) this.failures.delete(operationName);
    throw refusal(failure.message, failure.code);
  }

  private runOrRefuse(id: string): Json {
    const run = this.runs.get(id);
    if (!run) throw refusal('This run is no longer available.', 'NOT_FOUND');
    return run;
  }

  // Changes a run, then tells its subscribers.
  private change(run: Json, patch: Json, events: Json[] = []): Json {
    Object.assign(run, patch, { updatedAt: this.now().toISOString() });
    if (events.length > 0) this.mergeEvents(text(run.id), events);
    this.delivered = this.push(RUN_CHANGED, { agentPaneRunChanged: { run, events, questions: run.questions } }, (variables) => variables?.runId === run.id);
    return run;
  }

  private lastSeq(runId: string): number {
    return (this.events.get(runId) ?? []).reduce((max, e) => Math.max(max, e.seq as number), 0);
  }

  rootFor(operationName: string | undefined): Record<string, unknown> | undefined {
    if (operationName === undefined || !OPERATIONS.has(operationName)) return undefined;
    const act = <A extends Json, R>(run: (args: A) => R) => (args: A): R => {
      this.calls.push({ operationName, variables: args });
      this.fail(operationName);
      return run(args);
    };
    const now = () => this.now().toISOString();
    return {
      agentPaneRuns: act(({ tarvelId, first }: Json) =>
        [...this.runs.values()]
          .filter((r) => r.tarvelId === tarvelId)
          .sort((a, b) => Date.parse(text(b.createdAt)) - Date.parse(text(a.createdAt)))
          .slice(0, typeof first === 'number' && first > 0 ? first : 0),
      ),
      viewerCliInstallations: () => this.computers,
      agentPaneRecordedSessions: ({ tarvelId }: Json) => this.recorded.filter((s) => s.tarvelId === undefined || s.tarvelId === tarvelId).map(({ tarvelId: _t, ...s }) => s),
      agentPaneRunDetail: act(({ runId, afterSeq, first }: Json) => {
        const run = this.runs.get(text(runId)) ?? null;
        const after = typeof afterSeq === 'number' ? afterSeq : 0;
        const count = typeof first === 'number' && first > 0 ? first : 0;
        return { run, events: (this.events.get(text(runId)) ?? []).filter((e) => (e.seq as number) > after).slice(0, count), questions: run ? run.questions : [] };
      }),
      agentPaneRun: act(({ id }: Json) => this.runs.get(text(id)) ?? null),
      startAgentPaneRun: act(({ input }: { input: Json }) => {
        const again = this.byRequest.get('start:' + text(input.requestId));
        if (again) return this.runs.get(again);
        if (input.tool !== 'CLAUDE' && input.tool !== 'CODEX') throw refusal('Unknown tool ' + text(input.tool), 'BAD_TOOL');
        if (text(input.goal).trim() === '') throw refusal('A run needs a goal.', 'EMPTY_GOAL');
        const id = 'aprun_' + String(this.nextRun++).padStart(4, '0');
        const run = runOf({ id, tarvelId: input.tarvelId, installationKey: input.installationKey, tool: input.tool, folderKey: input.folderKey ?? null, goal: input.goal, createdAt: now(), updatedAt: now() }, now());
        this.runs.set(id, run);
        this.byRequest.set('start:' + text(input.requestId), id);
        return run;
      }),
      answerAgentPaneQuestion: act(({ questionId, optionId, text: answer }: Json) => {
        const run = [...this.runs.values()].find((r) => list(r.questions).some((q) => q.id === questionId));
        if (!run) throw refusal('This question is no longer open.', 'NOT_FOUND');
        const question = list(run.questions).find((q) => q.id === questionId)!;
        if (question.status !== 'OPEN') throw refusal('This question was already answered.', 'ALREADY_ANSWERED');
        if (optionId != null && !list(question.options).some((o) => o.id === optionId)) throw refusal('That option is not offered.', 'BAD_OPTION');
        if (optionId == null && (text(answer).trim() === '' || !question.allowOther)) throw refusal('Choose one of the options.', 'BAD_ANSWER');
        Object.assign(question, { status: 'ANSWERED', answerOptionId: optionId ?? null, answerText: optionId == null ? answer : null });
        const stillOpen = list(run.questions).some((q) => q.status === 'OPEN');
        return this.change(run, run.status === 'WAITING' && !stillOpen ? { status: 'RUNNING' } : {});
      }),
      stopAgentPaneRun: act(({ id }: Json) => {
        const run = this.runOrRefuse(text(id));
        if (!ACTIVE.has(text(run.status))) throw refusal('This run has already ended.', 'NOT_ACTIVE');
        return this.change(run, { status: 'CANCELLED', finishedAt: now() });
      }),
      resumeAgentPaneRun: act(({ id }: Json) => {
        const run = this.runOrRefuse(text(id));
        if (run.status === 'RUNNING' || run.status === 'WAITING' || run.status === 'CLAIMED') throw refusal('This run is already going.', 'ACTIVE');
        return this.change(run, { status: 'QUEUED', queuedReason: run.status === 'QUEUED' ? run.queuedReason : 'resume', finishedAt: null, instructionSeq: (run.instructionSeq as number) + 1 });
      }),
      redirectAgentPaneRun: act(({ id, text: instruction }: Json) => {
        const run = this.runOrRefuse(text(id));
        if (text(instruction).trim() === '') throw refusal('Say what it should do instead.', 'EMPTY_TEXT');
        const seq = (run.instructionSeq as number) + 1;
        const redirect = questionOf({ id: `${text(run.id)}_redirect_${seq}`, kind: 'REDIRECT', text: instruction, status: 'DELIVERED', answerText: instruction }, text(run.id));
        run.questions = [...list(run.questions), redirect];
        return this.change(run, { instructionSeq: seq, ...(ACTIVE.has(text(run.status)) ? {} : { status: 'QUEUED', queuedReason: 'redirect', finishedAt: null }) });
      }),
      tarvelRepositoryLinkOffer: act(({ tarvelId }: Json) => ({ tarvelId, declined: this.declined.has(text(tarvelId)) })),
      setTarvelRepositoryLinkOffer: act(({ tarvelId, declined }: Json) => {
        if (declined === true) this.declined.add(text(tarvelId));
        else this.declined.delete(text(tarvelId));
        return { tarvelId, declined: declined === true };
      }),
      changeAgentPaneParkedRunFolder: act(({ runId, folderKey, instructionSeq, requestId }: Json) => {
        const again = this.byRequest.get('folder:' + text(requestId));
        if (again) return this.runs.get(again);
        const run = this.runOrRefuse(text(runId));
        if (run.status !== 'QUEUED') throw refusal('This run is no longer waiting to start.', 'NOT_PARKED');
        if (instructionSeq !== run.instructionSeq) throw refusal('This run has changed since.', 'STALE_INSTRUCTION');
        this.byRequest.set('folder:' + text(requestId), text(run.id));
        return this.change(run, { folderKey: folderKey ?? null, queuedReason: null, instructionSeq: (run.instructionSeq as number) + 1 });
      }),
    };
  }

  control(key: string, body: Json): ModelControlAnswer | undefined {
    switch (key) {
      case 'POST agent-pane/seed': {
        const problem = this.seed(body);
        return problem ? { ok: false, error: problem } : { ok: true, value: { runs: this.runs.size } };
      }
      case 'POST agent-pane/push': {
        // {runId, run?: patch, events?: [...], questions?: [...]}: what the runner reported.
        const run = this.runs.get(text(body.runId));
        if (!run) return { ok: false, error: 'No run ' + text(body.runId) };
        if (body.run !== undefined && !isRecord(body.run)) return { ok: false, error: 'run: expected an object' };
        const events = list(body.events).map(eventOf);
        if (events.some((e) => !Number.isInteger(e.seq) || text(e.kind) === '')) return { ok: false, error: 'events: expected a seq and a kind each' };
        if (body.questions !== undefined) {
          const byId = new Map(list(run.questions).map((q) => [q.id, q]));
          for (const q of list(body.questions)) byId.set(q.id, questionOf({ ...(byId.get(q.id) ?? {}), ...q }, text(run.id)));
          run.questions = [...byId.values()];
        }
        this.change(run, isRecord(body.run) ? body.run : {}, events);
        return { ok: true, value: { delivered: this.delivered, lastSeq: this.lastSeq(text(run.id)) } };
      }
      case 'POST agent-pane/fail': {
        const operationName = text(body.operationName);
        if (!OPERATIONS.has(operationName)) return { ok: false, error: 'Not an agent pane operation: ' + operationName };
        if (body.times === 0) {
          this.failures.delete(operationName);
          return { ok: true, value: { operationName, times: 0 } };
        }
        const times = typeof body.times === 'number' && body.times > 0 ? body.times : 1;
        this.failures.set(operationName, { times, message: text(body.message) || 'Scripted failure', code: text(body.code) || 'SCRIPTED_FAILURE' });
        return { ok: true, value: { operationName, times } };
      }
      case 'GET agent-pane/state':
        return { ok: true, value: { runs: [...this.runs.values()], calls: this.calls } };
      default:
        return undefined;
    }
  }
}
