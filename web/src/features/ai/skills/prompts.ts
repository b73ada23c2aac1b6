// Texts that hand work to a member's own AI. They travel through clipboards
// and deep links into tools that may run commands from them, so every value
// that lands inside a command or the Context line is checked first, and
// names are kept to one line so they cannot add instructions of their own.

import { WEB_ORIGIN } from '@data/transport/index.ts';

export const DEFAULT_PUBLIC_ORIGIN: string = WEB_ORIGIN;

/** Which tarvel a prompt talks about, and how to name it. */
export interface PromptTarvel {
  readonly id?: string | null;
  readonly name?: string | null;
  /** The member's own tarvel. */
  readonly own?: boolean;
}

const ID = /^[A-Za-z0-9][A-Za-z0-9_-]*$/;
const TARVEL_ID = /^tarvel_[A-Za-z0-9_-]+$/;
const TASK_ID = /^tdi_[A-Za-z0-9_-]+$/;

export function oneLine(text: string): string {
  return text.replace(/\s+/g, ' ').trim();
}

export function tarvelPhrase(tarvel: PromptTarvel): string {
  const name = tarvel.name ? oneLine(tarvel.name) : '';
  if (tarvel.own) return name ? 'my own Tarvel (' + name + ')' : 'my own Tarvel';
  if (name && tarvel.id) return 'the Tarvel ' + name + ' (' + checkedTarvelId(tarvel.id) + ')';
  return 'this Tarvel';
}

function checkedTarvelId(id: string): string {
  if (!TARVEL_ID.test(id)) throw new Error('Invalid Tarvel id');
  return id;
}

function requireTarvelId(tarvel: PromptTarvel): string {
  return checkedTarvelId(tarvel.id ?? '');
}

/** The origin prompts name, without a trailing slash; plain http only on loopback. */
export function publicOrigin(origin: string = DEFAULT_PUBLIC_ORIGIN): URL {
  let url: URL;
  try {
    url = new URL(origin);
  } catch {
    throw new Error('Invalid public origin');
  }
  const loopback = url.hostname === 'localhost' || url.hostname === '127.0.0.1' || url.hostname === '[::1]';
  if (url.protocol !== 'https:' && !(url.protocol === 'http:' && loopback)) throw new Error('Invalid public origin');
  return new URL(url.origin);
}

function installLines(origin: URL, os: SetupOs | null): string {
  const unix = '`curl -fsSL ' + origin.origin + '/install.sh | sh`';
  const windows = '`irm ' + origin.origin + '/install.ps1 | iex`';
  if (os === 'windows') return 'in PowerShell, ' + windows;
  if (os !== null) return unix;
  return unix + ' (on Windows, in PowerShell: ' + windows + ')';
}

const CLI_PATH_NOTE =
  'If the installer prints a `TARVELS_CLI=<path>` line, use that path in place of `tarvels` in the steps below.';

const TOOLS_CHOICE =
  'where <you> is the tool you are: claude (Claude Code), codex, cursor, copilot, or gemini (Antigravity). If the folder is already linked, keep the tools it already has.';

function initCommand(tarvelId: string): string {
  return '`tarvels init --tarvel ' + JSON.stringify(tarvelId) + ' --tools <you> --yes`';
}

// ---------------------------------------------------------------------------
// Jobs

export type SkillJobKey =
  | 'explore'
  | 'setup'
  | 'connect'
  | 'build-app'
  | 'build-bot'
  | 'connect-data'
  | 'teach'
  | 'work-tasks'
  | 'status'
  | 'maintain';

export interface SkillJob {
  readonly key: SkillJobKey;
  readonly skill: string;
  readonly mode: string;
  readonly task: string;
  /** Null: the job is about the whole tarvel only. */
  readonly taskWithTarget: string | null;
}

export const SKILL_JOBS: readonly SkillJob[] = [
  { key: 'explore', skill: 'tarvels-setup', mode: 'explore', task: 'help me figure out what {tarvel} could do for me', taskWithTarget: null },
  { key: 'setup', skill: 'tarvels-setup', mode: 'setup', task: 'set up {tarvel}', taskWithTarget: null },
  { key: 'connect', skill: 'tarvels-setup', mode: 'connect', task: 'connect to {tarvel}', taskWithTarget: null },
  { key: 'build-app', skill: 'tarvels-build', mode: 'new', task: 'build an app in {tarvel}', taskWithTarget: 'build the App {target}' },
  { key: 'build-bot', skill: 'tarvels-build', mode: 'new', task: 'build a bot in {tarvel}', taskWithTarget: 'change the bot {target}' },
  {
    key: 'connect-data',
    skill: 'tarvels-build',
    mode: 'new',
    task: 'connect outside data or actions to {tarvel}',
    taskWithTarget: 'build or change {target}',
  },
  { key: 'teach', skill: 'tarvels-teach', mode: 'new', task: 'teach {tarvel} how we do something', taskWithTarget: 'improve the Skill {target}' },
  { key: 'work-tasks', skill: 'tarvels-work', mode: 'pick', task: 'pick up my next task in {tarvel}', taskWithTarget: 'pick up the task {target}' },
  { key: 'status', skill: 'tarvels-review', mode: 'since', task: 'catch me up on {tarvel}', taskWithTarget: null },
  { key: 'maintain', skill: 'tarvels-improve', mode: 'checkup', task: 'tune up {tarvel}', taskWithTarget: null },
];

export function skillJob(key: SkillJobKey): SkillJob {
  const job = SKILL_JOBS.find((j) => j.key === key);
  if (!job) throw new Error('Unknown Skill job: ' + String(key));
  return job;
}

/** The job a home skill's Run button hands over; other skills run by name. */
export const HOME_SKILL_JOBS: Readonly<Record<string, SkillJobKey>> = {
  'tarvels-setup': 'setup',
  'tarvels-work': 'work-tasks',
  'tarvels-review': 'status',
  'tarvels-improve': 'maintain',
  'tarvels-teach': 'teach',
};

export interface JobPromptInput {
  readonly job: SkillJobKey;
  readonly tarvel: PromptTarvel;
  /** The item the job is about (an App, bot, Skill, task…). */
  readonly target?: string | null;
  readonly mode?: string | null;
  /** False where linking the AI's folder would be wrong (no folder, or linked by an earlier step). */
  readonly bindFolder?: boolean;
  /** Lines placed right after the request. */
  readonly notes?: readonly string[];
}

export const FOLDER_RULE =
  "If you're in a folder, this prompt authorizes linking it to that exact Tarvel; never replace a different existing link without asking me.";

export function buildJobPrompt(input: JobPromptInput): string {
  const job = skillJob(input.job);
  const target = input.target ?? null;
  let task: string;
  if (target === null) {
    task = job.task.replace('{tarvel}', tarvelPhrase(input.tarvel));
  } else {
    if (job.taskWithTarget === null) throw new Error('The job ' + job.key + ' takes no target');
    if (!ID.test(target)) throw new Error('Invalid target id');
    task = job.taskWithTarget.replace('{target}', '`' + target + '`');
  }
  const mode = input.mode ?? (target === null ? job.mode : 'draft');
  if (!ID.test(mode)) throw new Error('Invalid Skill mode');
  const context: string[] = [];
  if (input.tarvel.id) context.push('tarvel=' + checkedTarvelId(input.tarvel.id));
  context.push('mode=' + mode);
  if (target !== null) context.push('target=' + target);
  const lines = [
    'Use the Tarvels skill `' + job.skill + '` to ' + task + '.',
    ...(input.notes ?? []),
    'Context: ' + context.join('; ') + '.',
    'If the `' + job.skill + '` skill is missing, run `tarvels skills sync` or use the Tarvels `' + job.skill + '` tool.',
  ];
  if (input.bindFolder !== false) lines.push(FOLDER_RULE);
  return lines.join('\n');
}

function checkedSlug(slug: string): string {
  if (!ID.test(slug)) throw new Error('Invalid Skill slug');
  return slug;
}

export function buildSkillInTarvelPrompt(slug: string, tarvel: PromptTarvel, notes: readonly string[] = []): string {
  const id = requireTarvelId(tarvel);
  return ['Use the Tarvels skill `' + checkedSlug(slug) + '` in ' + tarvelPhrase(tarvel) + '.', ...notes, 'Context: tarvel=' + id + '.'].join(
    '\n',
  );
}

export interface HomeSkillRun {
  /** What the pane shows and the run is called. */
  readonly name: string;
  readonly prompt: string;
}

/** Running a skill from a tarvel's home, optionally from one of its ideas. */
export function buildHomeSkillRun(slug: string, tarvel: PromptTarvel, idea?: string | null): HomeSkillRun {
  const ideaText = idea ? oneLine(idea) : '';
  const notes = ideaText
    ? ['Start from this idea for the Tarvel, and ask what it should do before you make it: ' + JSON.stringify(ideaText)]
    : [];
  const job = HOME_SKILL_JOBS[slug];
  const prompt = job ? buildJobPrompt({ job, tarvel, notes }) : buildSkillInTarvelPrompt(slug, tarvel, notes);
  return { name: '/' + checkedSlug(slug) + (ideaText ? ' · ' + ideaText : ''), prompt };
}

// ---------------------------------------------------------------------------
// Tasks

const TITLE_LIMIT = 120;

/** A task's title as prompts show it: one line, cut by code points. */
export function promptTaskTitle(title: string): string {
  const collapsed = oneLine(title);
  if (collapsed === '') return 'Untitled task';
  const points = Array.from(collapsed);
  if (points.length <= TITLE_LIMIT) return collapsed;
  return points.slice(0, TITLE_LIMIT - 1).join('').trimEnd() + '…';
}

export interface TaskPromptInput {
  readonly tarvel: PromptTarvel;
  readonly taskId: string;
  readonly title: string;
  readonly origin?: string;
}

export function buildAiTaskPrompt(input: TaskPromptInput): string {
  if (!TASK_ID.test(input.taskId)) throw new Error('buildAiTaskPrompt needs a todo item id (tdi_…).');
  const origin = publicOrigin(input.origin);
  const id = input.taskId;
  return [
    "If you can't reach Tarvels yet, install the `tarvels` program with " +
      installLines(origin, null) +
      " when it is missing and sign in with `tarvels auth login` when `tarvels auth status` says you aren't, or use the Tarvels connector at " +
      origin.origin +
      '/mcp.',
    'Work on the task ' +
      JSON.stringify(promptTaskTitle(input.title)) +
      ' (' +
      id +
      ') in ' +
      tarvelPhrase(input.tarvel) +
      ': run `tarvels agent claim --item ' +
      id +
      '` (or claim and read it with the Tarvels tools), then follow it and complete it with `tarvels agent complete --item ' +
      id +
      '`.',
  ].join('\n');
}

// ---------------------------------------------------------------------------
// Folders and apps

export interface ConnectFolderInput {
  readonly tarvel: PromptTarvel;
  readonly origin?: string;
}

export function buildConnectFolderPrompt(input: ConnectFolderInput): string {
  const id = requireTarvelId(input.tarvel);
  const origin = publicOrigin(input.origin);
  return [
    'Connect this project folder to ' + tarvelPhrase(input.tarvel) + ' in Tarvels (' + origin.host + ').',
    '1. Check for the `tarvels` program with `tarvels --version`. If it is missing, install it with ' +
      installLines(origin, null) +
      '. ' +
      CLI_PATH_NOTE,
    '2. Check the sign-in with `tarvels auth status`. If it is not signed in, run `tarvels auth login` and wait while I approve it in the browser.',
    '3. Link the folder: run ' + initCommand(id) + ' in it, ' + TOOLS_CHOICE,
    '4. Run `tarvels agent brief` and tell me in a few lines what this Tarvel holds and what needs me.',
  ].join('\n');
}

export interface LinkCheckoutInput {
  readonly tarvel: PromptTarvel;
  /** How the repository is named to the member, e.g. "acme/web". */
  readonly repository: string;
  readonly cloneUrl?: string | null;
  /** The part of the repository this tarvel works in. */
  readonly subPath?: string | null;
  readonly origin?: string;
}

// A clone address is pasted into a shell by the AI: only plain https or
// scp-style addresses made of characters no shell treats specially.
const CLONE_URL = /^(?:https:\/\/[A-Za-z0-9.-]+(?::\d+)?|[A-Za-z0-9._-]+@[A-Za-z0-9.-]+:)[A-Za-z0-9._~\/+%@-]*$/;

export function usableCloneUrl(url: string | null | undefined): string | null {
  return url && CLONE_URL.test(url) && !url.includes('..') ? url : null;
}

function cleanSubPath(subPath: string | null | undefined): string | null {
  const segments = (subPath ?? '').split('/').filter((s) => s !== '');
  if (segments.length === 0 || segments.some((s) => s === '.' || s === '..' || /[\u0000-\u001f]/.test(s))) return null;
  return segments.join('/');
}

export function buildLinkCheckoutPrompt(input: LinkCheckoutInput): string {
  const id = requireTarvelId(input.tarvel);
  const origin = publicOrigin(input.origin);
  const repository = oneLine(input.repository);
  const cloneUrl = usableCloneUrl(input.cloneUrl);
  const subPath = cleanSubPath(input.subPath);
  const find =
    '1. Find my checkout of ' +
    repository +
    ' on this computer (a git folder whose remote is that repository). ' +
    (cloneUrl !== null
      ? 'If there is none, clone it with `git clone ' + cloneUrl + '`.'
      : 'If there is none, ask me where it is, or where to clone it.');
  const where = subPath !== null ? 'in its sub-folder ' + JSON.stringify(subPath) : 'in it';
  return [
    'Link my local checkout of ' + repository + ' to ' + tarvelPhrase(input.tarvel) + ' in Tarvels (' + origin.host + ').',
    find,
    '2. If the `tarvels` program is missing, install it with ' +
      installLines(origin, null) +
      '. ' +
      CLI_PATH_NOTE +
      ' Check the sign-in with `tarvels auth status`; if it is not signed in, run `tarvels auth login` and wait while I approve it in the browser.',
    '3. Run ' + initCommand(id) + ' ' + where + ', ' + TOOLS_CHOICE,
  ].join('\n');
}

export interface ConnectAppInput {
  /** The app's name as the member knows it, e.g. "Claude Desktop". */
  readonly app: string;
  /** The client key the program knows, e.g. "claude-desktop". */
  readonly client: string;
}

export function buildConnectAppPrompt(input: ConnectAppInput): string {
  if (!ID.test(input.client)) throw new Error('Invalid AI client');
  const app = oneLine(input.app);
  return [
    'Connect ' + app + ' on this computer to my Tarvels account.',
    '1. Run `tarvels mcp configure --client ' +
      input.client +
      '`. If it reports a connection that is already there, ask me before you run it again with `--replace`.',
    '2. Restart ' + app + '.',
    '3. Run the `tarvels mcp verify --connection <id>` command it printed, again after a short wait if needed, until it reports Verified.',
  ].join('\n');
}

// ---------------------------------------------------------------------------
// Set-up through an AI app

export type SetupOs = 'mac' | 'windows' | 'linux';

export interface CliSetupTool {
  readonly key: 'claude' | 'codex' | 'cursor' | 'copilot' | 'gemini';
  readonly label: string;
  /** Where the tool keeps its skills, under the home folder. */
  readonly skillsRoot: '.claude' | '.agents';
}

export const CLI_SETUP_TOOLS: readonly CliSetupTool[] = [
  { key: 'claude', label: 'Claude Code', skillsRoot: '.claude' },
  { key: 'codex', label: 'Codex', skillsRoot: '.agents' },
  { key: 'cursor', label: 'Cursor', skillsRoot: '.agents' },
  { key: 'copilot', label: 'GitHub Copilot', skillsRoot: '.agents' },
  { key: 'gemini', label: 'Antigravity', skillsRoot: '.agents' },
];

export interface CliSetupInput {
  readonly tool: string;
  readonly os: string;
  /** The one-time code that attaches the program to the new account. */
  readonly code: string;
  readonly tarvelName?: string | null;
  readonly origin?: string;
}

export const SETUP_PACE =
  "Save each piece to my own Tarvel the moment it's ready, so I can watch it land in Tarvels, and ask me at most one question.";

function checkedCode(code: string): string {
  if (!ID.test(code)) throw new Error('Invalid setup code');
  return code;
}

export function installedSkillFile(tool: CliSetupTool, os: SetupOs, slug = 'tarvels-setup'): string {
  const parts = ['~', tool.skillsRoot, 'skills', slug, 'SKILL.md'];
  return parts.join(os === 'windows' ? '\\' : '/');
}

export function buildCliSetupPrompt(input: CliSetupInput): string {
  const tool = CLI_SETUP_TOOLS.find((t) => t.key === input.tool);
  if (!tool) throw new Error('Not a CLI setup tool: ' + input.tool);
  if (input.os !== 'mac' && input.os !== 'windows' && input.os !== 'linux') throw new Error('Unknown setup OS: ' + input.os);
  const os: SetupOs = input.os;
  const origin = publicOrigin(input.origin);
  const code = checkedCode(input.code);
  const job = buildJobPrompt({
    job: 'setup',
    tarvel: { own: true, name: input.tarvelName ?? null },
    // The folder was added on purpose in step 3; the job must not link another.
    bindFolder: false,
  });
  return [
    'I just created my Tarvels account (' + origin.host + '). Set it up with me in ' + tool.label + ' on this computer:',
    '1. Install or update the `tarvels` program: ' + installLines(origin, os) + '. ' + CLI_PATH_NOTE,
    '2. Attach it to my new account with this one-time code: `tarvels auth attach --code ' + code + '`.',
    '3. Run `tarvels folder scan --json` to see which folder you are in; never add Tarvels inside a team project. Then add Tarvels to ' +
      tool.label +
      ' with `tarvels init --tarvel default --tools ' +
      tool.key +
      ' --yes`.',
    '4. Then do this:',
    job,
    'If the `tarvels-setup` skill is not visible to you yet, read ' + installedSkillFile(tool, os) + ' and follow it.',
    SETUP_PACE,
  ].join('\n');
}

export interface ChatSetupInput {
  readonly tool: string;
  /** The one-time code the chat passes to the connector. */
  readonly code?: string | null;
  readonly tarvelName?: string | null;
}

const CHAT_SETUP_APPS: Readonly<Record<string, string>> = { claude: 'Claude', chatgpt: 'ChatGPT' };

export function buildChatSetupPrompt(input: ChatSetupInput): string {
  const app = Object.hasOwn(CHAT_SETUP_APPS, input.tool) ? CHAT_SETUP_APPS[input.tool] : undefined;
  if (app === undefined) throw new Error('Not a chat setup tool: ' + input.tool);
  const lines = ['I just created my Tarvels account and connected ' + app + ' to it with the Tarvels connector.'];
  if (input.code) lines.push('My setup code is ' + checkedCode(input.code) + ': pass it as setupCode when you start the Tarvels session.');
  // A chat has no folder to link.
  lines.push(buildJobPrompt({ job: 'setup', tarvel: { own: true, name: input.tarvelName ?? null }, bindFolder: false }));
  return lines.join('\n');
}
