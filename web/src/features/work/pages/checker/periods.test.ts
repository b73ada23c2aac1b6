// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { periodStart, periodStarts } from './periods.ts';

// Wednesday 14 May 2025, 23:30 in Oslo (21:30 UTC).
const now = new Date('2025-05-14T21:30:00Z');

describe('periodStart', () => {
  it.each([
    { bucket: 'week', date: '2025-05-14T21:30:00Z', zone: 'Europe/Oslo', want: '2025-05-12' },
    { bucket: 'week', date: '2025-05-18T22:30:00Z', zone: 'Europe/Oslo', want: '2025-05-19' },
    { bucket: 'week', date: '2025-05-18T22:30:00Z', zone: 'UTC', want: '2025-05-12' },
    { bucket: 'month', date: '2025-05-31T22:30:00Z', zone: 'Europe/Oslo', want: '2025-06-01' },
    { bucket: 'quarter', date: '2025-05-14T21:30:00Z', zone: 'UTC', want: '2025-04-01' },
    { bucket: 'quarter', date: '2025-12-31T23:59:00Z', zone: 'UTC', want: '2025-10-01' },
  ] as const)('a $bucket holding $date in $zone starts on $want', ({ bucket, date, zone, want }) => {
    expect(periodStart(new Date(date), bucket, zone)).toBe(want);
  });
});

describe('periodStarts', () => {
  it.each([
    { bucket: 'week', range: 'past', count: 3, want: ['2025-04-28', '2025-05-05', '2025-05-12'] },
    { bucket: 'week', range: 'ahead', count: 2, want: ['2025-05-12', '2025-05-19'] },
    { bucket: 'month', range: 'past', count: 3, want: ['2025-03-01', '2025-04-01', '2025-05-01'] },
    { bucket: 'quarter', range: 'past', count: 3, want: ['2024-10-01', '2025-01-01', '2025-04-01'] },
    { bucket: 'quarter', range: 'ahead', count: 4, want: ['2025-04-01', '2025-07-01', '2025-10-01', '2026-01-01'] },
  ] as const)('$count $bucket periods $range', ({ bucket, range, count, want }) => {
    expect(periodStarts({ bucket, range, count, now, timeZone: 'Europe/Oslo' })).toEqual(want);
  });
});
