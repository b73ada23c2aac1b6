// The life of one App's frame: which URL it loads, when a silent frame is
// given its one automatic retry, when a URL is too close to running out to
// be used, and when the view gives up and offers "Retry". Pure over an
// injected clock, so every timing rule is checked without waiting.

export type FramePhase = 'awaiting-url' | 'booting' | 'healthy' | 'terminal';

export const HELLO_TIMEOUT_MS = 10_000;
export const URL_WAIT_TIMEOUT_MS = 10_000;
export const TOKEN_REFRESH_MARGIN_MS = 30_000;

export const LOAD_FAILED_TEXTS = { title: 'App couldn’t load', body: 'Try loading it again.', action: 'Retry' } as const;
export const ASSET_WARNING_TEXT = 'Some app images failed to load';

export interface LifecycleClock {
  now(): number;
  setTimeout(run: () => void, ms: number): unknown;
  clearTimeout(handle: unknown): void;
}

export interface FrameLifecycleState {
  phase: FramePhase;
  // What the frame loads; kept while a fresh URL is awaited.
  url: string | null;
  // Changes whenever the frame must be made anew (a reload of the same URL too).
  frameKey: number;
  assetWarning: boolean;
}

export interface FrameLifecycleOptions {
  clock: LifecycleClock;
  // Asks for a fresh URL; its answer arrives through `offer`.
  requestUrl(): void;
  onChange(state: FrameLifecycleState): void;
  // Whether a URL may be framed at all (scheme, host, origin).
  allowed?(url: string): boolean;
}

export interface FrameLifecycle {
  state(): FrameLifecycleState;
  // A URL the service issued (or none yet).
  offer(url: string | null): void;
  // A valid hello from the current frame.
  hello(): void;
  assetError(fileId: string): void;
  // The person's "Retry".
  retry(): void;
  dispose(): void;
}

// The `exp` of a JWT in the URL's `token` query value, in ms; null when the
// URL carries none that can be read.
export function tokenExpiresAt(url: string): number | null {
  const token = queryValue(url, 'token');
  if (!token) return null;
  const parts = token.split('.');
  if (parts.length !== 3 || !parts[1]) return null;
  try {
    const padded = parts[1].replace(/-/g, '+').replace(/_/g, '/');
    const claims: unknown = JSON.parse(atob(padded + '='.repeat((4 - (padded.length % 4)) % 4)));
    const exp = (claims as { exp?: unknown } | null)?.exp;
    return typeof exp === 'number' && Number.isFinite(exp) ? exp * 1000 : null;
  } catch {
    return null;
  }
}

function queryValue(url: string, name: string): string | null {
  try {
    return new URL(url).searchParams.get(name);
  } catch {
    return null;
  }
}

// A URL that carries a one-time credential cannot simply be loaded again.
export function needsFreshUrl(url: string): boolean {
  return Boolean(queryValue(url, 'token') || queryValue(url, 'meetingBootstrap'));
}

const LOOPBACK = new Set(['localhost', '127.0.0.1', '[::1]']);

// A frame URL is https (http only on a loopback host) and from an origin
// other than the page's, so App code never runs with the page's rights.
export function frameUrlAllowed(url: string, pageOrigin: string): boolean {
  let parsed: URL;
  try {
    parsed = new URL(url);
  } catch {
    return false;
  }
  if (parsed.username || parsed.password) return false;
  const loopback = LOOPBACK.has(parsed.hostname) || parsed.hostname.endsWith('.localhost');
  if (parsed.protocol !== 'https:' && !(parsed.protocol === 'http:' && loopback)) return false;
  return parsed.origin !== pageOrigin;
}

// The address an embedding host gives a frame sized by its content.
export function withContentFit(url: string): string {
  const parsed = new URL(url);
  parsed.searchParams.set('frameFit', 'content');
  return parsed.toString();
}

export function createFrameLifecycle(options: FrameLifecycleOptions): FrameLifecycle {
  const { clock } = options;
  const rejected = new Set<string>();
  const reportedAssets = new Set<string>();
  let state: FrameLifecycleState = { phase: 'awaiting-url', url: null, frameKey: 0, assetWarning: false };
  let retried = false; // the one automatic retry was used
  let refreshAsked = false; // the pending URL request was for an expiring token
  let lastUsable: string | null = null;
  let timer: unknown = null;
  let disposed = false;

  const set = (next: Partial<FrameLifecycleState>) => {
    state = { ...state, ...next };
    options.onChange(state);
  };
  const stopTimer = () => {
    if (timer !== null) clock.clearTimeout(timer);
    timer = null;
  };
  const startTimer = (ms: number, run: () => void) => {
    stopTimer();
    timer = clock.setTimeout(() => {
      timer = null;
      if (!disposed) run();
    }, ms);
  };

  const expiringSoon = (url: string) => {
    const exp = tokenExpiresAt(url);
    return exp !== null && exp - clock.now() < TOKEN_REFRESH_MARGIN_MS;
  };

  const load = (url: string, reload: boolean) => {
    lastUsable = url;
    set({ phase: 'booting', url, frameKey: reload || url !== state.url ? state.frameKey + 1 : state.frameKey });
    startTimer(HELLO_TIMEOUT_MS, helloTimedOut);
  };

  const askForUrl = () => {
    startTimer(URL_WAIT_TIMEOUT_MS, urlWaitTimedOut);
    options.requestUrl();
  };

  const terminal = () => {
    stopTimer();
    set({ phase: 'terminal' });
  };

  // The single automatic retry, for a silent frame and for asset errors alike.
  const automaticRetry = () => {
    retried = true;
    const url = state.url;
    if (url && needsFreshUrl(url)) {
      rejected.add(url);
      if (state.phase !== 'healthy') set({ phase: 'awaiting-url' });
      askForUrl();
    } else if (url) load(url, true);
    else terminal();
  };

  function helloTimedOut() {
    if (state.phase !== 'booting') return;
    if (!retried) automaticRetry();
    else {
      // A silent frame's credential is spent: "Retry" asks for a fresh one.
      if (state.url && needsFreshUrl(state.url)) rejected.add(state.url);
      terminal();
    }
  }

  function urlWaitTimedOut() {
    refreshAsked = false;
    if (state.phase === 'healthy') set({ assetWarning: true });
    else terminal();
  }

  return {
    state: () => state,
    offer(url) {
      if (disposed || state.phase === 'terminal') return;
      // Nothing issued yet: the wait for a URL runs as for a fresh one.
      if (url === null) {
        if (state.phase === 'awaiting-url' && timer === null) startTimer(URL_WAIT_TIMEOUT_MS, urlWaitTimedOut);
        return;
      }
      if (rejected.has(url) || url === state.url) return;
      if (options.allowed && !options.allowed(url)) {
        rejected.add(url);
        return;
      }
      // One refresh for a token about to run out; a fresh URL that is still
      // short-lived is used rather than asked for again and again.
      if (expiringSoon(url) && !refreshAsked) {
        refreshAsked = true;
        rejected.add(url);
        if (state.phase === 'awaiting-url' || state.url === null) askForUrl();
        else options.requestUrl();
        return;
      }
      refreshAsked = false;
      load(url, false);
    },
    hello() {
      if (disposed || state.phase !== 'booting') return;
      stopTimer();
      set({ phase: 'healthy' });
    },
    assetError(fileId) {
      if (disposed || reportedAssets.has(fileId)) return;
      reportedAssets.add(fileId);
      if (state.phase !== 'healthy' && state.phase !== 'booting') return;
      if (!retried) automaticRetry();
      else if (!state.assetWarning) set({ assetWarning: true });
    },
    retry() {
      if (disposed || state.phase !== 'terminal') return;
      retried = false;
      refreshAsked = false;
      set({ assetWarning: false });
      if (lastUsable && !rejected.has(lastUsable) && !expiringSoon(lastUsable)) load(lastUsable, true);
      else {
        set({ phase: 'awaiting-url' });
        askForUrl();
      }
    },
    dispose() {
      disposed = true;
      stopTimer();
    },
  };
}
