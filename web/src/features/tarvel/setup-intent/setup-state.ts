// Set-up through an AI app, as rules: the apps offered, where the set-up
// page stands for an intent, the window title of each place, the prompt
// that carries the one-time code, and when a code must be made again.
import { buildChatSetupPrompt, buildCliSetupPrompt } from '@features/ai/skills/index.ts';

export interface SetupApp {
  // The intent's `tool`.
  id: string;
  name: string;
  kind: 'coding' | 'chat';
  // The key the prompt builders know the app by.
  promptKey: string;
}

export const SETUP_APPS: readonly SetupApp[] = [
  { id: 'claude_code', name: 'Claude Code', kind: 'coding', promptKey: 'claude' },
  { id: 'codex', name: 'Codex', kind: 'coding', promptKey: 'codex' },
  { id: 'cursor', name: 'Cursor', kind: 'coding', promptKey: 'cursor' },
  { id: 'copilot', name: 'GitHub Copilot', kind: 'coding', promptKey: 'copilot' },
  { id: 'antigravity', name: 'Antigravity', kind: 'coding', promptKey: 'gemini' },
  { id: 'claude', name: 'Claude', kind: 'chat', promptKey: 'claude' },
  { id: 'chatgpt', name: 'ChatGPT', kind: 'chat', promptKey: 'chatgpt' },
];

export function setupApp(tool: string | null | undefined): SetupApp | null {
  return SETUP_APPS.find((a) => a.id === tool) ?? null;
}

// The intent as the page reads it.
export interface SetupIntentView {
  id: string;
  tarvelId: string;
  status: string;
  stage: string | null;
  tool: string | null;
  os: string | null;
  codeExpiresAt: string | null;
  connectedAt: string | null;
  connectedTool: string | null;
  connectedHost: string | null;
  aiWorking: boolean;
  intentSaved: boolean;
  firstJob: string | null;
  role: string | null;
  knownProjects: readonly { title: string; detail: string | null; from: string | null; work: string | null }[];
  questionOptions: readonly string[];
  linkedWorkstreamId: string | null;
  questionText: string | null;
  reportSummaries: readonly string[];
  startedAt: string;
  completedAt: string | null;
}

export type SetupPhase =
  // No open intent for this tarvel, or no app yet: "Where will you use Tarvels?"
  | 'choose'
  // A chat app: the connector is added and signed in first.
  | 'connector'
  // The prompt with the code, waiting for the app.
  | 'code'
  | 'connected'
  | 'question'
  | 'stopped'
  | 'finished';

// The viewer has one intent; another tarvel's is not this page's.
export function intentOfTarvel(intent: SetupIntentView | null, tarvelId: string): SetupIntentView | null {
  return intent && intent.tarvelId === tarvelId ? intent : null;
}

export function setupPhase(intent: SetupIntentView | null, connectorSignedIn: boolean): SetupPhase {
  if (!intent) return 'choose';
  if (intent.status === 'completed') return 'finished';
  if (intent.status !== 'open') return 'choose';
  const app = setupApp(intent.tool);
  if (!app) return 'choose';
  // An app that stopped before it ever connected is offered the code again.
  if (intent.connectedAt) return intent.stage === 'stopped' ? 'stopped' : intent.questionText ? 'question' : 'connected';
  if (app.kind === 'chat' && !connectorSignedIn) return 'connector';
  return 'code';
}

const TITLE_END = ' · Tarvels';

// The window's title: the code only counts once it is on the page.
export function setupWindowTitle(phase: SetupPhase, app: SetupApp | null, codeShown: boolean): string {
  switch (phase) {
    case 'finished':
      return 'Tarvel ready' + TITLE_END;
    case 'connected':
    case 'question':
    case 'stopped':
      return 'Connected' + TITLE_END;
    case 'connector':
      return app ? 'Waiting for ' + app.name + ' to sign in' + TITLE_END : 'Set up your Tarvel' + TITLE_END;
    case 'code':
      return app && codeShown ? 'Waiting for ' + app.name + TITLE_END : 'Set up your Tarvel' + TITLE_END;
    default:
      return 'Set up your Tarvel' + TITLE_END;
  }
}

export type SetupOs = 'mac' | 'windows' | 'linux';

// This computer's system as the prompt names it.
export function setupOs(platform: string): SetupOs {
  const p = platform.toLowerCase();
  if (p.startsWith('mac') || p.includes('darwin')) return 'mac';
  if (p.startsWith('win')) return 'windows';
  return 'linux';
}

export interface SetupPromptInput {
  app: SetupApp;
  code: string;
  os: SetupOs;
  tarvelName: string;
  origin?: string;
}

export function setupPrompt(input: SetupPromptInput): string {
  const { app, code, tarvelName } = input;
  if (app.kind === 'chat') return buildChatSetupPrompt({ tool: app.promptKey, code, tarvelName });
  return buildCliSetupPrompt({ tool: app.promptKey, os: input.os, code, tarvelName, origin: input.origin });
}

export const CODE_LIFETIME_MS = 15 * 60 * 1000;
// The shortest a shown code stays before it is replaced.
export const MIN_RENEW_MS = 30_000;

// How long until a code must be replaced. The expiry is the service's
// clock; read against this computer's, a clock running ahead would find
// every new code already run out and make codes without pause, and one
// running behind would keep a code past its end. So the wait is held
// between half a minute and a code's whole life.
export function codeRenewDelay(expiresAt: string, now: number): number {
  const left = Date.parse(expiresAt) - now;
  if (!Number.isFinite(left)) return MIN_RENEW_MS;
  return Math.min(CODE_LIFETIME_MS, Math.max(MIN_RENEW_MS, left));
}

export type CheckMark = 'Needs you' | 'Needs a Tarvel admin' | 'Your AI does this' | 'Your AI checks this another way' | 'Done';

const MARKS: Readonly<Record<string, CheckMark>> = {
  met: 'Done',
  needs_you: 'Needs you',
  needs_admin: 'Needs a Tarvel admin',
  ai: 'Your AI does this',
  ai_other: 'Your AI checks this another way',
};

// An unknown status is the member's to look at.
export function checkMark(status: string): CheckMark {
  return Object.hasOwn(MARKS, status) ? MARKS[status] : 'Needs you';
}

export const SETUP_TEXTS = {
  chooseTitle: 'Where will you use Tarvels?',
  chooseBody: 'Pick the AI app you work in, and it sets this Tarvel up with you.',
  chooseMore: 'Use more than one? Start with one. You can connect the others later.',
  making: 'Making your one-time code',
  makeFailed: "Couldn't make your code.",
  renewed: "That code had run out, so here's a new one. Copy it again.",
  pasteInto: (app: string) => 'Paste this into ' + app,
  pasteBody: 'It installs Tarvels and sets up your Tarvel with you.',
  codeNote: (app: string) => 'The code inside works once, for 15 minutes. Keep your eyes on ' + app + '; this page follows along.',
  addConnector: (app: string) => 'Add Tarvels to ' + app,
  connectorBody: (app: string) => app + " can't install apps, so you add Tarvels in its settings.",
  copyUrl: 'Copy URL',
  waitingSignIn: (app: string) => 'Waiting for you to sign in from ' + app,
  connectorFailed: (app: string) => 'If ' + app + ' says the connector failed, remove it there and add it again with the URL above.',
  lastStep: (app: string) => 'Last step: start a new chat in ' + app + ' and paste this.',
  connected: (app: string) => app + ' connected',
  connectedBody: (app: string) => 'Answer its questions in ' + app + '. This page follows along.',
  starting: (app: string) => "It's starting your setup. If " + app + ' stops, ask it to run the tarvels-setup skill.',
  madeSoFar: 'Made so far',
  madeFailed: "Couldn't load what it made yet. It is still saved in your Tarvel.",
  question: (app: string) => app + ' has a question for you · Go to ' + app,
  stopped: (app: string) => app + ' stopped before setup finished',
  stoppedBody: (app: string) => 'Check ' + app + ': it may be waiting on you there. Or run setup again below, and it picks up from what is saved.',
  finished: 'Your Tarvel is set up',
  finishedBody: (app: string) => app + ' learned how you work and set this Tarvel up with you. Home shows what it made, and how to use your Tarvel from here.',
  goToTarvel: 'Go to your Tarvel',
  firstJobFailed: "Couldn't save that. Try again.",
  loadFailed: "Couldn't load your setup.",
  notOpen: 'setup is not open',
} as const;

export const FINISH_SEEN_KEY = (intentId: string) => 'tarvels:setup-finish-seen:' + intentId;
