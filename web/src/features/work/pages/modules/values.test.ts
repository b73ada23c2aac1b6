// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { PageRecord } from './data.ts';
import { bucketOf, daySpan, displayValue, groupRecords, NO_VALUE, rangeDays, toneOf } from './values.ts';

const rec = (id: string, values: Record<string, unknown>): PageRecord => ({ id, title: id.toUpperCase(), revision: 1, values });

describe('bucketOf', () => {
  it.each([
    // An instant counts on its day in the zone: late Sunday in New York is still the week before.
    ['2026-12-07T01:00:00Z', 'week', 'America/New_York', '2026-11-30', 'Week of 30 Nov 2026'],
    ['2026-12-07T01:00:00Z', 'week', 'UTC', '2026-12-07', 'Week of 7 Dec 2026'],
    ['2026-12-13T23:30:00Z', 'week', 'Europe/Berlin', '2026-12-14', 'Week of 14 Dec 2026'],
    // A calendar date is that day wherever the viewer is.
    ['2026-12-06', 'week', 'Pacific/Kiritimati', '2026-11-30', 'Week of 30 Nov 2026'],
    ['2026-12-07', 'week', 'America/Los_Angeles', '2026-12-07', 'Week of 7 Dec 2026'],
    ['2027-01-01', 'week', 'UTC', '2026-12-28', 'Week of 28 Dec 2026'],
    ['2026-12-01T03:00:00Z', 'month', 'America/Los_Angeles', '2026-11-01', 'November 2026'],
    ['2026-12-01T03:00:00Z', 'month', 'Asia/Tokyo', '2026-12-01', 'December 2026'],
    ['2026-02-28', 'month', 'UTC', '2026-02-01', 'February 2026'],
  ] as const)('%s by %s in %s starts %s', (value, bucket, zone, key, label) => {
    expect(bucketOf(value, bucket, zone)).toEqual({ key, label });
  });

  it.each([[null], [42], ['soon'], ['2026-13-45']])('has no bucket for %j', (value) => {
    expect(bucketOf(value, 'week', 'UTC')).toBeNull();
  });
});

describe('groupRecords', () => {
  const records = [
    rec('a', { due: '2026-12-16', status: 'Open' }),
    rec('b', { due: '2026-12-02', status: { label: 'Done' } }),
    rec('c', { due: null, status: 'Open' }),
    rec('d', { due: '2026-12-14T02:00:00Z', status: '' }),
  ];
  const shape = (groups: ReturnType<typeof groupRecords>) => groups.map((g) => [g.label, g.records.map((r) => r.id)]);

  it('groups by a field in the order values appear, empty values last', () => {
    expect(shape(groupRecords(records, 'status', null, 'UTC'))).toEqual([
      ['Open', ['a', 'c']],
      ['Done', ['b']],
      [NO_VALUE, ['d']],
    ]);
  });

  it('groups dates by week from Monday in date order, in the viewer’s zone', () => {
    expect(shape(groupRecords(records, 'due', 'week', 'America/New_York'))).toEqual([
      ['Week of 30 Nov 2026', ['b']],
      ['Week of 7 Dec 2026', ['d']],
      ['Week of 14 Dec 2026', ['a']],
      [NO_VALUE, ['c']],
    ]);
    expect(shape(groupRecords(records, 'due', 'week', 'UTC'))[1]).toEqual(['Week of 14 Dec 2026', ['a', 'd']]);
  });

  it('groups dates by month', () => {
    expect(shape(groupRecords(records, 'due', 'month', 'UTC'))).toEqual([
      ['December 2026', ['a', 'b', 'd']],
      [NO_VALUE, ['c']],
    ]);
  });
});

describe('days', () => {
  const now = new Date('2026-12-17T03:00:00Z');

  it.each([
    ['week', 'UTC', '2026-12-14', 7],
    // Still the 16th in Los Angeles.
    [{ days: 10 }, 'America/Los_Angeles', '2026-12-16', 10],
    ['month', 'UTC', '2026-12-01', 31],
  ] as const)('a %j range in %s starts %s with %i days', (range, zone, first, count) => {
    const days = rangeDays(range, now, zone);
    expect(days[0]).toBe(first);
    expect(days).toHaveLength(count);
  });

  it.each([
    ['2026-12-15', '2026-12-16', { from: 1, to: 2 }],
    ['2026-12-10', '2026-12-14', { from: 0, to: 0 }],
    ['2026-12-19', '2027-01-03', { from: 5, to: 6 }],
    ['2026-12-17', null, { from: 3, to: 3 }],
    ['2026-12-01', '2026-12-13', null],
    ['2026-12-21', null, null],
    [null, '2026-12-16', null],
  ])('places %s..%s within the week', (start, end, span) => {
    expect(daySpan(start, end, rangeDays('week', now, 'UTC'), 'UTC')).toEqual(span);
  });
});

describe('displayValue', () => {
  it.each([
    ['2026-12-07', 'UTC', '7 Dec 2026'],
    ['2026-12-07T23:30:00Z', 'Europe/Berlin', '8 Dec 2026, 00:30'],
    [1234.5, 'UTC', '1,234.5'],
    [true, 'UTC', 'Yes'],
    [['a', { label: 'B' }, null], 'UTC', 'a, B'],
    [{ name: 'Ada' }, 'UTC', 'Ada'],
    [{ nested: { x: 1 } }, 'UTC', ''],
    [Number.NaN, 'UTC', ''],
  ])('shows %j in %s as %j', (value, zone, shown) => {
    expect(displayValue(value, zone)).toBe(shown);
  });

  it('gives a value its tone by name, or the same one each time', () => {
    expect(toneOf('Red', 'UTC')).toBe('red');
    expect(toneOf('Blocked', 'UTC')).toBe(toneOf({ label: 'Blocked' }, 'UTC'));
    expect(toneOf('', 'UTC')).toBeNull();
  });
});
