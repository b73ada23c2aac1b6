// Where the member's AI can run: one runner per computer and tool, as each
// computer's background runner reports them, with this computer's first and
// the member's own AI outside the pane last.
import { RUNNER_TOOLS, SUPPORTED_VERSIONS, TOOL_LABELS, toolOf, versionFit, type RunnerTool } from './tools.ts';

export const TOOL_STATES = [
  'READY',
  'MISSING',
  'UNSUPPORTED_INSTALL',
  'UNSUPPORTED_VERSION',
  'SIGNED_OUT',
  'SIGN_IN_EXPIRED',
  'REFUSED_CONFIG',
  'UNKNOWN',
] as const;
export type ToolState = (typeof TOOL_STATES)[number];
export type RunnerState = ToolState | 'OFFLINE' | 'INSTALLING' | 'UPDATING' | 'SIGNING_IN' | 'CHECKING';

export interface ComputerToolState {
  tool: string;
  state: string;
  version?: string | null;
  reason?: string | null;
}

export interface Computer {
  id: string;
  displayName: string;
  platform?: string | null;
  lastSeenAt?: string | null;
  container?: boolean | null;
  delegationService?: { installationKey: string; live: boolean; toolStates: readonly ComputerToolState[] } | null;
  folders?: readonly unknown[];
}

export interface Runner {
  id: string;
  tool: RunnerTool;
  computer: string;
  installationKey: string | null;
  thisDevice: boolean;
  external: boolean;
  state: RunnerState;
  version: string | null;
  reason: string | null;
  // While this computer signs the tool in.
  signIn?: 'opening' | 'waiting';
  // The output of this computer's running or failed set-up, and the
  // failure's message.
  lines?: string[];
  problem?: string;
}

export const EXTERNAL_COMPUTER = 'Your computer';

// What a runner on this computer shows while a set-up of its tool runs or
// has just ended; see runnerProgress in progress.ts.
export interface RunnerOverlay {
  state?: 'INSTALLING' | 'UPDATING' | 'SIGNING_IN' | 'CHECKING';
  signIn?: 'opening' | 'waiting';
  lines?: string[];
  problem?: string;
}

function toolState(raw: string | undefined): ToolState {
  return (TOOL_STATES as readonly string[]).includes(raw ?? '') ? (raw as ToolState) : 'UNKNOWN';
}

export function buildRunners(input: {
  computers: readonly Computer[];
  thisDeviceKey: string | null;
  overlays?: Partial<Record<RunnerTool, RunnerOverlay | null>>;
}): Runner[] {
  const mine: Runner[] = [];
  const others: Runner[] = [];
  for (const computer of input.computers) {
    const service = computer.delegationService;
    if (computer.container || !service?.installationKey) continue;
    const thisDevice = input.thisDeviceKey !== null && service.installationKey === input.thisDeviceKey;
    for (const tool of RUNNER_TOOLS) {
      const reported = service.toolStates.find((s) => toolOf(s.tool) === tool);
      const runner: Runner = {
        id: `${service.installationKey}:${tool}`,
        tool,
        computer: computer.displayName,
        installationKey: service.installationKey,
        thisDevice,
        external: false,
        state: service.live ? toolState(reported?.state) : 'OFFLINE',
        version: reported?.version ?? null,
        reason: reported?.reason ?? null,
      };
      const overlay = thisDevice ? input.overlays?.[tool] : null;
      if (overlay && runner.state !== 'OFFLINE') {
        if (overlay.state) runner.state = overlay.state;
        if (overlay.signIn) runner.signIn = overlay.signIn;
        if (overlay.lines) runner.lines = overlay.lines;
        if (overlay.problem) runner.problem = overlay.problem;
      }
      (thisDevice ? mine : others).push(runner);
    }
  }
  const external = RUNNER_TOOLS.map(
    (tool): Runner => ({
      id: `external:${tool}`,
      tool,
      computer: EXTERNAL_COMPUTER,
      installationKey: null,
      thisDevice: true,
      external: true,
      state: 'READY',
      version: null,
      reason: null,
    }),
  );
  return [...mine, ...others, ...external];
}

export type RunnerTone = 'ready' | 'busy' | 'attention' | 'offline';

export interface RunnerText {
  label: string;
  ready: boolean;
  tone: RunnerTone;
}

const UNKNOWN_TEXTS: Record<string, string> = {
  sign_in_read_failed: "Couldn't read its sign-in",
  unsupported_platform: "Can't run here yet",
};

export function runnerText(runner: Runner, context: { account?: string | null; appInstalled?: boolean } = {}): RunnerText {
  const attention = (label: string): RunnerText => ({ label, ready: false, tone: 'attention' });
  const busy = (label: string): RunnerText => ({ label, ready: false, tone: 'busy' });
  switch (runner.state) {
    case 'READY':
      if (runner.external) return { label: 'Outside Tarvels', ready: true, tone: 'ready' };
      if (context.account) return { label: context.account, ready: true, tone: 'ready' };
      return { label: runner.version ? `Ready · ${runner.version}` : 'Ready', ready: true, tone: 'ready' };
    case 'MISSING':
      return attention(context.appInstalled ? 'Not installed · you have the app' : 'Not installed');
    case 'SIGNED_OUT':
      return attention('Not signed in');
    case 'SIGN_IN_EXPIRED':
      return attention('Sign-in expired');
    case 'UNSUPPORTED_VERSION':
      return attention(versionFit(runner.tool, runner.version) === 'newer' ? `${runner.version} didn't pass Tarvels' check` : 'Needs an update');
    case 'UNSUPPORTED_INSTALL':
      return attention("This install can't run here");
    case 'REFUSED_CONFIG':
      return attention('Blocked by its settings');
    case 'UNKNOWN':
      return attention((runner.reason && UNKNOWN_TEXTS[runner.reason]) || "Couldn't check it");
    case 'OFFLINE':
      return { label: 'Offline', ready: false, tone: 'offline' };
    case 'INSTALLING':
      return busy('Installing…');
    case 'UPDATING':
      return busy('Updating…');
    case 'SIGNING_IN':
      return busy(runner.signIn === 'waiting' ? 'Finish in your browser' : 'Signing in…');
    default:
      return busy('Checking…');
  }
}

// The Codex account of this computer's device record, when it is one.
export function codexAccountOf(toolAccounts: unknown): string | null {
  const codex = (toolAccounts as { codex?: unknown } | null | undefined)?.codex;
  return typeof codex === 'string' && codex.includes('@') ? codex : null;
}

export function toolLabel(tool: RunnerTool): string {
  return TOOL_LABELS[tool];
}

export function testedBound(tool: RunnerTool): string {
  return SUPPORTED_VERSIONS[tool].testedBelow;
}

// ---- the preferred runner ---------------------------------------------------

// Per member: a map from user id to runner id.
export const DEFAULT_RUNNER_KEY = 'tarvels:agent-pane:default-runner';

type StorageLike = Pick<Storage, 'getItem' | 'setItem'>;

// Per member: the runner's id and, for pages that cannot build the runner
// list (Running Skills), its label. Older entries hold the id alone.
interface Preferred {
  id: string;
  label: string | null;
}

function readMap(storage: StorageLike): Record<string, Preferred> {
  try {
    const value = JSON.parse(storage.getItem(DEFAULT_RUNNER_KEY) ?? 'null') as unknown;
    if (!value || typeof value !== 'object' || Array.isArray(value)) return {};
    const out: Record<string, Preferred> = {};
    for (const [user, entry] of Object.entries(value)) {
      if (typeof entry === 'string') out[user] = { id: entry, label: null };
      else if (entry && typeof entry === 'object' && typeof (entry as { id?: unknown }).id === 'string') {
        const label = (entry as { label?: unknown }).label;
        out[user] = { id: (entry as { id: string }).id, label: typeof label === 'string' && label.trim() ? label : null };
      }
    }
    return out;
  } catch {
    return {};
  }
}

export function preferredRunnerId(storage: StorageLike, userId: string): string | null {
  const map = readMap(storage);
  return Object.hasOwn(map, userId) ? map[userId].id : null;
}

export function preferredRunnerLabel(storage: StorageLike, userId: string): string | null {
  const map = readMap(storage);
  return Object.hasOwn(map, userId) ? map[userId].label : null;
}

// What a runner is called where only its name is shown.
export function runnerLabel(runner: Pick<Runner, 'tool' | 'computer' | 'external'>): string {
  return runner.external ? `Your own ${TOOL_LABELS[runner.tool]}` : `${TOOL_LABELS[runner.tool]} on ${runner.computer}`;
}

export function rememberPreferredRunner(storage: StorageLike, userId: string, runner: Pick<Runner, 'id' | 'tool' | 'computer' | 'external'>): void {
  try {
    storage.setItem(DEFAULT_RUNNER_KEY, JSON.stringify({ ...readMap(storage), [userId]: { id: runner.id, label: runnerLabel(runner) } }));
  } catch {
    // A full or closed storage only forgets the preference.
  }
}

// The preferred runner when it is usable here (outside, or on this
// computer); else this computer's first ready runner, its first runner, or
// the first outside one.
export function defaultRunner(runners: readonly Runner[], preferredId: string | null): Runner | null {
  const preferred = runners.find((r) => r.id === preferredId);
  if (preferred && (preferred.external || preferred.thisDevice)) return preferred;
  const local = runners.filter((r) => r.thisDevice && !r.external);
  return local.find((r) => r.state === 'READY') ?? local[0] ?? runners.find((r) => r.external) ?? null;
}

// ---- other runner actions -----------------------------------------------------

export function makeDefaultLabel(runner: Runner): string {
  return `Make ${TOOL_LABELS[runner.tool]} on ${runner.computer} the default`;
}

export const RUNNER_ACTION_TEXTS = {
  webStartTitle: "Starting runs from the web isn't available yet",
  webStartBody: 'Start them from Tarvels Desktop on that computer.',
  addThisTitle: "Tarvels Desktop starts its runner once you're signed in",
  addThisBody: 'This computer shows up here within a minute.',
  addComputer: 'Add a computer',
} as const;

export const forgetComputerText = (computer: string) => `${computer} disappears once it stays offline for a month`;
