// The build sections' texts, worked out from their records.
import type { BuildPage, DecisionQueue, RecordType, RecordTypeSync } from './types.ts';

const plural = (n: number, one: string, many: string) => (n === 1 ? one : many);

// A sync's schedule, from its interval in minutes.
export function scheduleText(everyMinutes: number | null): string | null {
  if (everyMinutes === null || !Number.isInteger(everyMinutes) || everyMinutes <= 0) return null;
  if (everyMinutes % 1440 === 0) return everyMinutes === 1440 ? 'every day' : `every ${everyMinutes / 1440} days`;
  if (everyMinutes % 60 === 0) return everyMinutes === 60 ? 'every hour' : `every ${everyMinutes / 60} hours`;
  return everyMinutes === 1 ? 'every minute' : `every ${everyMinutes} minutes`;
}

export function fieldsText(n: number): string {
  return n <= 0 ? 'No fields yet.' : `${n} ${plural(n, 'field', 'fields')}`;
}

// Who keeps a record type's records.
export function keeperText(type: RecordType): string {
  switch (type.keptBy) {
    case 'sync':
      return 'Synced from ' + (type.sync?.adapterName ?? type.keeperName ?? 'a data adapter');
    case 'function':
      return 'Written by ' + (type.keeperName ?? 'a Tool');
    case 'bots':
      return "Written by this Tarvel's Bots";
    default:
      return 'Kept by people and their AI';
  }
}

export type SyncAction = 'secret' | 'runs' | 'adapter';

export interface SyncHealth {
  text: string;
  detail: string | null;
  action: { label: string; target: SyncAction };
}

// What is wrong with a synced type, the worst first; null when the sync is
// well.
export function syncHealth(sync: RecordTypeSync, formatTime: (iso: string) => string): SyncHealth | null {
  if (sync.needsSecret) {
    return { text: "The sync can't sign in: its adapter needs its secret set again.", detail: null, action: { label: 'Set the secret', target: 'secret' } };
  }
  if (sync.consecutiveFailures > 0) {
    const n = sync.consecutiveFailures;
    const time = sync.lastFailedAt ? formatTime(sync.lastFailedAt) : null;
    const error = sync.lastError?.trim().replace(/\.+$/, '') ?? '';
    const detail = time === null ? (error ? error + '.' : null) : error ? `${time}: ${error}.` : `${time} without an error message.`;
    return { text: n === 1 ? 'The last sync failed' : `The last ${n} syncs failed`, detail, action: { label: "Open the adapter's runs", target: 'runs' } };
  }
  if (sync.overdue) {
    return { text: "The sync hasn't run on schedule, so these records may be behind.", detail: null, action: { label: 'Open the adapter', target: 'adapter' } };
  }
  return null;
}

// A page's open draft, as its row shows it.
export function draftLines(page: BuildPage): { heading: string; byline: string | null; stale: boolean; notApplied: boolean; advice: string } | null {
  const draft = page.draft;
  if (!draft) return null;
  const advice = draft.outOfDate
    ? 'Its draft is out of date. Ask your AI to write it again, then apply it.'
    : draft.problemCount > 0
      ? 'Its draft has problems to fix before it can be applied. Open it to see them, then ask your AI to fix them.'
      : 'Review the draft and apply it to publish the page. Applying it adds it to the bar.';
  return {
    heading: `Draft · v${draft.version}`,
    byline: draft.authorName ? 'by ' + draft.authorName : null,
    stale: draft.outOfDate,
    notApplied: !page.published,
    advice,
  };
}

// Why a page's run buttons wait; only a republished action can be kept.
export function waitingText(label: string, reason: string): { text: string; canKeep: boolean } | null {
  switch (reason) {
    case 'republished':
      return { text: `${label} was republished. Its run buttons wait until someone who can edit this page keeps the new version.`, canKeep: true };
    case 'operation_changed':
      return { text: `${label} changed its operation. Save the page again to use it.`, canKeep: false };
    case 'turned_off':
      return { text: `${label} is turned off, so its run buttons are disabled.`, canKeep: false };
    default:
      return null;
  }
}

export const QUEUES_EMPTY = 'None yet. Your AI builds one when a Bot, Tool, or check needs a person to decide.';
export const QUEUES_ARCHIVED = 'Archived: no new decisions can be raised here. Open ones can still be answered.';
export const DECIDERS_NOTE = 'Only a person in the Tarvels app answers, never an AI';

const DECIDERS: Record<string, string> = {
  workspace_admins: 'Workspace admins',
  tarvel_admins: 'Tarvel admins',
  tarvel_writers: 'Tarvel writers',
};

function raiserText(raiser: { kind: string; name: string | null }): string {
  switch (raiser.kind) {
    case 'one_ai':
      return "One person's AI";
    case 'any_ai':
      return "Any member's AI";
    case 'github':
      return 'GitHub connection';
    case 'tool':
      return raiser.name ?? 'A Tool';
    case 'sync':
      return raiser.name ?? 'A sync';
    default:
      return raiser.name ?? raiser.kind;
  }
}

export function closesText(hours: number | null): string | null {
  if (hours === null || !Number.isInteger(hours) || hours <= 0) return null;
  if (hours % 24 === 0 && hours >= 48) return `Closes after ${hours / 24} days`;
  return `Closes after ${hours} ${plural(hours, 'hour', 'hours')}`;
}

export interface QueueLines {
  open: string;
  deciders: string;
  raisers: string[];
  answered: string;
  closes: string | null;
  notify: string;
  reason: string;
}

export function queueLines(queue: DecisionQueue): QueueLines {
  const people = queue.deciderNames.filter((n) => n.trim() !== '');
  return {
    open: queue.openCount === 1 ? '1 open decision' : `${queue.openCount} open decisions`,
    deciders: DECIDERS[queue.deciders] ?? (people.length > 0 ? people.join(', ') : 'Tarvel admins'),
    raisers: queue.raisers.length === 0 ? ['Nothing yet: add a raiser before anything can ask here'] : queue.raisers.map(raiserText),
    answered: queue.reopenable ? 'Can be reopened' : 'Final: an answer never changes',
    closes: closesText(queue.closesAfterHours),
    notify: queue.quiet ? 'Quiet: each decision arrives read in Notifications, with no badge or push' : 'Each decision notifies its deciders',
    reason: queue.reasonPolicy === 'required' ? 'Reason required' : queue.reasonPolicy === 'optional' ? 'Reason optional' : 'No reason',
  };
}
