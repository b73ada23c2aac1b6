// Shared-tarvel invitations: the preview by token with the collision worked
// out from the workspace's names, accepting under an alias with the
// service's refusals, declining, and an answered invitation gone.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useStandin } from './standin.testkit.ts';

const PREVIEW =
  'query connectAcceptDesktopPreviewQuery($token: String!) { tarvelShareInvitation(token: $token) { tarvelName hostWorkspace { accountId workspace businessName } inviterDisplayName expiresAt inviteeEmailMasked wouldCollideWithOwnedTarvel } }';
const ACCEPT =
  'mutation connectAcceptDesktopMutation($input: AcceptTarvelShareInvitationV2Input!) { acceptTarvelShareInvitationV2(input: $input) { tarvel { id accountId name displayName } grant { id } } }';
const DECLINE = 'mutation connectAcceptDesktopDeclineMutation($token: String!) { declineTarvelShareInvitation(token: $token) }';

const HOST = { accountId: 'acct_globex', workspace: 'globex', businessName: 'Globex' };
const invitation = (token: string, name: string, over: Record<string, unknown> = {}) => ({
  token,
  tarvel: { id: 'tarvel_' + token, name },
  hostWorkspace: HOST,
  inviterDisplayName: 'Hank Scorpio',
  inviteeEmailMasked: 'a***@example.test',
  ...over,
});

const { control, graphql } = useStandin();

async function seed() {
  const answer = await control('POST', 'connect-accept/seed', {
    invitations: [invitation('tok_general', 'general'), invitation('tok_launch', 'launch', { expiresInMinutes: 90 }), invitation('tok_old', 'old', { expiresInMinutes: -1 })],
    takenNames: ['general', 'general-2'],
  });
  assert.ok(answer.ok, answer.error);
}

const accept = (token: string, alias: string | null) => graphql(ACCEPT, { input: { token, alias } });

test('previews an invitation by its token, colliding where the workspace has the name', async () => {
  await seed();
  const general = (await graphql(PREVIEW, { token: 'tok_general' })).data?.tarvelShareInvitation;
  assert.equal(general.tarvelName, 'general');
  assert.equal(general.wouldCollideWithOwnedTarvel, true);
  assert.deepEqual(general.hostWorkspace, HOST);
  const launch = (await graphql(PREVIEW, { token: 'tok_launch' })).data?.tarvelShareInvitation;
  assert.equal(launch.wouldCollideWithOwnedTarvel, false);
  const left = Date.parse(launch.expiresAt) - Date.now();
  assert.ok(left > 89 * 60_000 && left <= 90 * 60_000, String(left));
  assert.equal((await graphql(PREVIEW, { token: 'tok_unknown' })).data?.tarvelShareInvitation, null);
});

test('refuses an alias that is missing, malformed or taken, and accepts a free one once', async () => {
  await seed();
  for (const [alias, code] of [
    [null, 'TARVELS_CONNECT_ALIAS_REQUIRED'],
    ['General 2', 'TARVELS_CONNECT_ALIAS_INVALID'],
    ['general-2', 'TARVELS_CONNECT_ALIAS_TAKEN'],
  ] as const) {
    const answer = await accept('tok_general', alias);
    assert.match(answer.errors?.[0]?.message ?? '', new RegExp(code), String(alias));
  }
  const done = await accept('tok_general', 'general-3');
  assert.deepEqual(done.data?.acceptTarvelShareInvitationV2, {
    tarvel: { id: 'tarvel_tok_general', accountId: 'acct_globex', name: 'general', displayName: 'general-3' },
    grant: { id: 'tsg_1' },
  });
  assert.equal((await graphql(PREVIEW, { token: 'tok_general' })).data?.tarvelShareInvitation, null);
  assert.ok((await accept('tok_general', 'general-4')).errors);
  assert.match((await accept('tok_old', null)).errors?.[0]?.message ?? '', /EXPIRED/);
});

test('declines an invitation and lists the answers', async () => {
  await seed();
  assert.equal((await graphql(DECLINE, { token: 'tok_launch' })).data?.declineTarvelShareInvitation, true);
  assert.ok((await graphql(DECLINE, { token: 'tok_launch' })).errors);
  assert.deepEqual((await control('GET', 'connect-accept')).value, [{ token: 'tok_launch', answer: 'declined' }]);
  assert.equal((await control('POST', 'connect-accept/seed', { invitations: [{ token: 'tok_x' }] })).ok, false);
});

test('a preview whose connection drops fails until the failures are ended', async () => {
  await seed();
  assert.equal((await control('POST', 'failures', { kind: 'drop', operationName: 'connectAcceptDesktopPreviewQuery', times: 1000 })).ok, true);
  await assert.rejects(graphql(PREVIEW, { token: 'tok_launch' }));
  await assert.rejects(graphql(PREVIEW, { token: 'tok_launch' }));
  assert.equal((await control('DELETE', 'failures')).ok, true);
  assert.equal((await graphql(PREVIEW, { token: 'tok_launch' })).data?.tarvelShareInvitation.tarvelName, 'launch');
});
