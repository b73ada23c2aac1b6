// The member's own profile as the settings window reads and changes it:
// names, bio, time zone, weekly hours, e-mail verification and the photo.
// A photo is uploaded to `/profile-uploads/<fileId>` (the next seeded
// status answers it, else 200 for a known session), confirmed as the avatar
// and served back at /api/files/<fileId>/content behind the bearer token.
// Control routes: `POST settings-profile/seed` ({users, viewerId,
// verification}), `POST settings-profile/upload-statuses` ({statuses}),
// `POST settings-profile/hold` ({operationName}) holds that operation's next
// call until `POST settings-profile/release`; `GET settings-profile/state`
// answers the users, the updates as sent and the uploads.
import type { IncomingMessage } from 'node:http';
import { GraphQLError } from 'graphql';
import type { FixtureProblem, ModelControlAnswer, RecordChecker, StandinModel } from '../../contract.ts';
import { bearerOf } from '../../contract.ts';
import { isRecord } from '../../records.ts';

type Json = Record<string, unknown>;

export const PROFILE_UPLOAD_PATH = '/profile-uploads/';
const FILE_CONTENT = /^\/api\/files\/(file_[A-Za-z0-9_-]+)\/content$/;

export interface ProfileUser {
  id: string;
  firstName: string | null;
  lastName: string | null;
  displayName: string | null;
  bio: string | null;
  avatarUrl: string | null;
  email: string | null;
  timezone: string | null;
  timezoneSource: string | null;
  followDeviceTimezone: boolean | null;
  workingHours: unknown;
  preferredMeetingHours: unknown;
  calendarHourVisibility: string | null;
  authMethods: { id: string; provider: string; email: string | null; emailVerified: boolean | null }[];
}

export interface SettingsProfileSeed {
  users?: (Partial<ProfileUser> & { id: string })[];
  // Whose photo and verification the id-less mutations change; the first user by default.
  viewerId?: string;
  // The answer of the verification request: `{success, message}` or `{error}`.
  verification?: { success?: boolean; message?: string | null; error?: string };
}

interface UploadSession {
  filename: string;
  contentType: string;
  sizeBytes: number;
  purpose: string | null;
  bytes?: Buffer;
}

const OPERATIONS = new Set([
  'settingsPageQuery',
  'settingsUpdateUserMutation',
  'settingsRequestEmailVerificationMutation',
  'useAvatarUploadCallbacksCreateSessionMutation',
  'useAvatarUploadCallbacksConfirmMutation',
  'useAvatarUploadCallbacksRemoveMutation',
]);

const UPDATABLE = ['firstName', 'lastName', 'bio', 'timezone', 'timezoneSource', 'followDeviceTimezone', 'workingHours', 'preferredMeetingHours', 'calendarHourVisibility'] as const;

const refusal = (message: string, code = 'BAD_USER_INPUT') => new GraphQLError(message, { extensions: { code } });

function profileUser(seed: Partial<ProfileUser> & { id: string }): ProfileUser {
  const firstName = seed.firstName ?? null;
  const lastName = seed.lastName ?? null;
  return {
    firstName,
    lastName,
    displayName: seed.displayName ?? ([firstName, lastName].filter(Boolean).join(' ') || null),
    bio: null,
    avatarUrl: null,
    email: null,
    timezone: 'UTC',
    timezoneSource: 'DETECTED',
    followDeviceTimezone: true,
    workingHours: null,
    preferredMeetingHours: null,
    calendarHourVisibility: 'all',
    ...seed,
    authMethods: (seed.authMethods ?? []).map((m, i) => ({ ...m, id: m.id ?? `uam_${seed.id}_${i}`, email: m.email ?? null, emailVerified: m.emailVerified ?? null })),
  };
}

// A seed's `settingsProfile` section: users of the schema's type.
export function settingsProfileSeedProblems(checker: RecordChecker, section: unknown): FixtureProblem[] {
  if (section === undefined) return [];
  if (!isRecord(section) || (section.users !== undefined && !Array.isArray(section.users))) {
    return [{ path: 'settingsProfile', expected: 'an object with users', message: 'settingsProfile: expected {users, viewerId, verification}' }];
  }
  return ((section.users ?? []) as unknown[]).flatMap((user, i) =>
    isRecord(user) && typeof user.id === 'string'
      ? checker.checkRecord('User', profileUser(user as unknown as ProfileUser), `settingsProfile.users[${i}]`)
      : [{ path: `settingsProfile.users[${i}]`, expected: 'a user with an id', message: `settingsProfile.users[${i}]: expected a user with an id` }],
  );
}

export class SettingsProfileModel implements StandinModel {
  private users = new Map<string, ProfileUser>();
  private viewerId: string | null = null;
  private verification: SettingsProfileSeed['verification'] = undefined;
  private sessions = new Map<string, UploadSession>();
  private statuses: number[] = [];
  private updates: { id: string; input: Json }[] = [];
  private uploads: { fileId: string; contentType: string; size: number; status: number }[] = [];
  private holds = new Map<string, { release: () => void; held: boolean; released: Promise<void> }>();
  private nextId = 1;

  constructor(
    private readonly origin: () => string,
    private readonly bearerOk: (bearer: string) => boolean = () => true,
    // The rest of the member's record, which the other "You" pages read
    // through the same query.
    private readonly otherFields: (userId: string) => Json | null = () => null,
  ) {}

  reset(): void {
    this.users.clear();
    this.viewerId = null;
    this.verification = undefined;
    this.sessions.clear();
    this.statuses = [];
    this.updates = [];
    this.uploads = [];
    for (const hold of this.holds.values()) hold.release();
    this.holds.clear();
    this.nextId = 1;
  }

  seed(seed: SettingsProfileSeed | undefined): string[] {
    if (seed === undefined) return [];
    const problems: string[] = [];
    for (const [i, user] of (seed.users ?? []).entries()) {
      if (typeof user?.id !== 'string' || user.id === '') problems.push(`users[${i}] needs an id`);
      else this.users.set(user.id, profileUser(user));
    }
    this.viewerId = seed.viewerId ?? this.viewerId ?? seed.users?.[0]?.id ?? null;
    if (seed.verification !== undefined) this.verification = seed.verification;
    return problems;
  }

  // The fields of the profile page's fragment, for the settings page query.
  settingsUser(userId: string): ProfileUser | null {
    return this.users.get(userId) ?? null;
  }

  private viewer(): ProfileUser {
    const user = this.viewerId ? this.users.get(this.viewerId) : undefined;
    if (!user) throw refusal('Not signed in', 'UNAUTHENTICATED');
    return user;
  }

  // Waits while the operation is held; a hold set for a later call is left.
  private async held(operationName: string): Promise<void> {
    const hold = this.holds.get(operationName);
    if (!hold || hold.held) return;
    hold.held = true;
    await hold.released;
    this.holds.delete(operationName);
  }

  private update(id: string, input: Json): ProfileUser {
    const user = this.users.get(id);
    if (!user) throw refusal('No user ' + id, 'NOT_FOUND');
    for (const name of ['firstName', 'lastName'] as const) {
      if (name in input && (typeof input[name] !== 'string' || (input[name] as string).trim() === '')) throw refusal('First and last name are required.');
    }
    for (const key of UPDATABLE) if (key in input) (user as unknown as Json)[key] = input[key];
    if (input.timezoneSource === 'MANUAL') user.followDeviceTimezone = false;
    if ('firstName' in input || 'lastName' in input) user.displayName = [user.firstName, user.lastName].filter(Boolean).join(' ') || null;
    return user;
  }

  rootFor(operationName: string | undefined): Record<string, unknown> | undefined {
    if (operationName === undefined || !OPERATIONS.has(operationName)) return undefined;
    return {
      user: ({ id }: { id: string }) => {
        const others = operationName === 'settingsPageQuery' ? this.otherFields(id) : null;
        const own = this.settingsUser(id);
        return own || others ? { ...others, ...own, id } : null;
      },
      updateUser: async ({ id, input }: { id: string; input: Json }) => {
        this.updates.push({ id, input });
        await this.held(operationName);
        return this.update(id, input);
      },
      requestEmailVerification: async () => {
        await this.held(operationName);
        const user = this.viewer();
        const answer = this.verification ?? {};
        if (answer.error) throw refusal(answer.error);
        return { success: answer.success ?? true, message: answer.message === undefined ? `Verification email sent to ${user.email ?? 'your address'}.` : answer.message };
      },
      createFileUploadSession: ({ input }: { input: { filename: string; contentType: string; sizeBytes: number; purpose?: string | null } }) => {
        if (input.sizeBytes <= 0) throw refusal('The file is empty');
        const fileId = 'file_avatar_' + this.nextId++;
        this.sessions.set(fileId, { filename: input.filename, contentType: input.contentType, sizeBytes: input.sizeBytes, purpose: input.purpose ?? null });
        return { fileId, uploadUrl: this.origin() + PROFILE_UPLOAD_PATH + fileId, uploadHeaders: { 'x-upload-session': fileId, 'x-upload-attempt': 1 }, alreadyReady: false };
      },
      confirmFileUploadAsAvatar: async ({ fileId }: { fileId: string }) => {
        await this.held(operationName);
        const session = this.sessions.get(fileId);
        if (!session) throw refusal('Unknown upload ' + fileId, 'NOT_FOUND');
        if (!session.bytes) throw refusal('The file was not uploaded');
        if (session.purpose !== 'avatar') throw refusal('The file was not uploaded as a profile photo');
        const user = this.viewer();
        user.avatarUrl = this.origin() + '/api/files/' + fileId + '/content';
        return user;
      },
      removeAvatar: async () => {
        await this.held(operationName);
        const user = this.viewer();
        user.avatarUrl = null;
        return user;
      },
    };
  }

  handles(path: string): boolean {
    return path.startsWith(PROFILE_UPLOAD_PATH);
  }

  // A PUT of a photo: the next seeded status, else 200 for a known session
  // and 404 for any other.
  async upload(req: IncomingMessage, path: string): Promise<number> {
    const fileId = decodeURIComponent(path.slice(PROFILE_UPLOAD_PATH.length));
    const chunks: Buffer[] = [];
    for await (const chunk of req) chunks.push(chunk as Buffer);
    const body = Buffer.concat(chunks);
    const session = this.sessions.get(fileId);
    const scripted = req.method === 'PUT' ? this.statuses.shift() : undefined;
    const status = req.method !== 'PUT' ? 405 : (scripted ?? (session ? 200 : 404));
    if (session && status >= 200 && status < 300) session.bytes = body;
    const contentType = typeof req.headers['content-type'] === 'string' ? req.headers['content-type'] : '';
    this.uploads.push({ fileId, contentType, size: body.length, status });
    return status;
  }

  file(method: string, path: string, headers: Record<string, string | string[] | undefined> = {}): { contentType: string; body: Buffer | string; status?: number } | undefined {
    const match = method === 'GET' ? FILE_CONTENT.exec(path) : null;
    const session = match ? this.sessions.get(match[1]!) : undefined;
    if (!session?.bytes) return undefined;
    const bearer = bearerOf(headers.authorization) ?? '';
    if (bearer === '' || !this.bearerOk(bearer)) return { status: 401, contentType: 'application/json', body: JSON.stringify({ error: 'unauthenticated' }) };
    return { contentType: session.contentType, body: session.bytes };
  }

  control(key: string, body: Json): ModelControlAnswer | undefined {
    switch (key) {
      case 'POST settings-profile/seed': {
        const problems = this.seed(body as SettingsProfileSeed);
        return problems.length > 0 ? { ok: false, error: problems.join('; ') } : { ok: true, value: this.users.size };
      }
      case 'POST settings-profile/upload-statuses': {
        const statuses = body.statuses;
        if (!Array.isArray(statuses) || !statuses.every((s) => Number.isInteger(s) && s >= 100 && s <= 599)) return { ok: false, error: 'statuses must be a list of HTTP statuses' };
        this.statuses.push(...(statuses as number[]));
        return { ok: true, value: this.statuses.length };
      }
      case 'POST settings-profile/hold': {
        const name = body.operationName;
        if (typeof name !== 'string' || !OPERATIONS.has(name)) return { ok: false, error: 'operationName must be one of ' + [...OPERATIONS].join(', ') };
        let release = () => {};
        const released = new Promise<void>((resolve) => (release = resolve));
        this.holds.set(name, { release, held: false, released });
        return { ok: true, value: name };
      }
      case 'POST settings-profile/release': {
        const count = this.holds.size;
        for (const hold of this.holds.values()) hold.release();
        return { ok: true, value: count };
      }
      case 'GET settings-profile/state':
        return {
          ok: true,
          value: { users: [...this.users.values()], updates: this.updates, uploads: this.uploads, held: [...this.holds.entries()].filter(([, h]) => h.held).map(([name]) => name) },
        };
      default:
        return undefined;
    }
  }
}
