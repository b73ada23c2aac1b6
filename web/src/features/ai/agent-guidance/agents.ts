// "Your agents": the AI apps signed in directly, the member's computers with
// their linked folders and tools, the problems those report with what fixes
// each, and the projects the program asked about.
import { format } from 'date-fns';
import { actorOf } from '@features/ai/coding-folders/index.ts';
import { instantOf, relativeTime } from '@ground/kit/index.ts';
import { aiClientLabel, aiToolLabel } from './ai-clients.ts';

const DAY = 24 * 60 * 60 * 1000;
// A computer quiet for longer than this is folded away.
const COMPUTER_QUIET_MS = 3 * DAY;
const FOLDER_QUIET_MS = 7 * DAY;

export interface CliProblemInput {
  id: string;
  code: string;
  tool: string | null;
  title: string | null;
  detail: string | null;
  command: string | null;
  autoRepair: boolean;
  repairError: string | null;
}

export interface CliFolderInput {
  folderKey: string;
  name: string;
  tarvelId: string | null;
  tools: readonly string[];
  statusIssue: string | null;
  lastSessionAt: string | null;
  issues: readonly CliProblemInput[];
}

export interface ComputerInput {
  id: string;
  displayName: string;
  platform: string | null;
  lastSeenAt: string | null;
  cliVersion: string | null;
  deviceKey: string | null;
  delegation: { live: boolean; adapters: readonly string[] } | null;
  folders: readonly CliFolderInput[];
  problems: readonly CliProblemInput[];
  outdatedSkills: readonly string[];
}

const PLATFORMS: Readonly<Record<string, string>> = { darwin: 'macOS', linux: 'Linux', win32: 'Windows' };

export function platformLabel(platform: string | null | undefined): string | null {
  if (!platform) return null;
  return Object.hasOwn(PLATFORMS, platform) ? PLATFORMS[platform] : platform;
}

export function delegationLabel(delegation: ComputerInput['delegation']): string | null {
  if (!delegation || !delegation.live) return null;
  return delegation.adapters.length > 0 ? `Takes delegations (${delegation.adapters.map(aiToolLabel).join(', ')})` : 'Delegations unavailable';
}

export const deviceKeyLabel = (key: string | null | undefined) => (key ? key : 'No device key');

export const dateLabel = (at: string | null) => {
  const ms = instantOf(at);
  return ms === null ? null : format(new Date(ms), 'MMM d');
};

export function isQuietComputer(computer: Pick<ComputerInput, 'lastSeenAt'>, now: number): boolean {
  const seen = instantOf(computer.lastSeenAt);
  return seen === null || now - seen > COMPUTER_QUIET_MS;
}

export function splitComputers<C extends Pick<ComputerInput, 'lastSeenAt'>>(computers: readonly C[], now: number): { listed: C[]; quiet: C[] } {
  return { listed: computers.filter((c) => !isQuietComputer(c, now)), quiet: computers.filter((c) => isQuietComputer(c, now)) };
}

export const quietComputersHeading = (n: number) => (n === 1 ? '1 computer not heard from recently' : `${n} computers not heard from recently`);

export function checkInLine(computer: Pick<ComputerInput, 'lastSeenAt'>, now: number): string {
  if (!isQuietComputer(computer, now)) return `Checked in ${relativeTime(computer.lastSeenAt, now)}`;
  const date = dateLabel(computer.lastSeenAt);
  return date === null ? 'Not heard from yet' : `Not heard from since ${date}`;
}

// The folders shown for a computer: this tarvel's, or any tarvel's when the page is about none.
export function foldersShown<F extends Pick<CliFolderInput, 'tarvelId'>>(folders: readonly F[], tarvelId: string | null): F[] {
  return folders.filter((f) => (tarvelId === null ? f.tarvelId !== null : f.tarvelId === tarvelId));
}

export const toolsLine = (tools: readonly string[]) => tools.map(aiToolLabel).join(', ');

export interface FolderProblem {
  id: string;
  title: string;
  detail: string;
  command: string | null;
}

const STATUS_PROBLEMS: Readonly<Record<string, FolderProblem>> = {
  missing: {
    id: 'status:missing',
    title: 'Folder connection broken',
    detail: 'Tarvels can no longer find this folder. If it moved, run `tarvels init` in its new location.',
    // Its new location is the member's to say, so there is no one command to run.
    command: null,
  },
  settings_missing: { id: 'status:settings_missing', title: 'Folder settings missing', detail: 'This folder\'s Tarvels settings are missing.', command: null },
};

const problemOf = (p: CliProblemInput): FolderProblem => ({
  id: p.id,
  title: p.title ?? `${aiToolLabel(p.tool)} needs attention`,
  detail: p.detail ?? p.title ?? '',
  command: p.command,
});

export function folderProblems(folder: Pick<CliFolderInput, 'statusIssue' | 'issues'>): FolderProblem[] {
  const status = folder.statusIssue && Object.hasOwn(STATUS_PROBLEMS, folder.statusIssue) ? [STATUS_PROBLEMS[folder.statusIssue]] : [];
  // What the automatic repair, the agent or the service will fix is not the member's to do.
  const issues = folder.issues.filter((i) => {
    const actor = actorOf({ code: i.code, autoRepair: i.autoRepair, repairError: i.repairError });
    return actor === 'person' || actor === 'information';
  });
  return [...status, ...issues.map(problemOf)];
}

export interface FolderRow {
  folderKey: string;
  name: string;
  tools: string;
  quiet: boolean;
  waiting: boolean;
  activity: string;
  problems: FolderProblem[];
}

export function folderRow(folder: CliFolderInput, now: number): FolderRow {
  const last = instantOf(folder.lastSessionAt);
  const clean = !folder.statusIssue;
  const waiting = clean && last === null;
  const quiet = clean && (last === null || now - last > FOLDER_QUIET_MS);
  const tools = folder.tools.map(aiToolLabel);
  const activity =
    last === null
      ? `Linked · waiting for a new ${tools.length > 0 ? tools.join(' or ') : 'agent'} session here`
      : quiet
        ? `Not heard from since ${dateLabel(folder.lastSessionAt)}`
        : `Last session ${relativeTime(last, now)}`;
  return { folderKey: folder.folderKey, name: folder.name, tools: tools.join(', '), quiet, waiting, activity, problems: folderProblems(folder) };
}

// One line for a computer's folders.
export function foldersSummary(folders: readonly CliFolderInput[], now: number, aboutOneTarvel: boolean): string {
  if (folders.length === 0) return aboutOneTarvel ? 'No folders on this computer are linked to this Tarvel.' : 'No folders on this computer are linked to a Tarvel.';
  const tools = toolsLine([...new Set(folders.flatMap((f) => f.tools.map((t) => aiToolLabel(t))))]);
  const head = folders.length === 1 ? `Folder ${folders[0].name}` : `${folders.length} folders linked here`;
  const latest = Math.max(...folders.map((f) => instantOf(f.lastSessionAt) ?? Number.NEGATIVE_INFINITY));
  const sessions = Number.isFinite(latest) ? `last session ${relativeTime(latest, now)}` : 'no sessions yet';
  return [head, tools, sessions].filter((part) => part !== '').join(' · ');
}

export const problemCount = (n: number) => (n === 1 ? '1 problem' : `${n} problems`);

const COMPUTER_PROBLEMS: Readonly<Record<string, { title: string; detail: string; command: string | null }>> = {
  cli_quiet: {
    title: 'Check the Tarvels CLI on this computer',
    detail: 'The Tarvels CLI on this computer has not checked in. Its hooks or sign-in may be broken, or the computer may be off.',
    command: 'tarvels auth status',
  },
};

function joinNames(names: readonly string[]): string {
  if (names.length <= 1) return names.join('');
  return names.slice(0, -1).join(', ') + ' and ' + names[names.length - 1];
}

// A computer's own problems, the ones of its program rather than of a folder.
export function computerProblems(computer: Pick<ComputerInput, 'problems' | 'outdatedSkills'>): FolderProblem[] {
  const own = computer.problems.map((p) => {
    const known = Object.hasOwn(COMPUTER_PROBLEMS, p.code) ? COMPUTER_PROBLEMS[p.code] : null;
    return known ? { id: p.id, title: known.title, detail: known.detail, command: p.command ?? known.command } : problemOf(p);
  });
  if (computer.outdatedSkills.length > 0) {
    own.push({
      id: 'skills-outdated',
      title: 'Tarvels Skills are out of date',
      detail: `Newer versions of ${joinNames(computer.outdatedSkills)} were published after this computer last reported. Update them on this computer.`,
      command: 'tarvels skills sync',
    });
  }
  return own;
}

export interface FixPromptInput {
  computer: string;
  folders: readonly string[];
  problem: string;
  command: string | null;
}

const quoted = (s: string) => `"${s}"`;

export function fixPrompt(input: FixPromptInput): string {
  const where =
    input.folders.length === 0
      ? ''
      : input.folders.length === 1
        ? ` in the folder ${quoted(input.folders[0])}`
        : ` in the folders ${joinNames(input.folders.map(quoted))}`;
  const problem = input.problem.trim();
  const stated = /[.!?]$/.test(problem) ? problem : problem + '.';
  let ask: string;
  if (input.command) {
    const place = input.folders.length === 0 ? '' : input.folders.length === 1 ? ' in that folder' : ' in each of those folders';
    ask = `Run \`${input.command}\`${place}, then tell me whether it worked.`;
  } else if (input.folders.length > 0) {
    const place = input.folders.length === 1 ? ' in that folder' : ' in each of those folders';
    ask = `Run \`tarvels doctor\`${place} to see the details, explain what you find, and ask before changing anything.`;
  } else {
    ask = 'Help me fix it. Explain what you find and ask before changing anything.';
  }
  return `On my computer ${quoted(input.computer)}${where}, Tarvels reports a setup problem: ${stated} ${ask}`;
}

// AI apps signed in to the service directly.
export interface DirectAppInput {
  id: string;
  client: string;
  connected: boolean;
  lastUsedAt: string | null;
  tarvelId: string | null;
  tarvelName: string | null;
  personal: boolean;
}

export const DIRECT_APPS_NOTE = 'Connected to Tarvels directly, not on one of your computers';
export const PERSONAL_NOTE = 'Reads all your Tarvels · changes only your own Tarvel';
export const NO_AGENTS =
  'No AI app reaches this Tarvel as you yet. Connect one below; AI coding apps also appear here with the computer they run on after their first session in a linked folder.';

export function directAppLines(app: DirectAppInput, now: number): { name: string; state: string } {
  const label = aiClientLabel(app.client);
  const tied = app.tarvelId === null ? label : `${label} · Tied to ${app.tarvelName ?? 'another Tarvel'}`;
  const state = app.connected ? `Connected · ${relativeTime(app.lastUsedAt, now) ?? 'a while ago'}` : 'Signed out. Connect it again';
  return { name: tied, state };
}

export type ProjectAnswer = 'record' | 'ask_later' | 'dont_record';

export const PROJECT_ANSWERS: readonly ProjectAnswer[] = ['record', 'ask_later', 'dont_record'];

export function projectAnswerLabel(answer: ProjectAnswer, tarvelName: string): string {
  return answer === 'record' ? `Record to ${tarvelName}` : answer === 'ask_later' ? 'Ask again later' : "Don't record";
}
