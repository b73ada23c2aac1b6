// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { updateAnswerOf } from './service.ts';
import type { Bot } from './types.ts';

const BOT = { id: 'tat_1', revision: 3 } as Bot;

describe('the status of an update answer', () => {
  it.each([
    ['SAVED', BOT, null, { status: 'SAVED', bot: BOT }],
    ['CONFLICT', BOT, null, { status: 'CONFLICT', bot: BOT }],
    ['NOT_FOUND', null, 'There is no such bot.', { status: 'NOT_FOUND' }],
    ['INVALID', null, 'A bot needs a name.', { status: 'INVALID', message: 'A bot needs a name.' }],
    // a conflict without the bot as it is now cannot be shown: read as a refusal
    ['CONFLICT', null, null, { status: 'INVALID', message: null }],
    ['RATE_LIMITED', null, 'Slow down.', { status: 'INVALID', message: 'Slow down.' }],
  ])('%s with %j reads %j', (status, bot, message, answer) => {
    expect(updateAnswerOf(status, bot, message)).toEqual(answer);
  });
});
