// Set-up styles a Tarvel can start from. The set-up Skill walks the member
// through one of them, and the service reports progress against the same
// done checks, so ids and check kinds here are shared vocabulary.

import { STARTER_ENGINEERING_SKILLS, type StarterSkillKey } from './starter-skills.ts';

export type SetupStyle = 'app' | 'bot' | 'dev' | 'research';

export type SetupItemKind = 'document' | 'datatable' | 'plan' | 'skill' | 'app' | 'bot' | 'page' | 'todolist';

export type DoneCheckRule =
  | { readonly kind: 'intent_saved' }
  | { readonly kind: 'intent_style'; readonly tag: string }
  | { readonly kind: 'folder_bound' }
  | { readonly kind: 'guidance_saved' }
  | { readonly kind: 'guidance_links'; readonly itemKinds: readonly SetupItemKind[] }
  | { readonly kind: 'item_exists'; readonly itemKind: SetupItemKind };

export interface DoneCheck {
  readonly id: string;
  readonly label: string;
  readonly howTo: string;
  readonly check: DoneCheckRule;
}

export interface TemplateConnection {
  readonly provider: string;
  readonly required: boolean;
  readonly why: string;
}

export interface StarterItem {
  readonly kind: SetupItemKind;
  readonly title: string;
  readonly purpose: string;
  readonly required: boolean;
  /** A bundle of starter Skills offered as one item. */
  readonly skills?: readonly StarterSkillKey[];
}

export interface SetupTemplate {
  readonly style: SetupStyle;
  readonly title: string;
  readonly summary: string;
  readonly chooseWhen: string;
  readonly questions: readonly string[];
  readonly connections: readonly TemplateConnection[];
  readonly starterItems: readonly StarterItem[];
  readonly guidance: readonly string[];
  readonly checks: readonly DoneCheck[];
  readonly limits: readonly string[];
}

export function styleTag(style: SetupStyle): string {
  return 'style:' + style;
}

function commonChecks(style: SetupStyle): DoneCheck[] {
  return [
    {
      id: 'intent-saved',
      label: "The Tarvel's intent is saved",
      howTo: 'Save what the Tarvel is for, who uses it and what done looks like as its intent.',
      check: { kind: 'intent_saved' },
    },
    {
      id: 'intent-style',
      label: "The intent records the Tarvel's style",
      howTo: 'Add the tag ' + styleTag(style) + ' to the intent’s use-case tags.',
      check: { kind: 'intent_style', tag: styleTag(style) },
    },
  ];
}

const guidanceSaved: DoneCheck = {
  id: 'guidance-saved',
  label: 'Operating guidance is saved',
  howTo: 'Save the operating guidance lines, edited to fit, in the Tarvel’s Guidance.',
  check: { kind: 'guidance_saved' },
};

export const SETUP_TEMPLATES: readonly SetupTemplate[] = [
  {
    style: 'app',
    title: 'App Tarvel',
    summary: 'A home for an App built in Tarvels: what it is for, the data it keeps and the pages people use it through.',
    chooseWhen: 'The member wants a tool of their own: a tracker, a dashboard, a form or a small app for a team.',
    questions: [
      'Who uses it, and what do they do with it on a normal day?',
      'What does it keep track of? Name the things and what you need to know about each.',
      'Where does that information come from today?',
      'What should it show first when someone opens it?',
    ],
    connections: [],
    starterItems: [
      { kind: 'document', title: 'App brief', purpose: 'What the App does, for whom, and what it keeps; approved before building.', required: true },
      { kind: 'datatable', title: 'Records', purpose: 'The App’s main list, with the fields the brief names.', required: true },
      { kind: 'app', title: 'First version', purpose: 'The smallest App that does the main job.', required: true },
    ],
    guidance: [
      'Change the App through a draft and show it before publishing.',
      'Keep the brief current: update it whenever the App changes what it does.',
    ],
    checks: [
      ...commonChecks('app'),
      {
        id: 'brief-exists',
        label: 'The App has an approved brief',
        howTo: 'Write the brief with the member and save it as a Document.',
        check: { kind: 'item_exists', itemKind: 'document' },
      },
      {
        id: 'app-exists',
        label: 'A first version of the App exists',
        howTo: 'Build it with the App procedure and publish it once the member approves.',
        check: { kind: 'item_exists', itemKind: 'app' },
      },
      guidanceSaved,
    ],
    limits: ['Apps run inside Tarvels; they cannot reach outside services without a connection.'],
  },
  {
    style: 'bot',
    title: 'Bot Tarvel',
    summary: 'A Tarvel where a job runs by itself: on a schedule or when something happens, with a Skill that says how.',
    chooseWhen: 'The member describes work that repeats: a weekly report, sorting what comes in, reminders, follow-ups.',
    questions: [
      'What should happen, and what starts it: a time, a new item, a message?',
      'What does a good result look like, and who sees it?',
      'When should it stop and ask a person instead of acting?',
    ],
    connections: [{ provider: 'slack', required: false, why: 'Lets the bot post results and read requests where the team talks.' }],
    starterItems: [
      { kind: 'skill', title: 'What the bot does', purpose: 'The procedure the bot follows on every run.', required: true },
      { kind: 'bot', title: 'The bot', purpose: 'Runs the Skill when its trigger fires; starts paused.', required: true },
      { kind: 'document', title: 'Run notes', purpose: 'What the bot did and what it left for a person.', required: false },
    ],
    guidance: [
      'A bot starts paused; a person turns it on after one good test run.',
      'When a run is unsure, it asks in a decision queue instead of guessing.',
    ],
    checks: [
      ...commonChecks('bot'),
      {
        id: 'skill-exists',
        label: 'The bot’s Skill is written',
        howTo: 'Write the procedure with the member and save it as a Skill.',
        check: { kind: 'item_exists', itemKind: 'skill' },
      },
      {
        id: 'bot-exists',
        label: 'The bot exists',
        howTo: 'Create the bot for that Skill and leave it paused.',
        check: { kind: 'item_exists', itemKind: 'bot' },
      },
      guidanceSaved,
    ],
    limits: ['A bot acts only through the connections and tools the Tarvel has.'],
  },
  {
    style: 'dev',
    title: 'Dev coordination Tarvel',
    summary:
      'Companion context for a code repository: the plans, decisions, runbooks, and Skills every AI session in the repo should know.',
    chooseWhen: 'The member works in a code repository and wants their AI sessions there to share one memory.',
    questions: [
      'Which repository is this for, and where is it on this computer?',
      'What larger change is going on right now?',
      'Which decisions should every AI session in the repository know about?',
      'What is known to be broken or put off for later?',
    ],
    connections: [{ provider: 'github', required: false, why: "Links the Tarvel to the repository's metadata." }],
    starterItems: [
      { kind: 'document', title: 'Architecture overview', purpose: 'How the code is laid out and why, in a page an AI reads first.', required: true },
      { kind: 'datatable', title: 'Decision log', purpose: 'Decisions with their date, reason and what they replace.', required: true },
      { kind: 'skill', title: 'Record a decision', purpose: 'How an AI adds a decision to the log when one is made.', required: true },
      { kind: 'datatable', title: 'Deferred issues', purpose: 'Known problems put off for later, so they are not lost.', required: true },
      { kind: 'plan', title: 'Current larger change', purpose: 'The plan of the change in progress, kept current.', required: false },
      {
        kind: 'skill',
        title: 'Engineering Skills',
        purpose: 'Starter procedures for reviews, shipping, bugs, plans and retros, filled in from the folder.',
        required: false,
        skills: STARTER_ENGINEERING_SKILLS.map((s) => s.key),
      },
    ],
    guidance: [
      'Read the Architecture overview and the Current larger change before changing code.',
      'Record every decision that changes how the code is built in the Decision log.',
      'Put problems you find and do not fix into Deferred issues.',
    ],
    checks: [
      ...commonChecks('dev'),
      {
        id: 'folder-bound',
        label: 'The repository folder is linked',
        howTo: 'Link the repository folder to this Tarvel from a coding AI working in that folder.',
        check: { kind: 'folder_bound' },
      },
      {
        id: 'architecture',
        label: 'The Architecture overview exists',
        howTo: 'Write it from the folder: its layout, main modules and how they fit.',
        check: { kind: 'item_exists', itemKind: 'document' },
      },
      {
        id: 'decision-log',
        label: 'The Decision log exists',
        howTo: 'Make the list with date, decision, reason and replaces.',
        check: { kind: 'item_exists', itemKind: 'datatable' },
      },
      guidanceSaved,
      {
        id: 'guidance-links',
        label: 'Guidance points to the overview and the log',
        howTo: 'Link the Architecture overview and the Decision log from the Guidance lines.',
        check: { kind: 'guidance_links', itemKinds: ['document', 'datatable'] },
      },
    ],
    limits: ['The GitHub connection is metadata only; Tarvels does not read code from GitHub.'],
  },
  {
    style: 'research',
    title: 'Research Tarvel',
    summary: 'A shared place to research options, compare them, and land a decision or a plan, alone or with friends.',
    chooseWhen: 'The member has to choose between options or plan something: a trip, a purchase, a tool, a move.',
    questions: [
      'What are you deciding, and by when?',
      'What matters most when you compare the options?',
      'Who else decides with you?',
      'Which dates or limits are already fixed?',
    ],
    connections: [{ provider: 'email', required: false, why: 'Lets offers and confirmations that arrive by email land in the Tarvel.' }],
    starterItems: [
      { kind: 'document', title: 'Brief', purpose: 'What is being decided, why, by when and by whom.', required: true },
      { kind: 'datatable', title: 'Options', purpose: 'Each option with what it costs and how it scores.', required: true },
      { kind: 'plan', title: 'Research plan', purpose: 'What to find out, in order, and who does it.', required: false },
      { kind: 'document', title: 'Logistics', purpose: 'Bookings, addresses and who brings what.', required: false },
      { kind: 'datatable', title: 'Fixed dates', purpose: 'Dates and deadlines that cannot move.', required: false },
      { kind: 'skill', title: 'How to evaluate an option', purpose: 'The steps an AI follows to score an option against the brief.', required: true },
    ],
    guidance: [
      'Score every option against the Brief, the same way each time.',
      'Keep sources with every fact you add.',
    ],
    checks: [
      ...commonChecks('research'),
      {
        id: 'brief',
        label: 'The Brief exists',
        howTo: 'Write it from the member’s answers.',
        check: { kind: 'item_exists', itemKind: 'document' },
      },
      {
        id: 'options',
        label: 'The Options list exists',
        howTo: 'Make the list with the criteria from the Brief as fields.',
        check: { kind: 'item_exists', itemKind: 'datatable' },
      },
      guidanceSaved,
    ],
    limits: ['Tarvels compares what is added to it; it does not book or buy anything.'],
  },
];

export function setupTemplate(style: SetupStyle): SetupTemplate {
  const template = SETUP_TEMPLATES.find((t) => t.style === style);
  if (!template) throw new Error('Unknown setup style: ' + String(style));
  return template;
}

/** The template as the set-up Skill presents it to an AI. */
export function templateGuide(template: SetupTemplate): string {
  const lines = [
    '### ' + template.title + ' (`' + template.style + '`)',
    '',
    template.summary,
    '',
    'Choose it when: ' + template.chooseWhen,
    '',
    'Ask, one at a time and only what you cannot read yourself:',
    ...template.questions.map((q) => '- ' + q),
  ];
  if (template.connections.length > 0) {
    lines.push('', 'Connections:');
    for (const c of template.connections) lines.push('- ' + c.provider + (c.required ? ' (required): ' : ' (optional): ') + c.why);
  }
  lines.push('', 'Starter items:');
  for (const item of template.starterItems) {
    const offers = item.skills
      ? ' Offers ' +
        item.skills.map((key) => STARTER_ENGINEERING_SKILLS.find((s) => s.key === key)?.title ?? key).join(', ') +
        '; fill each in from the folder and leave out the ones the repository already covers.'
      : '';
    lines.push('- ' + item.title + ' (' + item.kind + (item.required ? '' : ', optional') + '): ' + item.purpose + offers);
  }
  lines.push('', 'Operating guidance to propose:', ...template.guidance.map((g) => '- ' + g));
  lines.push('', 'Done when:');
  for (const check of template.checks) lines.push('- [' + check.id + '] ' + check.label + ' — ' + check.howTo);
  if (template.limits.length > 0) lines.push('', 'Limits to say plainly:', ...template.limits.map((l) => '- ' + l));
  return lines.join('\n');
}
