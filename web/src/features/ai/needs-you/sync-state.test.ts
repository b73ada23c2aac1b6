// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { ageLabel, syncProblemOf, syncStateOf, type RecordTypeSync } from './sync-state.ts';

const NOW = Date.parse('2026-12-16T12:00:00.000Z');
const ago = (minutes: number) => new Date(NOW - minutes * 60_000).toISOString();
const sync = (change: Partial<RecordTypeSync> = {}): RecordTypeSync => ({
  id: 'sync_1', recordTypeId: 'rt_1', recordTypeName: 'Contacts', adapterName: 'CRM', createdAt: ago(10_000), intervalMinutes: 5,
  paused: false, pauseReason: null, pauseDetail: null, healthy: true, consecutiveFailures: 0, lastSuccessAt: ago(2), lastErrorCode: null, lastErrorMessage: null,
  ...change,
});

describe('sync states', () => {
  it.each([
    ['no sync', null, 'none', 'No sync set up'],
    ['paused after a success', sync({ paused: true, lastSuccessAt: ago(90) }), 'paused', 'Sync paused · last synced 1 h ago'],
    ['paused, never synced', sync({ paused: true, lastSuccessAt: null }), 'paused', 'Sync paused'],
    ['unhealthy', sync({ healthy: false }), 'failing', 'Sync failing · last synced 2 min ago'],
    ['three failures, never synced', sync({ consecutiveFailures: 3, lastSuccessAt: null }), 'failing', 'Sync failing · never synced'],
    ['never synced, new', sync({ lastSuccessAt: null, createdAt: ago(30) }), 'never', 'Not synced yet'],
    ['never synced, overdue', sync({ lastSuccessAt: null }), 'stale', 'Not synced yet'],
    ['5-minute interval at 60 minutes', sync({ lastSuccessAt: ago(60) }), 'fresh', 'Synced 1 h ago'],
    ['5-minute interval past 60 minutes', sync({ lastSuccessAt: ago(61) }), 'stale', 'Synced 1 h ago'],
    ['30-minute interval at 119 minutes', sync({ intervalMinutes: 30, lastSuccessAt: ago(119) }), 'fresh', 'Synced 1 h ago'],
    ['30-minute interval past 120 minutes', sync({ intervalMinutes: 30, lastSuccessAt: ago(121) }), 'stale', 'Synced 2 h ago'],
  ])('%s', (_what, s, kind, label) => {
    expect(syncStateOf(s, NOW)).toEqual({ kind, label });
  });

  it.each([
    [0.5, 'just now'],
    [59, '59 min ago'],
    [47 * 60 + 59, '47 h ago'],
    [48 * 60, '2 d ago'],
  ])('an age of %f minutes reads %j', (minutes, label) => {
    expect(ageLabel(NOW - minutes * 60_000, NOW)).toBe(label);
  });
});

describe('sync problems', () => {
  it.each([
    ['a drift pause with the service\'s detail', sync({ paused: true, pauseReason: 'drift', pauseDetail: 'Column "email" is gone.' }), { severity: 'warning', problem: 'Sync paused: the fields changed', detail: 'Column "email" is gone.', nextStep: 'Fix the field map', surfaced: true }],
    ['an owner who left', sync({ paused: true, pauseReason: 'connector_left' }), { problem: 'Sync paused: its owner left', nextStep: 'Set the sync again' }],
    ['a failing sync with its error', sync({ healthy: false, lastErrorMessage: 'HTTP 500' }), { severity: 'error', problem: 'Sync failing', detail: 'Sync failing · last synced 2 min ago. Last error: HTTP 500', nextStep: 'Check the sync', surfaced: true }],
    ['a failing sync whose secret is gone', sync({ healthy: false, lastErrorCode: 'REAUTHORIZATION_REQUIRED' }), { detail: 'Sync failing · last synced 2 min ago. CRM needs its secret set again.', surfaced: false }],
    ['a stale sync without an error', sync({ lastSuccessAt: ago(61) }), { severity: 'warning', problem: 'Sync missed its runs', detail: 'Synced 1 h ago. CRM has not answered recently.' }],
  ])('%s', (_what, s, expected) => {
    expect(syncProblemOf(s, NOW)).toMatchObject(expected);
  });

  it.each([
    ['a fresh sync', sync()],
    ['a pause for another reason', sync({ paused: true, pauseReason: 'manual' })],
  ])('%s makes none', (_what, s) => {
    expect(syncProblemOf(s, NOW)).toBeNull();
  });
});
