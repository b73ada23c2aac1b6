// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { eventDescription, failureKindLabel, intervalLabel, pauseReasonLabel, runStatusLabel, syncsHeading, syncStateLine } from './labels.ts';

describe('run status labels', () => {
  it.each([
    ['succeeded', 'Succeeded'],
    ['failed', 'Failed'],
    ['authorization_required', 'Needs reauthorization'],
    ['needs_reconciliation', 'Needs a person'],
    ['suppressed', 'Skipped'],
    ['cancelled', 'Cancelled'],
    ['queued', 'Queued'],
    ['evaluating', 'Starting'],
    ['running', 'Running'],
    ['awaiting_confirmation', 'Waiting for confirmation'],
    ['waiting', 'Waiting'],
    // unknown statuses read with every "_" as a space
    ['rate_limited_by_host', 'rate limited by host'],
    ['paused', 'paused'],
    // no inherited names of plain objects
    ['constructor', 'constructor'],
  ])('%s reads %j', (status, label) => {
    expect(runStatusLabel(status)).toBe(label);
  });
});

describe('failure kind labels', () => {
  it.each([
    ['internal', 'Tarvels error'],
    ['tool', 'Tool failed'],
    ['setup', 'Needs setup'],
    ['run', 'Run failed'],
    ['quota', null],
    ['toString', null],
    [null, null],
    ['', null],
  ])('%j reads %j', (kind, label) => {
    expect(failureKindLabel(kind)).toBe(label);
  });
});

describe('event description', () => {
  it.each([
    [{ label: 'On a Slack message', detail: '#general' }, 'On a Slack message · #general'],
    [{ label: '', detail: '#general' }, '#general'],
    [{ label: '   ', detail: '#general' }, '#general'],
    [{ label: null, detail: '#general' }, '#general'],
    [{ label: 'When mail arrives', detail: null }, 'When mail arrives'],
    [{ label: 'When mail arrives', detail: '' }, 'When mail arrives'],
    [{ label: '', detail: '' }, ''],
    [null, ''],
  ])('%j is %j', (event, text) => {
    expect(eventDescription(event)).toBe(text);
  });
});

describe('pause reasons', () => {
  it.each([
    ['member', 'Paused'],
    ['drift', 'Paused: the table no longer matches'],
    ['adapter_authority_changed', 'Paused: the adapter changed'],
    ['adapter_unavailable', 'Paused: the adapter is unavailable'],
    ['connector_left', 'Paused: whoever set it up left'],
    ['quota_exceeded', 'Paused'],
    ['hasOwnProperty', 'Paused'],
    [null, 'Paused'],
  ])('%j reads %j', (reason, label) => {
    expect(pauseReasonLabel(reason)).toBe(label);
  });
});

describe('sync intervals', () => {
  it.each([
    [1_440, 'Every day'],
    [2_880, 'Every 2 days'],
    [10_080, 'Every 7 days'],
    [60, 'Every hour'],
    [120, 'Every 2 hours'],
    // a multiple of 60 that is not one of 1,440 reads in hours
    [1_500, 'Every 25 hours'],
    [90, 'Every 90 min'],
    [1, 'Every 1 min'],
    [0, null],
    [-60, null],
    [2.5, null],
    [null, null],
  ])('%j minutes read %j', (minutes, label) => {
    expect(intervalLabel(minutes)).toBe(label);
  });
});

describe('the table syncs heading', () => {
  it.each([
    [[], '0 active · each keeps a table current from a Data adapter'],
    [[{ status: 'active', healthy: true }, { status: 'paused', healthy: true }], '1 active · each keeps a table current from a Data adapter'],
    // a paused sync is not failing, even when its last run failed
    [
      [{ status: 'active', healthy: false }, { status: 'active', healthy: true }, { status: 'paused', healthy: false }],
      '2 active · each keeps a table current from a Data adapter · 1 failing',
    ],
  ])('%j reads %j', (syncs, heading) => {
    expect(syncsHeading(syncs)).toBe(heading);
  });
});

describe('a table sync’s state line', () => {
  const NOW = Date.parse('2026-12-16T09:00:00Z');
  const SYNC = { status: 'active', healthy: true, pauseReason: null, lastFailedAt: null, lastSyncedAt: '2026-12-16T06:00:00Z' };
  it.each([
    ['a healthy sync says when it synced', SYNC, 'Synced 3 hours ago'],
    ['one that never ran', { ...SYNC, lastSyncedAt: null }, 'Not synced yet'],
    ['a failing one says when it failed', { ...SYNC, healthy: false, lastFailedAt: '2026-12-15T09:00:00Z' }, 'Failed 1 day ago'],
    ['a failing one without a time', { ...SYNC, healthy: false }, 'Failed'],
    // a paused sync gives its reason, whatever its health
    ['paused by a member', { ...SYNC, status: 'paused', healthy: false, pauseReason: 'member' }, 'Paused'],
    ['paused by drift', { ...SYNC, status: 'paused', pauseReason: 'drift' }, 'Paused: the table no longer matches'],
  ])('%s', (_name, sync, line) => {
    expect(syncStateLine(sync, NOW)).toBe(line);
  });
});
