// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { scheduleDraftOf, scheduleLabel, scheduleOfDraft, withSeconds } from './schedule.ts';

describe('the start of a schedule', () => {
  it.each([
    // the field's minutes-only form gets ":00"
    ['2026-03-04T09:30', '2026-03-04T09:30:00'],
    [' 2026-03-04T09:30 ', '2026-03-04T09:30:00'],
    // with seconds already, or any other length, it stays as it is
    ['2026-03-04T09:30:15', '2026-03-04T09:30:15'],
    ['2026-03-04', '2026-03-04'],
    ['', ''],
  ])('%j is sent as %j', (field, sent) => {
    expect(withSeconds(field)).toBe(sent);
  });
});

describe('the schedule fields', () => {
  it.each([
    [{ dtStartLocal: '2026-03-04T09:30:00', timezone: 'Europe/Berlin', intervalDays: 2 }, { intervalDays: '2', startsAt: '2026-03-04T09:30', timezone: 'Europe/Berlin' }],
    // a bot without a time zone shows the default before it is saved
    [{ dtStartLocal: '2026-03-04T09:30:00', timezone: null, intervalDays: 1 }, { intervalDays: '1', startsAt: '2026-03-04T09:30', timezone: 'America/Los_Angeles' }],
    [{ dtStartLocal: '2026-03-04T09:30:45', timezone: ' ', intervalDays: 1 }, { intervalDays: '1', startsAt: '2026-03-04T09:30:45', timezone: 'America/Los_Angeles' }],
  ])('%j fill the fields with %j', (schedule, draft) => {
    expect(scheduleDraftOf(schedule)).toEqual(draft);
  });

  it.each([
    [{ intervalDays: '3', startsAt: '2026-03-04T09:30', timezone: 'Europe/Berlin' }, { ok: true, schedule: { dtStartLocal: '2026-03-04T09:30:00', timezone: 'Europe/Berlin', intervalDays: 3 } }],
    [{ intervalDays: '30', startsAt: '2026-03-04T09:30:10', timezone: '' }, { ok: true, schedule: { dtStartLocal: '2026-03-04T09:30:10', timezone: 'America/Los_Angeles', intervalDays: 30 } }],
    [{ intervalDays: '0', startsAt: '2026-03-04T09:30', timezone: 'UTC' }, { ok: false, problem: 'Every (days) is a whole number from 1 to 30.' }],
    [{ intervalDays: '31', startsAt: '2026-03-04T09:30', timezone: 'UTC' }, { ok: false, problem: 'Every (days) is a whole number from 1 to 30.' }],
    [{ intervalDays: '1.5', startsAt: '2026-03-04T09:30', timezone: 'UTC' }, { ok: false, problem: 'Every (days) is a whole number from 1 to 30.' }],
    [{ intervalDays: '', startsAt: '2026-03-04T09:30', timezone: 'UTC' }, { ok: false, problem: 'Every (days) is a whole number from 1 to 30.' }],
    [{ intervalDays: '1', startsAt: '2026-03-04', timezone: 'UTC' }, { ok: false, problem: 'Starting at needs a date and a time.' }],
  ])('%j sends %j', (draft, answer) => {
    expect(scheduleOfDraft(draft)).toEqual(answer);
  });

  it.each([
    [{ dtStartLocal: '2026-03-04T09:30:00', timezone: 'UTC', intervalDays: 1 }, 'Every day from 2026-03-04 09:30 (UTC)'],
    [{ dtStartLocal: '2026-03-04T14:00:00', timezone: null, intervalDays: 7 }, 'Every 7 days from 2026-03-04 14:00 (America/Los_Angeles)'],
  ])('%j reads %j', (schedule, label) => {
    expect(scheduleLabel(schedule)).toBe(label);
  });
});
