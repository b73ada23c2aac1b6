// How a workspace notification is named on the desktop: its tag says what it
// is about, so a later notification about the same thing replaces it and a
// dismissal can find it again.
export const TAG_PREFIX = 'workspace-notification:';
export const SUMMARY_TAG = 'workspace-notification:summary';
export const AUTO_IDENTIFIER_PREFIX = 'workspace-notification:auto:';
// Far above any identifier the service hands out, so the two never meet.
export const FIRST_AUTO_NUMBER = 1_800_000_001;

export interface NotificationSubject {
  activityType?: string | null;
  activitySourceId?: string | null;
  sessionId?: string | null;
  tarvelId?: string | null;
}

const present = (v: string | null | undefined): v is string => typeof v === 'string' && v !== '';

export function notificationTagOf(subject: NotificationSubject): string | null {
  if (present(subject.activityType) && present(subject.activitySourceId)) {
    return `${TAG_PREFIX}activity:${subject.activityType}:${subject.activitySourceId}`;
  }
  if (present(subject.sessionId)) return `${TAG_PREFIX}session:${subject.sessionId}`;
  if (present(subject.tarvelId)) return `${TAG_PREFIX}tarvel:${subject.tarvelId}`;
  return null;
}

// What a tag names. An activity type never holds ":", so everything after
// the type is the source id, which may.
export function subjectOfTag(tag: string | null | undefined): NotificationSubject {
  if (!tag || !tag.startsWith(TAG_PREFIX)) return {};
  const rest = tag.slice(TAG_PREFIX.length);
  const cut = rest.indexOf(':');
  if (cut < 0) return {};
  const kind = rest.slice(0, cut);
  const value = rest.slice(cut + 1);
  if (kind === 'activity') {
    const split = value.indexOf(':');
    if (split <= 0 || split === value.length - 1) return {};
    return { activityType: value.slice(0, split), activitySourceId: value.slice(split + 1) };
  }
  if (value === '') return {};
  if (kind === 'session') return { sessionId: value };
  if (kind === 'tarvel') return { tarvelId: value };
  return {};
}

// Fields the data leaves out are taken from the tag.
export function completeSubject(subject: NotificationSubject, tag: string | null | undefined): Required<{ [K in keyof NotificationSubject]: string | null }> {
  const fromTag = subjectOfTag(tag);
  const pick = (k: keyof NotificationSubject) => (present(subject[k]) ? (subject[k] as string) : (fromTag[k] ?? null));
  return { activityType: pick('activityType'), activitySourceId: pick('activitySourceId'), sessionId: pick('sessionId'), tarvelId: pick('tarvelId') };
}

let nextAutoNumber = FIRST_AUTO_NUMBER;

export function nextAutoIdentifier(): string {
  return AUTO_IDENTIFIER_PREFIX + nextAutoNumber++;
}

// Which delivered notifications a dismissal removes.
export interface DismissalMatch extends NotificationSubject {
  tag?: string | null;
  notificationIds?: readonly string[];
  // Every visible one is going: the summary goes with them.
  all?: boolean;
}

export interface DismissableRecord {
  tag: string | null;
  notificationIds: readonly string[];
  activityType: string | null;
  activitySourceId: string | null;
  tarvelId: string | null;
  sessionId: string | null;
}

export function matchesDismissal(record: DismissableRecord, match: DismissalMatch): boolean {
  const tag = match.tag ?? notificationTagOf(match);
  if (tag !== null && record.tag === tag) return true;
  if (match.all === true && record.tag === SUMMARY_TAG) return true;
  if (present(match.activityType) && present(match.activitySourceId)) {
    if (record.activityType === match.activityType && record.activitySourceId === match.activitySourceId) return true;
  }
  if (present(match.tarvelId) && record.tarvelId === match.tarvelId) return true;
  if (present(match.sessionId) && record.sessionId === match.sessionId) return true;
  return (match.notificationIds ?? []).some((id) => record.notificationIds.includes(id));
}
