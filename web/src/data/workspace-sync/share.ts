// Structural sharing: the next value, with every part that equals the
// previous one (field by field) replaced by the previous object, and the
// previous value itself when nothing differs. Views compare by identity.

function isPlainObject(value: unknown): value is Record<string, unknown> {
  if (typeof value !== 'object' || value === null) return false;
  const proto = Object.getPrototypeOf(value) as unknown;
  return proto === Object.prototype || proto === null;
}

export function share<T>(previous: unknown, next: T): T {
  if (Object.is(previous, next)) return previous as T;
  if (Array.isArray(next)) {
    if (!Array.isArray(previous)) return next;
    let same = previous.length === next.length;
    const out = next.map((item, i) => {
      const kept = i < previous.length ? share(previous[i], item) : item;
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
