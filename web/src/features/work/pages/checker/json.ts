import { ANCHORS, RELATIVE_DATE_PATTERN } from '../definition/index.ts';

export type Json = Record<string, unknown>;

export function isObject(value: unknown): value is Json {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

export function isText(value: unknown): value is string {
  return typeof value === 'string' && value.length > 0;
}

const DATE_TOKENS: readonly string[] = [...ANCHORS, 'lastVisit'];
const ISO_DATE = /^\d{4}-\d{2}-\d{2}([T ]\d{2}:\d{2}(:\d{2}(\.\d+)?)?(Z|[+-]\d{2}:?\d{2})?)?$/;

export function tokenName(value: unknown): string | null {
  if (!isObject(value) || Object.keys(value).length !== 1 || typeof value.$ !== 'string') return null;
  return value.$;
}

export function isDateToken(name: string): boolean {
  return DATE_TOKENS.includes(name) || RELATIVE_DATE_PATTERN.test(name);
}

// A date literal or a token that stands for a date.
export function isDateBound(value: unknown): boolean {
  if (typeof value === 'string') return ISO_DATE.test(value) && !Number.isNaN(Date.parse(value.slice(0, 10)));
  const name = tokenName(value);
  return name !== null && isDateToken(name);
}
