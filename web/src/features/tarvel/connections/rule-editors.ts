// The rules behind the editors a tarvel's connections share: who may mail a
// tarvel address, whether Tarvel AI posts in a channel and what it is told
// about it, which Discord channels can be added, and who a reply by email
// reaches.

// ---- sender rules of a tarvel email address -----------------------------------

export type SenderMode = 'allow_only' | 'accept_all_except_blocks';
export type SenderKind = 'exact' | 'domain' | 'glob';

export interface SenderRule {
  action: 'allow' | 'block';
  senderKind: SenderKind;
  value: string;
  includeSubdomains: boolean;
  subjectPattern?: string | null;
  enabled: boolean;
}

export const SENDER_MODES: readonly { mode: SenderMode; label: string; detail: string }[] = [
  { mode: 'allow_only', label: 'Only senders you allow', detail: 'Mail from anyone else is dropped before it reaches Threads.' },
  { mode: 'accept_all_except_blocks', label: 'Anyone, except senders you block', detail: 'Good for a public inbox. Block rules still apply.' },
];

export const SENDER_KINDS: readonly { kind: SenderKind; label: string }[] = [
  { kind: 'exact', label: 'Address' },
  { kind: 'domain', label: 'Domain' },
  { kind: 'glob', label: 'Pattern' },
];

export const SENDER_RULES_HEADING = 'Sender rules';
export const BLOCKS_WIN = 'Block rules always win';

// A new rule does what the mode needs most: allow-only mode is empty until
// something is allowed; otherwise rules exist to block.
export function newSenderRule(mode: SenderMode): SenderRule {
  return { action: mode === 'allow_only' ? 'allow' : 'block', senderKind: 'domain', value: '', includeSubdomains: false, enabled: true };
}

export const removeRuleLabel = (index: number) => 'Remove rule ' + (index + 1);

// What the editor warns about, if anything.
export function senderRulesNotice(mode: SenderMode, rules: readonly SenderRule[]): string | null {
  if (rules.length === 0) return mode === 'allow_only' ? 'No senders allowed yet, so nothing gets through.' : 'No blocks. Every sender gets through.';
  if (mode === 'allow_only' && !rules.some((r) => r.action === 'allow' && r.enabled)) return 'Add at least one Allow rule, or switch to accepting anyone.';
  return null;
}

// ---- channel posting and thread cards -------------------------------------------

export const POSTING_LABEL = 'Allow this Tarvel to post';
export const POSTING_DETAIL = 'Tarvel AI can post messages and reply in threads in this channel through the Tarvels bot.';
export const THREAD_CARDS_LABEL = 'Create cards for new Slack threads';
export const THREAD_CARDS_DETAIL =
  'New Slack threads can appear in this Tarvel\u2019s chat and activity. Existing cards and previously skipped threads are not changed. Slack messages remain available to search and AI.';

export function channelMayPost(writeOperations: readonly string[] | null | undefined): boolean {
  return (writeOperations ?? []).some((op) => op === 'post' || op === 'reply');
}

// One switch stands for both: posting and replying go together.
export function postingOperations(on: boolean): string[] {
  return on ? ['post', 'reply'] : [];
}

// Live channels have no threads of their own to make cards of.
export const offersThreadCards = (channel: { live?: boolean | null }) => channel.live !== true;

export function discordChannelAddition(posting: boolean): { readAccess: true; writeOperations: string[] } {
  return { readAccess: true, writeOperations: posting ? ['post'] : [] };
}

// ---- instructions for Tarvel AI -------------------------------------------------

export const INSTRUCTIONS_HEADING = 'Instructions for Tarvel AI';
export const INSTRUCTIONS_DETAIL = 'How this Tarvel should use the channel\u2019s messages and how it should post there.';

export function instructionsView(rule: { readGuidance?: string | null; writeGuidance?: string | null }): { label: string; text: string; empty: boolean }[] {
  const row = (label: string, text: string | null | undefined) => {
    const said = (text ?? '').trim();
    return { label, text: said === '' ? 'No instructions' : said, empty: said === '' };
  };
  return [row('Using messages', rule.readGuidance), row('Posting', rule.writeGuidance)];
}

// Guidance of only blanks is no guidance.
export const storedGuidance = (text: string | null | undefined): string | null => ((text ?? '').trim() === '' ? null : (text as string));

// ---- Discord channels -------------------------------------------------------------

export interface DiscordChannelLike {
  id: string;
  name: string;
  categoryName?: string | null;
  eligible: boolean;
  ineligibleReason?: string | null;
  connected: boolean;
}

export function discordChannelGroups<C extends DiscordChannelLike>(channels: readonly C[]): { category: string | null; channels: C[] }[] {
  const groups = new Map<string | null, C[]>([[null, []]]);
  for (const channel of channels) {
    const category = channel.categoryName?.trim() || null;
    if (!groups.has(category)) groups.set(category, []);
    groups.get(category)!.push(channel);
  }
  return [...groups].filter(([, list]) => list.length > 0).map(([category, list]) => ({ category, channels: list }));
}

export function discordChannelChoice(channel: DiscordChannelLike): { selectable: boolean; reason: string | null } {
  if (channel.connected) return { selectable: false, reason: 'Already connected' };
  if (!channel.eligible) return { selectable: false, reason: channel.ineligibleReason?.trim() || 'The Tarvels bot can\u2019t read this channel.' };
  return { selectable: true, reason: null };
}

// ---- reply recipients of an email thread ---------------------------------------------

export interface EmailMessageLike {
  direction?: 'inbound' | 'outbound' | null;
  from?: string | null;
  to?: readonly string[] | null;
  cc?: readonly string[] | null;
}

const domainOf = (address: string) => address.slice(address.lastIndexOf('@') + 1);
const addressOf = (value: string) => {
  // "Ada <ada@example.test>" and bare addresses both name the address.
  const bracketed = /<([^<>]+)>/.exec(value);
  return (bracketed ? bracketed[1] : value).trim().toLowerCase();
};

// Everyone on the last email but the tarvel's own side: the service's mail
// domain, the domains of the tarvel's addresses and of whoever sent the
// tarvel's outbound mail.
export function replyRecipients(input: { messages: readonly EmailMessageLike[]; serviceMailDomain: string; tarvelAddresses: readonly string[] }): string[] {
  const last = input.messages[input.messages.length - 1];
  if (!last) return [];
  const own = new Set([input.serviceMailDomain.toLowerCase(), ...input.tarvelAddresses.map((a) => domainOf(addressOf(a)))]);
  for (const m of input.messages) if (m.direction === 'outbound' && m.from) own.add(domainOf(addressOf(m.from)));
  const seen = new Set<string>();
  for (const value of [last.from ?? '', ...(last.to ?? []), ...(last.cc ?? [])]) {
    const address = addressOf(value);
    if (!address.includes('@') || own.has(domainOf(address))) continue;
    seen.add(address);
  }
  return [...seen];
}

export type RecipientsLine =
  | { kind: 'unknown'; text: string }
  | { kind: 'none'; text: string }
  | { kind: 'some'; lead: string; shown: string[]; more: string | null; hidden: string[] };

export function recipientsLine(recipients: readonly string[] | null): RecipientsLine {
  if (recipients === null) return { kind: 'unknown', text: 'Replies here are emailed to everyone on this conversation.' };
  if (recipients.length === 0) return { kind: 'none', text: 'This conversation has no outside recipients, so replies can\u2019t be emailed.' };
  const shown = recipients.slice(0, 3);
  const hidden = recipients.slice(3);
  return { kind: 'some', lead: 'Replies are emailed to', shown, more: hidden.length > 0 ? 'and ' + hidden.length + ' more' : null, hidden };
}
