// A tarvel's connections: a webhook's secret only in the create and rotate
// answers (the old one refused once rotated), email names checked and
// changed, write sessions that take one value with their bearer, seeded REST
// answers with their headers, and the seed's check.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { createClient } from 'graphql-ws';
import WebSocket from 'ws';
import { FixtureChecker } from '../src/fixture-check.ts';
import { connectionsSeedProblems } from '../src/models/tarvel/connections.ts';
import { Standin } from '../src/service.ts';
import { SCHEMA, useStandin } from './standin.testkit.ts';

const { control, graphql: run, url } = useStandin();

const WEBHOOK = 'id tarvelId name deliveryUrl secretHint status rotatedAt lastDeliveryAt lastRejectedAt';
const ADDRESS = 'id localPart address status';
const SLOT = 'id adapterId slotName state setByName';
const DOC = {
  webhooks: `query tarvelWebhooksQuery($tarvelId: ID!) { tarvelWebhooks(tarvelId: $tarvelId) { ${WEBHOOK} } }`,
  create: `mutation tarvelWebhooksCreateMutation($tarvelId: ID!, $name: String!) { createTarvelWebhook(tarvelId: $tarvelId, name: $name) { secret webhook { ${WEBHOOK} } } }`,
  rotate: `mutation tarvelWebhooksRotateMutation($webhookId: ID!) { rotateTarvelWebhookSecret(webhookId: $webhookId) { secret webhook { ${WEBHOOK} } } }`,
  pause: `mutation tarvelWebhooksPauseMutation($webhookId: ID!) { pauseTarvelWebhook(webhookId: $webhookId) { ${WEBHOOK} } }`,
  remove: 'mutation tarvelWebhooksDeleteMutation($webhookId: ID!) { deleteTarvelWebhook(webhookId: $webhookId) { id } }',
  email: `query nativeEmailOperationsIntegrationsQuery($tarvelId: ID!) { tarvelEmailIntegrations(tarvelId: $tarvelId) { mailDomain viewerCanCreate addresses { ${ADDRESS} } } }`,
  available:
    'query nativeEmailOperationsAddressAvailabilityQuery($tarvelId: ID!, $localPart: String!) { tarvelEmailAddressAvailability(tarvelId: $tarvelId, localPart: $localPart) { available reason } }',
  createAddress: `mutation nativeEmailOperationsCreateMutation($tarvelId: ID!, $localPart: String!) { createTarvelEmailAddress(tarvelId: $tarvelId, localPart: $localPart) { ${ADDRESS} } }`,
  pauseAddress: `mutation nativeEmailOperationsSetPausedMutation($id: ID!, $paused: Boolean!) { setTarvelEmailAddressPaused(id: $id, paused: $paused) { ${ADDRESS} } }`,
  retire: `mutation nativeEmailOperationsRetireMutation($id: ID!) { retireTarvelEmailAddress(id: $id) { ${ADDRESS} } }`,
  secrets: `query tarvelAdapterSecretsOperationsQuery($tarvelId: ID!) { tarvelAdapterSecrets(tarvelId: $tarvelId) { ${SLOT} } }`,
  session:
    'mutation adapterArtifactCreateVaultSessionMutation($adapterId: ID!, $slotName: String!, $expectedDraftRevision: Int) { createAdapterVaultSession(adapterId: $adapterId, slotName: $slotName, expectedDraftRevision: $expectedDraftRevision) { url credential expiresAt } }',
};

const T = 'tarvel_launch';
const SEED = {
  mailDomain: 'mail.tarvels.test',
  emailAddresses: [{ tarvelId: T, localPart: 'launch' }],
  adapters: [{ id: 'adapter_crm', tarvelId: T, title: 'CRM', draftRevision: 3 }],
  secrets: [{ adapterId: 'adapter_crm', slotName: 'api_key', destinations: ['api.crm.example'] }],
};

async function ask<T = any>(doc: string, variables: Record<string, unknown>): Promise<T> {
  const answer = await run(doc, variables);
  assert.equal(answer.errors, undefined, JSON.stringify(answer.errors));
  return answer.data as T;
}

const post = (path: string, body: unknown, bearer?: string) =>
  fetch(path.startsWith('http') ? path : url(path), {
    method: 'POST',
    headers: { 'Content-Type': 'application/json', ...(bearer ? { Authorization: 'Bearer ' + bearer } : {}) },
    body: JSON.stringify(body),
    redirect: 'manual',
  });

describe('webhooks', () => {
  test('answer the secret on create and rotate only; the old secret is refused once rotated', async () => {
    const made = (await ask(DOC.create, { tarvelId: T, name: 'Zapier: new lead' })).createTarvelWebhook;
    assert.match(made.secret, /^whsec_[0-9a-f]{32}$/);
    assert.equal(made.webhook.secretHint, made.secret.slice(-4));
    const listed = (await ask(DOC.webhooks, { tarvelId: T })).tarvelWebhooks;
    assert.deepEqual(listed.map((w: { name: string }) => w.name), ['Zapier: new lead']);
    assert.ok(!JSON.stringify(listed).includes(made.secret));

    const path = new URL(made.webhook.deliveryUrl).pathname;
    assert.equal((await post(path, { hello: 'from curl' }, made.secret)).status, 202);
    const rotated = (await ask(DOC.rotate, { webhookId: made.webhook.id })).rotateTarvelWebhookSecret;
    assert.notEqual(rotated.secret, made.secret);
    assert.equal((await post(path, {}, made.secret)).status, 401);
    const after = (await ask(DOC.webhooks, { tarvelId: T })).tarvelWebhooks[0];
    assert.ok(after.lastDeliveryAt && after.lastRejectedAt && after.rotatedAt);
    assert.equal(after.secretHint, rotated.secret.slice(-4));
  });

  test('a paused webhook refuses deliveries; a deleted one is gone', async () => {
    const made = (await ask(DOC.create, { tarvelId: T, name: 'CI' })).createTarvelWebhook;
    assert.equal((await ask(DOC.pause, { webhookId: made.webhook.id })).pauseTarvelWebhook.status, 'paused');
    assert.deepEqual((await control('POST', 'connections/deliver', { webhookId: made.webhook.id })).value, { accepted: false });
    await ask(DOC.remove, { webhookId: made.webhook.id });
    assert.deepEqual((await ask(DOC.webhooks, { tarvelId: T })).tarvelWebhooks, []);
    assert.match((await run(DOC.pause, { webhookId: made.webhook.id })).errors?.[0]?.message ?? '', /gone/);
  });
});

describe('email addresses', () => {
  for (const [localPart, available, reason] of [
    ['ops', true, null],
    ['launch', false, 'taken'],
    ['postmaster', false, 'reserved'],
    ['-ops', false, 'invalid'],
    ['Ops', false, 'invalid'],
  ] as const) {
    test(`${localPart} is available: ${available}`, async () => {
      await control('POST', 'connections/seed', SEED);
      assert.deepEqual((await ask(DOC.available, { tarvelId: T, localPart })).tarvelEmailAddressAvailability, { available, reason });
    });
  }

  test('are created at the mail domain, paused, and leave the list once retired', async () => {
    await control('POST', 'connections/seed', SEED);
    const made = (await ask(DOC.createAddress, { tarvelId: T, localPart: 'ops' })).createTarvelEmailAddress;
    assert.equal(made.address, 'ops@mail.tarvels.test');
    assert.equal((await ask(DOC.pauseAddress, { id: made.id, paused: true })).setTarvelEmailAddressPaused.status, 'paused');
    assert.ok((await run(DOC.createAddress, { tarvelId: T, localPart: 'ops' })).errors?.length);
    await ask(DOC.retire, { id: made.id });
    const left = (await ask(DOC.email, { tarvelId: T })).tarvelEmailIntegrations.addresses;
    assert.deepEqual(left.map((a: { localPart: string }) => a.localPart), ['launch']);
  });
});

describe('write sessions', () => {
  test('take one value with their bearer and set the slot', async () => {
    await control('POST', 'connections/seed', SEED);
    const session = (await ask(DOC.session, { adapterId: 'adapter_crm', slotName: 'api_key', expectedDraftRevision: 3 })).createAdapterVaultSession;
    assert.match(new URL(session.url).pathname, /^\/api\/vault\/sessions\/vs_\d+$/);
    assert.ok(Date.parse(session.expiresAt) > Date.now());
    assert.equal((await post(new URL(session.url).pathname, { value: 's3cr3t' }, 'wrong')).status, 401);
    assert.equal((await post(new URL(session.url).pathname, { value: '' }, session.credential)).status, 401);
    assert.equal((await post(new URL(session.url).pathname, { value: 's3cr3t' }, session.credential)).status, 204);
    assert.equal((await post(new URL(session.url).pathname, { value: 'again' }, session.credential)).status, 401);
    const slot = (await ask(DOC.secrets, { tarvelId: T })).tarvelAdapterSecrets[0];
    assert.equal(slot.state, 'set');
    assert.equal(slot.setByName, 'Stand-in user');
    const state = (await control<{ writes: unknown[] }>('GET', 'connections/state')).value!;
    assert.deepEqual(state.writes, [{ adapterId: 'adapter_crm', slotName: 'api_key', value: 's3cr3t' }]);
    // The writer's request is logged with its headers and body.
    const logged = (await control<{ path: string; headers: Record<string, string>; variables: unknown }[]>('GET', 'requests')).value!.filter((r) => r.path === new URL(session.url).pathname);
    assert.equal(logged.at(-2)?.headers.authorization, 'Bearer ' + session.credential);
  });

  test('are refused against another draft revision', async () => {
    await control('POST', 'connections/seed', SEED);
    assert.match((await run(DOC.session, { adapterId: 'adapter_crm', slotName: 'api_key', expectedDraftRevision: 2 })).errors?.[0]?.message ?? '', /could not be saved/);
  });

  test('answer a seeded address as given, then make their own', async () => {
    const expired = '2020-01-01T00:00:00.000Z';
    await control('POST', 'connections/seed', {
      ...SEED,
      sessions: [
        { adapterId: 'adapter_crm', slotName: 'api_key', url: 'https://vault.elsewhere.example/w', credential: 'c1' },
        { adapterId: 'adapter_crm', slotName: 'api_key', path: '/api/vault/sessions/old', credential: 'c2', expiresAt: expired },
      ],
    });
    const first = (await ask(DOC.session, { adapterId: 'adapter_crm', slotName: 'api_key' })).createAdapterVaultSession;
    assert.deepEqual({ url: first.url, credential: first.credential }, { url: 'https://vault.elsewhere.example/w', credential: 'c1' });
    const second = (await ask(DOC.session, { adapterId: 'adapter_crm', slotName: 'api_key' })).createAdapterVaultSession;
    assert.deepEqual({ ...second, url: new URL(second.url).pathname }, { url: '/api/vault/sessions/old', credential: 'c2', expiresAt: expired });
    assert.equal((await post(new URL(second.url).pathname, { value: 'v' }, 'c2')).status, 401);
    const third = (await ask(DOC.session, { adapterId: 'adapter_crm', slotName: 'api_key' })).createAdapterVaultSession;
    assert.match(third.url, /\/api\/vault\/sessions\/vs_\d+$/);
  });
});

describe('changes', () => {
  test("are pushed to the watchers of the changed tarvel only", async () => {
    await control('POST', 'connections/seed', SEED);
    const client = createClient({ url: url('/graphql/ws').replace('http', 'ws'), webSocketImpl: WebSocket, retryAttempts: 0 });
    const CHANGED = 'subscription tarvelIntegrationChangedSubscription($tarvelId: ID!) { tarvelIntegrationChanged(tarvelId: $tarvelId) { tarvelId kind } }';
    const got: Record<string, unknown[]> = { [T]: [], tarvel_other: [] };
    const offs = Object.keys(got).map((tarvelId) =>
      client.subscribe({ operationName: 'tarvelIntegrationChangedSubscription', query: CHANGED, variables: { tarvelId } }, { next: (r) => got[tarvelId]!.push(r.data), error: () => {}, complete: () => {} }),
    );
    for (let i = 0; i < 100 && ((await control<unknown[]>('GET', 'subscriptions')).value?.length ?? 0) < 2; i += 1) await new Promise((r) => setTimeout(r, 20));
    const made = (await ask(DOC.create, { tarvelId: T, name: 'CI' })).createTarvelWebhook;
    await control('POST', 'connections/deliver', { webhookId: made.webhook.id });
    const session = (await ask(DOC.session, { adapterId: 'adapter_crm', slotName: 'api_key' })).createAdapterVaultSession;
    await post(new URL(session.url).pathname, { value: 'v' }, session.credential);
    for (let i = 0; i < 100 && got[T]!.length < 3; i += 1) await new Promise((r) => setTimeout(r, 20));
    assert.deepEqual(
      got[T]!.map((d) => (d as { tarvelIntegrationChanged: { kind: string } }).tarvelIntegrationChanged.kind),
      ['webhook', 'webhook', 'adapter_secret'],
    );
    assert.deepEqual(got.tarvel_other, []);
    offs.forEach((off) => off());
    await client.dispose();
  });
});

describe('seeded REST answers', () => {
  test('go out with their headers, so a redirect can be seeded', async () => {
    await control('POST', 'rest', { method: 'POST', path: '/api/vault/sessions/moved', status: 302, headers: { Location: '/api/vault/elsewhere' } });
    const answer = await post('/api/vault/sessions/moved', { value: 'v' }, 'c');
    assert.equal(answer.status, 302);
    assert.equal(answer.headers.get('location'), '/api/vault/elsewhere');
  });
});

describe('the seed', () => {
  const checker = new FixtureChecker(new Standin({ schemaSdl: SCHEMA }).schema);
  for (const [what, section, expected] of [
    ['a fitting section', SEED, 0],
    ['nothing', undefined, 0],
    ['no object', [], 1],
    ['a webhook with a mistyped name', { webhooks: [{ id: 'wh_1', tarvelId: T, name: 5 }] }, 1],
    ['a slot with a mistyped state', { secrets: [{ adapterId: 'a', slotName: 's', state: 3 }] }, 1],
    ['a session without a slot', { sessions: [{ adapterId: 'a' }] }, 1],
  ] as const) {
    test(`reports ${expected} problem(s) for ${what}`, () => {
      const problems = connectionsSeedProblems(checker, section);
      assert.equal(problems.length, expected, JSON.stringify(problems));
      for (const p of problems) assert.match(p.message, /^connections/);
    });
  }
});
