// Structural sharing: the next value, with every part that equals the
// previous one (field by field) replaced by the previous object, and the
// previous value itself when nothing differs. Views compare by identity.

function isPlainObject(value: unknown): value is Record<string, unknown> {
  if (typeof value !== 'object' || value === null) return false;
  const proto = Object.getPrototypeOf(value) as unknown;
  return proto === Object.prototype || proto === null;
}

function isKeyed(value: unknown): value is { key: string } {
  return isPlainObject(value) && typeof value.key === 'string';
}

function keyed(list: unknown[]): list is { key: string }[] {
  return list.length > 0 && list.every(isKeyed);
}

export function share<T>(previous: unknown, next: T): T {
  if (Object.is(previous, next)) return previous as T;
  if (Array.isArray(next)) {
    if (!Array.isArray(previous)) return next;
    let same = previous.length === next.length;
    // Keyed items (rows, messages) are matched by key, so a reordered list
    // still keeps each item's identity.
    const byKey = keyed(previous) ? new Map(previous.map((item) => [item.key, item])) : null;
    const out = next.map((item, i) => {
      const before = byKey && isKeyed(item) ? byKey.get(item.key) : previous[i];
      const kept = before === undefined ? item : share(before, item);
      if (kept !== previous[i]) same = false;
      return kept;
    });
    return (same ? previous : out) as T;
  }
  if (next instanceof Map) {
    if (!(previous instanceof Map)) return next;
    let same = previous.size === next.size;
    const out = new Map();
    for (const [key, value] of next) {
      const had = previous.has(key);
      const kept = had ? share(previous.get(key), value) : value;
      if (!had || kept !== previous.get(key)) same = false;
      out.set(key, kept);
    }
    return (same ? previous : out) as T;
  }
  if (isPlainObject(next)) {
    if (!isPlainObject(previous)) return next;
    const keys = Object.keys(next);
    let same = keys.length === Object.keys(previous).length;
    const out: Record<string, unknown> = {};
    for (const key of keys) {
      const had = Object.prototype.hasOwnProperty.call(previous, key);
      const kept = had ? share(previous[key], (next as Record<string, unknown>)[key]) : (next as Record<string, unknown>)[key];
      if (!had || kept !== previous[key]) same = false;
      out[key] = kept;
    }
    return (same ? previous : out) as T;
  }
  return next;
}
