// Procedures the build Skill reads for one kind of thing. They carry no
// front matter, so AI tools never offer them on their own.

import { heading, neverSection, perSurface, skillBody, stepsSection } from './common.ts';

const READ_FIRST = perSurface(
  'Read the item before changing it with `tarvels get --id <id> --json`.',
  'Read the item with the Tarvels tools before changing it.',
);

const DRAFT_RULE = 'Change things through a draft, show the draft, and publish only after the member agrees.';

export const PROCEDURE_APP_BODY = skillBody([
  heading('Build an App', 'An App is a tool with its own screens, built on the Tarvel’s lists. Use this procedure after the member approved its brief.'),
  stepsSection('Steps', [
    'Start from the approved brief. List the screens, the records each shows and the actions on each.',
    'Make or reuse the lists (record types) the App needs, with the fields the brief names. Reuse before you add.',
    'Build the smallest version that does the main job: one screen, the main list, the main action.',
    READ_FIRST + ' ' + DRAFT_RULE,
    'Test it with two or three real records, then show it and say what works and what is missing.',
    'Add the rest of the brief in small steps, showing each.',
  ]),
  '## When changing an App\n\nRead its current version and its brief first. Keep what works; change what the request names. Say which screens and records a change touches before you make it.',
  neverSection([
    'Never reach an outside service from an App without a connection the member approved.',
    'Never delete records to make a test pass.',
    'Never publish an App that fails on the member’s own records.',
  ]),
]);

export const PROCEDURE_BOT_BODY = skillBody([
  heading('Make it run by itself', 'A bot runs a Skill when its trigger fires: a schedule, a new or moved record, a message, a webhook or a decision.'),
  stepsSection('Steps', [
    'Write down what starts it, what it does, and when it must stop and ask a person.',
    'Write the Skill the bot runs: its steps, its inputs, what a good result is, and where it reports.',
    perSurface(
      'Create the bot with `tarvels bot create --skill <skill>` and the trigger the member chose. It starts paused.',
      'Create the bot for that Skill with the Tarvels tools and the trigger the member chose. It starts paused.',
    ),
    'Run it once by hand on a real case and show the result.',
    'Tell the member how to turn it on, and leave turning it on to them.',
  ]),
  '## When changing a bot\n\nRead the bot and its Skill first. Change the Skill for what it does and the bot for when it runs. Say whether the bot is on before changing it.',
  neverSection([
    'Never turn a bot on yourself.',
    'Never let a bot send messages or change records outside what its Skill says.',
    'Never give a bot a schedule more often than the work needs.',
  ]),
]);

export const PROCEDURE_CONNECT_BODY = skillBody([
  heading('Connect outside data to a Tarvel', 'Bring data or actions from another service into the Tarvel: a connection, and the lists or tools that use it.'),
  stepsSection('Steps', [
    'Name the service and what the Tarvel needs from it: which data to read, which actions to take, how often.',
    perSurface(
      'Check whether the Tarvel already has a connection to that service (the `tarvels` program lists them; see `tarvels --help`) and reuse it.',
      'Check with the Tarvels tools whether the Tarvel already has a connection to that service, and reuse it.',
    ),
    'Tell the member what the connection can read and do before they sign in, and let them sign in themselves.',
    'Map the service’s data to a list in the Tarvel: which fields, which record is which. Show the mapping with two real examples.',
    'Set how it stays current (a sync, a bot, a webhook) and check the first run.',
  ]),
  '## When changing a connection\n\nRead its current set-up and its last runs first. A change that needs wider access needs the member to sign in again; say so.',
  neverSection([
    'Never ask for, type or store the member’s password or API key yourself; the member signs in.',
    'Never ask for more access than the task needs.',
    'Never copy a service’s data wholesale when the Tarvel needs a part of it.',
  ]),
]);

export const PROCEDURE_PAGE_BODY = skillBody([
  heading('Build a page in a Tarvel', 'A page shows a Tarvel’s records and lets people act on them, built from page modules: lists, tables, boards, calendars, record views and actions.'),
  stepsSection('Steps', [
    'Start from what the member wants to see first and do most often.',
    'Pick the records: an existing list, or a new one with the fields the page needs.',
    'Pick modules that fit: a board for stages, a table for many fields, a calendar for dates, a record view for one item, actions for what people do.',
    READ_FIRST + ' ' + DRAFT_RULE,
    'Check the page definition before saving it; fix every finding it reports, then show the draft with the member’s own records.',
  ]),
  '## When changing a page\n\nThe prompt names the page and, sometimes, one module on it. Change only that module unless the member asks for more, and keep the other modules as they are.',
  neverSection([
    'Never point a module at a list, field or Skill the Tarvel does not have.',
    'Never replace a page someone else is editing; work in its draft.',
  ]),
]);

export const PROCEDURE_PLAN_BODY = skillBody([
  heading('Plan in a Tarvel', 'A Plan lays out a larger piece of work in steps, with owners and dates, and stays current while the work runs.'),
  stepsSection('Steps', [
    'Write the goal in one sentence and what done looks like.',
    'Break it into steps small enough for one person or one AI session each. Give each an owner, or leave it open, and a date when one matters.',
    'Mark what depends on what, and what is risky or unknown.',
    perSurface(
      'Save the Plan and link its steps to tasks with the `tarvels` program (see `tarvels --help` for the plan commands), then show it.',
      'Save the Plan and link its steps to tasks with the Tarvels tools, then show it.',
    ),
    'When work moves, update the Plan: tick what is done, and say what changed.',
  ]),
  neverSection(['Never assign a step to a person who has not agreed to it.', 'Never keep two Plans for the same work; update the one there is.']),
]);

export const PROCEDURE_SPEC_BODY = skillBody([
  heading('Spec what to build', 'A brief is a short page the member approves before anything is built. It says what, for whom, and how you will know it works.'),
  stepsSection('Steps', [
    'Write what it is for in one or two sentences, in the member’s words.',
    'Write who uses it and what they do with it, as two or three short scenes.',
    'List what it keeps (records and their fields) and what it shows first.',
    'List what it does by itself, if anything, and when it asks a person.',
    'List what is out of scope for the first version.',
    perSurface(
      'Save the brief as a Document in the Tarvel with the `tarvels` program, show it, and wait for approval; change it until the member says yes.',
      'Save the brief as a Document in the Tarvel with the Tarvels tools, show it, and wait for approval; change it until the member says yes.',
    ),
  ]),
  neverSection(['Never write Tarvels jargon into the brief; use the member’s words.', 'Never start building while the brief is unapproved.']),
]);
