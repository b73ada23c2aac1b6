// A tarvel's settings as the service keeps them: the host's fields and a
// guest workspace's view, archiving, members, published releases, recently
// removed items, and the share surface with its invitations, one-time links
// and joined workspaces. The tarvel records themselves belong to a store
// handed in, so the page's meta and these writes see the same tarvel.
// A seeded fixture for one of these operations still wins over the model.
import { randomBytes } from 'node:crypto';
import type { ModelControlAnswer, StandinModel } from '../../contract.ts';
import { isRecord } from '../../records.ts';
import type { TarvelStore } from './tarvel-page.ts';

type Json = Record<string, unknown>;
type Push = (operationName: string, data: unknown, accept: (variables: Json | undefined) => boolean) => number;

const OPERATIONS: Record<string, string> = {
  tarvelSlugDataOperationsTarvelSettingsQuery: 'tarvelSettings',
  tarvelSlugDataOperationsTarvelSettingsUsersPageQuery: 'tarvelSettingsUsersPage',
  tarvelSlugMutationOperationsUpdateTarvelMutation: 'updateTarvel',
  tarvelSlugMutationOperationsUpdateTarvelOverlayMutation: 'updateTarvelOverlay',
  tarvelSlugMutationOperationsArchiveTarvelMutation: 'archiveTarvel',
  tarvelSlugMutationOperationsAddTarvelMemberMutation: 'addTarvelMember',
  tarvelSlugMutationOperationsRemoveTarvelMemberMutation: 'removeTarvelMember',
  tarvelSlugMutationOperationsRevokePublicationMutation: 'revokeTarvelPublication',
  tarvelSlugMutationOperationsRestoreRecoveryEntryMutation: 'restoreTarvelRecoveryEntry',
  tarvelShareSurfaceOperationsDataQuery: 'tarvelShareSurface',
  tarvelShareSurfaceOperationsInviteMutation: 'inviteTarvelShareWorkspace',
  tarvelShareSurfaceOperationsCopyLinkMutation: 'copyTarvelShareLink',
  tarvelShareSurfaceOperationsRevokeInvitationMutation: 'revokeTarvelShareInvitation',
  tarvelShareSurfaceOperationsResendInvitationMutation: 'resendTarvelShareInvitation',
  tarvelShareSurfaceOperationsRevokeGrantMutation: 'revokeTarvelShareGrant',
  tarvelShareSurfaceOperationsLeaveAsWorkspaceMutation: 'leaveTarvelAsWorkspace',
  tarvelShareSurfaceOperationsUpdateGuestInvitesMutation: 'updateTarvelGuestInvites',
  tarvelShareSurfaceOperationsBeginTeamSetupMutation: 'beginTarvelTeamSetup',
};

const GRANTS_CHANGED = 'tarvelShareSurfaceOperationsGrantsChangedSubscription';
const INVITATIONS_CHANGED = 'tarvelShareSurfaceOperationsPendingInvitationsChangedSubscription';

const DAY_MS = 24 * 60 * 60 * 1000;
const LINK_DAYS = 7;
const PAGE_MAX = 100;
const SLUG = /^[a-z0-9]+(?:-[a-z0-9]+)*$/;
const EMAIL = /^[^@\s]+@[^@\s]+\.[^@\s]+$/;
const HOST_FIELDS = ['color', 'icon', 'visibility', 'guestsMayInvite', 'isProtected'] as const;

export const DEFAULT_USERS: Json[] = [
  { id: 'user_standin', displayName: 'Stand-in user', avatarUrl: null },
  { id: 'user_ada', displayName: 'Ada Lovelace', avatarUrl: null },
  { id: 'user_grace', displayName: 'Grace Hopper', avatarUrl: null },
  { id: 'user_alan', displayName: 'Alan Turing', avatarUrl: null },
];

interface Invitation {
  id: string;
  kind: 'link' | 'email';
  email: string | null;
  note: string | null;
  createdAt: string;
  expiresAt: string;
  revokedAt: string | null;
  invitedBy: Json | null;
  token: string;
}

interface Share {
  side: 'host' | 'guest';
  crossWorkspaceSharingEnabled: boolean;
  viewerCanShare: boolean;
  viewerCanLeave: boolean;
  needsTeam: boolean;
  hasSlackSources: boolean;
  hostWorkspace: Json | null;
  invitations: Invitation[];
  grants: Json[];
}

interface TarvelSettingsState {
  members: { userId: string; role: 'ADMIN' | 'EDITOR' }[];
  overlay: Json | null;
  emailAddresses: string[];
  recoveryEntries: Json[];
  publications: Json[];
  share: Share;
}

const text = (value: unknown): string => (typeof value === 'string' ? value : '');
const texts = (value: unknown): string[] => (Array.isArray(value) ? value.filter((v): v is string => typeof v === 'string') : []);
const records = (value: unknown): Json[] => (Array.isArray(value) ? value.filter(isRecord) : []);
const roleOf = (value: unknown): 'ADMIN' | 'EDITOR' | null => (value === 'ADMIN' || value === 'EDITOR' ? value : null);
// The members a record or a seed lists; entries without a user or a known role are left out.
const membersOf = (value: unknown): TarvelSettingsState['members'] =>
  records(value).flatMap((m) => {
    const role = roleOf(m.role);
    return role && text(m.userId) !== '' ? [{ userId: text(m.userId), role }] : [];
  });
const blankOverlay = (tarvelId: string): Json => ({ tarvelId, sidebarName: null, color: null, icon: null, archiveForSide: false });

export interface TarvelSettingsOptions {
  now?: () => number;
  viewer?: () => Json;
}

export class TarvelSettingsModel implements StandinModel {
  private states = new Map<string, TarvelSettingsState>();
  private users: Json[] = DEFAULT_USERS.map((u) => ({ ...u }));
  private updates: Json[] = [];
  private counter = 0;
  private readonly now: () => number;
  private readonly viewer: () => Json;

  constructor(
    private readonly tarvels: TarvelStore,
    private readonly push: Push = () => 0,
    options: TarvelSettingsOptions = {},
  ) {
    this.now = options.now ?? Date.now;
    this.viewer = options.viewer ?? (() => DEFAULT_USERS[0]);
  }

  reset(): void {
    this.states.clear();
    this.users = DEFAULT_USERS.map((u) => ({ ...u }));
    this.updates = [];
    this.counter = 0;
  }

  rootFor(operationName: string | undefined): Json | undefined {
    const field = operationName ? OPERATIONS[operationName] : undefined;
    if (!field) return undefined;
    return { [field]: (args: Json) => this.call(field, args) };
  }

  control(key: string, body: Json): ModelControlAnswer | undefined {
    switch (key) {
      case 'GET tarvel-settings':
        return { ok: true, value: { tarvels: Object.fromEntries(this.states), users: this.users, updates: this.updates } };
      case 'POST tarvel-settings': {
        const record = this.tarvels.find(text(body.tarvelId));
        if (!record) return { ok: false, error: 'tarvelId must name a tarvel of the store' };
        this.seedTarvel(text(record.id), body);
        return { ok: true, value: this.states.get(text(record.id)) };
      }
      case 'POST tarvel-settings/tarvel': {
        if (!isRecord(body.tarvel) || text(body.tarvel.id) === '' || text(body.tarvel.name) === '') return { ok: false, error: 'tarvel must be an object with an id and a name' };
        // A tarvel the records hold already keeps what this does not name.
        const id = text(body.tarvel.id);
        if (this.tarvels.find(id)) this.tarvels.update(id, body.tarvel);
        else this.tarvels.put({ routeName: body.tarvel.name, ...body.tarvel });
        return { ok: true, value: this.tarvels.find(text(body.tarvel.id)) };
      }
      case 'POST tarvel-settings/users': {
        const users = records(body.users).filter((u) => text(u.id) !== '');
        if (users.length === 0) return { ok: false, error: 'users must be a list of objects with ids' };
        this.users = users.map((u) => ({ displayName: null, avatarUrl: null, ...u }));
        return { ok: true, value: this.users.length };
      }
      default:
        return undefined;
    }
  }

  // The demo's section: `{tarvels?, users?, settings?}`, where `tarvels` go
  // into the tarvel records and each of `settings` is what
  // `POST tarvel-settings` takes. Answers the problems; none means seeded.
  seed(section: unknown): string[] {
    if (section === undefined) return [];
    if (!isRecord(section)) return ['tarvelSettings: expected an object'];
    const problems: string[] = [];
    for (const key of Object.keys(section)) if (!['tarvels', 'users', 'settings'].includes(key)) problems.push(`tarvelSettings.${key}: not part of the section (tarvels, users, settings)`);
    records(section.tarvels).forEach((tarvel, i) => {
      const answer = this.control('POST tarvel-settings/tarvel', { tarvel });
      if (answer && !answer.ok) problems.push(`tarvelSettings.tarvels[${i}]: ${answer.error}`);
    });
    if (section.users !== undefined) {
      const answer = this.control('POST tarvel-settings/users', { users: section.users });
      if (answer && !answer.ok) problems.push(`tarvelSettings.users: ${answer.error}`);
    }
    records(section.settings).forEach((settings, i) => {
      const answer = this.control('POST tarvel-settings', settings);
      if (answer && !answer.ok) problems.push(`tarvelSettings.settings[${i}]: ${answer.error}`);
    });
    return problems;
  }

  private nextId(prefix: string): string {
    this.counter += 1;
    return prefix + '_' + String(this.counter);
  }

  private iso(offsetMs = 0): string {
    return new Date(this.now() + offsetMs).toISOString();
  }

  private tarvel(ref: unknown): Json {
    const record = this.tarvels.find(text(ref));
    if (!record) throw new Error('Tarvel not found');
    return record;
  }

  private state(record: Json): TarvelSettingsState {
    const id = text(record.id);
    let state = this.states.get(id);
    if (!state) {
      const side = record.side === 'guest' ? 'guest' : 'host';
      state = {
        members: membersOf(record.members),
        overlay: side === 'guest' ? blankOverlay(id) : null,
        emailAddresses: [],
        recoveryEntries: [],
        publications: [],
        share: {
          side,
          crossWorkspaceSharingEnabled: true,
          viewerCanShare: true,
          viewerCanLeave: side === 'guest',
          needsTeam: false,
          hasSlackSources: false,
          hostWorkspace: null,
          invitations: [],
          grants: [],
        },
      };
      this.states.set(id, state);
    }
    return state;
  }

  private seedTarvel(id: string, body: Json): void {
    const state = this.state(this.tarvel(id));
    if (Array.isArray(body.members)) this.setMembers(id, state, membersOf(body.members));
    if (body.overlay === null || isRecord(body.overlay)) state.overlay = body.overlay === null ? null : { ...blankOverlay(id), ...body.overlay };
    if (Array.isArray(body.emailAddresses)) state.emailAddresses = texts(body.emailAddresses);
    if (Array.isArray(body.recoveryEntries))
      state.recoveryEntries = records(body.recoveryEntries).map((e) => ({ removal: 'deleted', removedBy: null, restorable: true, unavailableReason: null, restoresDiscussion: false, itemKind: 'document', removedAt: this.iso(), ...e }));
    if (Array.isArray(body.publications)) state.publications = records(body.publications).map((p) => ({ publishedAt: this.iso(), revokedAt: null, ...p }));
    if (isRecord(body.share)) {
      const { invitations, grants, ...flags } = body.share;
      Object.assign(state.share, flags);
      if (Array.isArray(invitations))
        state.share.invitations = records(invitations).map((i) => ({
          kind: 'email',
          email: null,
          note: null,
          createdAt: this.iso(),
          expiresAt: this.iso(LINK_DAYS * DAY_MS),
          revokedAt: null,
          invitedBy: null,
          ...i,
          id: text(i.id) || this.nextId('invitation'),
          token: randomBytes(16).toString('hex'),
        })) as Invitation[];
      if (Array.isArray(grants)) state.share.grants = records(grants);
    }
  }

  private setMembers(id: string, state: TarvelSettingsState, members: TarvelSettingsState['members']): void {
    state.members = members;
    const viewerId = text(this.viewer().id);
    this.tarvels.update(id, { memberCount: members.length, isMember: members.some((m) => m.userId === viewerId) });
  }

  private user(userId: string): Json {
    return this.users.find((u) => u.id === userId) ?? { id: userId, displayName: null, avatarUrl: null };
  }

  private memberOf(member: { userId: string; role: string }): Json {
    return { role: member.role, user: this.user(member.userId) };
  }

  private call(field: string, args: Json): unknown {
    switch (field) {
      case 'tarvelSettings':
        return this.settings(text(args.name));
      case 'tarvelSettingsUsersPage':
        return this.usersPage(args.first, args.after);
      case 'updateTarvel':
        return this.updateTarvel(isRecord(args.input) ? args.input : {});
      case 'updateTarvelOverlay':
        return this.updateOverlay(isRecord(args.input) ? args.input : {});
      case 'archiveTarvel': {
        const record = this.tarvel(args.tarvelId);
        this.updates.push({ field, tarvelId: record.id });
        return this.tarvels.update(text(record.id), { archivedAt: record.archivedAt ?? this.iso() });
      }
      case 'addTarvelMember':
        return this.addMember(args);
      case 'removeTarvelMember':
        return this.removeMember(args);
      case 'revokeTarvelPublication':
        return this.revokePublication(args);
      case 'restoreTarvelRecoveryEntry':
        return this.restore(args);
      default:
        return this.shareCall(field, args);
    }
  }

  private settings(name: string): Json | null {
    const record = this.tarvels.find(name);
    if (!record) return null;
    const state = this.state(record);
    return {
      tarvelId: record.id,
      overlay: state.overlay,
      members: state.members.map((m) => this.memberOf(m)),
      emailAddresses: state.emailAddresses,
      recoveryEntries: state.recoveryEntries,
      publications: state.publications.filter((p) => !p.revokedAt),
    };
  }

  private usersPage(first: unknown, after: unknown): Json {
    const size = typeof first === 'number' && first > 0 ? Math.min(first, PAGE_MAX) : PAGE_MAX;
    const start = typeof after === 'string' && /^\d+$/.test(after) ? Number(after) : 0;
    const users = this.users.slice(start, start + size);
    const end = start + users.length;
    return { users, hasMore: end < this.users.length, endCursor: users.length > 0 ? String(end) : null };
  }

  private writable(record: Json): void {
    if (record.archivedAt) throw new Error('This Tarvel is archived.');
  }

  private updateTarvel(input: Json): Json | null {
    const record = this.tarvel(input.tarvelId);
    this.writable(record);
    if (record.side === 'guest') throw new Error('Only the host workspace can change this Tarvel.');
    const patch: Json = {};
    if (input.name !== undefined && input.name !== null) {
      const name = text(input.name);
      if (!SLUG.test(name) || name.length > 48) throw new Error('Use at least one letter or number.');
      const other = this.tarvels.find(name);
      if (other && other.id !== record.id) throw new Error(`A Tarvel named ${name} already exists.`);
      Object.assign(patch, { name, displayName: name, routeName: name });
    }
    for (const key of HOST_FIELDS) if (input[key] !== undefined && input[key] !== null) patch[key] = input[key];
    if ('color' in input && input.color === null) patch.color = null;
    if ('icon' in input && input.icon === null) patch.icon = null;
    if (input.iconReaction !== undefined) patch.iconReaction = input.iconReaction;
    if (Array.isArray(input.hiddenDestinations)) patch.hiddenDestinations = texts(input.hiddenDestinations).map((d) => d.toLowerCase());
    this.updates.push({ field: 'updateTarvel', input });
    return this.tarvels.update(text(record.id), patch);
  }

  private updateOverlay(input: Json): Json {
    const record = this.tarvel(input.tarvelId);
    const state = this.state(record);
    if (!state.overlay) throw new Error('This workspace cannot change its view of the Tarvel.');
    const alias = text(input.sidebarName).trim();
    if (alias !== '' && !SLUG.test(alias)) throw new Error('Use at least one letter or number.');
    state.overlay = {
      tarvelId: record.id,
      sidebarName: alias === '' ? null : alias,
      color: typeof input.color === 'string' ? input.color : null,
      icon: typeof input.icon === 'string' ? input.icon : null,
      archiveForSide: input.archiveForSide === true,
    };
    this.updates.push({ field: 'updateTarvelOverlay', input });
    // The guest's addresses follow its alias.
    this.tarvels.update(text(record.id), { overlay: state.overlay, routeName: alias === '' ? record.name : alias });
    return state.overlay;
  }

  private addMember(args: Json): Json {
    const record = this.tarvel(args.tarvelId);
    this.writable(record);
    const role = roleOf(args.role);
    if (!role) throw new Error('Role must be ADMIN or EDITOR.');
    const userId = text(args.userId);
    if (!this.users.some((u) => u.id === userId)) throw new Error('That person is not in this workspace.');
    const state = this.state(record);
    const members = state.members.filter((m) => m.userId !== userId);
    const member = { userId, role };
    members.push(member);
    this.setMembers(text(record.id), state, members);
    return { tarvelId: record.id, memberCount: members.length, member: this.memberOf(member) };
  }

  private removeMember(args: Json): Json {
    const record = this.tarvel(args.tarvelId);
    const state = this.state(record);
    const userId = text(args.userId);
    const member = state.members.find((m) => m.userId === userId);
    if (member) this.setMembers(text(record.id), state, state.members.filter((m) => m !== member));
    return { tarvelId: record.id, memberCount: state.members.length, member: member ? this.memberOf(member) : null };
  }

  private revokePublication(args: Json): Json {
    const state = this.state(this.tarvel(args.tarvelId));
    const publication = state.publications.find((p) => p.id === args.publicationId && !p.revokedAt);
    if (!publication) throw new Error('This release is not published.');
    publication.revokedAt = this.iso();
    return publication;
  }

  private restore(args: Json): Json {
    const record = this.tarvel(args.tarvelId);
    this.writable(record);
    const state = this.state(record);
    const entry = state.recoveryEntries.find((e) => e.id === args.entryId);
    if (!entry) throw new Error('This item is no longer available to restore.');
    if (entry.restorable !== true) return { entryId: entry.id, restored: false };
    state.recoveryEntries = state.recoveryEntries.filter((e) => e !== entry);
    return { entryId: entry.id, restored: true };
  }

  private changed(tarvelId: string, operationName: string): void {
    const field = operationName === GRANTS_CHANGED ? 'tarvelShareGrantsChanged' : 'tarvelSharePendingInvitationsChanged';
    this.push(operationName, { [field]: { tarvelId, changedAt: this.iso() } }, (variables) => variables?.tarvelId === tarvelId);
  }

  private pending(share: Share): Invitation[] {
    const now = this.now();
    return share.invitations.filter((i) => !i.revokedAt && Date.parse(i.expiresAt) > now);
  }

  // What the surface shows: only invitations still pending and workspaces still joined.
  private surface(record: Json, share: Share): Json {
    return { tarvelId: record.id, ...share, guestsMayInvite: record.guestsMayInvite === true, pendingInvitations: this.pending(share), grants: share.grants.filter((g) => !g.revokedAt) };
  }

  private sharer(record: Json, acknowledged: unknown): Share {
    const share = this.state(record).share;
    if (!share.crossWorkspaceSharingEnabled) throw new Error('Cross-workspace sharing is turned off');
    if (!share.viewerCanShare || (share.side === 'guest' && record.guestsMayInvite !== true)) throw new Error('You cannot share this Tarvel.');
    if (share.hasSlackSources && acknowledged !== true) throw new Error('Sharing Slack sources needs an acknowledgement first.');
    return share;
  }

  private invitation(kind: 'link' | 'email', email: string | null, note: string | null): Invitation {
    return {
      id: this.nextId('invitation'),
      kind,
      email,
      note,
      createdAt: this.iso(),
      expiresAt: this.iso(LINK_DAYS * DAY_MS),
      revokedAt: null,
      invitedBy: this.viewer(),
      token: randomBytes(16).toString('hex'),
    };
  }

  private shareCall(field: string, args: Json): unknown {
    const input = isRecord(args.input) ? args.input : args;
    const record = this.tarvel(input.tarvelId);
    const id = text(record.id);
    const share = this.state(record).share;
    const found = () => {
      const invitation = this.pending(share).find((i) => i.id === input.invitationId);
      if (!invitation) throw new Error('This invitation is no longer pending.');
      return invitation;
    };
    switch (field) {
      case 'tarvelShareSurface':
        return this.surface(record, share);
      case 'inviteTarvelShareWorkspace': {
        this.sharer(record, input.acknowledgeSlackSharing);
        const email = text(input.email).trim();
        if (!EMAIL.test(email)) throw new Error('Enter a valid email address.');
        const note = text(input.note).trim();
        const invitation = this.invitation('email', email, note === '' ? null : note);
        share.invitations.push(invitation);
        this.changed(id, INVITATIONS_CHANGED);
        return invitation;
      }
      case 'copyTarvelShareLink': {
        let invitation: Invitation;
        if (input.invitationId !== undefined && input.invitationId !== null) {
          invitation = found();
        } else {
          this.sharer(record, input.acknowledgeSlackSharing);
          invitation = this.invitation('link', null, null);
          share.invitations.push(invitation);
          this.changed(id, INVITATIONS_CHANGED);
        }
        return { invitationId: invitation.id, url: 'http://localhost/connect/accept?token=' + invitation.token, expiresAt: invitation.expiresAt };
      }
      case 'revokeTarvelShareInvitation': {
        const invitation = found();
        invitation.revokedAt = this.iso();
        this.changed(id, INVITATIONS_CHANGED);
        return invitation;
      }
      case 'resendTarvelShareInvitation': {
        const invitation = found();
        if (invitation.kind !== 'email') throw new Error('Only email invitations can be sent again.');
        invitation.expiresAt = this.iso(LINK_DAYS * DAY_MS);
        this.changed(id, INVITATIONS_CHANGED);
        return invitation;
      }
      case 'revokeTarvelShareGrant': {
        if (share.side !== 'host') throw new Error('Only the host workspace can remove a workspace.');
        const grant = share.grants.find((g) => g.id === input.grantId && !g.revokedAt);
        if (!grant) throw new Error('That workspace has no access to remove.');
        grant.revokedAt = this.iso();
        this.changed(id, GRANTS_CHANGED);
        return grant;
      }
      case 'leaveTarvelAsWorkspace': {
        if (share.side !== 'guest' || !share.viewerCanLeave) throw new Error('Failed to leave tarvel');
        this.tarvels.update(id, { isMember: false });
        this.changed(id, GRANTS_CHANGED);
        return true;
      }
      case 'updateTarvelGuestInvites': {
        if (share.side !== 'host' || !share.viewerCanShare) throw new Error('Only the host workspace decides who may invite.');
        return this.surface(this.tarvels.update(id, { guestsMayInvite: input.guestsMayInvite === true }) ?? record, share);
      }
      case 'beginTarvelTeamSetup':
        return { intentId: this.nextId('share_intent') };
      default:
        return null;
    }
  }
}
