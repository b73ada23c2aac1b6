// What a tarvel's Slack rules and a workspace's Slack set-up say.
export interface SlackRuleLike {
  readAccess: boolean;
  aiWriteAccess: boolean;
  readGuidance: string | null | undefined;
  writeGuidance: string | null | undefined;
  needsInvite: boolean;
  lagSeconds: number | null | undefined;
}

export const SLACK_INTRO = 'Channel threads mirror into the Tarvel. Editors can reply and mention the AI from Slack.';
export const SLACK_INVITE = 'Invite the Tarvels bot to resume syncing.';
export const SLACK_UPDATE_FAILED = 'The connection could not be updated. Try again.';
export const SLACK_INSTRUCTIONS_FAILED = 'Could not save Slack instructions.';
export const NO_INSTRUCTIONS = 'No extra instructions have been set.';

// A lag under a minute in seconds, under an hour in minutes, else hours;
// nothing when there is no lag to speak of.
export function lagLabel(seconds: number | null | undefined): string | null {
  if (seconds === null || seconds === undefined || !Number.isFinite(seconds) || seconds < 1) return null;
  if (seconds < 60) return `${Math.floor(seconds)}s lag`;
  if (seconds < 3600) return `${Math.floor(seconds / 60)}m lag`;
  return `${Math.floor(seconds / 3600)}h lag`;
}

const said = (text: string | null | undefined) => (text ?? '').trim();

// The summary rows under a rule: only the instructions that were given.
export function instructionRows(rule: Pick<SlackRuleLike, 'readGuidance' | 'writeGuidance'>): { label: string; text: string }[] | string {
  const rows: { label: string; text: string }[] = [];
  if (said(rule.readGuidance)) rows.push({ label: 'How Tarvels uses messages', text: said(rule.readGuidance) });
  if (said(rule.writeGuidance)) rows.push({ label: 'How Tarvel AI posts', text: said(rule.writeGuidance) });
  return rows.length > 0 ? rows : NO_INSTRUCTIONS;
}

export interface HistoryChoice {
  value: string;
  label: string;
  note: string;
}

export const HISTORY_CHOICES: readonly HistoryChoice[] = [
  { value: 'NONE', label: 'No history', note: 'Only new messages from now on' },
  { value: 'DAYS_14', label: 'Last 14 days', note: 'Fastest import' },
  { value: 'DAYS_30', label: 'Last 30 days', note: 'Recommended — good context, reasonable import time' },
  { value: 'DAYS_90', label: 'Last 90 days', note: 'Deeper context, slower import' },
  { value: 'ALL_TIME', label: 'All time', note: "Everything Tarvels can see — large workspaces can take days at Slack's rate limits" },
];

export const HISTORY_NOTE = 'New messages always sync as they arrive. This only sets how far back to import existing history — you can extend it later.';
export const DEFAULT_HISTORY = 'DAYS_30';

export interface BackfillLike {
  status: string;
  importedMessageCount: number;
  channelCount: number;
  completedChannelCount: number;
  errorMessage: string | null | undefined;
}

const count = (n: number, one: string, many: string) => `${n.toLocaleString('en-US')} ${n === 1 ? one : many}`;

export function backfillLine(backfill: BackfillLike | null | undefined): string | null {
  if (!backfill) return null;
  const messages = count(backfill.importedMessageCount, 'message', 'messages');
  switch (backfill.status) {
    case 'RUNNING':
      return `Importing history: ${messages} from ${backfill.completedChannelCount} of ${count(backfill.channelCount, 'channel', 'channels')}`;
    case 'COMPLETED':
      return `History imported: ${messages}`;
    case 'FAILED':
      return said(backfill.errorMessage) || 'The history import stopped. Try again.';
    default:
      return null;
  }
}
