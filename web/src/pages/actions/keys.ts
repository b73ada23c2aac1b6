// Idempotency keys of page actions. An identical request sent again while
// the first is still on its way carries the first one's key, so the service
// tells a retry from a second run; the oldest of too many goes first.

export const ACTION_KEY_PREFIX = 'cpa-';
export const REMEMBERED_ACTION_KEYS = 50;

// The same request whatever order its objects' keys were built in.
export function canonicalJson(value: unknown): string {
  if (Array.isArray(value)) return '[' + value.map(canonicalJson).join(',') + ']';
  if (value !== null && typeof value === 'object') {
    const entries = Object.entries(value as Record<string, unknown>)
      .filter(([, v]) => v !== undefined)
      .sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0));
    return '{' + entries.map(([k, v]) => JSON.stringify(k) + ':' + canonicalJson(v)).join(',') + '}';
  }
  return JSON.stringify(value) ?? 'null';
}

export class ActionKeys {
  private readonly keys = new Map<string, string>();

  constructor(
    private readonly uuid: () => string = () => crypto.randomUUID(),
    private readonly limit = REMEMBERED_ACTION_KEYS,
  ) {}

  keyFor(request: unknown): string {
    const identity = canonicalJson(request);
    const known = this.keys.get(identity);
    if (known) return known;
    const key = ACTION_KEY_PREFIX + this.uuid();
    this.keys.set(identity, key);
    while (this.keys.size > this.limit) this.keys.delete(this.keys.keys().next().value!);
    return key;
  }

  settle(request: unknown): void {
    this.keys.delete(canonicalJson(request));
  }

  get size(): number {
    return this.keys.size;
  }
}
