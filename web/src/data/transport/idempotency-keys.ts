// Idempotency keys of writes (record saves, page actions). A request sent
// again with the same values while the first is still on its way carries the
// first one's key, so the service can tell a retry from a second write. Only
// a handful are remembered: the oldest goes first.

export const REMEMBERED_KEYS = 50;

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

export class IdempotencyKeys {
  // Insertion order is age order.
  private readonly keys = new Map<string, string>();

  constructor(
    private readonly prefix: string,
    private readonly uuid: () => string = () => crypto.randomUUID(),
    private readonly limit = REMEMBERED_KEYS,
  ) {}

  keyFor(request: unknown): string {
    const identity = canonicalJson(request);
    const known = this.keys.get(identity);
    if (known) return known;
    const key = this.prefix + this.uuid();
    this.keys.set(identity, key);
    while (this.keys.size > this.limit) this.keys.delete(this.keys.keys().next().value!);
    return key;
  }

  // The request has its answer; the next identical one is a new write.
  settle(request: unknown): void {
    this.keys.delete(canonicalJson(request));
  }

  get size(): number {
    return this.keys.size;
  }
}
