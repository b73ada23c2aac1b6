// The build guide: what a member reads before an AI coder builds an App, a
// data adapter, a Tool or a bot in the tarvel, what that kind can use, and
// the prompt that hands the job over.
import { buildJobPrompt, type SkillJobKey } from '@features/ai/skills/index.ts';
import type { GuideSources } from './types.ts';

export type GuideKind = 'app' | 'adapter' | 'tool' | 'bot';

export const GUIDE_KINDS: readonly GuideKind[] = ['app', 'adapter', 'tool', 'bot'];

export const GUIDE_TITLE = 'Build it with your AI coder';
export const PROMPT_COPIED = 'Prompt copied';
export const PROMPT_COPY_FAILED = 'Couldn’t copy the prompt';
export const CHECKING_FOLDER = 'Checking for a connected project folder…';
export const CONNECT_FOLDER = 'Connect a project folder';
export const CHOOSE_FOLDER = 'Choose project folder';

interface KindText {
  label: string;
  usage: string;
  job: SkillJobKey;
}

const KINDS: Readonly<Record<GuideKind, KindText>> = {
  app: {
    label: 'App',
    usage: 'An App is a small page that lives in this Tarvel. Members open it from Apps, and it reads and changes the Tarvel\'s data and connected tools.',
    job: 'build-app',
  },
  adapter: {
    label: 'Data adapter',
    usage: 'A Data adapter connects an outside system, such as an API, a database, or a SaaS app, so Apps, Tools, and the Tarvel\'s AI can query it and act on it.',
    job: 'connect-data',
  },
  tool: {
    label: 'Tool',
    usage: 'A Tool is reviewed TypeScript that runs on the server. Apps call it from a button, bots run it on a schedule or when a table changes, and you can run it from the CLI.',
    job: 'connect-data',
  },
  bot: {
    label: 'Bot',
    usage: 'A bot runs the Tarvel\'s AI without anyone asking: on a schedule, or when something happens here, like a new message, thread, document, Slack message, or email.',
    job: 'build-bot',
  },
};

export const isGuideKind = (value: string): value is GuideKind => (GUIDE_KINDS as readonly string[]).includes(value);

export function guideKindText(kind: GuideKind): { label: string; usage: string } {
  const { label, usage } = KINDS[kind];
  return { label, usage };
}

// The guide's place in the pane: build › setup, detail "guide." and the kind.
const GUIDE_DETAIL = 'guide.';
export const guideDetail = (kind: GuideKind): string => GUIDE_DETAIL + kind;
export function guideKindOf(detail: string | null): GuideKind | null {
  if (!detail?.startsWith(GUIDE_DETAIL)) return null;
  const kind = detail.slice(GUIDE_DETAIL.length);
  return isGuideKind(kind) ? kind : null;
}

export interface SourceRow {
  title: string;
  detail: string;
}

export interface GuideSourceList {
  rows: SourceRow[];
  // "Not connected: …", when some kinds are not.
  notConnected: string | null;
}

// The outside sources in the order the guide lists them, with what each
// lets the AI's work do.
const CONNECTIONS: readonly { kind: string; title: string; allows: string }[] = [
  { kind: 'email', title: 'Email', allows: 'Read and send its mail.' },
  { kind: 'slack', title: 'Slack', allows: 'Read and post in its channels.' },
  { kind: 'discord', title: 'Discord', allows: 'Read and post in its channels.' },
  { kind: 'google_drive', title: 'Google Drive', allows: 'Read and update its files.' },
  { kind: 'google_calendar', title: 'Google Calendar', allows: 'Read and change its events.' },
];

const THIS_TARVEL: SourceRow = { title: 'This Tarvel', detail: 'Read and update its threads, tasks, tables, and calendar events.' };
const NAMES_SHOWN = 3;

// "a", "a and b", "a, b and c".
export function andList(items: readonly string[]): string {
  if (items.length <= 1) return items.join('');
  return items.slice(0, -1).join(', ') + ' and ' + items[items.length - 1];
}

export function connectedNames(names: readonly string[]): string {
  const shown = names.slice(0, NAMES_SHOWN);
  if (names.length <= NAMES_SHOWN) return andList(shown);
  return shown.join(', ') + ' and ' + (names.length - NAMES_SHOWN) + ' more';
}

const named = (title: string, names: readonly string[], allows: string): SourceRow => ({ title, detail: (names.length ? connectedNames(names) + '. ' : '') + allows });

export function guideSourceList(kind: GuideKind, sources: GuideSources | null | undefined): GuideSourceList {
  if (kind === 'tool') return { rows: [{ title: 'Tables and adapters', detail: 'A Tool binds to this Tarvel\'s tables and its published Data adapters.' }], notConnected: null };
  const rows: SourceRow[] = kind === 'adapter' ? [] : [THIS_TARVEL];
  const missing: string[] = [];
  for (const c of CONNECTIONS) {
    const names = (sources?.connections ?? []).filter((s) => s.kind === c.kind).flatMap((s) => s.names.filter((n) => n.trim() !== ''));
    const connected = (sources?.connections ?? []).some((s) => s.kind === c.kind);
    if (connected) rows.push(named(c.title, names, c.allows));
    else missing.push(c.title);
  }
  const adapters = sources?.dataAdapters ?? [];
  const tools = sources?.tools ?? [];
  if (adapters.length) rows.push(named('Data adapters', adapters, 'Query the outside systems they connect.'));
  if (tools.length) rows.push(named('Tools', tools, 'Run them, as a button or a bot would.'));
  return { rows, notConnected: missing.length ? 'Not connected: ' + andList(missing) + '. Connect them in Connections.' : null };
}

export interface GuideTarvel {
  id: string;
  name: string;
}

export function guidePrompt(kind: GuideKind, tarvel: GuideTarvel): string {
  return buildJobPrompt({ job: KINDS[kind].job, tarvel: { id: tarvel.id, name: tarvel.name } });
}

export type FolderCheck = { kind: 'desktop-only' } | { kind: 'checking' } | { kind: 'connected'; text: string } | { kind: 'none' };

// Whether this computer has a project folder bound to the tarvel, from the
// coding-folders controller's roots (none in a browser).
export function folderCheck(input: {
  hasController: boolean;
  loading: boolean;
  // Bound roots of the tarvel whose folder is still there.
  boundRoots: number;
  tarvelName: string;
}): FolderCheck {
  if (!input.hasController) return { kind: 'desktop-only' };
  if (input.boundRoots > 0) return { kind: 'connected', text: `A project folder on this device is connected to ${input.tarvelName}.` };
  if (input.loading) return { kind: 'checking' };
  return { kind: 'none' };
}
