// The edit dialog's draft of a bot, what it sends, and what each answer of
// the service leaves on screen. A conflict keeps the draft and shows the
// bot as it is now; saving over it sends the newer revision.
import { scheduleDraftOf, scheduleLabel, scheduleOfDraft, type ScheduleDraft } from './schedule.ts';
import type { Bot, BotDefinition, UpdateAnswer } from './types.ts';

export interface BotDraft {
  name: string;
  summary: string;
  instructions: string;
  // Only a bot on a simple schedule has one.
  schedule: ScheduleDraft | null;
}

export function draftOf(bot: Bot): BotDraft {
  return {
    name: bot.name,
    summary: bot.summary ?? '',
    instructions: bot.actionPrompt ?? '',
    schedule: bot.editableDailySchedule ? scheduleDraftOf(bot.editableDailySchedule) : null,
  };
}

export function definitionOf(bot: Pick<Bot, 'id'>, revision: number, draft: BotDraft): { ok: true; definition: BotDefinition } | { ok: false; problem: string } {
  const name = draft.name.trim();
  if (name === '') return { ok: false, problem: 'A bot needs a name.' };
  let dailySchedule: BotDefinition['dailySchedule'] = null;
  if (draft.schedule) {
    const read = scheduleOfDraft(draft.schedule);
    if (!read.ok) return { ok: false, problem: read.problem };
    dailySchedule = { dtStartLocal: read.schedule.dtStartLocal, timezone: read.schedule.timezone ?? '', intervalDays: read.schedule.intervalDays };
  }
  return {
    ok: true,
    definition: { id: bot.id, revision, name, summary: draft.summary.trim() === '' ? null : draft.summary, actionPrompt: draft.instructions, dailySchedule },
  };
}

export const CONFLICT_TEXT = 'This bot changed while you were editing. Your draft is still here.';
export const GONE_TEXT = 'The bot is no longer available.';
export const INVALID_TEXT = 'Check the bot settings.';
export const FAILED_TEXT = "Couldn't save the bot.";

// The values the conflict shows, in the order the dialog lists them.
export function currentValues(bot: Bot): [string, string][] {
  const values: [string, string][] = [
    ['Current name: ', bot.name],
    ['Current summary: ', bot.summary ?? ''],
    ['Current instructions: ', bot.actionPrompt ?? ''],
  ];
  if (bot.editableDailySchedule) values.push(['Current schedule: ', scheduleLabel(bot.editableDailySchedule)]);
  return values;
}

export type SaveState =
  | { kind: 'editing' }
  | { kind: 'saved'; bot: Bot }
  // The revision a save over the current values sends.
  | { kind: 'conflict'; current: Bot; revision: number }
  | { kind: 'gone' }
  | { kind: 'invalid'; message: string | null }
  | { kind: 'failed'; message: string | null };

export function stateOfAnswer(answer: UpdateAnswer): SaveState {
  switch (answer.status) {
    case 'SAVED':
      return { kind: 'saved', bot: answer.bot };
    case 'CONFLICT':
      return { kind: 'conflict', current: answer.bot, revision: answer.bot.revision };
    case 'NOT_FOUND':
      return { kind: 'gone' };
    default:
      return { kind: 'invalid', message: answer.message };
  }
}
