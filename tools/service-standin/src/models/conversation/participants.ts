// People as the participant drawer reads them: members with their profiles
// (the activity heatmap, recent activity, the tarvels shared with the
// viewer), e-mail contacts, Slack users and people of other workspaces.
//
// Times in the seed may be written relative to when it is seeded ("now",
// "now-90m", "now-3h", "now-2d"); a heatmap day's `date` may be "today" or
// "today-N", the member's date N days back in their time zone (UTC without
// one). A heatmap answers the days within the asked `days` ending today;
// recent activity the entries within `days`, newest first, at most `limit`.
//
// Control routes: `POST participants/seed` ({users, profiles: [{userId,
// activityHeatmap, visibleRecentActivity, sharedTarvelsWithViewer}],
// emailUsers, slackUsers, externalUsers}; records replace those with the
// same id) and `GET participants/state` ({calls: [{operationName, id}]}).
import type { FixtureProblem, ModelControlAnswer, RecordChecker, StandinModel } from '../../contract.ts';
import { dateIn, isRecord, withRelativeTimes } from '../../records.ts';

type Json = Record<string, unknown>;

export interface ParticipantsSeed {
  users?: Json[];
  profiles?: Json[];
  emailUsers?: Json[];
  slackUsers?: Json[];
  externalUsers?: Json[];
}

const OPERATIONS = new Set(['UserDrawerContextUserQuery', 'UserDrawerContextEmailUserQuery', 'UserDrawerContextSlackUserQuery', 'UserDrawerContextExternalTarvelUserQuery']);
const LISTS = ['users', 'profiles', 'emailUsers', 'slackUsers', 'externalUsers'] as const;
const PREFIXES: Readonly<Record<string, string>> = { users: 'user_', emailUsers: 'euser_', slackUsers: 'suser_', externalUsers: 'ca_' };
const TIME_FIELDS = new Set(['lastLoginAt', 'createdAt', 'timestamp', 'snapshotUpdatedAt']);
const DAY_MS = 86_400_000;

const copy = <T>(value: T): T => structuredClone(value);
const text = (value: unknown): string => (typeof value === 'string' ? value : '');
const list = (value: unknown): Json[] => (Array.isArray(value) ? (value.filter(isRecord) as Json[]) : []);

const withTimes = (value: unknown, now: number): unknown => withRelativeTimes(value, now, TIME_FIELDS);

// A member's calendar date at `at`, in their zone.
export { dateIn };

function shiftDate(date: string, days: number): string {
  const [y, m, d] = date.split('-').map(Number);
  return new Date(Date.UTC(y, m - 1, d) + days * DAY_MS).toISOString().slice(0, 10);
}

const user = (u: Json): Json => ({
  displayName: null,
  fullName: null,
  bio: null,
  avatarUrl: null,
  email: null,
  isActive: true,
  lastLoginAt: null,
  createdAt: null,
  presenceStatus: 'offline',
  timezone: null,
  linkedIdentities: null,
  ...u,
});
const heatmapDay = (d: Json): Json => ({ dominantActivityType: null, ...d });
const activity = (a: Json): Json => ({ sourceId: null, title: null, tarvelSlug: null, ...a });
const sharedTarvel = (t: Json): Json => ({ routeName: null, visibility: null, color: null, iconReaction: null, ...t });
const profile = (p: Json): Json => ({
  userId: p.userId,
  activityHeatmap: list(p.activityHeatmap).map(heatmapDay),
  visibleRecentActivity: list(p.visibleRecentActivity).map(activity),
  sharedTarvelsWithViewer: list(p.sharedTarvelsWithViewer).map(sharedTarvel),
});
const emailUser = (e: Json): Json => ({ name: null, email: null, avatarUrl: null, phone: null, company: null, jobTitle: null, address: null, website: null, notes: null, createdAt: null, ...e });
const slackUser = (s: Json): Json => ({
  name: null,
  displayName: null,
  email: null,
  avatarUrl: null,
  isChannel: s.slackType === 'channel',
  slackId: null,
  slackTeamId: null,
  slackName: null,
  slackEmail: null,
  slackType: 'user',
  slackAvatarUrl: null,
  phone: null,
  company: null,
  jobTitle: null,
  notes: null,
  createdAt: null,
  ...s,
});
const externalUser = (x: Json): Json => ({
  displayName: null,
  handle: null,
  email: null,
  avatarUrl: null,
  homeWorkspaceName: null,
  externalHandle: null,
  homeAccountId: null,
  homeWorkspace: null,
  homeWorkspaceBusinessName: null,
  isDeleted: false,
  snapshotUpdatedAt: null,
  ...x,
});

function problemsOf(seed: ParticipantsSeed): string[] {
  const problems: string[] = [];
  for (const key of LISTS) {
    if (seed[key] === undefined) continue;
    if (!Array.isArray(seed[key])) {
      problems.push(`${key}: expected a list`);
      continue;
    }
    for (const [i, record] of list(seed[key]).entries()) {
      const id = key === 'profiles' ? text(record.userId) : text(record.id);
      if (key === 'profiles' ? !id.startsWith('user_') : !id.startsWith(PREFIXES[key])) problems.push(`${key}[${i}] needs ${key === 'profiles' ? 'a userId ("user_…")' : `an id ("${PREFIXES[key]}…")`}`);
    }
  }
  for (const [i, p] of list(seed.profiles).entries()) {
    for (const [j, d] of list(p.activityHeatmap).entries()) {
      if (!/^(?:today(?:-\d+)?|\d{4}-\d{2}-\d{2})$/.test(text(d.date))) problems.push(`profiles[${i}].activityHeatmap[${j}].date: expected YYYY-MM-DD, "today" or "today-N"`);
    }
  }
  return problems;
}

// The seed's records as the schema holds them, with relative days and times
// made absolute.
function shaped(seed: ParticipantsSeed, now: number, zoneOf: (userId: string) => string | null): Required<ParticipantsSeed> {
  const timed = withTimes(copy(seed), now) as ParticipantsSeed;
  const days = (p: Json) =>
    list(p.activityHeatmap).map((d) => {
      const relative = /^today(?:-(\d+))?$/.exec(text(d.date));
      return relative ? { ...d, date: shiftDate(dateIn(now, zoneOf(text(p.userId))), -Number(relative[1] ?? 0)) } : d;
    });
  return {
    users: list(timed.users).map(user),
    profiles: list(timed.profiles).map((p) => profile({ ...p, activityHeatmap: days(p) })),
    emailUsers: list(timed.emailUsers).map(emailUser),
    slackUsers: list(timed.slackUsers).map(slackUser),
    externalUsers: list(timed.externalUsers).map(externalUser),
  };
}

export function participantsSeedProblems(checker: RecordChecker, section: unknown): FixtureProblem[] {
  if (section === undefined) return [];
  if (!isRecord(section)) return [{ path: 'participants', expected: 'an object', message: 'participants: expected {users, profiles, emailUsers, slackUsers, externalUsers}' }];
  const problems: FixtureProblem[] = [];
  for (const key of Object.keys(section)) {
    if (!(LISTS as readonly string[]).includes(key)) problems.push({ path: `participants.${key}`, expected: LISTS.join(', '), message: `participants.${key}: not part of the section (${LISTS.join(', ')})` });
  }
  problems.push(...problemsOf(section as ParticipantsSeed).map((message) => ({ path: 'participants', expected: 'a participants seed', message: 'participants: ' + message })));
  if (problems.length > 0) return problems;
  const zones = new Map(list(section.users).map((u) => [text(u.id), text(u.timezone) || null]));
  const records = shaped(section as ParticipantsSeed, Date.now(), (id) => zones.get(id) ?? null);
  const check = (type: string, values: Json[], path: string) => values.forEach((v, i) => problems.push(...checker.checkRecord(type, v, `participants.${path}[${i}]`)));
  check('User', records.users, 'users');
  check('UserProfile', records.profiles, 'profiles');
  check('EmailUser', records.emailUsers, 'emailUsers');
  check('SlackUser', records.slackUsers, 'slackUsers');
  check('ExternalTarvelUser', records.externalUsers, 'externalUsers');
  return problems;
}

export class ParticipantsModel implements StandinModel {
  private users = new Map<string, Json>();
  private profiles = new Map<string, Json>();
  private emailUsers = new Map<string, Json>();
  private slackUsers = new Map<string, Json>();
  private externalUsers = new Map<string, Json>();
  private calls: Json[] = [];

  constructor(private readonly clock: () => number = Date.now) {}

  reset(): void {
    for (const records of [this.users, this.profiles, this.emailUsers, this.slackUsers, this.externalUsers]) records.clear();
    this.calls = [];
  }

  seed(raw: ParticipantsSeed | undefined): string[] {
    if (raw === undefined) return [];
    if (!isRecord(raw)) return ['participants: expected an object'];
    const problems = problemsOf(raw);
    if (problems.length > 0) return problems;
    const zones = (id: string) => text(list(raw.users).find((u) => u.id === id)?.timezone ?? this.users.get(id)?.timezone) || null;
    const records = shaped(raw, this.clock(), zones);
    for (const u of records.users) this.users.set(text(u.id), u);
    for (const p of records.profiles) this.profiles.set(text(p.userId), p);
    for (const e of records.emailUsers) this.emailUsers.set(text(e.id), e);
    for (const s of records.slackUsers) this.slackUsers.set(text(s.id), s);
    for (const x of records.externalUsers) this.externalUsers.set(text(x.id), x);
    return [];
  }

  private profileOf(userId: string): Json | null {
    const p = this.profiles.get(userId);
    if (!p) return this.users.has(userId) ? profile({ userId }) : null;
    const now = this.clock();
    const today = dateIn(now, text(this.users.get(userId)?.timezone) || null);
    return {
      userId,
      activityHeatmap: ({ days }: { days: number }) => {
        const first = shiftDate(today, -(Math.max(1, days) - 1));
        return copy(list(p.activityHeatmap)).filter((d) => text(d.date) >= first && text(d.date) <= today);
      },
      visibleRecentActivity: ({ days, limit }: { days: number; limit: number }) =>
        copy(list(p.visibleRecentActivity))
          .filter((a) => now - Date.parse(text(a.timestamp)) <= days * DAY_MS)
          .sort((a, b) => Date.parse(text(b.timestamp)) - Date.parse(text(a.timestamp)))
          .slice(0, Math.max(0, limit)),
      sharedTarvelsWithViewer: copy(p.sharedTarvelsWithViewer),
    };
  }

  private root(operationName: string): Json {
    const seen = <R>(find: (id: string) => R) => ({ id, userId }: Json): R => {
      const asked = text(id ?? userId);
      this.calls.push({ operationName, id: asked });
      return find(asked);
    };
    return {
      user: seen((id) => copy(this.users.get(id) ?? null)),
      // The profile comes with its member in one request: one call is logged.
      userProfile: ({ userId }: Json) => this.profileOf(text(userId)),
      emailUser: seen((id) => copy(this.emailUsers.get(id) ?? null)),
      slackUser: seen((id) => copy(this.slackUsers.get(id) ?? null)),
      externalTarvelUser: seen((id) => copy(this.externalUsers.get(id) ?? null)),
    };
  }

  rootFor(operationName: string | undefined): Record<string, unknown> | undefined {
    return operationName !== undefined && OPERATIONS.has(operationName) ? this.root(operationName) : undefined;
  }

  control(key: string, body: Json): ModelControlAnswer | undefined {
    switch (key) {
      case 'POST participants/seed': {
        const problems = this.seed(body as ParticipantsSeed);
        return problems.length > 0 ? { ok: false, error: problems.join('; ') } : { ok: true, value: null };
      }
      case 'GET participants/state':
        return { ok: true, value: { calls: copy(this.calls) } };
      default:
        return undefined;
    }
  }
}
