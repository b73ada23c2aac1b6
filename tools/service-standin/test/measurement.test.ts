// The analytics choices: the consent record's revisions and conflicts, the
// detailed settings, deletion once per request id, dropped requests while
// asked to drop them, and the REST paths answered 204 and logged with bodies.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { NAMED_RECEIPT_PREFIX } from '../src/models/account/measurement.ts';
import { useStandin } from './standin.testkit.ts';

const { control, graphql, url } = useStandin();
const WHO = { expectedAccountId: 'acct_acme', expectedUserId: 'user_ada' };
const CONSENT = 'consent { scopeKind choice policyVersion revision }';
const READ = `query productMeasurementPrivacyQuery($expectedAccountId: ID!, $expectedUserId: ID!) { viewerProductMeasurementPrivacy(expectedAccountId: $expectedAccountId, expectedUserId: $expectedUserId) { captureEnabled basicChoice ${CONSENT} sessionPermission { allowed generation } deletion { id status } } }`;
const SAVE = `mutation productMeasurementConsentMutation($expectedAccountId: ID!, $expectedUserId: ID!, $choice: String!, $expectedRevision: Int!, $policyVersion: String!) { updateProductMeasurementConsent(expectedAccountId: $expectedAccountId, expectedUserId: $expectedUserId, choice: $choice, expectedRevision: $expectedRevision, policyVersion: $policyVersion) { status ${CONSENT} } }`;
const SETTINGS = `mutation productMeasurementPrivacyMutation($expectedAccountId: ID!, $expectedUserId: ID!, $action: String!, $expectedRevision: Int!, $policyVersion: String) { updateProductMeasurementPrivacy(expectedAccountId: $expectedAccountId, expectedUserId: $expectedUserId, action: $action, expectedRevision: $expectedRevision, policyVersion: $policyVersion) { status basicChoice sessionPermission { allowed } ${CONSENT} } }`;
const DELETE = 'mutation productMeasurementDeletionMutation($expectedAccountId: ID!, $expectedUserId: ID!, $requestId: ID!) { requestProductMeasurementDeletion(expectedAccountId: $expectedAccountId, expectedUserId: $expectedUserId, requestId: $requestId) { id status } }';
const POLICY = '2026-10-29.v1';

test('a choice saves against the known revision; an older one is a conflict', async () => {
  assert.deepEqual((await graphql(READ, WHO)).data?.viewerProductMeasurementPrivacy.consent, null);
  const allowed = await graphql(SAVE, { ...WHO, choice: 'ALLOWED', expectedRevision: 0, policyVersion: POLICY });
  assert.deepEqual(allowed.data?.updateProductMeasurementConsent, { status: 'SAVED', consent: { scopeKind: 'WORKSPACE_USER', choice: 'ALLOWED', policyVersion: POLICY, revision: 1 } });
  const stale = await graphql(SAVE, { ...WHO, choice: 'DECLINED', expectedRevision: 0, policyVersion: POLICY });
  assert.equal(stale.data?.updateProductMeasurementConsent.status, 'CONFLICT');
  assert.equal(stale.data?.updateProductMeasurementConsent.consent.choice, 'ALLOWED');
  const sessions = await graphql(SETTINGS, { ...WHO, action: 'ALLOW_SESSIONS', expectedRevision: 1, policyVersion: 'analytics-sessions.v1' });
  assert.deepEqual(sessions.data?.updateProductMeasurementPrivacy.sessionPermission, { allowed: true });
  await graphql(SAVE, { ...WHO, choice: 'DECLINED', expectedRevision: 2, policyVersion: POLICY });
  const read = (await graphql(READ, WHO)).data?.viewerProductMeasurementPrivacy;
  assert.equal(read.consent.choice, 'DECLINED');
  assert.equal(read.basicChoice, 'OBJECTED');
  assert.equal(read.sessionPermission.allowed, false);
});

test('session analytics needs the choice allowed', async () => {
  const refused = await graphql(SETTINGS, { ...WHO, action: 'ALLOW_SESSIONS', expectedRevision: 0, policyVersion: 'analytics-sessions.v1' });
  assert.equal(refused.data?.updateProductMeasurementPrivacy.status, 'CONFLICT');
});

test('a deletion is made once per request id', async () => {
  const first = await graphql(DELETE, { ...WHO, requestId: 'req-1' });
  const again = await graphql(DELETE, { ...WHO, requestId: 'req-1' });
  assert.deepEqual(again.data, first.data);
  assert.deepEqual((await graphql(READ, WHO)).data?.viewerProductMeasurementPrivacy.deletion, { id: 'pmd_1', status: 'PENDING' });
});

test('seeded fields answer the read', async () => {
  await control('POST', 'measurement/privacy', { captureEnabled: false, consent: { scopeKind: 'WORKSPACE_USER', choice: 'ALLOWED', policyVersion: '2025-01-01.v0', revision: 4, generation: 2 } });
  const read = (await graphql(READ, WHO)).data?.viewerProductMeasurementPrivacy;
  assert.equal(read.captureEnabled, false);
  assert.equal(read.consent.revision, 4);
});

test('while dropping, measurement requests go unanswered and are logged; others are answered', async () => {
  await control('POST', 'measurement/drop', { drop: true });
  await assert.rejects(fetch(url('/graphql'), { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify({ operationName: 'productMeasurementPrivacyQuery', query: READ, variables: WHO }) }));
  await assert.rejects(fetch(url('/api/product-measurement/events'), { method: 'POST', body: '{}' }));
  await control('POST', 'measurement/drop', { drop: false });
  const events = { generation: 1, tarvelId: null, events: [{ eventName: 'page_view' }], ...WHO };
  const answer = await fetch(url('/api/product-measurement/events'), { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify(events) });
  assert.equal(answer.status, 204);
  const log = (await control<{ path: string; status: number; failure?: string; variables?: unknown }[]>('GET', 'requests')).value!;
  const rest = log.filter((r) => r.path === '/api/product-measurement/events');
  assert.deepEqual(rest.map((r) => [r.status, r.failure]), [[0, 'drop'], [204, undefined]]);
  assert.deepEqual(rest[1].variables, events);
  assert.equal(log.find((r) => (r as { operationName?: string }).operationName === 'productMeasurementPrivacyQuery')?.status, 0);
});

test('the region attestation answers a receipt of the service\'s form unless one is seeded', async () => {
  const attest = (challenge: unknown) =>
    fetch(url('/api/product-measurement/region-attestation'), { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify({ challenge }) });
  assert.deepEqual(await (await attest('ch_1')).json(), { receipt: NAMED_RECEIPT_PREFIX + 'ch_1.standin' });
  assert.equal((await attest('a b')).status, 400);
  await control('POST', 'rest', { method: 'POST', path: '/api/product-measurement/region-attestation', status: 503 });
  assert.equal((await attest('ch_1')).status, 503);
});
