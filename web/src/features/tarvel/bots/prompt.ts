// The prompt that asks a member's AI coder to make a bot for a tarvel.
import { buildJobPrompt, type PromptTarvel } from '@features/ai/skills/index.ts';

// The skill id comes from the address and lands inside a command the AI
// runs, so only a plain id is taken.
const SKILL_ID = /^[A-Za-z0-9][A-Za-z0-9_-]{0,127}$/;

export function usableSkillId(value: string | null | undefined): string | null {
  const id = value?.trim() ?? '';
  return SKILL_ID.test(id) ? id : null;
}

export function skillSentence(skillId: string): string {
  return `The bot runs the Tarvel Skill \`${skillId}\`: make it with \`tarvels bot create --skill ${skillId}\` and ask me only what starts it.`;
}

export function newBotPrompt(tarvel: PromptTarvel, skill?: string | null): string {
  const skillId = usableSkillId(skill);
  return buildJobPrompt({ job: 'build-bot', tarvel, notes: skillId ? [skillSentence(skillId)] : [] });
}

export const BOT_SUGGESTIONS = [
  'When a new artifact is added, post a message here.',
  'When someone shares a new bug in a message, add it to the todo list.',
  'Every day at 2 PM, summarize the last 24 hours in a new document.',
] as const;
