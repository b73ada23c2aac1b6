// The REST guest bridge of public Apps: a bootstrap issues a guest
// credential and a bridge authorisation, later calls need both; audiences
// refuse with their codes; the scripted faults (a bootstrap naming another
// publication, one stale authorisation, refused attestations, a new
// publication, forgotten guests) answer as the service would; the state
// shows what kind of credential came, never the credential.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { useStandin } from './standin.testkit.ts';

const { control, url } = useStandin();

type Answer = { status: number; body: Record<string, any>; headers: Headers };

async function post(appId: string, kind: string, headers: Record<string, string> = {}, extra: Record<string, unknown> = {}): Promise<Answer> {
  const response = await fetch(url('/api/apps/' + appId + '/guest-bridge'), {
    method: 'POST',
    headers: { 'content-type': 'application/json', origin: 'http://localhost:5173', ...headers },
    body: JSON.stringify({ protocolVersion: 2, kind, ...extra }),
  });
  return { status: response.status, body: (await response.json()) as Record<string, any>, headers: response.headers };
}

const guestHeaders = (credential: string) => ({ authorization: 'TarvelsAppGuest ' + credential, 'x-tarvels-app-guest-credential': credential });
const sessionHeaders = (session: { guestCredential: string; bridgeAuthorization: string; publicationId: string }) => ({
  ...guestHeaders(session.guestCredential),
  'x-tarvels-app-bridge-authorization': session.bridgeAuthorization,
  'x-tarvels-app-publication': session.publicationId,
});

const CAPABILITIES = [
  { key: 'rows', name: 'datatable.rows.read', kind: 'query', risk: 'passive' },
  { key: 'tip', name: 'tips.add', kind: 'command', risk: 'interactive' },
];
const APP = { id: 'app_tips', title: 'Tip jar', publicationId: 'pub_1', capabilities: CAPABILITIES, queries: { 'datatable.rows.read': { data: [{ id: 'r1' }], revision: 'rev_1' } } };

async function seed(apps: Record<string, unknown>[]) {
  const answer = await control('POST', 'app-guest/seed', { apps });
  assert.ok(answer.ok, answer.error);
}

async function openSession(appId = APP.id, headers: Record<string, string> = {}) {
  const answer = await post(appId, 'bootstrap', headers);
  assert.equal(answer.status, 200, JSON.stringify(answer.body));
  return answer.body.session as { guestCredential: string; bridgeAuthorization: string; publicationId: string };
}

describe('bootstrap', () => {
  test('answers the App, its runtime and a session of one publication', async () => {
    await seed([APP]);
    const { status, body, headers } = await post(APP.id, 'bootstrap');
    assert.equal(status, 200);
    assert.equal(headers.get('access-control-allow-credentials'), 'true');
    assert.equal(headers.get('access-control-allow-origin'), 'http://localhost:5173');
    assert.equal(body.app.versionKey, 'pub_1');
    assert.equal(body.runtime.context.publicationId, 'pub_1');
    assert.deepEqual(body.runtime.context.capabilities, CAPABILITIES);
    assert.equal(body.session.publicationId, 'pub_1');
    assert.match(body.session.guestCredential, /^appguest_[0-9a-f]{32}$/);
    assert.match(body.runtime.frameUrl, /^http:\/\/localhost:\d+\/apps\/app_tips\/pub_1\/$/);
  });

  test('takes back a credential it issued, refuses one it did not', async () => {
    await seed([APP]);
    const first = await openSession();
    const again = await openSession(APP.id, guestHeaders(first.guestCredential));
    assert.equal(again.guestCredential, first.guestCredential);
    assert.notEqual(again.bridgeAuthorization, first.bridgeAuthorization);
    const unknown = await post(APP.id, 'bootstrap', guestHeaders('appguest_forged'));
    assert.equal(unknown.status, 401);
    const mismatched = await post(APP.id, 'bootstrap', { authorization: 'TarvelsAppGuest ' + first.guestCredential, 'x-tarvels-app-guest-credential': 'other' });
    assert.equal(mismatched.status, 401);
  });

  const PEOPLE = { ...APP, access: 'people', people: ['tok_ada'] };
  for (const [what, app, headers, code] of [
    ['a guest of an App shared with people', PEOPLE, {}, 'PUBLICATION_LOGIN_REQUIRED'],
    ['another account', PEOPLE, { authorization: 'Bearer tok_bob' }, 'PUBLICATION_DENIED'],
    ['a link without its key', { ...APP, publicationKey: 'pk_1' }, {}, 'PUBLICATION_DENIED'],
    ['a link with another key', { ...APP, publicationKey: 'pk_1' }, { 'x-tarvels-publication-key': 'pk_2' }, 'PUBLICATION_DENIED'],
  ] as const) {
    test(`refuses ${what} with ${code}`, async () => {
      await seed([app]);
      const answer = await post(APP.id, 'bootstrap', headers);
      assert.equal(answer.status, 403);
      assert.equal(answer.body.error.code, code);
    });
  }

  test('opens for the listed account and for the right key', async () => {
    await seed([PEOPLE, { ...APP, id: 'app_keyed', publicationKey: 'pk_1' }]);
    await openSession(APP.id, { authorization: 'Bearer tok_ada' });
    await openSession('app_keyed', { 'x-tarvels-publication-key': 'pk_1' });
  });

  test('can name another publication in the session when told to', async () => {
    await seed([{ ...APP, bootstrapPublicationId: 'pub_0' }]);
    const { body } = await post(APP.id, 'bootstrap');
    assert.equal(body.session.publicationId, 'pub_0');
    assert.equal(body.app.versionKey, 'pub_1');
  });

  for (const [what, body, status] of [
    ['another protocol', { protocolVersion: 1, kind: 'bootstrap' }, 400],
    ['an unknown kind', { protocolVersion: 2, kind: 'explode' }, 400],
  ] as const) {
    test(`refuses ${what}`, async () => {
      await seed([APP]);
      const response = await fetch(url('/api/apps/app_tips/guest-bridge'), { method: 'POST', body: JSON.stringify(body) });
      assert.equal(response.status, status);
    });
  }

  test('an unknown App is not found', async () => {
    assert.equal((await post('app_nobody', 'bootstrap')).status, 404);
  });
});

describe('later calls', () => {
  test('answer queries of granted capabilities only', async () => {
    await seed([APP]);
    const session = await openSession();
    const rows = await post(APP.id, 'query', sessionHeaders(session), { name: 'datatable.rows.read', params: { limit: 5 } });
    assert.deepEqual(rows.body.result.data, [{ id: 'r1' }]);
    assert.equal(rows.body.result.revision, 'rev_1');
    const refused = await post(APP.id, 'query', sessionHeaders(session), { name: 'tarvel.messages.read', params: {} });
    assert.equal(refused.body.error.code, 'CAPABILITY_NOT_GRANTED');
  });

  test('need the bridge authorisation and the publication it was issued for', async () => {
    await seed([APP]);
    const session = await openSession();
    const { 'x-tarvels-app-bridge-authorization': _drop, ...withoutAuthorization } = sessionHeaders(session);
    assert.equal((await post(APP.id, 'query', withoutAuthorization, { name: 'datatable.rows.read' })).status, 401);
    assert.equal((await post(APP.id, 'query', { ...sessionHeaders(session), 'x-tarvels-app-publication': 'pub_9' }, { name: 'datatable.rows.read' })).status, 400);
  });

  test('hand over the new publication once it is published', async () => {
    await seed([APP]);
    const session = await openSession();
    await control('POST', 'app-guest/publish', { appId: APP.id, publicationId: 'pub_2' });
    const answer = await post(APP.id, 'query', sessionHeaders(session), { name: 'datatable.rows.read' });
    assert.equal(answer.body.error.code, 'PUBLICATION_INACTIVE');
    assert.equal(answer.body.session.publicationId, 'pub_2');
  });

  test('go stale once when told to, until a refresh', async () => {
    await seed([{ ...APP, staleOnce: true }]);
    const session = await openSession();
    const stale = await post(APP.id, 'query', sessionHeaders(session), { name: 'datatable.rows.read' });
    assert.equal(stale.status, 409);
    assert.equal(stale.body.error.code, 'BRIDGE_AUTHORIZATION_STALE');
    const refreshed = await post(APP.id, 'refresh', sessionHeaders(session));
    assert.equal(refreshed.body.session.guestCredential, session.guestCredential);
    assert.notEqual(refreshed.body.session.bridgeAuthorization, session.bridgeAuthorization);
    assert.ok(refreshed.body.runtime.frameUrl);
    assert.equal((await post(APP.id, 'query', sessionHeaders(refreshed.body.session), { name: 'datatable.rows.read' })).status, 200);
    assert.equal((await post(APP.id, 'query', sessionHeaders(session), { name: 'datatable.rows.read' })).status, 401);
  });

  test('run a command only after its interaction was attested, once per key', async () => {
    await seed([{ ...APP, attestRefusals: 1 }]);
    const session = await openSession();
    const interaction = { id: 'int_1', occurredAt: new Date().toISOString() };
    const command = { name: 'tips.add', input: { cents: 100 }, idempotencyKey: 'k1', interaction };
    assert.equal((await post(APP.id, 'command', sessionHeaders(session), command)).body.error.code, 'INTERACTION_ATTESTATION_INVALID');
    assert.equal((await post(APP.id, 'attest', sessionHeaders(session), { interaction })).body.error.code, 'INTERACTION_ATTESTATION_INVALID');
    assert.deepEqual((await post(APP.id, 'attest', sessionHeaders(session), { interaction })).body.result, { attested: true });
    const ran = await post(APP.id, 'command', sessionHeaders(session), command);
    assert.equal(ran.body.result.replayed, false);
    const again = await post(APP.id, 'command', sessionHeaders(session), command);
    assert.equal(again.body.result.replayed, true);
    assert.equal(again.body.result.invocationId, ran.body.result.invocationId);
  });

  test('are refused 401 once the App forgot its guests', async () => {
    await seed([APP]);
    const session = await openSession();
    await control('POST', 'app-guest/forget', { appId: APP.id });
    assert.equal((await post(APP.id, 'query', sessionHeaders(session), { name: 'datatable.rows.read' })).status, 401);
  });

  test('of a signed-in viewer need no guest credential', async () => {
    await seed([APP]);
    const session = await openSession(APP.id, { authorization: 'Bearer tok_ada' });
    const headers = { authorization: 'Bearer tok_ada', 'x-tarvels-app-bridge-authorization': session.bridgeAuthorization, 'x-tarvels-app-publication': 'pub_1' };
    assert.equal((await post(APP.id, 'query', headers, { name: 'datatable.rows.read' })).status, 200);
  });
});

test('the state masks every credential', async () => {
  await seed([APP]);
  const session = await openSession(APP.id, { 'x-tarvels-publication-key': 'pk_any' });
  await post(APP.id, 'query', sessionHeaders(session), { name: 'datatable.rows.read' });
  const state = await control<{ calls: Record<string, any>[] }>('GET', 'app-guest/state');
  assert.deepEqual(
    state.value!.calls.map((c) => [c.kind, c.status, c.headers]),
    [
      ['bootstrap', 200, { authorization: null, guestCredential: null, publicationKey: true, bridgeAuthorization: null, publication: null }],
      ['query', 200, { authorization: 'guest', guestCredential: 'known', publicationKey: false, bridgeAuthorization: 'current', publication: 'pub_1' }],
    ],
  );
  const text = JSON.stringify(state.value);
  assert.ok(!text.includes(session.guestCredential) && !text.includes(session.bridgeAuthorization));
});

test('the preflight allows credentials', async () => {
  const response = await fetch(url('/api/apps/app_tips/guest-bridge'), {
    method: 'OPTIONS',
    headers: { origin: 'http://localhost:5173', 'access-control-request-headers': 'authorization,x-tarvels-app-guest-credential' },
  });
  assert.equal(response.status, 204);
  assert.equal(response.headers.get('access-control-allow-credentials'), 'true');
  assert.match(response.headers.get('access-control-allow-headers') ?? '', /x-tarvels-app-guest-credential/);
});

test('a seed with problems is refused', async () => {
  const answer = await control('POST', 'app-guest/seed', { apps: [{ id: '../x', publicationId: 'p' }, { id: 'app_ok' }, { id: 'app_a', publicationId: 'p', access: 'everyone' }] });
  assert.equal(answer.ok, false);
  assert.match(answer.error!, /apps\[0\].*apps\[1\] needs a publicationId.*apps\[2\]\.access/);
});

test('an App also seeded as a test App runs from the user-content origin', async () => {
  const seeded = await control('POST', 'apps/seed', { apps: [{ id: APP.id, tarvelId: 'tarvel_launch', title: APP.title, versionKey: 'pub_1', publicationId: 'pub_1', manifestVersion: 2, capabilities: CAPABILITIES }] });
  assert.ok(seeded.ok, seeded.error);
  await seed([APP]);
  const origin = (await control<{ origin: string }>('GET', 'user-content/origin')).value!.origin;
  const { body } = await post(APP.id, 'bootstrap');
  assert.ok(body.runtime.frameUrl.startsWith(origin + '/apps/app_tips/pub_1/?token='), body.runtime.frameUrl);
});
