// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { nextRefreshDelay, sessionTiming } from './refresh.ts';

const NOW = 1_000_000;

describe('when an AI session card refreshes', () => {
  it.each<[string, { active: boolean; activeUntil: number | null }, number, number]>([
    ['idle: every 5 minutes', { active: false, activeUntil: null }, 0, 300_000],
    ['active: just after its active-until time', { active: true, activeUntil: NOW + 120_000 }, 0, 120_001],
    ['active without a known end: 5 minutes', { active: true, activeUntil: null }, 0, 300_000],
    ['active ending soon: not sooner than 30 s', { active: true, activeUntil: NOW + 5_000 }, 0, 30_000],
    ['active with an end already past: 30 s', { active: true, activeUntil: NOW - 60_000 }, 0, 30_000],
    ['after one failure: 30 s', { active: false, activeUntil: null }, 1, 30_000],
    ['after two failures: 60 s', { active: true, activeUntil: NOW + 1_000_000 }, 2, 60_000],
    ['after four failures: 240 s', { active: false, activeUntil: null }, 4, 240_000],
    ['after five failures: capped at 5 minutes', { active: false, activeUntil: null }, 5, 300_000],
    ['after twenty failures: still 5 minutes', { active: false, activeUntil: null }, 20, 300_000],
  ])('%s', (_name, timing, failures, delay) => {
    expect(nextRefreshDelay(timing, failures, NOW)).toBe(delay);
  });

  it.each<[string, { status?: string | null; activeUntil?: string | null }, { active: boolean; activeUntil: number | null }]>([
    ['a working status', { status: 'ACTIVE' }, { active: true, activeUntil: null }],
    ['an end ahead', { status: 'idle', activeUntil: new Date(NOW + 1).toISOString() }, { active: true, activeUntil: NOW + 1 }],
    ['an end behind', { status: 'idle', activeUntil: new Date(NOW).toISOString() }, { active: false, activeUntil: NOW }],
    ['an unreadable end', { status: null, activeUntil: 'soon' }, { active: false, activeUntil: null }],
  ])('reads %s', (_name, session, timing) => {
    expect(sessionTiming(session, NOW)).toEqual(timing);
  });
});
