import { BUILD_BODY, IMPROVE_BODY, ORGANIZE_BODY, TEACH_BODY } from './bodies/craft.ts';
import {
  PROCEDURE_APP_BODY,
  PROCEDURE_BOT_BODY,
  PROCEDURE_CONNECT_BODY,
  PROCEDURE_PAGE_BODY,
  PROCEDURE_PLAN_BODY,
  PROCEDURE_SPEC_BODY,
} from './bodies/procedures.ts';
import { MIGRATE_BODY, REVIEW_BODY, SETUP_BODY, TARVELS_BODY, WORK_BODY } from './bodies/start.ts';
import { renderVariant, skillFileVersion, skillMarkdownFile, type SkillSurface } from './render.ts';

export interface BuiltInSkill {
  readonly slug: string;
  readonly title: string;
  /** Null for procedures, which only other skills read. */
  readonly description: string | null;
  /** What a tarvel's home says about it; null for procedures. */
  readonly homeDescription: string | null;
  /** Both surfaces' text, with variant marks. */
  readonly source: string;
}

export const BUILT_IN_SKILLS: readonly BuiltInSkill[] = [
  {
    slug: 'tarvels',
    title: 'Tarvels',
    description:
      "Start here for Tarvels: what it is, a tour of a Tarvel you joined, or what needs you and which Skill to use next. Use for questions about Tarvels or when you're not sure where to start.",
    homeDescription: 'Reads this Tarvel, shows what you may not know, and takes you to the right skill.',
    source: TARVELS_BODY,
  },
  {
    slug: 'tarvels-setup',
    title: 'Set up a Tarvel',
    description:
      "Start a Tarvel for your project, team, or own work, connect your AI, or add what you're working on. Use to get started, list your projects, or after pasting a prompt from the Setup page.",
    homeDescription: 'Asks what this Tarvel is for, connects your AI app, and makes the first useful thing.',
    source: SETUP_BODY,
  },
  {
    slug: 'tarvels-migrate',
    title: 'Migrate to Tarvels',
    description:
      "Move an existing project's docs, notes, TODO files, committed agent skills, and AI memory such as gbrain into its Tarvel, with approval. Use to clean up docs or bring a project in.",
    homeDescription: 'Finds your docs, notes, and TODOs, proposes what to keep, and moves it in once you approve.',
    source: MIGRATE_BODY,
  },
  {
    slug: 'tarvels-review',
    title: 'Catch me up',
    description:
      'See what happened in a Tarvel and what needs you: catch up, a standup, a weekly update, a retro, or walk through your open requests and resolve them. Not for reviewing code or pull requests.',
    homeDescription: 'Reads what happened and how the Tarvel is doing, and tells it as a short story.',
    source: REVIEW_BODY,
  },
  {
    slug: 'tarvels-work',
    title: 'Pick up work',
    description:
      "Pick up or resume a Tarvel's tasks and deferred issues, and hand work to AI. Use for 'what's next?', something to take on, or a task to give your AI.",
    homeDescription: 'Reads your tasks and debt, suggests what to do next, then does the one you pick.',
    source: WORK_BODY,
  },
  {
    slug: 'tarvels-organize',
    title: 'Organize Work',
    description:
      "Triage a Tarvel's Work Inbox: file it into groups, close stale threads, flag duplicates, with approval before anything changes. Use to organize or clean up a Tarvel's Work.",
    homeDescription: "Proposes groups for what's in Inbox and files them once you approve.",
    source: ORGANIZE_BODY,
  },
  {
    slug: 'tarvels-teach',
    title: 'Teach the Tarvel',
    description:
      "Capture how your team works: turn a procedure, rule, or facts, or what this session worked out, into a Skill, Guidance line, or Document. Use for 'this is how we do X'.",
    homeDescription: 'Turns what you just worked out into a Skill, a rule, or a Document.',
    source: TEACH_BODY,
  },
  {
    slug: 'tarvels-build',
    title: 'Build in a Tarvel',
    description:
      'Make Tarvels keep track of your work: asks about it in plain words, writes a spec you approve, then builds lists, pages, automations, connections, or Apps. Use to build or automate anything.',
    homeDescription: "Asks what you want, works out whether it's an App, a Skill, or a Bot, then makes it.",
    source: BUILD_BODY,
  },
  {
    slug: 'tarvels-improve',
    title: 'Tune up this Tarvel',
    description:
      "Fix what's broken, stale, or falling short in a Tarvel, with approval: connections, Apps, bots, Skills and their grades, Guidance. Use after a review, for a tune-up, or 'why is this broken?'",
    homeDescription: "Reads the Tarvel's problems, fixes what it can, and tells you who to ask for the rest.",
    source: IMPROVE_BODY,
  },
  { slug: 'tarvels-procedure-app', title: 'Build an App', description: null, homeDescription: null, source: PROCEDURE_APP_BODY },
  { slug: 'tarvels-procedure-bot', title: 'Make it run by itself', description: null, homeDescription: null, source: PROCEDURE_BOT_BODY },
  {
    slug: 'tarvels-procedure-connect',
    title: 'Connect outside data to a Tarvel',
    description: null,
    homeDescription: null,
    source: PROCEDURE_CONNECT_BODY,
  },
  { slug: 'tarvels-procedure-page', title: 'Build a page in a Tarvel', description: null, homeDescription: null, source: PROCEDURE_PAGE_BODY },
  { slug: 'tarvels-procedure-plan', title: 'Plan in a Tarvel', description: null, homeDescription: null, source: PROCEDURE_PLAN_BODY },
  { slug: 'tarvels-procedure-spec', title: 'Spec what to build', description: null, homeDescription: null, source: PROCEDURE_SPEC_BODY },
];

const BY_SLUG = new Map(BUILT_IN_SKILLS.map((s) => [s.slug, s]));

export function builtInSkill(slug: string): BuiltInSkill | null {
  return BY_SLUG.get(slug) ?? null;
}

export function isBuiltInSkillSlug(slug: string): boolean {
  return BY_SLUG.has(slug);
}

export const DEFAULT_HOME_DESCRIPTION = 'A Skill from this Tarvel. Your AI follows it when you run it.';

/** What a tarvel's home says under a skill's name. */
export function homeSkillDescription(skill: { readonly slug: string; readonly description?: string | null }): string {
  const builtIn = BY_SLUG.get(skill.slug)?.homeDescription;
  if (builtIn) return builtIn;
  const own = skill.description?.trim();
  return own ? own : DEFAULT_HOME_DESCRIPTION;
}

export interface RenderedSkill {
  readonly slug: string;
  readonly title: string;
  readonly description: string | null;
  readonly surface: SkillSurface;
  readonly body: string;
  /** The file an AI tool installs. */
  readonly markdown: string;
  /** Changes whenever one byte of the file does. */
  readonly version: string;
}

/** Renders any skill text, built in or not, for one surface. */
export function renderSkillText(
  skill: { readonly slug: string; readonly title: string; readonly description: string | null; readonly source: string },
  surface: SkillSurface,
): RenderedSkill {
  const body = renderVariant(skill.source, surface);
  const markdown = skillMarkdownFile(skill.slug, skill.description, body);
  return {
    slug: skill.slug,
    title: skill.title,
    description: skill.description,
    surface,
    body,
    markdown,
    version: skillFileVersion(markdown),
  };
}

// Built-in texts never change while the page lives; skill lists render them
// on every draw.
const RENDERED = new Map<string, RenderedSkill>();

export function renderBuiltInSkill(slug: string, surface: SkillSurface): RenderedSkill {
  const key = surface + ':' + slug;
  const cached = RENDERED.get(key);
  if (cached) return cached;
  const skill = BY_SLUG.get(slug);
  if (!skill) throw new Error('Unknown built-in Skill: ' + slug);
  const rendered = renderSkillText(skill, surface);
  RENDERED.set(key, rendered);
  return rendered;
}
