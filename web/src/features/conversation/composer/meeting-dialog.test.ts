// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { chosenStart, defaultSpecificTime, lengthChoices, PAST_TIME, specificDate, startChoiceOf, submitLabelOf } from './meeting-dialog.ts';

const at = (h: number, m: number, day = 16) => new Date(2026, 11, day, h, m, 0, 0);

describe('instant meeting dialog', () => {
  it.each([
    [30, [15, 30, 45, 60, 90, 120]],
    [25, [15, 25, 30, 45, 60, 90, 120]],
    [480, [15, 30, 45, 60, 90, 120, 480]],
  ])('offers the fixed lengths plus %i', (current, choices) => {
    expect(lengthChoices(current)).toEqual(choices);
  });

  it.each([
    ['rounds half an hour ahead to five minutes', at(13, 32), { day: 'today', hour: 2, minute: 0, meridiem: 'PM' }],
    ['crosses noon', at(11, 40), { day: 'today', hour: 12, minute: 10, meridiem: 'PM' }],
    ['rolls into tomorrow', at(23, 50), { day: 'tomorrow', hour: 12, minute: 20, meridiem: 'AM' }],
    ['rounds up past midnight', at(23, 28), { day: 'tomorrow', hour: 12, minute: 0, meridiem: 'AM' }],
  ])('a specific time %s', (_name, now, expected) => {
    expect(defaultSpecificTime(now)).toEqual(expected);
  });

  it('reads 12 AM as midnight and 12 PM as noon', () => {
    const now = at(9, 0);
    expect(specificDate({ day: 'today', hour: 12, minute: 0, meridiem: 'PM' }, now).getHours()).toBe(12);
    expect(specificDate({ day: 'tomorrow', hour: 12, minute: 5, meridiem: 'AM' }, now)).toEqual(at(0, 5, 17));
  });

  it.each([
    ['now', 'now', null, null],
    ['in 15', 'in-15', at(13, 15), null],
    ['in an hour', 'in-60', at(14, 0), null],
    ['later today', 'at', at(15, 30), null],
    ['a time already past', 'at-past', null, PAST_TIME],
  ] as const)('starts %s', (_name, choice, startAt, error) => {
    const now = at(13, 0);
    const time = choice === 'at-past' ? ({ day: 'today', hour: 9, minute: 0, meridiem: 'AM' } as const) : ({ day: 'today', hour: 3, minute: 30, meridiem: 'PM' } as const);
    const result = chosenStart(choice === 'at-past' ? 'at' : choice, time, now);
    expect(result).toEqual({ startAt, error });
    expect(submitLabelOf(result.startAt)).toBe(startAt === null ? 'Start meeting' : 'Schedule meeting');
  });

  it('opens on the start a typed meeting named', () => {
    const now = at(13, 30);
    expect(startChoiceOf(null, now).choice).toBe('now');
    expect(startChoiceOf(at(14, 0), now)).toEqual({ choice: 'at', time: { day: 'today', hour: 2, minute: 0, meridiem: 'PM' } });
    expect(startChoiceOf(at(14, 0, 17), now).time.day).toBe('tomorrow');
  });
});
