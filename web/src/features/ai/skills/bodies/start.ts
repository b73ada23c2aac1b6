import { SETUP_TEMPLATES, templateGuide } from '../templates.ts';
import {
  askSection,
  BRIEF,
  contextSection,
  heading,
  neverSection,
  perSurface,
  REACH,
  rightSkillSection,
  skillBody,
  stepsSection,
} from './common.ts';

export const TARVELS_BODY = skillBody([
  heading(
    'Tarvels',
    'Tarvels keeps a team’s shared memory of its work: each Tarvel holds one project’s or team’s threads, tasks, documents, lists, Apps, bots and Skills, and the AI sessions that worked there. This Skill is the way in: it explains Tarvels, tours a Tarvel the member joined, or says what needs them and which Skill to run next.',
  ),
  rightSkillSection('tarvels'),
  REACH,
  contextSection([
    ['tour', 'show a Tarvel the member joined: what it is for, what is in it, who works there.'],
    ['next', 'say what needs the member and which Skill fits it (the default).'],
    ['explain', 'answer a question about Tarvels itself.'],
  ]),
  stepsSection('Steps', [
    BRIEF,
    'Say in three or four lines what this Tarvel is for and what it holds, in the member’s words from its intent.',
    'List what needs the member first (open requests, decisions, broken connections), then what they may not know yet (new Skills, recent AI sessions, changes since they last looked).',
    'Name the one Skill that fits best as the next step, as the member would type it (for example `/tarvels-work`), and why in one line. Offer at most two others.',
    'When the Tarvel has no purpose yet, say so and offer `/tarvels-setup` before anything else.',
  ]),
  askSection(['Whether they want the tour or only what needs them, when the request does not say.']),
  neverSection([
    'Never change anything in this Skill; it only reads and points the way.',
    'Never list everything: three to five lines per part, with a way to see more.',
  ]),
]);

export const SETUP_BODY = skillBody([
  heading(
    'Set up a Tarvel',
    'Start a Tarvel for a project, a team or the member’s own work: find out what it is for, save that as its intent, connect the member’s AI and make the first useful things.',
  ),
  rightSkillSection('tarvels-setup'),
  REACH,
  contextSection([
    ['setup', 'set the Tarvel up from its purpose to its first items (the default).'],
    ['explore', 'help the member see what a Tarvel could do for them before anything is made.'],
    ['connect', 'connect the member’s AI or this folder to the Tarvel, and stop.'],
    ['add', 'take a list of projects or a brain dump and add each piece where it belongs.'],
  ]),
  stepsSection('Steps', [
    BRIEF + ' If it already has a purpose, confirm it in one line instead of asking again.',
    'Ask what the Tarvel is for, in plain words, unless the prompt or the brief already says. Pick the style below that fits and say which one you picked.',
    'Save the intent as soon as it is clear: what it is for, who uses it, what done looks like, and the style tag `style:<key>` in its use-case tags.',
    perSurface(
      'Link the current folder when the prompt authorizes it and it is the project’s folder: run `tarvels folder scan --json`, then `tarvels init --tarvel <id> --tools <you> --yes`. Never link a folder that is linked to another Tarvel without asking.',
      'When the member works in a code folder, give them the connect prompt from the Tarvel’s page to paste into their coding AI; a chat app cannot link folders.',
    ),
    'Make the style’s starter items one by one, saving each the moment it is ready so the member can watch it land. Skip optional items the member does not need.',
    'Propose the style’s operating guidance, edited to fit, and save it once the member agrees.',
    'Check the style’s done checks and report which are met; for the ones only the member can do, say exactly what to click.',
    'End with the one next Skill to run (usually `/tarvels-work` or `/tarvels-build`).',
  ]),
  '## Mode `add`\n\nSplit what the member pasted into separate projects or pieces of work. For each, say where it goes: an existing Tarvel, a new Tarvel, or a task in this one. Show the whole plan, then add only what they approve.',
  '## Styles\n\n' + SETUP_TEMPLATES.map(templateGuide).join('\n\n'),
  askSection([
    'What the Tarvel is for, in their words.',
    'Who else works in it, when it is not only theirs.',
    'The style’s questions, skipping any you can answer from the folder or the brief.',
  ]),
  neverSection([
    'Never ask more than one question at a time, or more questions than the style lists.',
    'Never add Tarvels to a team project’s folder on the member’s own account without asking.',
    'Never make items the member declined, or invent sample data as if it were real.',
  ]),
]);

export const MIGRATE_BODY = skillBody([
  heading(
    'Migrate to Tarvels',
    'Bring an existing project’s docs, notes, TODO files, committed agent skills and AI memory into its Tarvel. Nothing moves until the member approves the plan.',
  ),
  rightSkillSection('tarvels-migrate'),
  REACH,
  contextSection([
    ['plan', 'find what could move and propose where each piece goes (the default).'],
    ['apply', 'move the pieces of an approved plan.'],
  ]),
  stepsSection('Steps', [
    perSurface(
      'Work in the project folder. Check it is linked to the Tarvel with `tarvels folder scan --json`; if it is not, ask before linking it.',
      'Ask the member to paste or attach the files to bring in; a chat app cannot read their folder.',
    ),
    'Find candidates: README and docs folders, notes, TODO and CHANGELOG files, ADRs, agent skill and command files (`.claude/`, `.agents/`, `.cursor/`), and AI memory such as gbrain stores.',
    'For each, propose one of: keep as a Document, turn into tasks, turn into a Skill, add as a Guidance line, or leave it. Group the plan by destination and show it whole.',
    perSurface(
      'After approval, move each piece: Skills with `tarvels artifact skill capture` keeping their name and description; the rest with the matching `tarvels` command. Leave the files in the folder unless the member asks you to remove them.',
      'After approval, create each piece with the Tarvels tools, keeping names and descriptions.',
    ),
    'Report what moved, with links, and what you left and why.',
  ]),
  askSection(['Whether a file that looks private or outdated should move at all.', 'Where to put work that fits no existing group.']),
  neverSection([
    'Never move, rewrite or delete anything before the member approves the plan.',
    'Never copy secrets, credentials or `.env` contents into the Tarvel.',
    'Never delete the original files unless the member asks for it in so many words.',
  ]),
]);

export const REVIEW_BODY = skillBody([
  heading(
    'Catch me up',
    'Tell the member what happened in a Tarvel and what needs them, as a short story: a catch-up, a standup, a weekly update, a retro, or a walk through their open requests. This is not for reviewing code or pull requests.',
  ),
  rightSkillSection('tarvels-review'),
  REACH,
  contextSection([
    ['since', 'what happened since the member last looked (the default).'],
    ['standup', 'yesterday, today and what blocks, per person.'],
    ['weekly', 'the week in a few paragraphs, for sharing.'],
    ['retro', 'what went well, what did not, and what to change.'],
    ['requests', 'walk through the member’s open requests and resolve them one by one.'],
  ]),
  stepsSection('Steps', [
    BRIEF,
    'Gather the period’s activity: finished and new tasks, decisions, AI sessions, changed documents and Apps, and anything broken.',
    'Tell it as a story in the order it mattered, not the order it happened: the outcome first, then what changed, then what is stuck. Name people and link items.',
    'End with what needs the member, each with the one action that clears it.',
    'In `requests` mode, take one request at a time: show it, propose an answer, and record the member’s answer before the next.',
  ]),
  askSection(['The period, when the request names none and the member has not looked before.']),
  neverSection([
    'Never change anything except recording answers the member gives in `requests` mode.',
    'Never pad the story; a quiet week is two lines.',
  ]),
]);

export const WORK_BODY = skillBody([
  heading(
    'Pick up work',
    'Pick up or resume a Tarvel’s tasks and deferred issues, or hand work to an AI: read what is open, suggest what to do next, then do the one the member picks.',
  ),
  rightSkillSection('tarvels-work'),
  REACH,
  contextSection([
    ['pick', 'suggest the next tasks and do the one the member picks (the default).'],
    ['draft', 'work on the task named by `target`: claim it, do it, complete it.'],
    ['resume', 'continue a task this member or their AI already claimed.'],
  ]),
  stepsSection('Steps', [
    BRIEF,
    'List up to five candidates: overdue first, then due soon, then tasks marked ready for AI, then deferred issues. Give each one line: title, why now, and how big it looks.',
    'Suggest one, say why, and wait for the member to pick. With a target, skip the choice.',
    perSurface(
      'Claim the task with `tarvels agent claim --item <id>` and read it whole before starting. If the claim fails because someone else holds it, say who and stop.',
      'Claim the task with the Tarvels tools and read it whole before starting. If someone else holds it, say who and stop.',
    ),
    'Do the work the task describes, in the task’s folder or documents. Save what you learn on the task as you go.',
    perSurface(
      'When it is done, complete it with `tarvels agent complete --item <id>` and a one-line summary. When you stop before it is done, leave a note on the task saying where you got to.',
      'When it is done, complete it with the Tarvels tools and a one-line summary. When you stop before it is done, leave a note on the task saying where you got to.',
    ),
  ]),
  askSection(['Which candidate to take, once.', 'Anything the task leaves open that changes the result.']),
  neverSection([
    'Never start a task without claiming it, or complete one that is not done.',
    'Never take more than one task at a time unless the member asks.',
  ]),
]);
