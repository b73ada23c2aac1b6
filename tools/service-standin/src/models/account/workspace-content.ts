// The workspace's content as its settings pages run it: custom reaction types
// with their creation policy and images, Tarvel email for the whole
// workspace, and the Data adapters of every Tarvel with their owners.
// A reaction image is uploaded to `/reaction-uploads/<fileId>`, confirmed,
// and served at /api/images/<fileId>/<variant>.
// Control routes: `POST workspace-content/seed` ({accounts: [{accountId,
// reactionTypeCreationPolicy, reactionTypes, tarvelEmailEnabled,
// emailAddresses, adapters, tarvelMembers}], generatedImage}),
// `POST workspace-content/fail` ({operationName, message}) refuses that
// operation's next call with the message ("" for one without),
// `GET workspace-content/state` answers the accounts and the writes as sent.
import type { IncomingMessage } from 'node:http';
import { GraphQLError } from 'graphql';
import type { FixtureProblem, ModelControlAnswer, RecordChecker, StandinModel } from '../../contract.ts';
import { isRecord } from '../../records.ts';

type Json = Record<string, unknown>;

export const REACTION_UPLOAD_PATH = '/reaction-uploads/';
const IMAGE = /^\/api\/images\/(file_reaction_[A-Za-z0-9_-]+)\/[a-z-]+$/;
const NAME = /^[a-z0-9_+-]{1,64}$/;
const IMAGE_TYPES = new Set(['image/png', 'image/jpeg', 'image/gif', 'image/webp']);
const MAX_IMAGE_BYTES = 524288;

export interface ReactionType {
  id: string;
  name: string;
  aliases: string[];
  fileId: string | null;
  imageUrl: string | null;
}

interface EmailAddress {
  id: string;
  address: string;
  displayName: string | null;
  tarvelId: string;
  tarvelName: string;
  tarvelArchived: boolean;
  paused: boolean;
}

interface DataAdapter {
  id: string;
  title: string;
  tarvelId: string;
  tarvelName: string;
  tarvelArchived: boolean;
  ownerUserId: string | null;
  ownerName: string | null;
  publishedNumber: number | null;
  publishedAt: string | null;
  secretCount: number;
  secretsNeedingValue: number;
  disabledAt: string | null;
  disabledReason: string | null;
}

interface Member {
  id: string;
  displayName: string;
}

interface Workspace {
  accountId: string;
  reactionTypeCreationPolicy: string;
  reactionTypes: ReactionType[];
  tarvelEmailEnabled: boolean;
  emailAddresses: EmailAddress[];
  adapters: DataAdapter[];
  // By tarvel id.
  tarvelMembers: Record<string, Member[]>;
}

type WorkspaceSeed = Partial<Omit<Workspace, 'reactionTypes' | 'emailAddresses' | 'adapters'>> & {
  accountId: string;
  reactionTypes?: (Partial<ReactionType> & { name: string })[];
  emailAddresses?: (Partial<EmailAddress> & { address: string; tarvelId: string })[];
  adapters?: (Partial<DataAdapter> & { id: string; tarvelId: string })[];
};

export interface WorkspaceContentSeed {
  accounts?: WorkspaceSeed[];
  // The answer of image generation; none answers null.
  generatedImage?: { imageBase64: string; contentType: string; model?: string; size?: string } | null;
}

interface UploadSession {
  contentType: string;
  sizeBytes: number;
  purpose: string | null;
  bytes?: Buffer;
  confirmed: boolean;
}

const OPERATIONS = new Set([
  'reactionsSettingsWindowQuery',
  'reactionsSettingsWindowUpdateAccountMutation',
  'reactionsSettingsWindowCreateMutation',
  'reactionsSettingsWindowUpdateMutation',
  'reactionsSettingsWindowDeleteMutation',
  'reactionsSettingsWindowUploadSessionMutation',
  'reactionsSettingsWindowConfirmUploadMutation',
  'reactionsSettingsWindowGenerateImageMutation',
  'workspaceConnectionSettingsEmailQuery',
  'workspaceConnectionSettingsSetTarvelEmailMutation',
  'workspaceConnectionSettingsAdaptersQuery',
  'workspaceConnectionSettingsTarvelMembersQuery',
  'workspaceConnectionSettingsReassignAdapterOwnerMutation',
  'workspaceConnectionSettingsSetAdapterDisabledMutation',
]);

const refusal = (message: string, code = 'BAD_USER_INPUT') => new GraphQLError(message, { extensions: { code } });

function workspaceOf(seed: WorkspaceSeed, ids: () => number): Workspace {
  return {
    accountId: seed.accountId,
    reactionTypeCreationPolicy: seed.reactionTypeCreationPolicy ?? 'admins_only',
    reactionTypes: (seed.reactionTypes ?? []).map((t) => ({ id: t.id ?? 'rt_' + ids(), name: t.name, aliases: t.aliases ?? [], fileId: t.fileId ?? null, imageUrl: t.imageUrl ?? null })),
    tarvelEmailEnabled: seed.tarvelEmailEnabled ?? true,
    emailAddresses: (seed.emailAddresses ?? []).map((a) => ({
      id: a.id ?? 'tea_' + ids(), displayName: null, tarvelName: a.tarvelId, tarvelArchived: false, paused: false, ...a,
    })),
    adapters: (seed.adapters ?? []).map((a) => ({
      title: a.id, tarvelName: a.tarvelId, tarvelArchived: false, ownerUserId: null, ownerName: null, publishedNumber: null, publishedAt: null,
      secretCount: 0, secretsNeedingValue: 0, disabledAt: null, disabledReason: null, ...a,
    })),
    tarvelMembers: seed.tarvelMembers ?? {},
  };
}

// A seed's `workspaceContent` section, held to the schema's types.
export function workspaceContentSeedProblems(checker: RecordChecker, section: unknown): FixtureProblem[] {
  if (section === undefined) return [];
  if (!isRecord(section) || (section.accounts !== undefined && !Array.isArray(section.accounts))) {
    return [{ path: 'workspaceContent', expected: 'an object with accounts', message: 'workspaceContent: expected {accounts, generatedImage}' }];
  }
  let n = 1;
  return ((section.accounts ?? []) as unknown[]).flatMap((account, i) => {
    const path = `workspaceContent.accounts[${i}]`;
    if (!isRecord(account) || typeof account.accountId !== 'string') return [{ path, expected: 'an account with an accountId', message: path + ': expected an account with an accountId' }];
    const workspace = workspaceOf(account as unknown as WorkspaceSeed, () => n++);
    return [
      ...workspace.reactionTypes.flatMap((t, j) => checker.checkRecord('ReactionType', t, `${path}.reactionTypes[${j}]`)),
      ...workspace.emailAddresses.flatMap((a, j) => checker.checkRecord('WorkspaceTarvelEmailAddress', a, `${path}.emailAddresses[${j}]`)),
      ...workspace.adapters.flatMap((a, j) => checker.checkRecord('WorkspaceDataAdapter', a, `${path}.adapters[${j}]`)),
    ];
  });
}

export class WorkspaceContentModel implements StandinModel {
  private workspaces = new Map<string, Workspace>();
  private generatedImage: WorkspaceContentSeed['generatedImage'] = null;
  private sessions = new Map<string, UploadSession>();
  private failures = new Map<string, string>();
  private writes: { operationName: string; variables: Json }[] = [];
  private nextId = 1;

  constructor(private readonly origin: () => string) {}

  reset(): void {
    this.workspaces.clear();
    this.generatedImage = null;
    this.sessions.clear();
    this.failures.clear();
    this.writes = [];
    this.nextId = 1;
  }

  seed(seed: WorkspaceContentSeed | undefined): string[] {
    if (seed === undefined) return [];
    const problems: string[] = [];
    for (const [i, account] of (seed.accounts ?? []).entries()) {
      if (typeof account?.accountId !== 'string' || account.accountId === '') problems.push(`accounts[${i}] needs an accountId`);
      else this.workspaces.set(account.accountId, workspaceOf(account, () => this.nextId++));
    }
    if (seed.generatedImage !== undefined) this.generatedImage = seed.generatedImage;
    return problems;
  }

  private workspace(accountId: string): Workspace {
    const found = this.workspaces.get(accountId);
    if (!found) throw refusal('No workspace ' + accountId, 'NOT_FOUND');
    return found;
  }

  private find<T>(pick: (w: Workspace) => T | undefined, what: string): { workspace: Workspace; found: T } {
    for (const workspace of this.workspaces.values()) {
      const found = pick(workspace);
      if (found !== undefined) return { workspace, found };
    }
    throw refusal(what + ' could not be found', 'NOT_FOUND');
  }

  private checkName(workspace: Workspace, name: unknown, except?: string): string {
    if (typeof name !== 'string' || !NAME.test(name)) throw refusal('Use 1-64 lowercase letters, numbers, underscores, plus, or hyphen.');
    if (workspace.reactionTypes.some((t) => t.name === name && t.id !== except)) throw refusal('A reaction named :' + name + ': already exists.', 'CONFLICT');
    return name;
  }

  private confirmedImage(fileId: unknown): string {
    const session = typeof fileId === 'string' ? this.sessions.get(fileId) : undefined;
    if (!session?.confirmed) throw refusal('The reaction image was not uploaded');
    return fileId as string;
  }

  private imageUrlOf(fileId: string): string {
    return this.origin() + '/api/images/' + fileId + '/reaction-md';
  }

  private aliasesOf(aliases: unknown): string[] {
    return Array.isArray(aliases) ? aliases.filter((a): a is string => typeof a === 'string' && NAME.test(a)) : [];
  }

  private listed(workspace: Workspace) {
    return { accountId: workspace.accountId, reactionTypeCreationPolicy: workspace.reactionTypeCreationPolicy, reactionTypes: workspace.reactionTypes };
  }

  private email(workspace: Workspace) {
    return { accountId: workspace.accountId, enabled: workspace.tarvelEmailEnabled, addresses: workspace.emailAddresses };
  }

  rootFor(operationName: string | undefined): Record<string, unknown> | undefined {
    if (operationName === undefined || !OPERATIONS.has(operationName)) return undefined;
    // Every field of the operation checks the scripted failure first.
    const guard = <A extends Json, R>(write: boolean, answer: (args: A) => R) => (args: A) => {
      if (write) this.writes.push({ operationName, variables: args });
      const failure = this.failures.get(operationName);
      if (failure !== undefined) {
        this.failures.delete(operationName);
        throw new GraphQLError(failure, { extensions: { code: 'INTERNAL_SERVER_ERROR' } });
      }
      return answer(args);
    };
    return {
      workspaceReactionSettings: guard(false, ({ accountId }: { accountId: string }) => this.listed(this.workspace(accountId))),
      updateReactionTypeCreationPolicy: guard(true, ({ input }: { input: { accountId: string; reactionTypeCreationPolicy: string } }) => {
        const workspace = this.workspace(input.accountId);
        if (input.reactionTypeCreationPolicy !== 'admins_only' && input.reactionTypeCreationPolicy !== 'all_members') throw refusal('Unknown reaction creation policy');
        workspace.reactionTypeCreationPolicy = input.reactionTypeCreationPolicy;
        return this.listed(workspace);
      }),
      createReactionType: guard(true, ({ input }: { input: { accountId: string; name: string; aliases: string[]; fileId: string } }) => {
        const workspace = this.workspace(input.accountId);
        const name = this.checkName(workspace, input.name);
        const fileId = this.confirmedImage(input.fileId);
        const type: ReactionType = { id: 'rt_' + this.nextId++, name, aliases: this.aliasesOf(input.aliases), fileId, imageUrl: this.imageUrlOf(fileId) };
        workspace.reactionTypes.push(type);
        return type;
      }),
      updateReactionType: guard(true, ({ input }: { input: { reactionTypeId: string; name: string; aliases: string[]; fileId?: string | null } }) => {
        const { workspace, found } = this.find((w) => w.reactionTypes.find((t) => t.id === input.reactionTypeId), 'The reaction');
        found.name = this.checkName(workspace, input.name, found.id);
        found.aliases = this.aliasesOf(input.aliases);
        if (input.fileId) {
          found.fileId = this.confirmedImage(input.fileId);
          found.imageUrl = this.imageUrlOf(found.fileId);
        }
        return found;
      }),
      deleteReactionType: guard(true, ({ reactionTypeId }: { reactionTypeId: string }) => {
        for (const workspace of this.workspaces.values()) {
          const before = workspace.reactionTypes.length;
          workspace.reactionTypes = workspace.reactionTypes.filter((t) => t.id !== reactionTypeId);
          if (workspace.reactionTypes.length < before) return true;
        }
        return false;
      }),
      createFileUploadSession: guard(true, ({ input }: { input: { filename: string; contentType: string; sizeBytes: number; purpose?: string | null } }) => {
        if (input.purpose !== 'custom_emoji') throw refusal('Reaction images are uploaded as custom_emoji');
        if (!IMAGE_TYPES.has(input.contentType)) throw refusal('Use a PNG, JPEG, GIF, or WebP image.');
        if (input.sizeBytes <= 0) throw refusal('The file is empty');
        if (input.sizeBytes > MAX_IMAGE_BYTES) throw refusal('Reaction images must be 512KB or smaller.');
        const fileId = 'file_reaction_' + this.nextId++;
        this.sessions.set(fileId, { contentType: input.contentType, sizeBytes: input.sizeBytes, purpose: input.purpose, confirmed: false });
        return { fileId, uploadUrl: this.origin() + REACTION_UPLOAD_PATH + fileId, uploadHeaders: { 'x-upload-session': fileId }, alreadyReady: false };
      }),
      confirmFileUpload: guard(true, ({ fileId }: { fileId: string }) => {
        const session = this.sessions.get(fileId);
        if (!session) throw refusal('Unknown upload ' + fileId, 'NOT_FOUND');
        if (!session.bytes) throw refusal('The file was not uploaded');
        session.confirmed = true;
        return { fileId, status: 'ready' };
      }),
      generateReactionImage: guard(true, () => (this.generatedImage ? { model: 'standin-image', size: '1024x1024', ...this.generatedImage } : null)),
      workspaceTarvelEmail: guard(false, ({ accountId }: { accountId: string }) => this.email(this.workspace(accountId))),
      setWorkspaceTarvelEmail: guard(true, ({ accountId, enabled }: { accountId: string; enabled: boolean }) => {
        const workspace = this.workspace(accountId);
        workspace.tarvelEmailEnabled = enabled;
        return this.email(workspace);
      }),
      workspaceDataAdapters: guard(false, ({ accountId }: { accountId: string }) => this.workspace(accountId).adapters),
      workspaceDataAdapterMembers: guard(false, ({ tarvelId }: { tarvelId: string }) => {
        for (const workspace of this.workspaces.values()) if (workspace.tarvelMembers[tarvelId]) return workspace.tarvelMembers[tarvelId];
        return [];
      }),
      reassignDataAdapterOwner: guard(true, ({ adapterId, ownerUserId }: { adapterId: string; ownerUserId: string }) => {
        const { workspace, found } = this.find((w) => w.adapters.find((a) => a.id === adapterId), 'The adapter');
        const member = (workspace.tarvelMembers[found.tarvelId] ?? []).find((m) => m.id === ownerUserId);
        if (!member) throw refusal('The new owner must be a member of ' + found.tarvelName + '.');
        // An adapter that had nobody's authority stays off until someone turns it on.
        if (!found.ownerUserId && !found.disabledAt) {
          found.disabledAt = new Date().toISOString();
          found.disabledReason = 'owner_reassigned';
        }
        found.ownerUserId = member.id;
        found.ownerName = member.displayName;
        return found;
      }),
      setDataAdapterDisabled: guard(true, ({ adapterId, disabled }: { adapterId: string; disabled: boolean }) => {
        const { found } = this.find((w) => w.adapters.find((a) => a.id === adapterId), 'The adapter');
        found.disabledAt = disabled ? new Date().toISOString() : null;
        found.disabledReason = disabled ? 'disabled_by_workspace_admin' : null;
        return found;
      }),
    };
  }

  handles(path: string): boolean {
    return path.startsWith(REACTION_UPLOAD_PATH);
  }

  // A PUT of a reaction image; 404 for a session nobody made.
  async upload(req: IncomingMessage, path: string): Promise<number> {
    const fileId = decodeURIComponent(path.slice(REACTION_UPLOAD_PATH.length));
    const chunks: Buffer[] = [];
    for await (const chunk of req) chunks.push(chunk as Buffer);
    const session = this.sessions.get(fileId);
    if (req.method !== 'PUT') return 405;
    if (!session) return 404;
    session.bytes = Buffer.concat(chunks);
    return 200;
  }

  file(method: string, path: string): { contentType: string; body: Buffer } | undefined {
    const match = method === 'GET' ? IMAGE.exec(path) : null;
    const session = match ? this.sessions.get(match[1]!) : undefined;
    return session?.bytes && session.confirmed ? { contentType: session.contentType, body: session.bytes } : undefined;
  }

  control(key: string, body: Json): ModelControlAnswer | undefined {
    switch (key) {
      case 'POST workspace-content/seed': {
        const problems = this.seed(body as WorkspaceContentSeed);
        return problems.length > 0 ? { ok: false, error: problems.join('; ') } : { ok: true, value: this.workspaces.size };
      }
      case 'POST workspace-content/fail': {
        const name = body.operationName;
        if (typeof name !== 'string' || !OPERATIONS.has(name)) return { ok: false, error: 'operationName must be one of ' + [...OPERATIONS].join(', ') };
        this.failures.set(name, typeof body.message === 'string' ? body.message : '');
        return { ok: true, value: name };
      }
      case 'GET workspace-content/state':
        return { ok: true, value: { workspaces: [...this.workspaces.values()], writes: this.writes } };
      default:
        return undefined;
    }
  }
}
