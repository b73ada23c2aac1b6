// Tokens stand for values known only when the page is shown: dates in the
// viewer's own time zone, the viewer, the record a record view shows.
import { TZDate } from '@date-fns/tz';
import { addDays, addMonths, addWeeks, addYears, startOfDay, startOfMonth, startOfWeek, startOfYear } from 'date-fns';
import { RECORD_FIELD_TOKEN_PATTERN, RELATIVE_DATE_PATTERN } from './schema.ts';

export type TokenContext = {
  now: Date;
  timeZone: string;
  viewerId: string | null;
  lastVisit: Date | null;
  record: { id: string; values: Record<string, unknown> } | null;
};

export type TokenFailureCode = 'TOKEN_VIEWER_UNAVAILABLE' | 'TOKEN_RECORD_UNAVAILABLE' | 'TOKEN_UNKNOWN';
export type TokenResult = { ok: true; value: unknown } | { ok: false; code: TokenFailureCode; message: string };

export const LAST_VISIT_FALLBACK_MS = 24 * 60 * 60 * 1000;

type Anchor = 'today' | 'startOfWeek' | 'startOfMonth' | 'startOfYear';

function anchorDate(anchor: Anchor, at: TZDate): TZDate {
  switch (anchor) {
    case 'today':
      return startOfDay(at);
    case 'startOfWeek':
      return startOfWeek(at, { weekStartsOn: 1 });
    case 'startOfMonth':
      return startOfMonth(at);
    case 'startOfYear':
      return startOfYear(at);
  }
}

const STEP = { d: addDays, w: addWeeks, m: addMonths, y: addYears } as const;

// "startOfMonth+1m", "today-2w", or a bare anchor. The date is the start of
// that day in the zone; calendar steps (not 24-hour ones) keep the day right
// across a daylight-saving change, and month steps clamp to the month's end.
export function relativeDate(text: string, now: Date, timeZone: string): Date | null {
  let at: TZDate;
  try {
    at = new TZDate(now.getTime(), timeZone);
  } catch {
    return null;
  }
  if (Number.isNaN(at.getTime())) return null;
  if (text === 'today' || text === 'startOfWeek' || text === 'startOfMonth' || text === 'startOfYear') return instant(anchorDate(text, at));
  const match = RELATIVE_DATE_PATTERN.exec(text);
  if (!match) return null;
  const [, anchor = 'today', sign, digits, unit] = match;
  const amount = Number(digits) * (sign === '-' ? -1 : 1);
  return instant(startOfDay(STEP[unit as keyof typeof STEP](anchorDate(anchor as Anchor, at), amount)));
}

// A plain Date, so that it serialises as any other instant does.
function instant(date: TZDate): Date {
  return new Date(date.getTime());
}

function readPath(values: Record<string, unknown>, path: string[]): unknown {
  let at: unknown = values;
  for (const key of path) {
    if (at === null || typeof at !== 'object' || !Object.prototype.hasOwnProperty.call(at, key)) return null;
    at = (at as Record<string, unknown>)[key];
  }
  return at === undefined ? null : at;
}

const unknownToken = (name: string): TokenResult => ({ ok: false, code: 'TOKEN_UNKNOWN', message: `\`${name}\` is not a token.` });

export function resolveToken(token: unknown, context: TokenContext): TokenResult {
  const name =
    typeof token === 'object' && token !== null && !Array.isArray(token) && Object.keys(token).length === 1
      ? (token as { $?: unknown }).$
      : undefined;
  if (typeof name !== 'string') return { ok: false, code: 'TOKEN_UNKNOWN', message: 'A token is an object {"$": name}.' };
  switch (name) {
    case 'viewer':
      return context.viewerId
        ? { ok: true, value: context.viewerId }
        : { ok: false, code: 'TOKEN_VIEWER_UNAVAILABLE', message: 'The viewer token needs a signed-in person' };
    case 'lastVisit':
      return { ok: true, value: context.lastVisit ?? new Date(context.now.getTime() - LAST_VISIT_FALLBACK_MS) };
    case 'record':
      return context.record ? { ok: true, value: context.record.id } : recordUnavailable();
  }
  if (RECORD_FIELD_TOKEN_PATTERN.test(name)) {
    if (!context.record) return recordUnavailable();
    return { ok: true, value: readPath(context.record.values, name.split('.').slice(1)) };
  }
  const date = relativeDate(name, context.now, context.timeZone);
  return date ? { ok: true, value: date } : unknownToken(name);
}

function recordUnavailable(): TokenResult {
  return { ok: false, code: 'TOKEN_RECORD_UNAVAILABLE', message: 'The record token is valid only on a record page' };
}
