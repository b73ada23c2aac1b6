// The fake shell's commands for the Your AI pane: this computer's device
// record, the agent tool set-up operations, the background runner, the AI
// tools status and opening AI tool links. Registered by fake-shell.ts; a
// test reaches the scenario through `agentOf(shell)`:
// - `device`: the record `agent_pane_device` answers, or {error};
// - `plans`: "tool/step" → a plan view (or {error}); unlisted pairs answer
//   an available plan;
// - `scripts`: "tool/step" → the snapshots `agent_tool_setup_status` plays
//   for an operation of that pair, one per call (the last repeats); `starts`,
//   `operations` (what is registered), `cancelled`, `reopened`;
// - `background` (the record the three background commands answer, or
//   {error}), `backgroundCalls`, `loginItemsOpened`;
// - `toolsStatus` (`get_ai_tools_status`), `codexAppPath`
//   (`link_codex_app_tarvel_folder`), `announcements`, `checkAgains`;
// - `opened`: links `open_ai_tool_url` accepted, checked as the native
//   command checks them; `openFailure` makes the opener fail;
// - AI app set-up: `mcpApps` (what `detect_ai_mcp_apps` answers, or
//   {error}), `mcpEndpoint` (the one MCP address the set-up takes),
//   `inspections` (tool → a set-up result or {error}; unlisted tools answer
//   "ready"), `inspected` and `detections`; `runAnswers` ("tool/action" → a
//   result, {error} or HOLD: the run waits for `finishSetup` or a cancel;
//   unlisted pairs answer "authorized"), `setupRuns`, `setupCancels`;
//   `restartAnswer` (the message, or {error}) and `restarts`.
import { Rejection, type FakeShell } from './fake-shell.ts';

type Failure = { error: string };
const isFailure = (v: unknown): v is Failure => typeof v === 'object' && v !== null && 'error' in v;
const answer = (v: unknown) => {
  if (isFailure(v)) throw new Rejection(v.error);
  return v;
};

export interface FakeSnapshot {
  status: 'running' | 'succeeded' | 'failed' | 'cancelled';
  lines: string[];
  signInUrl: string | null;
  message: string | null;
  endedAtMs: number | null;
}

export interface FakeOperation extends FakeSnapshot {
  operationId: string;
  tool: string;
  step: string;
  seq: number;
  played: number;
}

const TOOLS = ['claude_code', 'codex'];
const STEPS = ['install', 'update', 'signin', 'signin_console', 'signin_sso'];
const OPERATION_ID = /^[A-Za-z0-9-]{8,64}$/;
const RUN_ID = /^aprun_[A-Za-z0-9_-]{1,64}$/;
const CLAUDE_WEB = 'claude://claude.ai/new?';
const LINK_BASES = ['codex://new?', 'claude://code/new?', CLAUDE_WEB, 'vscode://agents/new?'];
const MAX_LINK_BYTES = 32_000;

// The native set-up's own texts.
const SETUP_TOOLS = ['codex', 'claude_code', 'claude-code', 'codex-desktop', 'claude-desktop', 'chatgpt-desktop'];
export const SETUP_TEXTS = {
  ready: 'Connect this app to your private Tarvel. Tarvels will configure it and open browser consent.',
  authorized: 'Configured and authorized. Restart or reopen this app so it loads Tarvels, then run the connection check below.',
  cancelled: 'Connection cancelled. Review the current configuration before retrying.',
  unsupported: 'Unsupported setup action',
  busy: 'Another setup operation is running',
  endpoint: 'The MCP endpoint does not match this application’s environment.',
  restartUnavailable: 'Restart is unavailable for this app. Restart it after saving your work.',
  restarted: 'Claude Desktop restarted. Run the client connection check to verify Tarvels.',
  restartClaude: ' Restart Claude Desktop when your current work is saved.',
};
export const HOLD = 'hold';

export interface FakeSetupResult {
  state: string;
  message: string;
  connectionId?: string | null;
  sessionId?: string | null;
  transport?: string | null;
  clientSurface?: string | null;
}

const setupResult = (r: FakeSetupResult) => ({ connectionId: null, sessionId: null, transport: null, clientSurface: null, ...r });

export const DEFAULT_DEVICE = {
  installationKey: 'inst_this_mac',
  displayName: 'Ada’s MacBook Pro',
  toolAccounts: { codex: 'ada@example.com' },
  announcementMailbox: '/home/ada/Library/Application Support/tarvels/pane-announcements',
};

export class FakeAgent {
  device: unknown = { ...DEFAULT_DEVICE };
  plans = new Map<string, unknown>();
  scripts = new Map<string, FakeSnapshot[]>();
  readonly starts: { tool: string; step: string; operationId: string }[] = [];
  readonly operations = new Map<string, FakeOperation>();
  readonly cancelled: string[] = [];
  readonly reopened: string[] = [];
  background: unknown = { status: 'not_registered', wanted: false, runnerAccount: null, accountKnown: true, backgroundFailed: false, terminalService: null };
  readonly backgroundCalls: string[] = [];
  loginItemsOpened = 0;
  toolsStatus: unknown = { roots: [], tools: [], preferences: [] };
  codexAppPath: unknown = '/home/ada/Tarvels/codex-app';
  readonly announcements: { runId: string; instructionSeq: number }[] = [];
  checkAgains = 0;
  readonly opened: string[] = [];
  openFailure: string | null = null;
  mcpApps: unknown = [];
  mcpEndpoint = 'https://tarvels.app/mcp';
  inspections = new Map<string, FakeSetupResult | Failure>();
  readonly inspected: { tool: string; mcpUrl: string; accountId: string; userId: string }[] = [];
  detections = 0;
  runAnswers = new Map<string, FakeSetupResult | Failure | typeof HOLD>();
  readonly setupRuns: { tool: string; action: string; operationId: string; replace: boolean; mcpUrl: string }[] = [];
  readonly setupCancels: string[] = [];
  restartAnswer: unknown = SETUP_TEXTS.restarted;
  readonly restarts: string[] = [];
  private heldSetups = new Map<string, (result: FakeSetupResult) => void>();
  private nextSeq = 1;

  // Ends a held run with the given result.
  finishSetup(operationId: string, result: FakeSetupResult): void {
    const finish = this.heldSetups.get(operationId);
    if (!finish) throw new Error('no held set-up ' + operationId);
    finish(result);
  }

  runningSetups(): string[] {
    return [...this.heldSetups.keys()];
  }

  private parse(tool: unknown, step: unknown): void {
    if (!TOOLS.includes(tool as string) || !STEPS.includes(step as string)) throw new Rejection('Not a coding tool setup step.');
  }

  private snapshot(op: FakeOperation): FakeSnapshot {
    return { status: op.status, lines: op.lines, signInUrl: op.signInUrl, message: op.message, endedAtMs: op.endedAtMs };
  }

  commands(): Record<string, { args: [string, 'text' | 'u32' | 'bool' | 'list' | 'any' | { record: string }, boolean?][]; run: (call: { window: string; args: Record<string, unknown> }) => unknown }> {
    return {
      agent_pane_device: { args: [], run: () => answer(this.device) },
      announce_agent_pane_run: {
        args: [['runId', 'text'], ['instructionSeq', 'u32']],
        run: ({ args }) => {
          if (!RUN_ID.test(args.runId as string) || args.instructionSeq === 0) throw new Rejection('Not an agent pane run instruction.');
          this.announcements.push({ runId: args.runId as string, instructionSeq: args.instructionSeq as number });
          return null;
        },
      },
      agent_tool_setup_plan: {
        args: [['tool', 'text'], ['step', 'text']],
        run: ({ args }) => {
          this.parse(args.tool, args.step);
          const key = `${args.tool}/${args.step}`;
          const docsUrl = args.tool === 'codex' ? 'https://developers.openai.com/codex/cli' : 'https://docs.anthropic.com/en/docs/claude-code/setup';
          return answer(this.plans.get(key) ?? { available: true, command: `${args.tool === 'codex' ? 'codex' : 'claude'} ${args.step}`, source: 'Homebrew, as you', docsUrl });
        },
      },
      agent_tool_setup_start: {
        args: [['tool', 'text'], ['step', 'text'], ['operationId', 'text']],
        run: ({ args }) => {
          this.parse(args.tool, args.step);
          const operationId = args.operationId as string;
          if (!OPERATION_ID.test(operationId)) throw new Rejection('Not a setup operation.');
          const seq = this.nextSeq++;
          if ([...this.operations.values()].some((o) => o.status === 'running'))
            throw new Rejection('Another install or sign-in is running. Finish or cancel it first.');
          for (const [id, o] of this.operations) if (o.tool === args.tool) this.operations.delete(id);
          this.starts.push({ tool: args.tool as string, step: args.step as string, operationId });
          this.operations.set(operationId, { operationId, tool: args.tool as string, step: args.step as string, seq, played: 0, status: 'running', lines: [], signInUrl: null, message: null, endedAtMs: null });
          return seq;
        },
      },
      agent_tool_setup_status: {
        args: [['operationId', 'text']],
        run: ({ args }) => {
          const op = this.operations.get(args.operationId as string);
          if (!op) return null;
          const script = this.scripts.get(`${op.tool}/${op.step}`);
          if (script?.length && op.status === 'running') {
            Object.assign(op, script[Math.min(op.played++, script.length - 1)]);
            if (op.status !== 'running' && op.endedAtMs === null) op.endedAtMs = Date.now();
          }
          return this.snapshot(op);
        },
      },
      agent_tool_setup_cancel: {
        args: [['operationId', 'text']],
        run: ({ args }) => {
          const op = this.operations.get(args.operationId as string);
          if (op) {
            this.cancelled.push(op.operationId);
            if (op.status === 'running') Object.assign(op, { status: 'cancelled', endedAtMs: Date.now(), message: null });
          }
          return null;
        },
      },
      agent_tool_setup_reopen: {
        args: [['operationId', 'text']],
        run: ({ args }) => {
          const op = this.operations.get(args.operationId as string);
          if (!op?.signInUrl) throw new Rejection("The sign-in page isn't known yet.");
          this.reopened.push(op.signInUrl);
          return null;
        },
      },
      agent_tool_setup_operations: {
        args: [],
        run: () => [...this.operations.values()].map((op) => ({ operationId: op.operationId, tool: op.tool, step: op.step, seq: op.seq, ...this.snapshot(op) })),
      },
      agent_tool_check_again: {
        args: [],
        run: () => {
          if (isFailure(this.device)) throw new Rejection(`The Tarvels CLI didn't say where this computer's runner listens: ${this.device.error}`);
          const mailbox = (this.device as { announcementMailbox?: unknown }).announcementMailbox;
          if (typeof mailbox !== 'string' || !mailbox.startsWith('/'))
            throw new Rejection("Couldn't leave this computer's runner a note: the CLI named no announcement mailbox");
          this.checkAgains += 1;
          return null;
        },
      },
      agent_background_status: { args: [], run: () => (this.backgroundCalls.push('status'), answer(this.background)) },
      agent_background_enable: {
        args: [],
        run: () => {
          this.backgroundCalls.push('enable');
          if (!isFailure(this.background)) this.background = { ...(this.background as object), status: 'enabled', wanted: true };
          return answer(this.background);
        },
      },
      agent_background_disable: {
        args: [],
        run: () => {
          this.backgroundCalls.push('disable');
          if (!isFailure(this.background)) this.background = { ...(this.background as object), status: 'not_registered', wanted: false };
          return answer(this.background);
        },
      },
      open_login_items_settings: { args: [], run: () => void (this.loginItemsOpened += 1) },
      link_codex_app_tarvel_folder: {
        args: [['tarvelId', 'text'], ['workspace', 'text'], ['apiUrl', 'text']],
        run: () => {
          const path = answer(this.codexAppPath);
          return { ok: true, path };
        },
      },
      detect_ai_mcp_apps: { args: [], run: () => (this.detections++, answer(this.mcpApps)) },
      inspect_ai_tool_setup: {
        args: [['tool', 'text'], ['mcpUrl', 'text'], ['accountId', 'text'], ['userId', 'text']],
        run: ({ args }) => {
          const call = { tool: args.tool as string, mcpUrl: args.mcpUrl as string, accountId: args.accountId as string, userId: args.userId as string };
          this.inspected.push(call);
          if (call.mcpUrl !== this.mcpEndpoint) throw new Rejection(SETUP_TEXTS.endpoint);
          return setupResult(answer(this.inspections.get(call.tool) ?? { state: 'ready', message: SETUP_TEXTS.ready }) as FakeSetupResult);
        },
      },
      run_ai_tool_setup: {
        args: [['tool', 'text'], ['mcpUrl', 'text'], ['operationId', 'text'], ['action', 'text'], ['replace', 'bool'], ['accountId', 'text'], ['userId', 'text']],
        run: ({ args }) => {
          const tool = args.tool as string;
          const action = args.action as string;
          const operationId = args.operationId as string;
          if ((action !== 'configure' && action !== 'authorize') || !SETUP_TOOLS.includes(tool)) throw new Rejection(SETUP_TEXTS.unsupported);
          if (this.heldSetups.size > 0) throw new Rejection(SETUP_TEXTS.busy);
          this.setupRuns.push({ tool, action, operationId, replace: args.replace as boolean, mcpUrl: args.mcpUrl as string });
          if (args.mcpUrl !== this.mcpEndpoint) throw new Rejection(SETUP_TEXTS.endpoint);
          // The desktop app reads its configuration only when it starts.
          const finished = (result: FakeSetupResult) =>
            setupResult(result.state === 'authorized' && tool === 'claude-desktop' ? { ...result, message: result.message + SETUP_TEXTS.restartClaude } : result);
          const scripted = this.runAnswers.get(`${tool}/${action}`) ?? { state: 'authorized', message: SETUP_TEXTS.authorized };
          if (scripted !== HOLD) return finished(answer(scripted) as FakeSetupResult);
          return new Promise<FakeSetupResult>((resolve) => this.heldSetups.set(operationId, resolve)).then((result) => {
            this.heldSetups.delete(operationId);
            return finished(result);
          });
        },
      },
      cancel_ai_tool_setup: {
        args: [['operationId', 'text']],
        run: ({ args }) => {
          const operationId = args.operationId as string;
          this.setupCancels.push(operationId);
          this.heldSetups.get(operationId)?.({ state: 'cancelled', message: SETUP_TEXTS.cancelled });
          return null;
        },
      },
      restart_ai_mcp_app: {
        args: [['tool', 'text']],
        run: ({ args }) => {
          if (args.tool !== 'claude-desktop') throw new Rejection(SETUP_TEXTS.restartUnavailable);
          this.restarts.push(args.tool as string);
          return answer(this.restartAnswer);
        },
      },
      get_ai_tools_status: { args: [['scope', { record: 'AiToolsPreferenceScope' }, true]], run: () => answer(this.toolsStatus) },
      open_ai_tool_url: {
        args: [['url', 'text']],
        run: ({ args }) => {
          const link = args.url as string;
          if (!LINK_BASES.some((b) => link.length > b.length && link.startsWith(b))) throw new Rejection('Only verified AI tool protocol URLs can be opened.');
          const bytes = Buffer.byteLength(link, 'utf8');
          if (bytes > MAX_LINK_BYTES) throw new Rejection(`AI tool URL is too long (${bytes} bytes; limit is ${MAX_LINK_BYTES}).`);
          if (!/^[\x21-\x22\x24-\x7e]+$/.test(link)) throw new Rejection('AI tool URLs must be fully encoded.');
          if (this.openFailure) throw new Rejection(`Failed to open AI tool URL: ${this.openFailure}`);
          this.opened.push(link);
          return null;
        },
      },
    };
  }
}

const agents = new WeakMap<FakeShell, FakeAgent>();

export function agentOf(shell: FakeShell): FakeAgent {
  let a = agents.get(shell);
  if (!a) agents.set(shell, (a = new FakeAgent()));
  return a;
}
