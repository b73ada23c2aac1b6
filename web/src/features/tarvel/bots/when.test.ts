// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { when } from './when.ts';

const NOW = Date.parse('2026-12-16T09:00:00Z');

describe('relative times', () => {
  it.each([
    ['2026-12-16T08:59:30Z', 'just now'],
    ['2026-12-16T09:00:20Z', 'just now'],
    ['2026-12-16T06:00:00Z', '3 hours ago'],
    ['2026-12-16T12:30:00Z', 'in 3 hours'],
    ['2026-12-14T09:00:00Z', '2 days ago'],
    ['not a time', null],
    [null, null],
  ])('%j reads %j', (iso, text) => {
    expect(when(iso, NOW)).toBe(text);
  });
});
