// A JSON object: not null, not a list. Every model's body and seed checks
// start from it.
export function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}
