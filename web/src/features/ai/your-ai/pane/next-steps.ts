// The next steps the pane offers: the built-in skills, the ones worth
// running now with the reason why, then the tarvel's own skills.
import { isBuiltInSkillSlug } from '@features/ai/skills/index.ts';

export interface BuiltInStep {
  slug: string;
  title: string;
  hint: string;
}

export const BUILT_IN_STEPS: readonly BuiltInStep[] = [
  { slug: 'tarvels-work', title: "Work through what's due", hint: 'Picks up the next task, or the ones ready for AI' },
  { slug: 'tarvels-organize', title: 'Sort the Inbox into groups', hint: 'Files loose items and closes stale threads, with your OK' },
  { slug: 'tarvels-review', title: 'Catch me up', hint: 'What happened here and what needs you' },
  { slug: 'tarvels-build', title: 'Make an App, bot, or automation', hint: 'Works out what to build with you, then builds it' },
  { slug: 'tarvels-improve', title: "Fix what's broken or stale", hint: 'Connections, Apps, bots, and Guidance, with your OK' },
  { slug: 'tarvels-teach', title: 'Write down how we do something', hint: 'So your AI does it your way next time' },
  { slug: 'tarvels-setup', title: 'Change what this Tarvel is for', hint: 'Its purpose, and what it should connect' },
];

export interface DueTask {
  title: string;
  readyForAi: boolean;
  // Whole days from today to its due day: negative when overdue; null when it has none.
  dueInDays: number | null;
}

export interface NextStepInput {
  hasPurpose: boolean;
  broken: number;
  tasks: readonly DueTask[];
  inbox: readonly string[];
  sessionsToday: number;
  teamSkills: readonly { slug: string; title: string; lastUsedAt: number | null }[];
}

export interface Recommendation extends BuiltInStep {
  reason: string;
  explanation: string;
  preview: string[];
}

export interface NextSteps {
  recommended: Recommendation[];
  // "tarvels-work" when it is not recommended: always on offer.
  work: BuiltInStep | null;
  team: { slug: string; title: string }[];
  more: BuiltInStep[];
}

const step = (slug: string): BuiltInStep => BUILT_IN_STEPS.find((s) => s.slug === slug)!;
const plural = (n: number, one: string, many: string) => (n === 1 ? one : many);
const DUE_SOON_DAYS = 7;

export function dueText(task: DueTask): string | null {
  if (task.readyForAi) return 'Ready for AI';
  const d = task.dueInDays;
  if (d === null) return null;
  if (d < 0) return `Overdue ${-d} ${plural(-d, 'day', 'days')}`;
  if (d === 0) return 'Due today';
  if (d === 1) return 'Due tomorrow';
  return `Due in ${d} days`;
}

const isOverdue = (t: DueTask) => t.dueInDays !== null && t.dueInDays < 0;
const isDueSoon = (t: DueTask) => t.dueInDays !== null && t.dueInDays >= 0 && t.dueInDays < DUE_SOON_DAYS;

function workRecommendation(tasks: readonly DueTask[]): Recommendation | null {
  const counts: [number, string][] = [
    [tasks.filter(isOverdue).length, 'overdue'],
    [tasks.filter(isDueSoon).length, 'due soon'],
    [tasks.filter((t) => t.readyForAi).length, 'for AI'],
  ];
  const parts = counts.filter(([n]) => n > 0).map(([n, what]) => `${n} ${what}`);
  if (parts.length === 0) return null;
  const shown = tasks.filter((t) => t.readyForAi || isOverdue(t) || isDueSoon(t));
  return {
    ...step('tarvels-work'),
    reason: parts.join(' · '),
    explanation: `Tasks here: ${parts.join(', ')}.`,
    preview: shown.map((t) => `${t.title} · ${dueText(t)}`),
  };
}

export const INBOX_THRESHOLD = 10;
const INBOX_PREVIEW = 6;

export function nextSteps(input: NextStepInput): NextSteps {
  const recommended: Recommendation[] = [];
  if (!input.hasPurpose) recommended.push({ ...step('tarvels-setup'), reason: 'No purpose yet', explanation: "This Tarvel has no purpose yet, so your AI can't tell what matters here.", preview: [] });
  if (input.broken > 0) {
    const n = input.broken;
    recommended.push({ ...step('tarvels-improve'), reason: `${n} broken`, explanation: `${n} ${plural(n, 'thing is', 'things are')} broken here, and work that needs ${plural(n, 'it', 'them')} stalls.`, preview: [] });
  }
  const work = workRecommendation(input.tasks);
  if (work) recommended.push(work);
  if (input.inbox.length >= INBOX_THRESHOLD) {
    const n = input.inbox.length;
    const preview = input.inbox.slice(0, INBOX_PREVIEW);
    if (n > INBOX_PREVIEW) preview.push(`and ${n - INBOX_PREVIEW} more`);
    recommended.push({ ...step('tarvels-organize'), reason: `${n} in Inbox`, explanation: `${n} items sit in Inbox, unfiled.`, preview });
  }
  if (input.sessionsToday > 0) {
    const n = input.sessionsToday;
    recommended.push({ ...step('tarvels-review'), reason: `${n} today`, explanation: `${n} AI ${plural(n, 'session', 'sessions')} worked here today.`, preview: [] });
  }
  const taken = new Set(recommended.map((r) => r.slug));
  // Most recently used first; a stable sort keeps ties in their order.
  const team = input.teamSkills
    .filter((s) => !isBuiltInSkillSlug(s.slug))
    .map((s, i) => ({ s, i }))
    .sort((a, b) => (b.s.lastUsedAt ?? -Infinity) - (a.s.lastUsedAt ?? -Infinity) || a.i - b.i)
    .map(({ s }) => ({ slug: s.slug, title: s.title }));
  return {
    recommended,
    work: taken.has('tarvels-work') ? null : step('tarvels-work'),
    team,
    more: BUILT_IN_STEPS.filter((s) => s.slug !== 'tarvels-work' && !taken.has(s.slug)),
  };
}

// Running a skill in the member's own AI tool: what to type, and where.
export function ownAiTexts(input: { tool: string; app: string; folder: string; skill: string }) {
  return {
    title: `Run it in your ${input.tool}`,
    where: `Open ${input.app} in ${input.folder} and type this.`,
    why: `${input.skill} is a Skill: steps your AI follows. Tarvels keeps this Tarvel's Skills in your ${input.folder}, so typing its name there does what Run does here.`,
    copy: 'Copy command',
    copyFailed: "Couldn't copy. Select the text instead.",
  };
}
