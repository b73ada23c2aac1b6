// Team set-up and invitations in the stand-in: the documents the pages send
// answered against the schema and by who asks, a new team's token that signs
// in to that team as its admin, URLs in use refused, and invitations that
// join at once or wait for an admin.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { buildSchema } from 'graphql';
import { FixtureChecker } from '../src/fixture-check.ts';
import { checkSeed } from '../src/seed.ts';
import { INVALID_INVITATION, NOT_PERSONAL, URL_IN_USE } from '../src/models/account/team-setup.ts';
import { SCHEMA, useStandin } from './standin.testkit.ts';

const { standin } = useStandin({ listen: false });

const OFFER = `query teamSetupDesktopQuery($originatingShareIntentId: ID) { teamSetup(originatingShareIntentId: $originatingShareIntentId) {
  tarvels { id name isArchived lastActivityAt } originatingShareIntent { id inviteeEmail } configuredMethods
  capabilities { personalAccountPromotion workspaceMembershipInvites } companyMatches { accountId businessName domain } viewerLinkedMethods teamWebDomain } }`;
const AVAILABILITY = `query teamSetupAvailabilityDesktopQuery($workspace: String!) { teamSetupAvailability(workspace: $workspace) { workspace available reason } }`;
const PROMOTE = `mutation teamSetupPromoteDesktopMutation($input: PromotePersonalAccountInput!) { promotePersonalAccount(input: $input) { token workspace } }`;
const JOIN = `mutation teamSetupRequestJoinDesktopMutation($accountId: ID!) { requestTeamSetupJoin(accountId: $accountId) { id } }`;
const PREVIEW = `query workspaceMembershipInvitationDesktopPreviewQuery($token: String!) { workspaceMembershipInvitationPreview(token: $token) {
  invitation { mode maskedInvitedEmail businessName expiresAt } viewerEmail } }`;
const ACCEPT = `mutation workspaceMembershipInvitationDesktopAcceptMutation($token: String!) { acceptWorkspaceMembershipInvitation(token: $token) { status token workspace destinationPath } }`;

const ADA = { email: 'ada@example.test', password: 'pw', workspace: 'ada-space', user: { id: 'user_ada', displayName: 'Ada' }, account: { id: 'acct_ada', kind: 'personal' } };
const BO = { email: 'bo@example.test', password: 'pw', workspace: 'acme', user: { id: 'user_bo', displayName: 'Bo' }, account: { id: 'acct_acme', kind: 'team' } };
const INPUT = { businessName: ' Acme Labs ', workspace: 'acme-labs', selectedTarvelIds: ['tarvel_launch'], allowedMethods: ['basic'], inviteeEmails: ['cy@example.test'], createOpenLink: true, originatingShareIntentId: null };

const plain = (value: unknown): any => JSON.parse(JSON.stringify(value));

// Signs the account in as the interface would hold it: its bearer token.
function bearerOf(account: typeof ADA): Record<string, string> {
  assert.equal(standin.signIn.seedAccount(account), undefined);
  return { authorization: 'Bearer ' + standin.signIn.signInTokenFor({ ...account, account: { ...account.account, workspace: account.workspace } }) };
}

const ask = (name: string, query: string, variables: Record<string, unknown>, headers: Record<string, string> = {}) => plain(standin.answer(name, query, variables, headers).body);

describe('the offer and the URL', () => {
  test('answers the seeded offer with the share intent asked for, and the defaults without one', () => {
    const fresh = ask('teamSetupDesktopQuery', OFFER, {}).data.teamSetup;
    assert.deepEqual([fresh.tarvels, fresh.capabilities, fresh.viewerLinkedMethods, fresh.originatingShareIntent], [[], { personalAccountPromotion: true, workspaceMembershipInvites: true }, ['basic'], null]);
    standin.teamSetup.seed({
      offer: { tarvels: [{ id: 'tarvel_launch', name: 'launch', isArchived: false }], configuredMethods: ['slack'], capabilities: { personalAccountPromotion: false }, viewerLinkedMethods: ['google'] },
      shareIntents: [{ id: 'intent_1', inviteeEmail: 'cy@example.test' }],
    });
    const seeded = ask('teamSetupDesktopQuery', OFFER, { originatingShareIntentId: 'intent_1' }).data.teamSetup;
    assert.deepEqual(
      [seeded.tarvels.map((t: { id: string }) => t.id), seeded.configuredMethods, seeded.capabilities, seeded.originatingShareIntent],
      [['tarvel_launch'], ['slack'], { personalAccountPromotion: false, workspaceMembershipInvites: true }, { id: 'intent_1', inviteeEmail: 'cy@example.test' }],
    );
  });

  test('a URL is free until it is seeded as taken or a team takes it', () => {
    standin.teamSetup.seed({ takenWorkspaces: ['acme-corp'] });
    const check = (workspace: string) => ask('teamSetupAvailabilityDesktopQuery', AVAILABILITY, { workspace }).data.teamSetupAvailability;
    assert.deepEqual(check('acme-labs'), { workspace: 'acme-labs', available: true, reason: null });
    assert.deepEqual(check('acme-corp'), { workspace: 'acme-corp', available: false, reason: 'taken' });
    assert.deepEqual(check('my-team-'), { workspace: 'my-team-', available: false, reason: 'invalid' });
    ask('teamSetupPromoteDesktopMutation', PROMOTE, { input: INPUT }, bearerOf(ADA));
    assert.equal(check('acme-labs').reason, 'taken');
  });
});

describe('creating the team', () => {
  test('answers a sign-in token that speaks for the new team, with the member as its admin', () => {
    const answer = ask('teamSetupPromoteDesktopMutation', PROMOTE, { input: INPUT }, bearerOf(ADA)).data.promotePersonalAccount;
    assert.equal(answer.workspace, 'acme-labs');
    const team = standin.signIn.accountOf(answer.token);
    assert.deepEqual(
      [team?.email, team?.workspace, team?.account.kind, team?.account.businessName, team?.user.id, team?.user.isAdmin],
      ['ada@example.test', 'acme-labs', 'team', 'Acme Labs', 'user_ada', true],
    );
    const made = (standin.teamSetup.control('GET team-setup', {}) as { value: { teams: Record<string, unknown>[] } }).value.teams;
    assert.deepEqual(made.map((t) => [t.workspace, t.selectedTarvelIds, t.inviteeEmails, t.createOpenLink]), [['acme-labs', ['tarvel_launch'], ['cy@example.test'], true]]);
  });

  test('refuses without a session, from a team, and for a URL in use', () => {
    standin.teamSetup.seed({ takenWorkspaces: ['acme-corp'] });
    const refusal = (input: Record<string, unknown>, headers: Record<string, string>) => {
      const body = ask('teamSetupPromoteDesktopMutation', PROMOTE, { input }, headers);
      return [body.errors?.[0]?.message, body.errors?.[0]?.extensions?.code];
    };
    assert.deepEqual(refusal(INPUT, {}), ['Not authenticated', 'UNAUTHENTICATED']);
    assert.deepEqual(refusal(INPUT, bearerOf(BO)), [NOT_PERSONAL, 'FAILED_PRECONDITION']);
    assert.deepEqual(refusal({ ...INPUT, workspace: 'acme-corp' }, bearerOf(ADA)), [URL_IN_USE, 'WORKSPACE_IN_USE']);
  });

  test("an offer made to one personal space is that space's alone", () => {
    standin.teamSetup.seed({
      accountId: 'acct_ada',
      offer: { tarvels: [{ id: 'tarvel_ada_notes', name: 'notes', isArchived: false }], companyMatches: [{ accountId: 'acct_acme', businessName: 'Acme', domain: 'acme.test' }] },
    });
    const tarvelsOf = (headers?: Record<string, string>) => ask('teamSetupDesktopQuery', OFFER, {}, headers).data.teamSetup.tarvels.map((t: { id: string }) => t.id);
    const ada = bearerOf(ADA);
    const bo = bearerOf(BO);
    assert.deepEqual([tarvelsOf(ada), tarvelsOf(bo), tarvelsOf()], [['tarvel_ada_notes'], [], []]);
    assert.deepEqual(ask('teamSetupRequestJoinDesktopMutation', JOIN, { accountId: 'acct_acme' }, bo).data.requestTeamSetupJoin, { id: null });
    assert.deepEqual(ask('teamSetupRequestJoinDesktopMutation', JOIN, { accountId: 'acct_acme' }, ada).data.requestTeamSetupJoin, { id: 'jreq_1' });
  });

  test('a join request reaches only a company the offer matched', () => {
    standin.teamSetup.seed({ offer: { companyMatches: [{ accountId: 'acct_acme', businessName: 'Acme', domain: 'acme.test' }] } });
    const headers = bearerOf(ADA);
    assert.deepEqual(ask('teamSetupRequestJoinDesktopMutation', JOIN, { accountId: 'acct_acme' }, headers).data.requestTeamSetupJoin, { id: 'jreq_1' });
    assert.deepEqual(ask('teamSetupRequestJoinDesktopMutation', JOIN, { accountId: 'acct_other' }, headers).data.requestTeamSetupJoin, { id: null });
  });
});

// A personal space beside a team: a fixture seeded for one account is that
// account's answer, so the space's frame shows none of the team's data.
describe('fixtures by account', () => {
  const DIRECTORY = 'query tarvelsTarvelsDirectoryQuery { tarvelDirectory { id } }';
  const ids = (headers?: Record<string, string>) => {
    const body = ask('tarvelsTarvelsDirectoryQuery', DIRECTORY, {}, headers);
    return body.data?.tarvelDirectory?.map((t: { id: string }) => t.id) ?? body.errors?.[0]?.extensions?.code;
  };
  const seed = (accountId: string | undefined, id: string) =>
    assert.equal(standin.seedFixture('tarvelsTarvelsDirectoryQuery', { data: { tarvelDirectory: [{ id, name: id }] }, ...(accountId ? { accountId } : {}) }), undefined);

  test("answers each viewer its own account's fixture, else the one for everyone, else nothing of another account's", () => {
    const [ada, bo] = [bearerOf(ADA), bearerOf(BO)];
    seed('acct_acme', 'tarvel_team');
    assert.deepEqual([ids(bo), ids(ada), ids()], [['tarvel_team'], 'UNKNOWN_OPERATION', ['tarvel_team']]);
    seed(undefined, 'tarvel_everyone');
    seed('acct_ada', 'tarvel_ada');
    assert.deepEqual([ids(bo), ids(ada)], [['tarvel_team'], ['tarvel_ada']]);
    standin.resetData();
    assert.deepEqual([ids(bo), ids(ada)], ['UNKNOWN_OPERATION', 'UNKNOWN_OPERATION']);
  });

  test('a seed file may give one operation a fixture per account, but not two for one', () => {
    const checker = new FixtureChecker(buildSchema(SCHEMA));
    const fixture = (accountId?: string) => ({ operationName: 'tarvelsTarvelsDirectoryQuery', ...(accountId ? { accountId } : {}), data: { tarvelDirectory: [] } });
    assert.deepEqual(checkSeed(checker, { accounts: [], fixtures: [fixture(), fixture('acct_a'), fixture('acct_b')] }), []);
    const twice = checkSeed(checker, { accounts: [], fixtures: [fixture('acct_a'), fixture('acct_a')] });
    assert.ok(twice.some((p) => p.includes('fixtures[1].operationName: tarvelsTarvelsDirectoryQuery for acct_a is seeded twice')), twice.join('\n'));
  });
});

describe('invitations', () => {
  const INVITATIONS = [
    { token: 'inv_open', mode: 'link', businessName: 'Acme', accountId: 'acct_acme', workspace: 'acme', destinationPath: '/acme/tarvels/launch', expiresAt: '2999-01-01T00:00:00.000Z' },
    { token: 'inv_approval', mode: 'email', maskedInvitedEmail: 'a••@example.test', businessName: 'Acme', accountId: 'acct_acme', workspace: 'acme', requiresAdminApproval: true },
    { token: 'inv_expired', businessName: 'Acme', accountId: 'acct_acme', workspace: 'acme', expiresAt: '2020-01-01T00:00:00.000Z' },
  ];

  test('a preview shows a live invitation, and the signed-in member’s address only to that member', () => {
    standin.teamSetup.seed({ invitations: INVITATIONS });
    const preview = (token: string, headers: Record<string, string> = {}) => ask('workspaceMembershipInvitationDesktopPreviewQuery', PREVIEW, { token }, headers).data.workspaceMembershipInvitationPreview;
    assert.deepEqual(preview('inv_approval'), { invitation: { mode: 'email', maskedInvitedEmail: 'a••@example.test', businessName: 'Acme', expiresAt: null }, viewerEmail: null });
    assert.equal(preview('inv_open', bearerOf(ADA)).viewerEmail, 'ada@example.test');
    for (const token of ['inv_expired', 'inv_unknown']) assert.equal(preview(token).invitation, null, token);
  });

  test('accepting joins at once with a token for the team, or waits for an admin with none', () => {
    standin.teamSetup.seed({ invitations: INVITATIONS });
    const headers = bearerOf(ADA);
    const accept = (token: string) => ask('workspaceMembershipInvitationDesktopAcceptMutation', ACCEPT, { token }, headers);
    const joined = accept('inv_open').data.acceptWorkspaceMembershipInvitation;
    assert.deepEqual([joined.status, joined.workspace, joined.destinationPath], ['joined', 'acme', '/acme/tarvels/launch']);
    assert.deepEqual([standin.signIn.accountOf(joined.token)?.workspace, standin.signIn.accountOf(joined.token)?.user.isAdmin], ['acme', false]);
    assert.deepEqual(accept('inv_approval').data.acceptWorkspaceMembershipInvitation, { status: 'request_pending', token: null, workspace: 'acme', destinationPath: null });
    for (const token of ['inv_expired', 'inv_unknown']) assert.equal(accept(token).errors?.[0]?.message, INVALID_INVITATION, token);
  });
});

describe('the seed section', () => {
  const INVITATIONS_OK = { token: 'inv', businessName: 'Acme', accountId: 'acct_acme', workspace: 'acme' };

  test('is held to the schema with each value’s path', () => {
    const checker = new FixtureChecker(buildSchema(SCHEMA));
    assert.deepEqual(checkSeed(checker, { teamSetup: { offer: { tarvels: [{ id: 't1', name: 'launch', isArchived: false }] }, invitations: [INVITATIONS_OK] } }), []);
    const problems = checkSeed(checker, { teamSetup: { offer: { tarvels: [{ id: 't1', name: 'launch', isArchived: 'no' }] }, invitations: [{ token: 'x', businessName: 'Acme' }] } });
    assert.ok(problems.some((p) => p.includes('teamSetup.offer.tarvels[0].isArchived')), problems.join('\n'));
    assert.ok(problems.some((p) => p.includes('teamSetup.invitations[0].accountId')), problems.join('\n'));
    assert.ok(checkSeed(checker, { teamSetup: { accountId: 7, offer: {} } }).some((p) => p.includes('teamSetup.accountId')));
  });
});
