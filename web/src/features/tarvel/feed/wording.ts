// How an entry reads: its verb, its title and glyph, who did it (relative to
// the viewer), and where it leads.
import { taskRoute, tarvelPath, tarvelSettingsRoute, threadRoute } from '@data/navigation/index.ts';
import type { WorkstreamAvatarInput } from '@features/common/avatars/index.ts';
import type { FeedEntry } from './entries.ts';
import type { FeedActor, FeedEvent } from './events.ts';
import type { NeedsYouRow } from '@features/ai/needs-you/index.ts';

export interface FeedMember {
  id: string;
  displayName: string | null;
  fullName?: string | null;
  email?: string | null;
  avatarUrl?: string | null;
  bio?: string | null;
}

export interface FeedContext {
  workspace: string;
  // `route` is the name the tarvel's paths use.
  tarvel: { id: string; route: string; name: string };
  viewer: { userId: string | null; displayName: string | null };
  members: ReadonlyMap<string, FeedMember>;
}

export type ActorKind = 'user' | 'ai' | 'tarvel' | 'automation';

export interface RowActor {
  kind: ActorKind;
  name: string;
  // The member behind it (a person, or the owner of an AI).
  personName: string | null;
  userId: string | null;
  avatarUrl: string | null;
  workstreamId: string | null;
  workstreamAvatar: WorkstreamAvatarInput | null;
  href: string | null;
  trigger: boolean;
  functionId: string | null;
  triggerRunId: string | null;
}

export interface RowSubject {
  userId: string | null;
  name: string;
  avatarUrl: string | null;
}

export interface ChangedItem {
  kind: string;
  id: string;
  title: string;
  glyph: string;
  href: string | null;
}

export type VerbMark = 'created' | 'edited' | 'replied' | 'deleted' | 'moved_in' | 'moved_out' | 'finished' | 'ran' | 'failed' | 'mixed' | 'decision' | 'review';

export interface FeedRow {
  key: string;
  objectKind: string;
  objectId: string | null;
  glyphType: string;
  // Shown as is; `untitled` when it is a stand-in ("Thread", "Bot", a type label).
  title: string;
  untitled: boolean;
  verb: string;
  // The verb's own kind ("created", "edited", …, or any other word).
  verbKey: string;
  action: string | null;
  actionSuffix: string | null;
  actorHidden: boolean;
  subject: RowSubject | null;
  summary: string | null;
  change: string | null;
  changed: ChangedItem[];
  href: string | null;
  deleted: boolean;
  admin: boolean;
  count: number;
  otherActorCount: number;
  history: FeedRow[];
  readState: 'read' | 'unread' | null;
  request: { kind: 'decision' | 'review' | 'problem'; severity: 'error' | 'warning' | null } | null;
  occurredAt: string;
  actor: RowActor;
  // A request's row as the needs-you model has it (its card and its fix).
  needsYou?: NeedsYouRow;
}

// Labels of item types, by the feed's object kinds.
const TYPE_LABELS: Readonly<Record<string, string>> = {
  document: 'Document',
  skill: 'Skill',
  theme: 'Theme',
  datatable: 'Datatable',
  adapter: 'Data adapter',
  function: 'Tool',
  app: 'App',
  canvas: 'Canvas',
  calendar_event: 'Calendar event',
  plan: 'Plan',
  web_search: 'Web search',
  todo_list: 'Todo list',
  thread: 'Thread',
  workstream: 'AI task',
  file: 'File',
  trigger_run: 'Bot',
};

// The item types the attention entries know, by the feed's object kinds.
const ATTENTION_TYPES: Readonly<Record<string, string>> = {
  document: 'Document',
  skill: 'Skill',
  plan: 'Plan',
  web_search: 'WebSearch',
  datatable: 'Datatable',
  app: 'App',
  canvas: 'App',
  adapter: 'Adapter',
  function: 'Function',
  todo_list: 'TodoList',
  calendar_event: 'CalendarEvent',
  meeting_transcript: 'MeetingTranscript',
  artifact_thread: 'ArtifactThread',
  thread: 'TarvelMessage',
};

export function attentionTypeOf(kind: string): string | null {
  return ATTENTION_TYPES[kind] ?? null;
}

export function typeLabel(kind: string): string {
  return TYPE_LABELS[kind] ?? 'Artifact';
}

const ADMIN_PHRASES: Readonly<Record<string, string>> = {
  purpose_updated: 'was updated by',
  setup_updated: 'was updated by',
  settings_updated: 'were updated by',
  member_added: 'was added by',
  member_removed: 'was removed by',
  member_role_changed: 'had their role changed by',
  workspace_shared: 'was granted access by',
  workspace_unshared: 'had access removed by',
  tarvel_shared: 'was shared by',
  tarvel_unshared: 'had sharing removed by',
  tarvel_sharing_updated: 'had sharing updated by',
};

const SHARING_ACTIONS = new Set(['workspace_shared', 'workspace_unshared', 'tarvel_shared', 'tarvel_unshared', 'tarvel_sharing_updated']);
const MEMBER_ACTIONS = new Set(['member_added', 'member_removed', 'member_role_changed']);

const VERBS: Readonly<Record<string, string>> = { moved_in: 'moved in', moved_out: 'moved out', ended: 'finished' };

export function verbText(event: FeedEvent): string {
  const kind = event.object?.kind;
  if (kind === 'thread' && event.verb === 'created') return 'started a thread';
  if (kind === 'thread' && event.verb === 'edited') return 'received a reply';
  if (kind === 'retro') return 'wrote a retro on';
  if (kind === 'trigger_run') return event.verb === 'failed' ? 'bot failed' : 'bot ran';
  return VERBS[event.verb] ?? event.verb;
}

// The verb as the row's kind of change: thread replies, retros and bot runs
// have their own.
export function verbKeyOf(event: FeedEvent): string {
  const kind = event.object?.kind;
  if (kind === 'thread' && event.verb === 'edited') return 'replied';
  if (kind === 'retro') return 'retro';
  if (kind === 'trigger_run') return event.verb === 'failed' ? 'failed' : 'ran';
  return event.verb;
}

const MARKS: Readonly<Record<string, VerbMark>> = {
  created: 'created',
  edited: 'edited',
  replied: 'replied',
  deleted: 'deleted',
  moved_in: 'moved_in',
  moved_out: 'moved_out',
  ended: 'finished',
  ran: 'ran',
  failed: 'failed',
};

export function verbMarkOf(row: Pick<FeedRow, 'verbKey' | 'history' | 'request' | 'admin' | 'action'>): VerbMark | null {
  if (row.request) return row.request.severity === 'error' ? 'failed' : row.request.kind === 'problem' ? null : row.request.kind;
  if (row.admin || row.action) return null;
  if (row.history.some((h) => h.verbKey !== row.verbKey)) return 'mixed';
  return MARKS[row.verbKey] ?? null;
}

const BY_PHRASES: Readonly<Record<string, string>> = {
  created: 'created by',
  edited: 'edited by',
  deleted: 'deleted by',
  moved_in: 'added by',
  moved_out: 'removed by',
  started: 'started by',
  replied: 'received a reply from',
  ended: 'finished by',
  ran: 'run by',
  failed: 'failed for',
  retro: 'received a retro from',
};

// "<phrase> <actor>": the row's own action, else its verb's "by" phrase.
export function phraseOf(row: Pick<FeedRow, 'action' | 'verbKey' | 'verb' | 'objectKind'>): string {
  if (row.action) return row.action;
  if (row.objectKind === 'thread' && row.verbKey === 'created') return 'started by';
  return BY_PHRASES[row.verbKey] ?? row.verb + ' by';
}

export function glyphOf(kind: string, appPresentation?: string | null): string {
  if (kind === 'todo_list') return 'todolist';
  if (kind === 'app' && appPresentation === 'canvas') return 'canvas';
  if (kind === 'workstream' || kind === 'ai_session' || kind === 'retro') return 'workstream';
  if (kind === 'trigger_run') return 'tarvel_ai_trigger';
  return kind;
}

const EMAIL = /[^\s@]+@[^\s@]+\.[^\s@]+/g;
const maskEmails = (text: string) => text.replace(EMAIL, 'a member');
const enc = encodeURIComponent;

export function tarvelRoot(context: FeedContext): string {
  return '/' + context.workspace + tarvelPath(context.tarvel.route);
}

export function automationHome(context: FeedContext): string {
  return tarvelRoot(context) + '/automation';
}

function memberName(context: FeedContext, userId: string | null | undefined): string | null {
  if (!userId) return null;
  return context.members.get(userId)?.displayName?.trim() || null;
}

export function profileHref(context: FeedContext, userId: string): string {
  return '/' + context.workspace + '/account-portal/members?openUser=' + enc(userId);
}

export function actorOf(actor: FeedActor | null | undefined, context: FeedContext, admin: boolean): RowActor {
  const kind = actor?.kind ?? 'user';
  const label = actor?.label?.trim() || null;
  const userId = actor?.userId ?? null;
  const workstreamId = actor?.workstreamId ?? null;
  const root = tarvelRoot(context);
  const base = {
    personName: memberName(context, userId),
    userId,
    avatarUrl: userId ? (context.members.get(userId)?.avatarUrl ?? null) : null,
    workstreamId,
    workstreamAvatar: actor?.workstreamAvatar ?? null,
    functionId: actor?.functionId ?? null,
    triggerRunId: actor?.triggerRunId ?? null,
    trigger: label === 'trigger' || !!actor?.triggerRunId,
  };
  let row: RowActor;
  if (kind === 'tarvel') {
    row = { ...base, kind: 'tarvel', name: context.tarvel.name, href: workstreamId ? root + '/' + enc(workstreamId) : root };
  } else if (kind === 'ai') {
    const owner = base.personName;
    const name = label && label !== 'trigger' ? label : owner ? owner + '’s AI' : 'AI';
    const href = workstreamId ? root + '/' + enc(workstreamId) : base.trigger ? automationHome(context) : null;
    row = { ...base, kind: 'ai', name, href };
  } else if (kind === 'user') {
    const name = base.personName ?? label ?? 'Someone';
    row = { ...base, kind: 'user', name, href: userId ? profileHref(context, userId) : null };
  } else {
    row = { ...base, kind: 'automation', name: label ?? 'Automation', href: automationHome(context) + '?section=functions' };
  }
  const viewerName = context.viewer.displayName?.trim();
  if (row.kind === 'user' && userId && userId === context.viewer.userId) row = { ...row, name: 'You' };
  else if (row.kind === 'ai' && ((viewerName && row.name === viewerName + '’s AI') || (!label && userId && userId === context.viewer.userId))) row = { ...row, name: 'Your AI' };
  if (admin) row = { ...row, name: maskEmails(row.name), personName: row.personName && maskEmails(row.personName) };
  return row;
}

function subjectOf(event: FeedEvent, context: FeedContext): RowSubject {
  const byId = event.subjectUserId ? context.members.get(event.subjectUserId) : undefined;
  if (byId) return { userId: byId.id, name: byId.displayName?.trim() || 'A member', avatarUrl: byId.avatarUrl ?? null };
  const title = event.object?.title?.trim() || '';
  if (title) {
    const named = [...context.members.values()].filter((m) => m.displayName?.trim() === title);
    if (named.length === 1) return { userId: named[0].id, name: title, avatarUrl: named[0].avatarUrl ?? null };
  }
  return { userId: event.subjectUserId ?? null, name: title || 'A member', avatarUrl: null };
}

export function linkOf(event: FeedEvent, context: FeedContext): string | null {
  const root = tarvelRoot(context);
  if (event.adminAction) return tarvelSettingsRoute(root, SHARING_ACTIONS.has(event.adminAction) ? 'sharing' : 'general');
  const object = event.object;
  if (!object || event.verb === 'deleted' || event.verb === 'moved_out') return null;
  const id = enc(object.id);
  switch (object.kind) {
    case 'thread':
      return threadRoute(root, object.id);
    case 'workstream':
    case 'retro':
      return root + '/' + id;
    case 'trigger_run':
      return automationHome(context);
    case 'file':
      return root + '/files/' + id;
    case 'todo_list':
      return event.childId ? taskRoute(root, event.childId) : root + '/types/work?list=' + id;
    case 'calendar_event':
      return root + '/events/' + id;
    case 'adapter':
      return root + '/types/integration/' + id;
    case 'tarvel_admin':
      return tarvelSettingsRoute(root, 'general');
    default:
      return root + '/artifacts/' + id;
  }
}

function titleOf(event: FeedEvent): { title: string; untitled: boolean } {
  const object = event.object;
  const title = object?.title?.trim();
  if (title) return { title, untitled: false };
  const kind = object?.kind ?? '';
  if (kind === 'tarvel_admin' || event.adminAction) return { title: 'Tarvel administration', untitled: true };
  if (kind === 'thread') return { title: 'Thread', untitled: true };
  if (kind === 'trigger_run') return { title: 'Bot', untitled: true };
  if (kind === 'retro') return { title: 'an AI task', untitled: true };
  return { title: typeLabel(kind), untitled: true };
}

export function rowOf(entry: FeedEntry, context: FeedContext): FeedRow {
  const event = entry.event;
  const admin = !!event.adminAction;
  const kind = event.object?.kind ?? (admin ? 'tarvel_admin' : '');
  const actor = actorOf(event.actor, context, admin);
  let { title, untitled } = titleOf(event);
  let action: string | null = admin ? (ADMIN_PHRASES[event.adminAction!] ?? null) : null;
  let actionSuffix: string | null = null;
  let actorHidden = false;
  let subject: RowSubject | null = null;
  const role = event.summary?.trim() || null;
  if (admin && MEMBER_ACTIONS.has(event.adminAction!)) {
    subject = subjectOf(event, context);
    title = subject.name;
    untitled = false;
    if (event.adminAction === 'member_added') {
      if (subject.userId && subject.userId === event.actor?.userId) {
        action = 'joined the Tarvel';
        actorHidden = true;
      }
      actionSuffix = role ? 'as ' + role : null;
    }
  }
  return {
    key: entry.key,
    objectKind: kind,
    objectId: event.object?.id ?? null,
    glyphType: glyphOf(kind, event.object?.appPresentation),
    title,
    untitled,
    verb: verbText(event),
    verbKey: verbKeyOf(event),
    action,
    actionSuffix,
    actorHidden,
    subject,
    // A member event's summary is the role, already in the suffix.
    summary: admin && !(subject && event.adminAction === 'member_added') ? role : null,
    change: admin ? null : role,
    changed: [],
    href: linkOf(event, context),
    deleted: !admin && event.verb === 'deleted',
    admin,
    count: entry.count,
    otherActorCount: 0,
    history: [],
    readState: null,
    request: null,
    occurredAt: event.occurredAt,
    actor,
  };
}
