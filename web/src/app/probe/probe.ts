// Checks the web platform features the interface relies on, as the page sees
// them under the shell's asset scheme and its content-security policy. The
// shell's tests read window.__probeResults once window.__probeDone is set.
type ProbeResult = { ok: boolean; detail: string };

declare global {
  interface Window {
    __probeResults?: Record<string, ProbeResult>;
    __probeDone?: boolean;
    __probeInlineRan?: boolean;
  }
}

// Every check ends, so that the page always reports.
const CHECK_TIMEOUT_MS = 5000;

function within<T>(promise: Promise<T>, what: string): Promise<T> {
  return new Promise<T>((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`${what}: no answer`)), CHECK_TIMEOUT_MS);
    promise.then(
      (v) => {
        clearTimeout(timer);
        resolve(v);
      },
      (e) => {
        clearTimeout(timer);
        reject(e);
      },
    );
  });
}

function errorText(e: unknown): string {
  if (e instanceof Error) return `${e.name}: ${e.message}`;
  return String(e);
}

function hex(buffer: ArrayBuffer): string {
  return Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');
}

const checks: Record<string, () => Promise<ProbeResult>> = {
  secureContext: async () => ({ ok: window.isSecureContext === true, detail: `isSecureContext=${window.isSecureContext}` }),

  cryptoSubtleDigest: async () => {
    if (!crypto.subtle) return { ok: false, detail: 'crypto.subtle is missing' };
    const digest = await crypto.subtle.digest('SHA-256', new TextEncoder().encode('abc'));
    const expected = 'ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad';
    const got = hex(digest);
    return { ok: got === expected, detail: `SHA-256("abc")=${got}` };
  },

  cryptoRandomUUID: async () => {
    if (typeof crypto.randomUUID !== 'function') return { ok: false, detail: 'crypto.randomUUID is missing' };
    const id = crypto.randomUUID();
    const ok = /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/.test(id);
    return { ok, detail: id };
  },

  localStorage: async () => {
    const key = 'tarvels-probe';
    const value = String(Date.now());
    localStorage.setItem(key, value);
    const back = localStorage.getItem(key);
    localStorage.removeItem(key);
    return { ok: back === value, detail: `origin=${location.origin} read back ${back === value ? 'same' : String(back)}` };
  },

  broadcastChannel: async () => {
    if (typeof BroadcastChannel !== 'function') return { ok: false, detail: 'BroadcastChannel is missing' };
    const sender = new BroadcastChannel('tarvels-probe');
    const receiver = new BroadcastChannel('tarvels-probe');
    try {
      const received = new Promise<unknown>((resolve) => {
        receiver.onmessage = (event) => resolve(event.data);
      });
      sender.postMessage('ping');
      const data = await within(received, 'BroadcastChannel message');
      return { ok: data === 'ping', detail: `received ${JSON.stringify(data)}` };
    } finally {
      sender.close();
      receiver.close();
    }
  },

  navigatorLocks: async () => {
    if (!navigator.locks) return { ok: false, detail: 'navigator.locks is missing' };
    const value = await within(
      navigator.locks.request('tarvels-probe', async () => 42),
      'navigator.locks.request',
    );
    return { ok: value === 42, detail: `callback answered ${String(value)}` };
  },

  dynamicImport: async () => {
    const chunk = await within(import('./chunk.ts'), 'import()');
    return { ok: chunk.CHUNK_MARK === 'probe-chunk-loaded', detail: `mark=${chunk.CHUNK_MARK}` };
  },

  inlineScriptBlocked: async () => {
    let violation = '';
    const onViolation = (event: SecurityPolicyViolationEvent) => {
      violation = event.effectiveDirective || event.violatedDirective;
    };
    document.addEventListener('securitypolicyviolation', onViolation);
    try {
      window.__probeInlineRan = false;
      const script = document.createElement('script');
      script.textContent = 'window.__probeInlineRan = true;';
      document.head.appendChild(script);
      script.remove();
      // The violation report is queued as a task.
      await new Promise((resolve) => setTimeout(resolve, 50));
      const ran = Reflect.get(window, '__probeInlineRan') === true;
      return { ok: !ran, detail: ran ? 'inline script ran' : `blocked${violation ? ` (${violation})` : ''}` };
    } finally {
      document.removeEventListener('securitypolicyviolation', onViolation);
    }
  },

  newFunctionBlocked: async () => {
    try {
      const f = new Function('return 1') as () => number;
      return { ok: false, detail: `new Function ran and answered ${f()}` };
    } catch (e) {
      return { ok: true, detail: errorText(e) };
    }
  },

  wasmInModuleWorker: async () => {
    const worker = new Worker(new URL('./wasm-worker.ts', import.meta.url), { type: 'module' });
    try {
      const answer = new Promise<ProbeResult>((resolve, reject) => {
        worker.onmessage = (event: MessageEvent<ProbeResult>) => resolve(event.data);
        worker.onerror = (event) => reject(new Error(`worker error: ${event.message || 'no message'}`));
      });
      return await within(answer, 'module worker');
    } finally {
      worker.terminate();
    }
  },
};

function show(results: Record<string, ProbeResult>) {
  const table = document.getElementById('probe-results');
  if (!table) return;
  for (const [name, result] of Object.entries(results)) {
    const row = document.createElement('tr');
    for (const text of [name, result.ok ? 'ok' : 'FAILED', result.detail]) {
      const cell = document.createElement('td');
      cell.textContent = text;
      row.appendChild(cell);
    }
    table.appendChild(row);
  }
}

async function probe() {
  const results: Record<string, ProbeResult> = {};
  for (const [name, check] of Object.entries(checks)) {
    try {
      results[name] = await check();
    } catch (e) {
      results[name] = { ok: false, detail: errorText(e) };
    }
  }
  window.__probeResults = results;
  window.__probeDone = true;
  show(results);
}

void probe();
