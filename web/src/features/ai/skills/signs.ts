import { perSurface } from './render.ts';

export type RoutedSkillSlug =
  | 'tarvels-setup'
  | 'tarvels-work'
  | 'tarvels-review'
  | 'tarvels-build'
  | 'tarvels-teach'
  | 'tarvels-organize'
  | 'tarvels-improve'
  | 'tarvels-migrate';

export interface SkillSign {
  /** What in the request points elsewhere. */
  readonly sign: string;
  readonly skill: RoutedSkillSlug;
  readonly mode: string | null;
}

// Order matters: the first sign that fits wins, so the narrow set-up cases
// come before the broad "build" and "improve" ones.
export const SKILL_SIGNS: readonly SkillSign[] = [
  { sign: 'A list of projects, a brain dump, "here\'s what I\'m working on", or "add my stuff"', skill: 'tarvels-setup', mode: 'add' },
  { sign: 'A Tarvel with no purpose yet (its intent read has none) that they want to start using', skill: 'tarvels-setup', mode: null },
  { sign: "What's next, a task to take on", skill: 'tarvels-work', mode: null },
  {
    sign: 'What happened, where things stand, a standup, a status update, a retro, or what needs them (their open requests)',
    skill: 'tarvels-review',
    mode: null,
  },
  {
    sign: 'Make an App, dashboard, tracker, bot, schedule, connection, or Plan, or rebuild one ("make it match the design", "push the backend")',
    skill: 'tarvels-build',
    mode: null,
  },
  { sign: '"This is how we do X", a rule, or a procedure to keep', skill: 'tarvels-teach', mode: null },
  {
    sign: 'Sort the Inbox, file what is already there into groups, or tidy Work (close old threads, find duplicates)',
    skill: 'tarvels-organize',
    mode: null,
  },
  {
    sign: 'Something broken or stale in how the Tarvel runs (connections, Apps, bots, Skills, Guidance), a Skill whose grade needs improvement, a tune-up, or changing how the Tarvel is set up',
    skill: 'tarvels-improve',
    mode: null,
  },
  { sign: "A folder's docs, notes, TODO files, or AI memory to bring in", skill: 'tarvels-migrate', mode: null },
];

/** The opening section of a skill: where to send a request that fits another skill better. */
export function rightSkillSection(self: string): string {
  const lines = SKILL_SIGNS.filter((s) => s.skill !== self).map(
    (s) => '- ' + s.sign + ' → `' + s.skill + '`' + (s.mode ? ', mode `' + s.mode + '`' : ''),
  );
  return [
    '## Is this the right Skill?',
    '',
    'Check the request against these signs, in this order. When another Skill clearly fits better, switch to it without asking and say which one you switched to; when none clearly fits, stay here.',
    '',
    ...lines,
    '',
    perSurface(
      "To switch, open that Skill's SKILL.md from the same skills folder as this one and follow it from the top. If it isn't there, run `tarvels skills sync` first.",
      "To switch, call the Tarvels tool with that Skill's name and follow what it returns from the top.",
    ),
  ].join('\n');
}
