// The set-up client: this computer's install, update and sign-in
// operations for the two tools, run by the desktop and followed here.
// One operation per tool is followed; an operation that an earlier window
// started is adopted, so a reload does not lose an install halfway.
import { createBackoff, type Backoff } from '@data/data/index.ts';
import { errorText, systemClock, type Clock, type Invoke } from './clock.ts';
import type { PlanStep, SetupPlan, SetupStep } from './fixes.ts';
import { readKnownOperation, readPlan, readSnapshot, type SetupSnapshot } from './snapshot.ts';
import { RUNNER_TOOLS, type RunnerTool } from './tools.ts';

export const POLL_MS = 700;
export const MAX_POLL_BACKOFF_MS = 10_000;
const PLAN_STEPS: readonly PlanStep[] = ['install', 'update', 'signin'];

export interface FollowedOperation {
  operationId: string;
  step: SetupStep;
  // Null until the desktop has answered the start.
  seq: number | null;
}

export interface ToolSetup {
  operation: FollowedOperation | null;
  progress: SetupSnapshot | null;
  // When this page saw the operation end (for the short "Checking…" after it).
  finishedAt: number | null;
}

export interface SetupClientState {
  plans: Record<RunnerTool, Record<PlanStep, SetupPlan | null>>;
  tools: Record<RunnerTool, ToolSetup>;
}

const pollBackoff = (): Backoff => createBackoff({ initialDelayMs: POLL_MS, maxDelayMs: MAX_POLL_BACKOFF_MS, multiplier: 2, jitterFactor: 0 });

const emptyTool: ToolSetup = { operation: null, progress: null, finishedAt: null };

function emptyState(): SetupClientState {
  const plans = { install: null, update: null, signin: null };
  return { plans: { claude_code: { ...plans }, codex: { ...plans } }, tools: { claude_code: emptyTool, codex: emptyTool } };
}

export interface SetupClientPorts {
  invoke: Invoke;
  clock?: Clock;
  uuid?: () => string;
}

export class SetupClient {
  private state = emptyState();
  private readonly listeners = new Set<() => void>();
  private readonly timers: Record<RunnerTool, unknown> = { claude_code: undefined, codex: undefined };
  // A failed status call waits longer each time, up to 10 seconds.
  private readonly backoff: Record<RunnerTool, Backoff> = { claude_code: pollBackoff(), codex: pollBackoff() };
  private disposed = false;
  private readonly invoke: Invoke;
  private readonly clock: Clock;
  private readonly uuid: () => string;

  constructor(ports: SetupClientPorts) {
    this.invoke = ports.invoke;
    this.clock = ports.clock ?? systemClock;
    this.uuid = ports.uuid ?? (() => crypto.randomUUID());
  }

  getState = (): SetupClientState => this.state;

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  private set(next: SetupClientState): void {
    this.state = next;
    for (const l of this.listeners) l();
  }

  private setTool(tool: RunnerTool, change: Partial<ToolSetup>): void {
    this.set({ ...this.state, tools: { ...this.state.tools, [tool]: { ...this.state.tools[tool], ...change } } });
  }

  // On mount and on window focus.
  async refresh(): Promise<void> {
    await Promise.all([this.refreshPlans(), this.adopt()]);
  }

  async refreshPlans(): Promise<void> {
    const pairs = RUNNER_TOOLS.flatMap((tool) => PLAN_STEPS.map((step) => [tool, step] as const));
    const answers = await Promise.all(
      pairs.map(([tool, step]) => this.invoke('agent_tool_setup_plan', { tool, step }).then(readPlan, () => null)),
    );
    if (this.disposed) return;
    const plans = { claude_code: { ...this.state.plans.claude_code }, codex: { ...this.state.plans.codex } };
    pairs.forEach(([tool, step], i) => (plans[tool][step] = answers[i]));
    this.set({ ...this.state, plans });
  }

  // Running operations of earlier windows are taken over; of two for one
  // tool, the later one wins.
  async adopt(): Promise<void> {
    let answer: unknown;
    try {
      answer = await this.invoke('agent_tool_setup_operations', {});
    } catch {
      return;
    }
    if (this.disposed || !Array.isArray(answer)) return;
    const now = this.clock.now();
    for (const entry of answer) {
      const known = readKnownOperation(entry, now);
      if (!known) continue;
      const current = this.state.tools[known.tool].operation;
      const wins = !current || current.operationId === known.operationId || (current.seq !== null && known.seq > current.seq);
      if (!wins) continue;
      const running = known.snapshot.status === 'running';
      this.setTool(known.tool, {
        operation: { operationId: known.operationId, step: known.step, seq: known.seq },
        progress: known.snapshot,
        finishedAt: running ? null : (known.snapshot.endedAtMs ?? now),
      });
      if (running) this.schedulePoll(known.tool, POLL_MS);
      else this.stopPolling(known.tool);
    }
  }

  // Starts a fix; rejects with the desktop's text when it would not start.
  async start(tool: RunnerTool, step: SetupStep): Promise<void> {
    const before = this.state.tools[tool];
    const operationId = this.uuid();
    this.stopPolling(tool);
    this.setTool(tool, {
      operation: { operationId, step, seq: null },
      progress: { status: 'running', lines: [], signInUrl: null, message: null, endedAtMs: null },
      finishedAt: null,
    });
    let seq: unknown;
    try {
      seq = await this.invoke('agent_tool_setup_start', { tool, step, operationId });
    } catch (error) {
      if (this.state.tools[tool].operation?.operationId === operationId) this.setTool(tool, before);
      void this.adopt();
      throw new Error(errorText(error));
    }
    if (this.disposed || this.state.tools[tool].operation?.operationId !== operationId) return;
    this.setTool(tool, { operation: { operationId, step, seq: typeof seq === 'number' ? seq : null } });
    this.backoff[tool].reset();
    this.schedulePoll(tool, POLL_MS);
  }

  async cancel(tool: RunnerTool): Promise<void> {
    const id = this.state.tools[tool].operation?.operationId;
    if (id) await this.invoke('agent_tool_setup_cancel', { operationId: id }).catch(() => undefined);
  }

  async reopen(tool: RunnerTool): Promise<void> {
    const id = this.state.tools[tool].operation?.operationId;
    if (id) await this.invoke('agent_tool_setup_reopen', { operationId: id }).catch(() => undefined);
  }

  dispose(): void {
    this.disposed = true;
    for (const tool of RUNNER_TOOLS) this.stopPolling(tool);
    this.listeners.clear();
  }

  private stopPolling(tool: RunnerTool): void {
    if (this.timers[tool] !== undefined) this.clock.clearTimeout(this.timers[tool]);
    this.timers[tool] = undefined;
  }

  private schedulePoll(tool: RunnerTool, ms: number): void {
    this.stopPolling(tool);
    if (this.disposed) return;
    this.timers[tool] = this.clock.setTimeout(() => {
      this.timers[tool] = undefined;
      void this.poll(tool);
    }, ms);
  }

  private async poll(tool: RunnerTool): Promise<void> {
    const operation = this.state.tools[tool].operation;
    if (!operation || this.disposed) return;
    let answer: unknown;
    try {
      answer = await this.invoke('agent_tool_setup_status', { operationId: operation.operationId });
    } catch {
      if (this.state.tools[tool].operation?.operationId !== operation.operationId) return;
      this.backoff[tool].recordFailure();
      this.schedulePoll(tool, this.backoff[tool].nextDelay());
      return;
    }
    if (this.disposed || this.state.tools[tool].operation?.operationId !== operation.operationId) return;
    this.backoff[tool].reset();
    const now = this.clock.now();
    const snapshot = readSnapshot(answer, now);
    if (!snapshot) {
      // The desktop no longer knows it (or answered nonsense).
      this.setTool(tool, emptyTool);
      void this.refreshPlans();
      return;
    }
    if (snapshot.status === 'running') {
      this.setTool(tool, { progress: snapshot });
      this.schedulePoll(tool, POLL_MS);
      return;
    }
    this.setTool(tool, { progress: snapshot, finishedAt: now });
    void this.refreshPlans();
  }
}
