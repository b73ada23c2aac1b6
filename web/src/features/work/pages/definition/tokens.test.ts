// @vitest-environment node
import { TZDate } from '@date-fns/tz';
import { format } from 'date-fns';
import { describe, expect, it } from 'vitest';
import { relativeDate, resolveToken, type TokenContext } from './tokens.ts';

const local = (date: Date | null, zone: string) => (date ? format(new TZDate(date.getTime(), zone), 'yyyy-MM-dd HH:mm xxx') : null);

describe('relativeDate', () => {
  it.each([
    // [now (UTC), zone, text, start of the day it names, in the zone]
    ['2026-01-31T15:00:00Z', 'UTC', 'startOfMonth+1m', '2026-02-01 00:00 +00:00'],
    ['2026-01-31T15:00:00Z', 'UTC', 'today-2w', '2026-01-17 00:00 +00:00'],
    ['2026-01-31T15:00:00Z', 'UTC', 'today', '2026-01-31 00:00 +00:00'],
    ['2026-01-31T15:00:00Z', 'UTC', '+1m', '2026-02-28 00:00 +00:00'],
    ['2024-01-31T15:00:00Z', 'UTC', 'today+1m', '2024-02-29 00:00 +00:00'],
    ['2026-03-31T15:00:00Z', 'UTC', 'today-1m', '2026-02-28 00:00 +00:00'],
    ['2026-02-01T15:00:00Z', 'UTC', 'startOfWeek', '2026-01-26 00:00 +00:00'],
    ['2026-01-26T15:00:00Z', 'UTC', 'startOfWeek+1w', '2026-02-02 00:00 +00:00'],
    ['2026-06-15T15:00:00Z', 'UTC', 'startOfYear-1y', '2025-01-01 00:00 +00:00'],
    ['2026-06-15T15:00:00Z', 'UTC', 'today+999d', '2029-03-10 00:00 +00:00'],
    // the viewer's day, not the machine's: 23:30 UTC is already tomorrow in Berlin
    ['2026-01-31T23:30:00Z', 'Europe/Berlin', 'today', '2026-02-01 00:00 +01:00'],
    ['2026-01-31T23:30:00Z', 'America/New_York', 'today', '2026-01-31 00:00 -05:00'],
    ['2026-01-31T23:30:00Z', 'Europe/Berlin', 'startOfMonth+1m', '2026-03-01 00:00 +01:00'],
    // across the spring and autumn changes the day stays whole
    ['2026-03-30T10:00:00Z', 'Europe/Berlin', 'today-2d', '2026-03-28 00:00 +01:00'],
    ['2026-03-28T12:00:00Z', 'Europe/Berlin', 'today+2d', '2026-03-30 00:00 +02:00'],
    ['2026-03-31T10:00:00Z', 'Europe/Berlin', 'startOfWeek', '2026-03-30 00:00 +02:00'],
    ['2026-04-02T10:00:00Z', 'Europe/Berlin', 'today-1w', '2026-03-26 00:00 +01:00'],
    ['2026-10-24T12:00:00Z', 'Europe/Berlin', 'today+1d', '2026-10-25 00:00 +02:00'],
    ['2026-10-24T12:00:00Z', 'Europe/Berlin', 'today+2d', '2026-10-26 00:00 +01:00'],
  ])('%s in %s: %s is %s', (now, zone, text, expected) => {
    expect(local(relativeDate(text, new Date(now), zone), zone)).toBe(expected);
  });

  it.each(['today+1000d', 'yesterday', 'today+1x', 'today', 'today 1d', 'startOfDay+1d', ''])('reads %j only when it is one', (text) => {
    const result = relativeDate(text, new Date('2026-01-31T15:00:00Z'), 'UTC');
    expect(result === null).toBe(text !== 'today');
  });

  it('gives no date in a zone that does not exist', () => {
    expect(relativeDate('today', new Date('2026-01-31T15:00:00Z'), 'Mars/Olympus')).toBeNull();
  });
});

describe('resolveToken', () => {
  const now = new Date('2026-01-31T15:00:00Z');
  const base: TokenContext = { now, timeZone: 'UTC', viewerId: 'usr_1', lastVisit: null, record: null };
  const onRecord: TokenContext = { ...base, record: { id: 'dtrow_7', values: { title: 'Roof', owner: { name: 'Ana' }, empty: null } } };

  it.each<[string, unknown, TokenContext, unknown]>([
    ['the viewer', { $: 'viewer' }, base, 'usr_1'],
    ['the record', { $: 'record' }, onRecord, 'dtrow_7'],
    ['a record field', { $: 'record.title' }, onRecord, 'Roof'],
    ['a nested record field', { $: 'record.owner.name' }, onRecord, 'Ana'],
    ['a record field it does not have', { $: 'record.budget' }, onRecord, null],
    ['a field that is not an own key', { $: 'record.constructor' }, onRecord, null],
    ['the last visit', { $: 'lastVisit' }, { ...base, lastVisit: new Date('2026-01-20T08:00:00Z') }, new Date('2026-01-20T08:00:00Z')],
    ['the last visit of a first visit: 24 hours ago', { $: 'lastVisit' }, base, new Date('2026-01-30T15:00:00Z')],
    ['a relative date', { $: 'startOfMonth+1m' }, base, new Date('2026-02-01T00:00:00Z')],
    ['an anchor', { $: 'startOfYear' }, base, new Date('2026-01-01T00:00:00Z')],
  ])('resolves %s', (_name, token, context, value) => {
    expect(resolveToken(token, context)).toEqual({ ok: true, value });
  });

  it.each<[string, unknown, TokenContext, string, string]>([
    ['the viewer without a signed-in person', { $: 'viewer' }, { ...base, viewerId: null }, 'TOKEN_VIEWER_UNAVAILABLE', 'The viewer token needs a signed-in person'],
    ['the record outside a record page', { $: 'record' }, base, 'TOKEN_RECORD_UNAVAILABLE', 'The record token is valid only on a record page'],
    ['a record field outside a record page', { $: 'record.title' }, base, 'TOKEN_RECORD_UNAVAILABLE', 'The record token is valid only on a record page'],
    ['an unknown name', { $: 'yesterday' }, base, 'TOKEN_UNKNOWN', '`yesterday` is not a token.'],
    ['a token with more keys', { $: 'today', at: 1 }, base, 'TOKEN_UNKNOWN', 'A token is an object {"$": name}.'],
    ['text', 'today', base, 'TOKEN_UNKNOWN', 'A token is an object {"$": name}.'],
  ])('refuses %s', (_name, token, context, code, message) => {
    expect(resolveToken(token, context)).toEqual({ ok: false, code, message });
  });
});
