// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { currentValues, definitionOf, draftOf, stateOfAnswer } from './edit.ts';
import type { Bot } from './types.ts';

const BOT: Bot = {
  id: 'tat_digest',
  tarvelId: 'tarvel_launch',
  tarvel: { id: 'tarvel_launch', name: 'launch-plan', displayName: 'Launch plan' },
  owner: null,
  name: 'Daily digest',
  summary: null,
  actionPrompt: 'Summarize the day.',
  skill: null,
  promptSkillName: null,
  revision: 4,
  editableDailySchedule: { dtStartLocal: '2026-03-04T09:00:00', timezone: null, intervalDays: 1 },
  event: null,
  status: 'ACTIVE',
  authorizationRequiredReason: null,
  timezone: null,
  nextRunAt: null,
  recentRunStatuses: [],
  latestRun: null,
  viewerCanDelete: true,
};
const ON_EVENT: Bot = { ...BOT, editableDailySchedule: null, event: { kind: 'slack_message', label: 'On a Slack message', detail: '#general' } };

describe('the draft of a bot', () => {
  it('fills the schedule fields only for a simple schedule, with the default time zone', () => {
    expect(draftOf(BOT)).toEqual({ name: 'Daily digest', summary: '', instructions: 'Summarize the day.', schedule: { intervalDays: '1', startsAt: '2026-03-04T09:00', timezone: 'America/Los_Angeles' } });
    expect(draftOf(ON_EVENT).schedule).toBeNull();
  });

  it.each([
    [
      'a schedule sends its start with seconds and the time zone the field showed',
      BOT,
      { ...draftOf(BOT), name: ' Morning digest ' },
      { ok: true, definition: { id: 'tat_digest', revision: 4, name: 'Morning digest', summary: null, actionPrompt: 'Summarize the day.', dailySchedule: { dtStartLocal: '2026-03-04T09:00:00', timezone: 'America/Los_Angeles', intervalDays: 1 } } },
    ],
    [
      'a bot started by an event sends no schedule',
      ON_EVENT,
      { ...draftOf(ON_EVENT), summary: 'Files Slack asks' },
      { ok: true, definition: { id: 'tat_digest', revision: 4, name: 'Daily digest', summary: 'Files Slack asks', actionPrompt: 'Summarize the day.', dailySchedule: null } },
    ],
    ['an empty name is refused before sending', BOT, { ...draftOf(BOT), name: '  ' }, { ok: false, problem: 'A bot needs a name.' }],
    ['a schedule out of range is refused before sending', BOT, { ...draftOf(BOT), schedule: { intervalDays: '45', startsAt: '2026-03-04T09:00', timezone: '' } }, { ok: false, problem: 'Every (days) is a whole number from 1 to 30.' }],
  ])('%s', (_name, bot, draft, sent) => {
    expect(definitionOf(bot, 4, draft)).toEqual(sent);
  });
});

describe('the answers of a save', () => {
  const NEWER: Bot = { ...BOT, name: 'Renamed elsewhere', summary: 'Theirs', revision: 6 };
  it.each([
    ['SAVED', { status: 'SAVED' as const, bot: NEWER }, { kind: 'saved', bot: NEWER }],
    // saving over the current values sends the revision the conflict carried
    ['CONFLICT', { status: 'CONFLICT' as const, bot: NEWER }, { kind: 'conflict', current: NEWER, revision: 6 }],
    ['NOT_FOUND', { status: 'NOT_FOUND' as const }, { kind: 'gone' }],
    ['INVALID', { status: 'INVALID' as const, message: 'A schedule needs a time zone.' }, { kind: 'invalid', message: 'A schedule needs a time zone.' }],
  ])('%s', (_status, answer, state) => {
    expect(stateOfAnswer(answer)).toEqual(state);
  });

  it('lists the current values, the schedule only when the bot has one', () => {
    expect(currentValues(NEWER)).toEqual([
      ['Current name: ', 'Renamed elsewhere'],
      ['Current summary: ', 'Theirs'],
      ['Current instructions: ', 'Summarize the day.'],
      ['Current schedule: ', 'Every day from 2026-03-04 09:00 (America/Los_Angeles)'],
    ]);
    expect(currentValues(ON_EVENT).map(([label]) => label)).toEqual(['Current name: ', 'Current summary: ', 'Current instructions: ']);
  });
});
