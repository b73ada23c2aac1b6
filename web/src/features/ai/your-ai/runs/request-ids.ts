// Request ids kept per operation for a day, so that an operation retried
// after a reload or a failure reuses its id and the service does it once.

export const REQUEST_IDS_KEY = 'tarvels-agent-pane-folder-requests';
const KEPT_MS = 24 * 3_600_000;

export interface KeptRequest {
  id: string;
  at: number;
}

type Store = Pick<Storage, 'getItem' | 'setItem'>;

export const runWithoutFolderOperation = (runId: string, instructionSeq: number): string => `run-without-folder:${runId}:${instructionSeq}`;

export function parseRunWithoutFolder(operation: string): { runId: string; instructionSeq: number } | null {
  const match = /^run-without-folder:(.+):(\d+)$/.exec(operation);
  return match ? { runId: match[1], instructionSeq: Number(match[2]) } : null;
}

export class KeptRequestIds {
  constructor(
    private readonly storage: Store,
    private readonly now: () => number,
    private readonly newId: () => string,
  ) {}

  // The fresh entries; older ones are forgotten.
  entries(): Record<string, KeptRequest> {
    let raw: unknown = null;
    try {
      raw = JSON.parse(this.storage.getItem(REQUEST_IDS_KEY) ?? 'null');
    } catch {
      raw = null;
    }
    const out: Record<string, KeptRequest> = {};
    if (!raw || typeof raw !== 'object' || Array.isArray(raw)) return out;
    const now = this.now();
    for (const [operation, value] of Object.entries(raw as Record<string, unknown>)) {
      const entry = value as Partial<KeptRequest> | null;
      if (!entry || typeof entry.id !== 'string' || entry.id === '' || typeof entry.at !== 'number') continue;
      if (now - entry.at >= KEPT_MS || entry.at > now + KEPT_MS) continue;
      out[operation] = { id: entry.id, at: entry.at };
    }
    return out;
  }

  private write(entries: Record<string, KeptRequest>): void {
    try {
      this.storage.setItem(REQUEST_IDS_KEY, JSON.stringify(entries));
    } catch {
      // Without storage the id lives only as long as this call.
    }
  }

  // The operation's kept id, or a new one kept from now.
  idFor(operation: string): string {
    const entries = this.entries();
    const kept = entries[operation];
    if (kept) return kept.id;
    const id = this.newId();
    entries[operation] = { id, at: this.now() };
    this.write(entries);
    return id;
  }

  drop(operation: string): void {
    const entries = this.entries();
    delete entries[operation];
    this.write(entries);
  }
}
