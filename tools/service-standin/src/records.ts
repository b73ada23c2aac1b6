// A JSON object: not null, not a list. Every model's body and seed checks
// start from it.
export function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

const UNITS: Record<string, number> = { m: 60_000, h: 3_600_000, d: 86_400_000 };

// A seeded value with its relative times ("now", "now-90m", "now-3h",
// "now-2d") in the named fields made absolute, at any depth, so a seed reads
// the same whenever it is loaded.
export function withRelativeTimes(value: unknown, now: number, fields: ReadonlySet<string>): unknown {
  if (Array.isArray(value)) return value.map((v) => withRelativeTimes(v, now, fields));
  if (!isRecord(value)) return value;
  const out: Record<string, unknown> = {};
  for (const [key, v] of Object.entries(value)) {
    const relative = typeof v === 'string' && fields.has(key) ? /^now(?:-(\d+(?:\.\d+)?)([mhd]))?$/.exec(v) : null;
    out[key] = relative ? new Date(now - (relative[1] ? Number(relative[1]) * UNITS[relative[2]] : 0)).toISOString() : withRelativeTimes(v, now, fields);
  }
  return out;
}
