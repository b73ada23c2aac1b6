// Team set-up and membership invitations as the service keeps them: what a
// personal space may bring into a team, team URLs already in use, company
// teams to ask to join, and invitation links by token. Creating a team and
// accepting an invitation answer a sign-in token for the new workspace, made
// by the sign-in mode, so the interface installs it like any sign-in.
// Control routes: `POST team-setup/seed` (the seed section), `GET
// team-setup` (the teams made, join requests, acceptances and every call).
import { GraphQLError } from 'graphql';
import type { FixtureProblem, ModelControlAnswer, RecordChecker, StandinModel } from '../../contract.ts';
import { bearerOf } from '../../contract.ts';
import { isRecord } from '../../records.ts';
import type { SeededAccount } from './signin.ts';

type Json = Record<string, unknown>;

export const INVALID_INVITATION = 'This invitation is invalid or expired.';
export const URL_IN_USE = 'That URL is already taken. Choose another.';
export const NOT_PERSONAL = 'Only a personal space can become a team.';

const OPERATIONS = new Set([
  'teamSetupDesktopQuery',
  'teamSetupAvailabilityDesktopQuery',
  'teamSetupPromoteDesktopMutation',
  'teamSetupRequestJoinDesktopMutation',
  'workspaceMembershipInvitationDesktopPreviewQuery',
  'workspaceMembershipInvitationDesktopAcceptMutation',
]);

const TEAM_URL = /^[a-z0-9][a-z0-9-]{3,28}[a-z0-9]$/;

export interface TeamSetupInvitation {
  token: string;
  mode?: string;
  maskedInvitedEmail?: string | null;
  businessName: string;
  expiresAt?: string | null;
  // The team the invitation joins.
  accountId: string;
  workspace: string;
  requiresAdminApproval?: boolean;
  destinationPath?: string | null;
}

export interface TeamSetupSeed {
  // The personal space the offer is made to: its tarvels are that space's,
  // so a viewer of any other account is offered nothing of them. Without
  // one the offer is everyone's.
  accountId?: string;
  // The `teamSetup` answer but the share intent.
  offer?: Json;
  shareIntents?: Json[];
  takenWorkspaces?: string[];
  invitations?: TeamSetupInvitation[];
}

export interface TeamSetupDeps {
  accountOf(bearer: string | undefined): SeededAccount | undefined;
  signInTokenFor(account: SeededAccount): string;
  now?: () => number;
}

const text = (value: unknown): string => (typeof value === 'string' ? value : '');
const list = (value: unknown): Json[] => (Array.isArray(value) ? value.filter(isRecord) : []);
const copy = <T>(value: T): T => structuredClone(value);

function offerOf(seed: Json | undefined): Json {
  return {
    tarvels: [],
    configuredMethods: [],
    companyMatches: [],
    viewerLinkedMethods: ['basic'],
    teamWebDomain: null,
    ...seed,
    capabilities: { personalAccountPromotion: true, workspaceMembershipInvites: true, ...(isRecord(seed?.capabilities) ? seed.capabilities : {}) },
  };
}

function previewOf(invitation: TeamSetupInvitation): Json {
  return {
    mode: invitation.mode ?? 'link',
    maskedInvitedEmail: invitation.maskedInvitedEmail ?? null,
    businessName: invitation.businessName,
    expiresAt: invitation.expiresAt ?? null,
  };
}

export function teamSetupSeedProblems(checker: RecordChecker, section: unknown): FixtureProblem[] {
  if (section === undefined) return [];
  if (!isRecord(section)) return [{ path: 'teamSetup', expected: 'an object', message: 'teamSetup: expected {offer, shareIntents, takenWorkspaces, invitations}' }];
  const problems = checker.checkRecord('TeamSetup', { ...offerOf(isRecord(section.offer) ? section.offer : undefined), originatingShareIntent: null }, 'teamSetup.offer');
  if (section.accountId !== undefined && (typeof section.accountId !== 'string' || section.accountId === '')) {
    problems.push({ path: 'teamSetup.accountId', expected: 'a text', message: 'teamSetup.accountId: expected the id of the personal account the offer is made to' });
  }
  list(section.shareIntents).forEach((intent, i) => problems.push(...checker.checkRecord('TeamSetupShareIntent', intent, `teamSetup.shareIntents[${i}]`)));
  list(section.invitations).forEach((invitation, i) => {
    const path = `teamSetup.invitations[${i}]`;
    for (const key of ['token', 'accountId', 'workspace']) {
      if (text(invitation[key]) === '') problems.push({ path: `${path}.${key}`, expected: 'a text', message: `${path}.${key}: expected a text` });
    }
    problems.push(...checker.checkRecord('MembershipInvitationPreview', previewOf(invitation as unknown as TeamSetupInvitation), path));
  });
  return problems;
}

const refusal = (message: string, code: string) => new GraphQLError(message, { extensions: { code } });

export class TeamSetupModel implements StandinModel {
  private offer = offerOf(undefined);
  private offerAccountId: string | null = null;
  private shareIntents = new Map<string, Json>();
  private taken = new Set<string>();
  private invitations = new Map<string, TeamSetupInvitation>();
  private teams: Json[] = [];
  private joinRequests: Json[] = [];
  private acceptances: Json[] = [];
  private calls: { operationName: string; variables: Json }[] = [];
  private readonly now: () => number;

  constructor(private readonly deps: TeamSetupDeps) {
    this.now = deps.now ?? Date.now;
  }

  reset(): void {
    this.offer = offerOf(undefined);
    this.offerAccountId = null;
    this.shareIntents.clear();
    this.taken.clear();
    this.invitations.clear();
    this.teams = [];
    this.joinRequests = [];
    this.acceptances = [];
    this.calls = [];
  }

  seed(seed: TeamSetupSeed | undefined): void {
    if (isRecord(seed?.offer)) {
      this.offer = offerOf(copy(seed.offer));
      this.offerAccountId = typeof seed.accountId === 'string' && seed.accountId !== '' ? seed.accountId : null;
    }
    for (const intent of list(seed?.shareIntents)) this.shareIntents.set(text(intent.id), copy(intent));
    for (const workspace of seed?.takenWorkspaces ?? []) this.taken.add(workspace);
    for (const invitation of seed?.invitations ?? []) this.invitations.set(invitation.token, copy(invitation));
  }

  rootFor(operationName: string | undefined, headers: Record<string, string> = {}): Record<string, unknown> | undefined {
    if (operationName === undefined || !OPERATIONS.has(operationName)) return undefined;
    const viewer = this.deps.accountOf(bearerOf(headers['authorization']));
    const signedIn = (): SeededAccount => {
      if (!viewer) throw refusal('Not authenticated', 'UNAUTHENTICATED');
      return viewer;
    };
    const act =
      <R>(run: (args: Json) => R) =>
      (args: Json): R => {
        this.calls.push({ operationName, variables: copy(args) });
        return run(args);
      };
    // An offer made to one personal space: another account's viewer (or one
    // not signed in) gets the plain offer, none of that space's tarvels.
    const offer = (): Json => (this.offerAccountId === null || viewer?.account.id === this.offerAccountId ? this.offer : offerOf(undefined));
    return {
      teamSetup: act((args) => ({ ...copy(offer()), originatingShareIntent: copy(this.shareIntents.get(text(args.originatingShareIntentId)) ?? null) })),
      teamSetupAvailability: act((args) => {
        const workspace = text(args.workspace);
        if (!TEAM_URL.test(workspace)) return { workspace, available: false, reason: 'invalid' };
        return this.inUse(workspace) ? { workspace, available: false, reason: 'taken' } : { workspace, available: true, reason: null };
      }),
      promotePersonalAccount: act((args) => this.promote(signedIn(), isRecord(args.input) ? args.input : {})),
      requestTeamSetupJoin: act((args) => {
        const viewerOf = signedIn();
        const match = list(offer().companyMatches).find((m) => m.accountId === args.accountId);
        if (!match) return { id: null };
        const request = { id: 'jreq_' + (this.joinRequests.length + 1), accountId: text(args.accountId), email: viewerOf.email };
        this.joinRequests.push(request);
        return { id: request.id };
      }),
      workspaceMembershipInvitationPreview: act((args) => {
        const invitation = this.liveInvitation(text(args.token));
        return { invitation: invitation ? previewOf(invitation) : null, viewerEmail: viewer?.email ?? null };
      }),
      acceptWorkspaceMembershipInvitation: act((args) => this.accept(signedIn(), text(args.token))),
    };
  }

  // `GET team-setup`: what was made and asked for, and every call taken.
  control(key: string, body: Json): ModelControlAnswer | undefined {
    switch (key) {
      case 'GET team-setup':
        return { ok: true, value: { teams: this.teams, joinRequests: this.joinRequests, acceptances: this.acceptances, calls: this.calls } };
      case 'POST team-setup/seed':
        this.seed(body as TeamSetupSeed);
        return { ok: true, value: null };
      default:
        return undefined;
    }
  }

  private inUse(workspace: string): boolean {
    return this.taken.has(workspace) || this.teams.some((t) => t.workspace === workspace);
  }

  private promote(viewer: SeededAccount, input: Json): Json {
    if (viewer.account.kind !== 'personal') throw refusal(NOT_PERSONAL, 'FAILED_PRECONDITION');
    const workspace = text(input.workspace);
    if (!TEAM_URL.test(workspace)) throw refusal('Team URLs use lowercase letters, numbers, or hyphens.', 'INVALID_WORKSPACE');
    if (this.inUse(workspace) || workspace === viewer.workspace) throw refusal(URL_IN_USE, 'WORKSPACE_IN_USE');
    const businessName = text(input.businessName).trim();
    const account = { id: 'acct_' + workspace.replace(/-/g, '_'), kind: 'team', workspace, businessName, logoUrl: null };
    this.teams.push({ ...copy(input), workspace, accountId: account.id, ownerEmail: viewer.email });
    const token = this.deps.signInTokenFor({ email: viewer.email, password: viewer.password, workspace, user: { ...viewer.user, isAdmin: true }, account });
    return { token, workspace };
  }

  private liveInvitation(token: string): TeamSetupInvitation | undefined {
    const invitation = this.invitations.get(token);
    if (!invitation) return undefined;
    const expires = invitation.expiresAt ? Date.parse(invitation.expiresAt) : Number.POSITIVE_INFINITY;
    return expires > this.now() ? invitation : undefined;
  }

  private accept(viewer: SeededAccount, token: string): Json {
    const invitation = this.liveInvitation(token);
    if (!invitation) throw refusal(INVALID_INVITATION, 'NOT_FOUND');
    const { workspace } = invitation;
    if (invitation.requiresAdminApproval) {
      this.acceptances.push({ token, email: viewer.email, status: 'request_pending' });
      return { status: 'request_pending', token: null, workspace, destinationPath: null };
    }
    this.acceptances.push({ token, email: viewer.email, status: 'joined' });
    const account = { id: invitation.accountId, kind: 'team', workspace, businessName: invitation.businessName, logoUrl: null };
    const signIn = this.deps.signInTokenFor({ email: viewer.email, password: viewer.password, workspace, user: { ...viewer.user, isAdmin: false }, account });
    return { status: 'joined', token: signIn, workspace, destinationPath: invitation.destinationPath ?? null };
  }
}
