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

export const ORGANIZE_BODY = skillBody([
  heading(
    'Organize Work',
    'Triage a Tarvel’s Work Inbox: file loose items into groups, close stale threads and flag duplicates. Propose first; change nothing until the member approves.',
  ),
  rightSkillSection('tarvels-organize'),
  REACH,
  contextSection([
    ['inbox', 'sort what sits in Inbox into groups (the default).'],
    ['tidy', 'go through all of Work: stale threads, duplicates, empty groups.'],
  ]),
  stepsSection('Steps', [
    BRIEF,
    'Read every item in Inbox (or in Work for `tidy`): its title, its last activity and who it involves.',
    'Propose groups: reuse existing groups first; suggest a new group only when at least three items share it. Show each group with the items going into it.',
    'List threads with no activity for 30 days as "close?" and pairs that look like duplicates as "merge?", each with the reason.',
    'Wait for approval of the whole plan or of parts of it, then file, close and flag exactly what was approved.',
    'Report what moved, what closed and what you left in Inbox and why.',
  ]),
  askSection(['Which parts of the plan to apply, once, with the plan in front of them.']),
  neverSection([
    'Never file, close, merge or delete before the member approves.',
    'Never close a thread someone answered in the last 30 days.',
    'Never delete an item; closing and filing are enough.',
  ]),
]);

export const TEACH_BODY = skillBody([
  heading(
    'Teach the Tarvel',
    'Capture how the team works: turn a procedure, a rule, some facts, or what this session worked out, into a Skill, a Guidance line or a Document, so every AI here does it that way next time.',
  ),
  rightSkillSection('tarvels-teach'),
  REACH,
  contextSection([
    ['new', 'capture something new (the default).'],
    ['draft', 'improve the Skill named by `target` through a draft.'],
  ]),
  stepsSection('Steps', [
    'Work out what the member wants kept, from what they said or what this session did. Say it back in one or two lines.',
    'Choose the form: steps someone follows → a Skill; a rule every AI must keep → a Guidance line; facts to look up → a Document. Say which and why.',
    'Check the Tarvel for an existing Skill, Guidance line or Document on the same thing; extend it instead of adding a second.',
    'Write it short: for a Skill, when to use it, the steps, what to ask and what never to do; for a Guidance line, one sentence; for a Document, headings and facts.',
    perSurface(
      'Save it through a draft and show it before publishing. Capture a Skill from a file with `tarvels artifact skill capture`, keeping its name and description. Afterwards run `tarvels skills sync` so this computer has it.',
      'Save it through a draft with the Tarvels tools and show it before publishing.',
    ),
    'In `draft` mode, read the Skill’s grade first and fix its weakest parts; do not rewrite what works.',
  ]),
  askSection(['What should happen differently next time, when that is not clear from the session.', 'Who the rule applies to, when it is not everyone.']),
  neverSection([
    'Never publish a Skill or Guidance change without showing the draft.',
    'Never copy private details of one person’s work into a rule for everyone.',
  ]),
]);

export const BUILD_BODY = skillBody([
  heading(
    'Build in a Tarvel',
    'Make Tarvels keep track of the member’s work. Ask about it in plain words, write a brief they approve, then build lists, pages, automations, connections or Apps.',
  ),
  rightSkillSection('tarvels-build'),
  REACH,
  contextSection([
    ['new', 'build something new (the default); `part=page` asks for a page.'],
    ['draft', 'change the item named by `target` through a draft.'],
    ['edit', 'change the page named by `target` (and `module`, when given) through a draft.'],
  ]),
  stepsSection('Steps', [
    BRIEF + ' Read what the Tarvel already has (record types, pages, Apps, bots, connections) so you extend it instead of duplicating it.',
    'Ask what the member wants to keep track of or have happen, in their words. Do not ask about Tarvels’ parts; work those out yourself.',
    'Decide what it is: a list (record type) for things to track, a page to see and act on them, a bot for work that runs by itself, a connection for outside data or actions, an App for a tool with its own screens. Most requests are a list and a page.',
    'Write a short brief with the procedure skill `tarvels-procedure-spec` and wait for approval.',
    'Build it with the matching procedure skill: `tarvels-procedure-page`, `tarvels-procedure-bot`, `tarvels-procedure-connect`, `tarvels-procedure-app`, or `tarvels-procedure-plan` for a plan.',
    'Show the result through its draft, say how to use it, and publish once the member agrees.',
  ]),
  perSurface(
    'Procedure skills sit next to this one in the skills folder; read the one you need in full before starting. Run `tarvels skills sync` when one is missing.',
    'Call the Tarvels tool with the procedure skill’s name to read it in full before starting.',
  ),
  askSection([
    'What they want to keep track of, or what should happen.',
    'Who uses it and what they look at first.',
    'Only then, the details the brief needs and the Tarvel cannot tell you.',
  ]),
  neverSection([
    'Never build before the member approves the brief.',
    'Never publish over someone’s work without showing the draft.',
    'Never add a connection that needs the member’s sign-in without telling them what it can read and do.',
  ]),
]);

export const IMPROVE_BODY = skillBody([
  heading(
    'Tune up this Tarvel',
    'Fix what is broken, stale or falling short in how a Tarvel runs, with approval: connections, Apps, bots, Skills and their grades, Guidance. Say who to ask for what you cannot fix.',
  ),
  rightSkillSection('tarvels-improve'),
  REACH,
  contextSection([
    ['checkup', 'read every problem and fix what you can (the default).'],
    ['draft', 'improve the item named by `target` (often a Skill that needs improvement).'],
  ]),
  stepsSection('Steps', [
    BRIEF + ' Read its problems: broken connections, failing Apps, stalled bots, unused Skills, Skills that need improvement, stale Guidance.',
    perSurface(
      'On this computer, run `tarvels doctor` and read what it reports for the linked folders. Offer `tarvels doctor --all --fix` only after saying what it changes.',
      'Ask the member to run the Tarvels desktop app’s check on their computer when the problems are about folders or AI tools.',
    ),
    'Sort the problems: what you can fix now, what needs the member (a sign-in, a choice), and what needs a Tarvel admin. Show the list before changing anything.',
    perSurface(
      'For a Skill that needs improvement, read its grade with `tarvels skills grade --skill <id> --json`, fix the weakest axes in a draft, check it with `tarvels skills grade --skill <id> --draft --replay --json`, show the draft, and publish once the member agrees.',
      'For a Skill that needs improvement, read its grade with the Tarvels tools, fix the weakest axes in a draft, grade the draft again, show it, and publish once the member agrees.',
    ),
    'Fix the approved items one at a time and check each afterwards.',
    'Report what you fixed, what is left, and who to ask for each remaining item (by name, from the Tarvel’s admins).',
  ]),
  askSection(['Which fixes to apply, once, with the list in front of them.', 'For an unused Skill: archive it or keep it.']),
  neverSection([
    'Never archive, delete or disconnect without approval.',
    'Never turn a paused bot on as part of a fix.',
    'Never change how the Tarvel is set up beyond what the member approved.',
  ]),
]);
