// Apps and their bridge: the context with its host session, queries as
// seeded or scripted (revisions, errors, sizes, held answers), commands
// behind the host credential, confirmation challenges and approvals,
// idempotent replays, uploads, events to the open subscriptions, runtime
// error groups, and the App's artifact record with a frame address.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { createClient } from 'graphql-ws';
import WebSocket from 'ws';
import { useStandin } from './standin.testkit.ts';

const { control, graphql: run, url } = useStandin();

const CONTEXT =
  'query appBridgeLifecycleContextQuery($appId: ID!, $publicationId: ID) { appBridgeContext(appId: $appId, publicationId: $publicationId) { ok context hostSession { credential expiresAt } error { code message } } app(id: $appId) { id versionKey sandboxUrl themeAppearance manifestVersion } }';
const QUERY =
  'query artifactGraphqlAppBridgeQuery($appId: ID!, $publicationId: ID!, $name: String!, $params: JSON) { appBridgeQuery(appId: $appId, publicationId: $publicationId, name: $name, params: $params) { ok result { name params data asOf revision pageInfo table } error { code message details } } }';
const COMMAND =
  'mutation artifactGraphqlAppBridgeCommandMutation($appId: ID!, $publicationId: ID!, $name: String!, $input: JSON, $idempotencyKey: String!, $interaction: AppBridgeInteractionInput!, $hostSessionCredential: String!, $confirmationApprovalId: String) { appBridgeCommand(appId: $appId, publicationId: $publicationId, name: $name, input: $input, idempotencyKey: $idempotencyKey, interaction: $interaction, hostSessionCredential: $hostSessionCredential, confirmationApprovalId: $confirmationApprovalId) { ok result { invocationId name data committedAt replayed } error { code message details } } }';
const APPROVE =
  'mutation appBridgeCommandApproveConfirmationMutation($appId: ID!, $publicationId: ID!, $name: String!, $confirmationChallengeId: String!, $hostSessionCredential: String!) { appBridgeCommandApproveConfirmation(appId: $appId, publicationId: $publicationId, name: $name, confirmationChallengeId: $confirmationChallengeId, hostSessionCredential: $hostSessionCredential) { ok approvalId error { code message } } }';
const CREATE_UPLOAD =
  'mutation appBridgeFilesCreateUploadSessionMutation($appId: ID!, $publicationId: ID!, $name: String!, $params: JSON, $hostSessionCredential: String!) { appBridgeFilesCreateUploadSession(appId: $appId, publicationId: $publicationId, name: $name, params: $params, hostSessionCredential: $hostSessionCredential) { ok result error { code message } } }';
const CONFIRM_UPLOAD =
  'mutation appBridgeFilesConfirmUploadMutation($appId: ID!, $publicationId: ID!, $name: String!, $fileId: ID!, $hostSessionCredential: String!) { appBridgeFilesConfirmUpload(appId: $appId, publicationId: $publicationId, name: $name, fileId: $fileId, hostSessionCredential: $hostSessionCredential) { ok result error { code message } } }';
const EVENTS =
  'subscription appBridgeEventsAppBridgeEventSubscription($appId: ID!, $publicationId: ID!, $name: String!, $params: JSON) { appBridgeEvent(appId: $appId, publicationId: $publicationId, name: $name, params: $params) { event asOf revision error { code message } } }';
const REPORT = 'mutation appRuntimeErrorsReportMutation($appId: ID!, $publicationId: ID, $errors: JSON!) { reportAppRuntimeErrors(appId: $appId, publicationId: $publicationId, errors: $errors) }';
const ERRORS = 'query appRuntimeErrorsQuery($appId: ID!) { appRuntimeErrors(appId: $appId) { appId totalGroups totalOccurrences groups { kind message capabilityName code count lastSeenAt } } }';
const DISMISS = 'mutation appRuntimeErrorsDismissMutation($appId: ID!) { dismissAppRuntimeErrors(appId: $appId) }';
const DETAIL =
  'query artifactGraphqlDetailQuery($appId: ID!) { app(id: $appId) { id title presentation versionKey isShell manifest manifestVersion sandboxUrl canEdit owner } artifactLocation(artifactId: $appId, artifactType: "app") { tarvel { id } } }';

const APP = 'app_board1';
const PUB = 'pub_board1_v3';
const cap = (name: string, kind: string, risk = 'passive', extra: Record<string, unknown> = {}) => ({ name, kind, risk, scope: null, constraints: null, ...extra });
const SEED = {
  apps: [
    {
      id: APP,
      tarvelId: 'tarvel_launch',
      title: 'Launch board',
      versionKey: 'v3',
      publicationId: PUB,
      manifestVersion: 2,
      capabilities: [
        cap('runtime.context', 'query'),
        cap('datatable.rows.read', 'query', 'passive', { live: 'invalidation', invalidationLane: 'tarvel' }),
        cap('workstream.update', 'command', 'interactive'),
        cap('tarvel.calendarEvents.create', 'command', 'confirm', { key: 'calendar-create' }),
        cap('files.upload', 'asset', 'interactive'),
        cap('tarvel.messages.read', 'event', 'passive', { live: 'ephemeral' }),
      ],
      data: {
        'datatable.rows.read': { data: { rows: [{ id: 'r1', name: 'Kick-off' }] }, revision: 'rev-7', table: { columns: [{ id: 'name', name: 'Name' }] } },
        'workstream.update': { data: { updated: true } },
      },
      reviewLabels: { 'tarvel.calendarEvents.create': 'Create the event “Kick-off” on Friday' },
    },
  ],
};

type Payload = { ok: boolean; result: Record<string, any> | null; error: { code: string; message: string; details: any } | null };
type State = { queries: Record<string, unknown>[]; commands: Record<string, any>[]; approvals: Record<string, unknown>[]; reports: Record<string, unknown>[]; held: number };

const state = async () => (await control<State>('GET', 'apps/state')).value!;
async function seed(extra: Record<string, unknown> = {}) {
  const answer = await control('POST', 'apps/seed', { apps: [{ ...SEED.apps[0], ...extra }] });
  assert.ok(answer.ok, answer.error);
}
async function context(appId = APP, publicationId: string | null = PUB) {
  const answer = await run(CONTEXT, { appId, publicationId });
  assert.equal(answer.errors, undefined, JSON.stringify(answer.errors));
  return answer.data!;
}
async function credential() {
  return (await context()).appBridgeContext.hostSession.credential as string;
}
async function query(name: string, params: unknown = {}, appId = APP, publicationId = PUB): Promise<Payload> {
  const answer = await run(QUERY, { appId, publicationId, name, params });
  assert.equal(answer.errors, undefined, JSON.stringify(answer.errors));
  return answer.data!.appBridgeQuery;
}
let n = 0;
async function command(name: string, hostSessionCredential: string, extra: Record<string, unknown> = {}): Promise<Payload> {
  n += 1;
  const answer = await run(COMMAND, {
    appId: APP,
    publicationId: PUB,
    name,
    input: { n },
    idempotencyKey: 'key-' + n,
    interaction: { id: 'interaction_' + n, occurredAt: new Date().toISOString() },
    hostSessionCredential,
    confirmationApprovalId: null,
    ...extra,
  });
  assert.equal(answer.errors, undefined, JSON.stringify(answer.errors));
  return answer.data!.appBridgeCommand;
}
async function until(test: () => boolean | Promise<boolean>, what: string) {
  const deadline = Date.now() + 5_000;
  while (!(await test())) {
    if (Date.now() > deadline) throw new Error('gave up waiting for ' + what);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

describe('the runtime context and the App record', () => {
  test('answers the granted capabilities, a member audience and a host session of an hour', async () => {
    await seed();
    const before = Date.now();
    const { appBridgeContext, app } = await context();
    assert.equal(appBridgeContext.ok, true);
    const ctx = appBridgeContext.context;
    assert.equal(ctx.audience, 'member');
    assert.deepEqual([ctx.appId, ctx.publicationId, ctx.versionKey, ctx.manifestVersion, ctx.protocolVersion], [APP, PUB, 'v3', 2, 2]);
    assert.deepEqual(
      ctx.capabilities.map((c: { key: string; name: string }) => c.key),
      ['runtime.context', 'datatable.rows.read', 'workstream.update', 'calendar-create', 'files.upload', 'tarvel.messages.read'],
    );
    assert.equal(ctx.capabilities[1].live, 'invalidation');
    const expires = Date.parse(appBridgeContext.hostSession.expiresAt);
    assert.ok(expires >= before + 3_600_000 - 1_000 && expires <= Date.now() + 3_600_000, appBridgeContext.hostSession.expiresAt);
    assert.notEqual(appBridgeContext.hostSession.credential, (await context()).appBridgeContext.hostSession.credential);
    // the frame address is on the user-content origin, with a token
    const origin = (await control<{ origin: string }>('GET', 'user-content/origin')).value!.origin;
    assert.match(origin, /^http:\/\/localhost:\d+$/);
    assert.ok(app.sandboxUrl.startsWith(origin + '/apps/app_board1/v3/?token='), app.sandboxUrl);
    assert.equal(app.versionKey, 'v3');
    // no credential reaches the state a test reads
    assert.doesNotMatch(JSON.stringify(await state()), /ahs_/);
  });

  test('refuses an unknown App, another publication and a revoked App', async () => {
    await seed();
    const cases: [string, string | null, string][] = [
      ['app_missing', null, 'APP_NOT_FOUND'],
      [APP, 'pub_board1_v2', 'PUBLICATION_INACTIVE'],
    ];
    for (const [appId, publicationId, code] of cases) {
      const { appBridgeContext } = await context(appId, publicationId);
      assert.deepEqual([appBridgeContext.ok, appBridgeContext.hostSession, appBridgeContext.error.code], [false, null, code]);
    }
    assert.ok((await control('POST', 'apps/update', { appId: APP, revoked: true })).ok);
    const { appBridgeContext, app } = await context();
    assert.equal(appBridgeContext.error.code, 'CAPABILITY_REVOKED');
    assert.equal(app.sandboxUrl, null);
    assert.equal((await query('datatable.rows.read')).error?.code, 'CAPABILITY_REVOKED');
  });

  test('the artifact page reads the App with its new fields and announces a new version', async () => {
    await seed();
    const detail = await run(DETAIL, { appId: APP });
    assert.equal(detail.errors, undefined, JSON.stringify(detail.errors));
    const app = detail.data!.app;
    assert.deepEqual([app.title, app.presentation, app.isShell, app.manifestVersion, app.canEdit], ['Launch board', 'app', false, 2, true]);
    assert.equal(app.manifest.capabilities.length, 6);
    assert.equal(detail.data!.artifactLocation.tarvel.id, 'tarvel_launch');
    assert.ok((await control('POST', 'apps/update', { appId: APP, versionKey: 'v4' })).ok);
    const after = (await run(DETAIL, { appId: APP })).data!.app;
    assert.equal(after.versionKey, 'v4');
    assert.match(after.sandboxUrl, /\/apps\/app_board1\/v4\/\?token=/);
    // a reset takes the App away from the artifact pages too
    await control('POST', 'reset', {});
    assert.equal((await run(DETAIL, { appId: APP })).data!.app, null);
  });
});

describe('queries', () => {
  test('answer the seeded data with its revision, table and params', async () => {
    await seed();
    const answer = await query('datatable.rows.read', { limit: 10 });
    assert.equal(answer.ok, true);
    assert.deepEqual(answer.result!.data, { rows: [{ id: 'r1', name: 'Kick-off' }] });
    assert.deepEqual([answer.result!.revision, answer.result!.name, answer.result!.params], ['rev-7', 'datatable.rows.read', { limit: 10 }]);
    assert.deepEqual(answer.result!.table, { columns: [{ id: 'name', name: 'Name' }] });
    assert.ok(!Number.isNaN(Date.parse(answer.result!.asOf)));
  });

  test('refuse what is not granted as a query, naming the capability', async () => {
    await seed();
    for (const name of ['search.workspace', 'workstream.update']) {
      const answer = await query(name);
      assert.deepEqual([answer.ok, answer.error?.code, answer.error?.message], [false, 'CAPABILITY_NOT_GRANTED', 'The app is not granted ' + name]);
    }
    assert.equal((await query('datatable.rows.read', {}, APP, 'pub_other')).error?.code, 'PUBLICATION_INACTIVE');
  });

  test('scripted answers come first, in turn, then the seeded data again', async () => {
    await seed();
    const queued = await control('POST', 'apps/answers', {
      name: 'datatable.rows.read',
      answers: [
        { data: { rows: [] }, revision: 5, times: 2 },
        { error: { code: 'CAPABILITY_REVOKED', message: 'Access to the table was revoked' } },
        { bytes: 2.1 * 1024 * 1024 },
      ],
    });
    assert.ok(queued.ok, queued.error);
    const answers = [];
    for (let i = 0; i < 5; i += 1) answers.push(await query('datatable.rows.read'));
    assert.deepEqual(answers.slice(0, 2).map((a) => [a.result?.revision, a.result?.data]), [[5, { rows: [] }], [5, { rows: [] }]]);
    assert.deepEqual([answers[2].ok, answers[2].error?.code, answers[2].error?.message], [false, 'CAPABILITY_REVOKED', 'Access to the table was revoked']);
    assert.ok(Buffer.byteLength(JSON.stringify(answers[3].result)) > 2 * 1024 * 1024);
    assert.equal(answers[4].result?.revision, 'rev-7');
    assert.deepEqual((await state()).queries.map((q) => q.outcome), ['ok', 'ok', 'CAPABILITY_REVOKED', 'ok', 'ok']);
  });

  test('held answers stay pending until released', async () => {
    await seed();
    await control('POST', 'apps/answers', { appId: APP, name: 'datatable.rows.read', answers: [{ hold: true, times: 100 }] });
    let answered = 0;
    const pending = Array.from({ length: 100 }, () => query('datatable.rows.read').then((a) => ((answered += 1), a)));
    await until(async () => (await state()).held === 100, 'a hundred held queries');
    assert.equal(answered, 0);
    assert.deepEqual((await control('POST', 'apps/release', {})).value, { released: 100 });
    const answers = await Promise.all(pending);
    assert.ok(answers.every((a) => a.ok && a.result!.revision === 'rev-7'));
  });

  test('refuses scripted answers without a name or an error without its code', async () => {
    for (const body of [{ answers: [{}] }, { name: 'x', answers: [{ error: { message: 'no code' } }] }, { name: 'x', answers: 'none' }]) {
      assert.equal((await control('POST', 'apps/answers', body)).ok, false, JSON.stringify(body));
    }
  });
});

describe('commands', () => {
  test('need the host credential of this App, still valid, and the grant', async () => {
    await seed({ id: 'app_other1', publicationId: 'pub_other' });
    await seed();
    const otherCredential = (await context('app_other1', 'pub_other')).appBridgeContext.hostSession.credential;
    const good = await credential();
    const cases: [string, string, string][] = [
      ['no credential', '', 'APP_BRIDGE_HOST_SESSION_INVALID'],
      ['a made-up credential', 'ahs_forged', 'APP_BRIDGE_HOST_SESSION_INVALID'],
      ['another App’s credential', otherCredential, 'APP_BRIDGE_HOST_SESSION_INVALID'],
    ];
    for (const [what, given, code] of cases) assert.equal((await command('workstream.update', given)).error?.code, code, what);
    const notGranted = await command('datatable.rows.read', good);
    assert.deepEqual([notGranted.error?.code, notGranted.error?.message], ['CAPABILITY_NOT_GRANTED', 'The app is not granted datatable.rows.read']);
    assert.equal((await command('workstream.update', good, { idempotencyKey: 'has spaces' })).error?.code, 'INVALID_REQUEST');
    const ran = await command('workstream.update', good);
    assert.deepEqual([ran.ok, ran.result!.data, ran.result!.replayed], [true, { updated: true }, false]);
    assert.match(ran.result!.invocationId, /^inv_/);
    const commands = (await state()).commands;
    assert.deepEqual(commands.map((c) => c.ran), [false, false, false, false, false, true]);
    assert.doesNotMatch(JSON.stringify(commands), /ahs_/);
  });

  test('an expired host session is refused', async () => {
    await seed();
    const good = await credential();
    const realNow = Date.now;
    Date.now = () => realNow() + 3_600_001;
    try {
      assert.equal((await command('workstream.update', good)).error?.code, 'APP_BRIDGE_HOST_SESSION_INVALID');
    } finally {
      Date.now = realNow;
    }
  });

  test('one idempotency key lands once; again it answers the same invocation, replayed', async () => {
    await seed();
    const good = await credential();
    const first = await command('workstream.update', good, { idempotencyKey: 'same-key' });
    const again = await command('workstream.update', good, { idempotencyKey: 'same-key' });
    assert.equal(again.result!.invocationId, first.result!.invocationId);
    assert.equal(again.result!.replayed, true);
    assert.deepEqual((await state()).commands.map((c) => [c.outcome, c.ran]), [['ok', true], ['replayed', false]]);
  });

  test('a confirm risk asks for approval; the approval runs it once', async () => {
    await seed();
    const good = await credential();
    const name = 'tarvel.calendarEvents.create';
    const asked = await command(name, good);
    assert.equal(asked.error?.code, 'COMMAND_CONFIRMATION_REQUIRED');
    assert.equal(asked.error?.details.reviewLabel, 'Create the event “Kick-off” on Friday');
    const challenge = asked.error?.details.confirmationChallengeId as string;
    assert.match(challenge, /^chal_/);
    const approve = async (confirmationChallengeId: string, forName = name, hostSessionCredential = good) =>
      (await run(APPROVE, { appId: APP, publicationId: PUB, name: forName, confirmationChallengeId, hostSessionCredential })).data!.appBridgeCommandApproveConfirmation;
    assert.equal((await approve(challenge, 'workstream.update')).error.code, 'CONFIRMATION_CHALLENGE_INVALID');
    assert.equal((await approve(challenge, name, 'ahs_forged')).error.code, 'APP_BRIDGE_HOST_SESSION_INVALID');
    const approved = await approve(challenge);
    assert.equal(approved.ok, true);
    assert.equal((await approve(challenge)).error.code, 'CONFIRMATION_CHALLENGE_INVALID');
    const ran = await command(name, good, { confirmationApprovalId: approved.approvalId });
    assert.equal(ran.ok, true);
    // an approval is spent once; a made-up one asks again
    for (const approvalId of [approved.approvalId, 'appr_made_up']) {
      assert.equal((await command(name, good, { confirmationApprovalId: approvalId })).error?.code, 'COMMAND_CONFIRMATION_REQUIRED');
    }
    const s = await state();
    assert.deepEqual(s.commands.map((c) => c.ran), [false, true, false, false]);
    assert.deepEqual(s.approvals.map((a) => a.outcome), ['CONFIRMATION_CHALLENGE_INVALID', 'APP_BRIDGE_HOST_SESSION_INVALID', 'ok', 'CONFIRMATION_CHALLENGE_INVALID']);
  });
});

describe('uploads', () => {
  test('a session, the bytes, then the confirmation; not before the bytes', async () => {
    await seed();
    const good = await credential();
    const create = (await run(CREATE_UPLOAD, { appId: APP, publicationId: PUB, name: 'files.upload', params: { fileName: 'plan.pdf' }, hostSessionCredential: good })).data!.appBridgeFilesCreateUploadSession;
    assert.equal(create.ok, true, JSON.stringify(create));
    const { fileId, uploadUrl } = create.result;
    const confirm = async () => (await run(CONFIRM_UPLOAD, { appId: APP, publicationId: PUB, name: 'files.upload', fileId, hostSessionCredential: good })).data!.appBridgeFilesConfirmUpload;
    assert.equal((await confirm()).error.code, 'UPLOAD_INCOMPLETE');
    const put = await fetch(url(new URL(uploadUrl).pathname), { method: 'PUT', body: 'bytes' });
    assert.equal(put.status, 200);
    assert.deepEqual((await confirm()).result, { fileId, confirmed: true });
    const refused = (await run(CREATE_UPLOAD, { appId: APP, publicationId: PUB, name: 'files.metadata', params: {}, hostSessionCredential: good })).data!.appBridgeFilesCreateUploadSession;
    assert.equal(refused.error.code, 'CAPABILITY_NOT_GRANTED');
  });
});

describe('events', () => {
  test('reach only the subscriptions of their App and name', async () => {
    await seed();
    const client = createClient({ url: url('/graphql/ws').replace('http', 'ws'), webSocketImpl: WebSocket, retryAttempts: 0 });
    const got: Record<string, unknown[]> = { messages: [], other: [] };
    const stops = [
      ['messages', 'tarvel.messages.read'],
      ['other', 'tarvel.thread.read'],
    ].map(([key, name]) =>
      client.subscribe(
        { operationName: 'appBridgeEventsAppBridgeEventSubscription', query: EVENTS, variables: { appId: APP, publicationId: PUB, name, params: {} } },
        { next: (r) => got[key].push((r.data as { appBridgeEvent: unknown }).appBridgeEvent), error: () => {}, complete: () => {} },
      ),
    );
    try {
      await until(async () => (await control<unknown[]>('GET', 'subscriptions')).value?.length === 2, 'two subscriptions');
      const sent = await control('POST', 'apps/event', { appId: APP, name: 'tarvel.messages.read', event: { id: 'msg_1' }, revision: 3, asOf: '2026-12-17T09:00:00.000Z' });
      assert.deepEqual(sent.value, { delivered: 1 });
      await until(() => got.messages.length === 1, 'the event');
      assert.deepEqual(got.messages[0], { event: { id: 'msg_1' }, asOf: '2026-12-17T09:00:00.000Z', revision: 3, error: null });
      assert.deepEqual(got.other, []);
    } finally {
      stops.forEach((stop) => stop());
      await client.dispose();
    }
    assert.equal((await control('POST', 'apps/event', { appId: 'app_missing', name: 'x' })).ok, false);
  });
});

describe('runtime errors', () => {
  test('are grouped by kind, message, capability and code, newest first; dismissing clears them', async () => {
    await seed();
    const errors = [
      { kind: 'capability_refused', message: 'The app is not granted search.workspace', capabilityName: 'search.workspace', code: 'CAPABILITY_NOT_GRANTED', occurredAt: '2026-12-17T08:00:00.000Z' },
      { kind: 'uncaught_error', message: 'x is undefined', occurredAt: '2026-12-17T08:05:00.000Z' },
      { kind: 'capability_refused', message: 'The app is not granted search.workspace', capabilityName: 'search.workspace', code: 'CAPABILITY_NOT_GRANTED', occurredAt: '2026-12-17T08:10:00.000Z' },
    ];
    assert.equal((await run(REPORT, { appId: APP, publicationId: PUB, errors })).data!.reportAppRuntimeErrors, true);
    const list = (await run(ERRORS, { appId: APP })).data!.appRuntimeErrors;
    assert.deepEqual([list.totalGroups, list.totalOccurrences], [2, 3]);
    assert.deepEqual(
      list.groups.map((g: { kind: string; count: number; lastSeenAt: string }) => [g.kind, g.count, g.lastSeenAt]),
      [
        ['capability_refused', 2, '2026-12-17T08:10:00.000Z'],
        ['uncaught_error', 1, '2026-12-17T08:05:00.000Z'],
      ],
    );
    assert.equal((await state()).reports.length, 3);
    assert.equal((await run(DISMISS, { appId: APP })).data!.dismissAppRuntimeErrors, true);
    assert.deepEqual((await run(ERRORS, { appId: APP })).data!.appRuntimeErrors.groups, []);
  });

  test('refuses a report that is not a list of errors with kind and message', async () => {
    for (const errors of [{ kind: 'x', message: 'y' }, [{ message: 'no kind' }], [{ kind: 'x' }]]) {
      const answer = await run(REPORT, { appId: APP, errors });
      assert.ok(answer.errors && answer.errors.length > 0, JSON.stringify(errors));
    }
  });
});

describe('seeding', () => {
  test('names every problem of an App seed', async () => {
    const cases: [Record<string, unknown>, RegExp][] = [
      [{ id: 'board' }, /apps\[0\]\.id: expected an App id/],
      [{ manifestVersion: 0 }, /manifestVersion: expected a positive integer/],
      [{ behaviour: 'chatty' }, /behaviour: expected one of normal, silent, table, probe/],
      [{ tokenTtlSeconds: 1.5 }, /tokenTtlSeconds/],
      [{ capabilities: [cap('Bad Name', 'query')] }, /capabilities\[0\]\.name/],
      [{ capabilities: [cap('a.b', 'read')] }, /capabilities\[0\]\.kind/],
      [{ capabilities: [cap('a.b', 'query', 'risky')] }, /capabilities\[0\]\.risk/],
      [{ versionKey: '' }, /versionKey: expected a text/],
    ];
    for (const [change, problem] of cases) {
      const answer = await control('POST', 'apps/seed', { apps: [{ ...SEED.apps[0], ...change }] });
      assert.equal(answer.ok, false, JSON.stringify(change));
      assert.match(answer.error!, problem);
    }
    const twice = await control('POST', 'apps/seed', { apps: [SEED.apps[0], SEED.apps[0]] });
    assert.match(twice.error!, /seeded twice/);
  });
});
