// The background runner client: whether this computer stays available to
// run sessions while Tarvels is closed, and as whom its runner signs in.
import { errorText, systemClock, type Clock, type Invoke } from './clock.ts';

export const CALL_LIMIT_MS = 20_000;
export const TOO_SLOW = 'Tarvels took too long to answer.';
const STATUSES = ['enabled', 'requires_approval', 'not_registered', 'not_found', 'unsupported'] as const;
export type BackgroundState = (typeof STATUSES)[number];

export interface BackgroundStatus {
  status: BackgroundState;
  wanted: boolean;
  failed: boolean;
  // A runner that was set up from the terminal, with its own profile.
  terminal: { profile: string | null; apiUrl: string | null } | null;
  // Null when the record was read and names no account; undefined when
  // the account is not known.
  account?: { userId: string | null; email: string | null; workspace: string | null } | null;
}

const text = (v: unknown): string | null => (typeof v === 'string' && v !== '' ? v : null);

export function readBackgroundStatus(value: unknown): BackgroundStatus | null {
  if (typeof value !== 'object' || value === null) return null;
  const v = value as Record<string, unknown>;
  if (typeof v.status !== 'string' || !(STATUSES as readonly string[]).includes(v.status)) return null;
  const terminalRaw = v.terminalService as Record<string, unknown> | null | undefined;
  const terminal = terminalRaw && typeof terminalRaw === 'object' ? { profile: text(terminalRaw.profile), apiUrl: text(terminalRaw.apiUrl) } : null;
  const status: BackgroundStatus = {
    status: v.status as BackgroundState,
    wanted: v.wanted === true,
    failed: v.backgroundFailed === true,
    terminal: terminal && (terminal.profile || terminal.apiUrl) ? terminal : null,
  };
  if (v.accountKnown === true) {
    const a = v.runnerAccount as Record<string, unknown> | null | undefined;
    status.account = a && typeof a === 'object' ? { userId: text(a.userId), email: text(a.email), workspace: text(a.workspace) } : null;
  }
  return status;
}

export type BackgroundNotice = { title: string; body: string; hint?: string };

// How the runner's account compares with the member's.
export function accountNotice(status: BackgroundStatus | null, memberId: string | null): BackgroundNotice | null {
  if (!status || status.account === undefined || !memberId) return null;
  if (status.account?.userId === memberId) return null;
  const hint = status.status === 'enabled' ? undefined : "It runs as that account once it's back on in Login Items.";
  const body = 'Runs you start here wait until it uses your account.';
  if (!status.account?.userId) return { title: "The background runner isn't signed in", body, hint };
  return { title: 'The background runner uses another account', body, hint };
}

export function terminalNotice(status: BackgroundStatus | null): string | null {
  if (!status?.terminal?.profile) return null;
  return `Background runner set up from the terminal (${status.terminal.profile}). Tarvels leaves it as it is; to let Tarvels run it instead, run tarvels agent serve --uninstall, then turn this on.`;
}

export const BACKGROUND_TEXTS = {
  switchLabel: 'Keep this computer available when Tarvels is closed',
  turningOn: 'Turning on…',
  turningOff: 'Turning off…',
  enableFailed: "Couldn't keep this computer available",
  disableFailed: "Couldn't turn background running off",
  loginItemsFailed: "Couldn't open Login Items",
  restartFailed: "Couldn't restart the background runner",
  signInFirst: 'Sign in to Tarvels Desktop first.',
  signInFailed: "Couldn't sign the background runner in",
} as const;

// A failure with a short title and the desktop's text, when it adds something.
export class ActionError extends Error {
  constructor(
    readonly title: string,
    readonly description?: string,
  ) {
    super(title);
  }
}

export interface BackgroundClientState {
  status: BackgroundStatus | null;
  error: string | null;
  pending: 'on' | 'off' | null;
}

export type SignInOutcome = 'approved' | 'already_signed_in' | 'busy' | 'failed' | 'other';

export interface BackgroundPorts {
  invoke: Invoke;
  // The command-line sign-in with `replace` true, which rejects the busy
  // answer: in the desktop, `(id) => signInTerminalCli(id, { replace: true })`.
  signIn(userId: string): Promise<SignInOutcome>;
  clock?: Clock;
}

// Re-reads after the runner was asked to use the desktop account.
export const SIGN_IN_RECHECKS_MS = [1_000, 3_000, 6_000, 10_000];

export class BackgroundClient {
  private state: BackgroundClientState = { status: null, error: null, pending: null };
  private readonly listeners = new Set<() => void>();
  private reading: Promise<void> | null = null;
  private readonly clock: Clock;
  private timers: unknown[] = [];

  constructor(private readonly ports: BackgroundPorts) {
    this.clock = ports.clock ?? systemClock;
  }

  getState = (): BackgroundClientState => this.state;
  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };
  private set(change: Partial<BackgroundClientState>): void {
    this.state = { ...this.state, ...change };
    for (const l of this.listeners) l();
  }

  // Every call gives up after 20 seconds; a late answer is dropped.
  private call(cmd: string): Promise<unknown> {
    return new Promise((resolve, reject) => {
      const timer = this.clock.setTimeout(() => reject(new Error(TOO_SLOW)), CALL_LIMIT_MS);
      this.ports.invoke(cmd, {}).then(
        (v) => {
          this.clock.clearTimeout(timer);
          resolve(v);
        },
        (e) => {
          this.clock.clearTimeout(timer);
          reject(new Error(errorText(e)));
        },
      );
    });
  }

  private take(answer: unknown): void {
    const status = readBackgroundStatus(answer);
    if (status) this.set({ status, error: null });
  }

  // On mount and window focus; one read at a time.
  read(): Promise<void> {
    if (this.reading) return this.reading;
    this.reading = this.call('agent_background_status')
      .then(
        (answer) => this.take(answer),
        (error: Error) => this.set({ error: error.message }),
      )
      .finally(() => (this.reading = null));
    return this.reading;
  }

  async setEnabled(on: boolean): Promise<void> {
    this.set({ pending: on ? 'on' : 'off' });
    try {
      this.take(await this.call(on ? 'agent_background_enable' : 'agent_background_disable'));
    } catch (error) {
      throw new ActionError(on ? BACKGROUND_TEXTS.enableFailed : BACKGROUND_TEXTS.disableFailed, (error as Error).message);
    } finally {
      this.set({ pending: null });
    }
  }

  async restart(): Promise<void> {
    try {
      this.take(await this.call('agent_background_enable'));
    } catch (error) {
      throw new ActionError(BACKGROUND_TEXTS.restartFailed, (error as Error).message);
    }
  }

  async openLoginItems(): Promise<void> {
    try {
      await this.call('open_login_items_settings');
    } catch (error) {
      throw new ActionError(BACKGROUND_TEXTS.loginItemsFailed, (error as Error).message);
    }
  }

  // Signs the runner in as the member, then looks again until it says so.
  async useDesktopAccount(memberId: string | null): Promise<void> {
    if (!memberId) throw new ActionError(BACKGROUND_TEXTS.signInFirst);
    let outcome: SignInOutcome;
    try {
      outcome = await this.ports.signIn(memberId);
    } catch (error) {
      throw new ActionError(BACKGROUND_TEXTS.signInFailed, errorText(error));
    }
    if (outcome === 'failed') throw new ActionError(BACKGROUND_TEXTS.signInFailed);
    this.cancelRechecks();
    const started = this.clock.now();
    const next = (i: number) => {
      if (i >= SIGN_IN_RECHECKS_MS.length) return;
      const wait = Math.max(0, started + SIGN_IN_RECHECKS_MS[i] - this.clock.now());
      this.timers.push(
        this.clock.setTimeout(() => {
          void this.read().then(() => {
            if (this.state.status?.account?.userId !== memberId) next(i + 1);
          });
        }, wait),
      );
    };
    next(0);
  }

  private cancelRechecks(): void {
    for (const t of this.timers) this.clock.clearTimeout(t);
    this.timers = [];
  }

  dispose(): void {
    this.cancelRechecks();
    this.listeners.clear();
  }
}
