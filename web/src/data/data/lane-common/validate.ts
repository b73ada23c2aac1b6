// Row checks driven by one field table per kind, so every error text comes
// from the same few rules.
import { isIsoTime, isRecord } from './clock.ts';

export type FieldRule =
  | 'text'
  | 'iso'
  | 'nullable-iso'
  | 'nullable-text'
  | 'object'
  | 'finite'
  | 'optional-iso-list'
  | 'optional-non-negative'
  | 'grant-or-revoke';

export type FieldTable = readonly (readonly [field: string, rule: FieldRule])[];

export type Checked<T> = { ok: true; value: T } | { ok: false; error: string };

const quoted = (field: string) => '"' + field + '"';

// The wire sends row versions as decimal text (they can pass 2^53 in
// principle); the lanes compare them as numbers.
function finiteOf(value: unknown): number | undefined {
  if (typeof value === 'number') return Number.isFinite(value) ? value : undefined;
  if (typeof value === 'string' && /^-?\d+(\.\d+)?$/.test(value.trim())) return Number(value);
  return undefined;
}

function check(rule: FieldRule, value: unknown): { ok: true; value: unknown } | { ok: false; problem: string } {
  switch (rule) {
    case 'text':
      return typeof value === 'string' && value !== '' ? { ok: true, value } : { ok: false, problem: ' must be a non-empty string' };
    case 'iso':
      return isIsoTime(value) ? { ok: true, value } : { ok: false, problem: ' is not a valid ISO timestamp' };
    case 'nullable-iso':
      if (value === null || value === undefined) return { ok: true, value: null };
      return isIsoTime(value) ? { ok: true, value } : { ok: false, problem: ' must be null or an ISO timestamp' };
    case 'nullable-text':
      if (value === null || value === undefined) return { ok: true, value: null };
      return typeof value === 'string' ? { ok: true, value } : { ok: false, problem: ' must be null or a string' };
    case 'object':
      return isRecord(value) ? { ok: true, value } : { ok: false, problem: ' must be an object' };
    case 'finite': {
      const n = finiteOf(value);
      return n === undefined ? { ok: false, problem: ' must be a finite number' } : { ok: true, value: n };
    }
    case 'optional-iso-list':
      if (value === null || value === undefined) return { ok: true, value: undefined };
      return Array.isArray(value) && value.every(isIsoTime) ? { ok: true, value: [...value] } : { ok: false, problem: ' must be an array of ISO timestamps' };
    case 'optional-non-negative':
      if (value === null || value === undefined) return { ok: true, value: undefined };
      return typeof value === 'number' && Number.isFinite(value) && value >= 0 ? { ok: true, value } : { ok: false, problem: ' must be a non-negative number' };
    case 'grant-or-revoke':
      return value === 'grant' || value === 'revoke' ? { ok: true, value } : { ok: false, problem: ' must be "grant" or "revoke"' };
  }
}

export function validateWithTable<T>(label: string, table: FieldTable, input: unknown): Checked<T> {
  if (!isRecord(input)) return { ok: false, error: label + ': not an object' };
  const out: Record<string, unknown> = { ...input };
  for (const [field, rule] of table) {
    const result = check(rule, input[field]);
    if (!result.ok) return { ok: false, error: label + ': ' + quoted(field) + result.problem };
    if (result.value === undefined) delete out[field];
    else out[field] = result.value;
  }
  return { ok: true, value: out as T };
}
