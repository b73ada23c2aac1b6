// Passages several Skill bodies share, so the same rule reads the same way
// everywhere an AI meets it.

import { perSurface } from '../render.ts';
import { rightSkillSection } from '../signs.ts';

export function heading(title: string, lead: string): string {
  return '# ' + title + '\n\n' + lead;
}

export { rightSkillSection };

export const REACH = [
  '## Reaching Tarvels',
  '',
  perSurface(
    'You work through the `tarvels` program. Check it with `tarvels auth status` before anything else; if it is not signed in, ask the member to run `tarvels auth login` and wait. Ask for `--json` output and read it instead of scraping text. When you are not sure of a command or flag, run `tarvels <command> --help`; never guess a flag.',
    'You work through the Tarvels connector’s tools. If no Tarvels tools are available, ask the member to add the Tarvels connector in this app’s settings and stop there. Prefer reading with tools over asking the member for what Tarvels already knows.',
  ),
].join('\n');

/** How a skill learns which tarvel, mode and target a hand-off meant. */
export function contextSection(modes: readonly (readonly [string, string])[]): string {
  return [
    '## Context and modes',
    '',
    'A prompt that hands you this Skill ends with a line like `Context: tarvel=<id>; mode=<mode>; target=<id>.` Use exactly that Tarvel and target; never switch to another Tarvel because its name looks close. Without a Context line, ' +
      perSurface(
        'read the linked Tarvel of the current folder with `tarvels agent brief`, or ask which Tarvel when the folder has none.',
        'ask which Tarvel when the member has more than one.',
      ),
    '',
    'Modes:',
    ...modes.map(([mode, what]) => '- `' + mode + '`: ' + what),
  ].join('\n');
}

export const BRIEF = perSurface(
  'Run `tarvels agent brief` for the Tarvel and read it whole: its intent, what needs the member, open work and recent activity.',
  'Read the Tarvel with the Tarvels tools: its intent, what needs the member, open work and recent activity.',
);

export const NEVER_COMMON = [
  'Never make up an id, a command or a result; read it, or say you could not.',
  'Never put passwords, tokens or keys into a Tarvel item, a prompt or a message.',
  'Never change another Tarvel than the one you were given.',
];

export function neverSection(own: readonly string[]): string {
  return ['## Never', '', ...[...own, ...NEVER_COMMON].map((line) => '- ' + line)].join('\n');
}

export function askSection(lines: readonly string[]): string {
  return ['## What to ask', '', 'Ask one question at a time, and only what you cannot read yourself.', '', ...lines.map((l) => '- ' + l)].join(
    '\n',
  );
}

export function stepsSection(title: string, steps: readonly string[]): string {
  return ['## ' + title, '', ...steps.map((step, i) => i + 1 + '. ' + step)].join('\n');
}

export function skillBody(parts: readonly string[]): string {
  return parts.join('\n\n');
}

export { perSurface };
