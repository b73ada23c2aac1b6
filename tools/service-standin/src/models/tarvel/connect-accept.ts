// Invitations to tarvels that other workspaces share, as the invited
// workspace sees them: the preview by token, accepting under an alias
// (refused with the service's codes when the alias is missing, malformed or
// taken) and declining. `POST connect-accept/seed` (also the seed file's
// `connectAccept` section) holds `{invitations, takenNames}`: each invitation
// is `{token, tarvel, expiresInMinutes?, …the preview's fields}` and
// `takenNames` the tarvel names the viewer's workspace already uses; `GET
// connect-accept` answers what was accepted and declined.
import { GraphQLError } from 'graphql';
import type { FixtureProblem, ModelControlAnswer, RecordChecker, StandinModel } from '../../contract.ts';
import { isRecord } from '../../records.ts';

type Json = Record<string, unknown>;

export const CONNECT_ACCEPT_OPERATIONS = {
  preview: 'connectAcceptDesktopPreviewQuery',
  accept: 'connectAcceptDesktopMutation',
  decline: 'connectAcceptDesktopDeclineMutation',
} as const;

const OPERATIONS = new Set<string>(Object.values(CONNECT_ACCEPT_OPERATIONS));
const ALIAS_RULE = /^[a-z0-9][a-z0-9-]{0,47}$/;
// Fields of a seeded invitation that are the model's, not the preview's.
const OWN_FIELDS = new Set(['token', 'tarvel', 'expiresInMinutes']);

export interface ConnectAcceptSeed {
  invitations?: Json[];
  takenNames?: string[];
}

interface Invitation {
  token: string;
  preview: Json;
  tarvel: Json;
}

export interface InvitationAnswer {
  token: string;
  answer: 'accepted' | 'declined';
  alias?: string | null;
}

const refusal = (code: string, message: string) => new GraphQLError(code + ': ' + message, { extensions: { code } });
const text = (v: unknown): string => (typeof v === 'string' ? v : '');

function previewOf(seed: Json, now: number, index: number): Json {
  const preview: Json = { id: 'tsi_' + (index + 1), kind: seed.inviteeEmailMasked ? 'email' : 'link', createdAt: new Date(now).toISOString() };
  for (const [key, value] of Object.entries(seed)) if (!OWN_FIELDS.has(key)) preview[key] = value;
  if (typeof seed.expiresInMinutes === 'number') preview.expiresAt = new Date(now + seed.expiresInMinutes * 60_000).toISOString();
  preview.expiresAt ??= new Date(now + 7 * 86_400_000).toISOString();
  return preview;
}

export function connectAcceptSeedProblems(checker: RecordChecker, section: unknown): FixtureProblem[] {
  if (section === undefined) return [];
  if (!isRecord(section)) return [{ path: 'connectAccept', expected: 'an object', message: 'connectAccept: expected {invitations, takenNames}' }];
  const problems: FixtureProblem[] = [];
  const invitations = Array.isArray(section.invitations) ? section.invitations : [];
  invitations.forEach((seed, i) => {
    if (!isRecord(seed)) return;
    problems.push(...checker.checkRecord('TarvelShareInvitation', previewOf(seed, 0, i), `connectAccept.invitations[${i}]`));
    problems.push(...checker.checkRecord('Tarvel', seed.tarvel, `connectAccept.invitations[${i}].tarvel`));
  });
  return problems;
}

export class ConnectAcceptModel implements StandinModel {
  private invitations = new Map<string, Invitation>();
  private taken = new Set<string>();
  private answers: InvitationAnswer[] = [];
  private grants = 0;

  constructor(private now: () => number = Date.now) {}

  reset(): void {
    this.invitations.clear();
    this.taken.clear();
    this.answers = [];
    this.grants = 0;
  }

  seed(section: ConnectAcceptSeed | undefined): string[] {
    if (section === undefined) return [];
    if (!isRecord(section)) return ['connectAccept: expected an object'];
    const given = section as ConnectAcceptSeed;
    const problems: string[] = [];
    (given.invitations ?? []).forEach((seed, i) => {
      if (!isRecord(seed) || text(seed.token) === '' || !isRecord(seed.tarvel) || text(seed.tarvel.id) === '') {
        problems.push(`connectAccept.invitations[${i}]: an invitation needs its token and its tarvel's id`);
        return;
      }
      const preview = previewOf(seed, this.now(), this.invitations.size);
      preview.tarvelName ??= seed.tarvel.name;
      this.invitations.set(text(seed.token), { token: text(seed.token), preview, tarvel: structuredClone(seed.tarvel) });
    });
    for (const name of given.takenNames ?? []) if (typeof name === 'string') this.taken.add(name);
    return problems;
  }

  private pending(token: string): Invitation {
    const invitation = this.invitations.get(token);
    if (!invitation || this.answers.some((a) => a.token === token)) throw refusal('TARVELS_CONNECT_INVITATION_NOT_FOUND', 'This invitation is not available');
    return invitation;
  }

  rootFor(operationName: string | undefined): Record<string, unknown> | undefined {
    if (operationName === undefined || !OPERATIONS.has(operationName)) return undefined;
    return {
      tarvelShareInvitation: ({ token }: { token: string }) => {
        const invitation = this.invitations.get(token);
        if (!invitation || this.answers.some((a) => a.token === token)) return null;
        const name = text(invitation.preview.tarvelName);
        return { ...invitation.preview, wouldCollideWithOwnedTarvel: invitation.preview.wouldCollideWithOwnedTarvel ?? this.taken.has(name) };
      },
      acceptTarvelShareInvitationV2: ({ input }: { input: { token: string; alias?: string | null } }) => {
        const invitation = this.pending(input.token);
        if (Date.parse(text(invitation.preview.expiresAt)) <= this.now()) throw refusal('TARVELS_CONNECT_INVITATION_EXPIRED', 'This invitation expired');
        const name = text(invitation.preview.tarvelName);
        const alias = input.alias ?? null;
        if (alias === null && this.taken.has(name)) throw refusal('TARVELS_CONNECT_ALIAS_REQUIRED', 'An alias is required');
        if (alias !== null && !ALIAS_RULE.test(alias)) throw refusal('TARVELS_CONNECT_ALIAS_INVALID', 'The alias does not follow the rule');
        if (alias !== null && this.taken.has(alias)) throw refusal('TARVELS_CONNECT_ALIAS_TAKEN', 'The alias is in use');
        const local = alias ?? name;
        this.taken.add(local);
        this.answers.push({ token: input.token, answer: 'accepted', alias });
        this.grants += 1;
        return {
          tarvel: { accountId: invitation.preview.hostWorkspace && (invitation.preview.hostWorkspace as Json).accountId, ...invitation.tarvel, name, displayName: local },
          grant: { id: 'tsg_' + this.grants },
        };
      },
      declineTarvelShareInvitation: ({ token }: { token: string }) => {
        this.pending(token);
        this.answers.push({ token, answer: 'declined' });
        return true;
      },
    };
  }

  control(key: string, body: Record<string, unknown>): ModelControlAnswer | undefined {
    switch (key) {
      case 'POST connect-accept/seed': {
        const problems = this.seed(body as ConnectAcceptSeed);
        return problems.length > 0 ? { ok: false, error: problems.join('\n') } : { ok: true, value: this.invitations.size };
      }
      case 'GET connect-accept':
        return { ok: true, value: this.answers };
      default:
        return undefined;
    }
  }
}
