// App properties: reads with the lists filled in, changes against the
// revision (CONFLICT when it moved, nothing changed), style presets that
// publish a new version, outside access refused for a workspace-only App,
// workflow runs resumed after repair and outcomes confirmed once, and the
// Apps & Themes home by tarvel.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { FixtureChecker } from '../src/fixture-check.ts';
import { checkSeed } from '../src/seed.ts';
import { useStandin } from './standin.testkit.ts';

const { standin, control, graphql: run } = useStandin();

const READ =
  'query artifactGraphqlAppPropertiesQuery($appId: ID!) { app(id: $appId) { id title description presentation properties { revision activePublicationId publication { releaseId audience publishedAt } appearance { preset } accessSummary { connections { itemType } workspaceOnlyReason } externalAccess { enabled shareUrl generalAccess recipients { id status } } workflows { id runs { id status error effects { id outcome } } } } } }';
const HOME = 'query appsHomeQuery($tarvelId: ID!) { appsHome(tarvelId: $tarvelId) { tarvelId items { id kind title runs7d } entries { id section needsSecret } } }';
const m = (name: string, field: string, args: string, pass: string) => `mutation ${name}(${args}) { ${field}(${pass}) { id title properties { revision } } }`;
const METADATA = m('artifactGraphqlUpdateAppMetadataMutation', 'updateAppMetadata', '$appId: ID!, $expectedRevision: Int!, $title: String', 'appId: $appId, expectedRevision: $expectedRevision, title: $title');
const SHARING = m('artifactGraphqlUpdateAppSharingMutation', 'updateAppSharing', '$appId: ID!, $expectedRevision: Int!, $audience: String!', 'appId: $appId, expectedRevision: $expectedRevision, audience: $audience');
const EXTERNAL = m(
  'artifactGraphqlSetAppExternalAccessMutation',
  'setAppExternalAccess',
  '$appId: ID!, $expectedRevision: Int!, $enabled: Boolean!, $generalAccess: String',
  'appId: $appId, expectedRevision: $expectedRevision, enabled: $enabled, generalAccess: $generalAccess',
);
const APPROVE = m('artifactGraphqlApproveAppExternalAccessMutation', 'approveAppExternalAccess', '$appId: ID!, $recipientId: ID!', 'appId: $appId, recipientId: $recipientId');
const PRESET = m('artifactGraphqlSetAppStylePresetMutation', 'setAppStylePreset', '$appId: ID!, $expectedRevision: Int!, $preset: String!', 'appId: $appId, expectedRevision: $expectedRevision, preset: $preset');
const RESUME = m('artifactGraphqlResumeAppWorkflowRunMutation', 'resumeAppWorkflowRun', '$appId: ID!, $runId: ID!', 'appId: $appId, runId: $runId');
const RECONCILE = m('artifactGraphqlReconcileAppWorkflowEffectMutation', 'reconcileAppWorkflowEffect', '$appId: ID!, $effectId: ID!, $outcome: String!', 'appId: $appId, effectId: $effectId, outcome: $outcome');

const BOARD = {
  id: 'app_board',
  tarvelId: 'tarvel_launch',
  title: 'Launch board',
  properties: {
    revision: 4,
    activePublicationId: 'apppub_a',
    publication: { releaseId: 'apprel_a', audience: 'TARVEL', publishedAt: null, capabilities: ['datatable.rows.read'] },
    appearance: { preset: 'NONE', canManageTheme: true, blockedReason: null, theme: null },
    externalAccess: { enabled: false, shareUrl: null, generalAccess: 'RESTRICTED', recipients: [{ id: 'rcp_1', email: 'ann@example.com', status: 'PENDING' }] },
    workflows: [
      {
        id: 'wf_1',
        name: 'Send the launch note',
        runs: [
          { id: 'run_repair', status: 'NEEDS_REPAIR', error: 'The mail provider refused the key', effects: [] },
          {
            id: 'run_wait',
            status: 'AWAITING_OUTCOME',
            effects: [
              { id: 'eff_1', provider: 'Mail', summary: 'Sent the note', outcome: 'UNKNOWN' },
              { id: 'eff_2', provider: 'Mail', summary: 'Sent the reminder', outcome: 'UNKNOWN' },
            ],
          },
        ],
      },
    ],
  },
};
const LOCKED = {
  id: 'app_locked',
  title: 'Payroll',
  properties: { accessSummary: { workspaceOnlyReason: 'It reads payroll rows.' }, appearance: { preset: 'TARVELS_V2', canManageTheme: false, blockedReason: 'Only admins change this App’s styles.', theme: null } },
};
const HOMES = [
  {
    tarvelId: 'tarvel_launch',
    items: [{ id: 'app_board', kind: 'app', title: 'Launch board', isDraft: false, runs7d: 3, failures7d: 0, useCount: 9 }],
    entries: [{ id: 'adp_1', section: 'dataAdapters', title: 'CRM', needsSecret: true }],
  },
];

type Errors = { message: string; extensions?: { code?: string } }[] | undefined;
async function seed() {
  const answer = await control('POST', 'app-properties/seed', { apps: [BOARD, LOCKED], homes: HOMES });
  assert.ok(answer.ok, answer.error);
}
const read = async (appId: string) => (await run(READ, { appId })).data!.app;
const refusal = (errors: Errors) => [errors?.[0]?.message, errors?.[0]?.extensions?.code];

describe('reading', () => {
  test('an App answers its properties with the lists filled in; an unknown App answers null', async () => {
    await seed();
    const locked = await read('app_locked');
    assert.equal(locked.properties.revision, 1);
    assert.deepEqual(locked.properties.workflows, []);
    assert.deepEqual(locked.properties.accessSummary, { connections: [], workspaceOnlyReason: 'It reads payroll rows.' });
    assert.equal(locked.presentation, 'app');
    assert.equal(await read('app_nowhere'), null);
  });

  test('the home answers by tarvel, an empty one for a tarvel without one', async () => {
    await seed();
    const home = (await run(HOME, { tarvelId: 'tarvel_launch' })).data!.appsHome;
    assert.deepEqual(home.items.map((i: { id: string }) => i.id), ['app_board']);
    assert.deepEqual(home.entries, [{ id: 'adp_1', section: 'dataAdapters', needsSecret: true }]);
    assert.deepEqual((await run(HOME, { tarvelId: 'tarvel_other' })).data!.appsHome, { tarvelId: 'tarvel_other', items: [], entries: [] });
  });

  test('a seed that does not fit is refused, naming the place', async () => {
    const badId = await control('POST', 'app-properties/seed', { apps: [{ id: 'board', title: 'x', properties: {} }] });
    assert.match(badId.error ?? '', /apps\[0\] needs an id/);
    const problems = checkSeed(new FixtureChecker(standin.schema), { accounts: [], fixtures: [], appProperties: { apps: [{ ...BOARD, properties: { revision: 'four' } }] } });
    assert.equal(problems.length, 1);
    assert.match(problems[0]!, /^appProperties\.apps\[0\]\.properties\.revision: expected Int!/);
  });
});

describe('changes against the revision', () => {
  for (const [name, document, args] of [
    ['metadata', METADATA, { title: 'Board' }],
    ['sharing', SHARING, { audience: 'WORKSPACE' }],
    ['outside access', EXTERNAL, { enabled: true }],
    ['style preset', PRESET, { preset: 'TARVELS_V6' }],
  ] as const) {
    test(`${name}: an old revision is refused and changes nothing; the current one lands and grows it`, async () => {
      await seed();
      const before = await read('app_board');
      const stale = await run(document, { appId: 'app_board', expectedRevision: 3, ...args });
      assert.deepEqual(refusal(stale.errors), ['This App changed since you opened it. Reload to see the latest.', 'CONFLICT']);
      assert.deepEqual(await read('app_board'), before);
      const landed = await run(document, { appId: 'app_board', expectedRevision: 4, ...args });
      assert.equal(landed.errors, undefined, JSON.stringify(landed.errors));
      assert.equal(landed.data![Object.keys(landed.data!)[0]!].properties.revision, 5);
    });
  }

  test('a change to an App that is gone is refused', async () => {
    await seed();
    assert.deepEqual(refusal((await run(PRESET, { appId: 'app_gone', expectedRevision: 1, preset: 'NONE' })).errors), ['This App isn’t here any more.', 'NOT_FOUND']);
  });

  test('a title of spaces is refused', async () => {
    await seed();
    assert.equal((await run(METADATA, { appId: 'app_board', expectedRevision: 4, title: '  ' })).errors?.[0]?.message, 'An App needs a title.');
  });
});

describe('style presets', () => {
  test('a new preset publishes a new version; the same preset again is refused', async () => {
    await seed();
    await run(PRESET, { appId: 'app_board', expectedRevision: 4, preset: 'TARVELS_V6' });
    const after = (await read('app_board')).properties;
    assert.equal(after.appearance.preset, 'TARVELS_V6');
    assert.notEqual(after.activePublicationId, 'apppub_a');
    assert.notEqual(after.publication.releaseId, 'apprel_a');
    assert.equal(after.publication.audience, 'TARVEL');
    assert.ok(after.publication.publishedAt);
    assert.equal((await run(PRESET, { appId: 'app_board', expectedRevision: 5, preset: 'TARVELS_V6' })).errors?.[0]?.message, 'This App already uses these styles.');
  });

  for (const [name, appId, expectedRevision, preset, message] of [
    ['an unknown preset', 'app_board', 4, 'TARVELS_V7', 'Choose a Tarvels style.'],
    ['an App whose styles the viewer cannot manage', 'app_locked', 1, 'NONE', 'Only admins change this App’s styles.'],
  ] as const) {
    test(`${name} is refused`, async () => {
      await seed();
      assert.equal((await run(PRESET, { appId, expectedRevision, preset })).errors?.[0]?.message, message);
    });
  }
});

describe('who can open it', () => {
  test('outside access gets a link on the service origin; a pending person is approved', async () => {
    await seed();
    await run(EXTERNAL, { appId: 'app_board', expectedRevision: 4, enabled: true, generalAccess: 'PUBLIC' });
    await run(APPROVE, { appId: 'app_board', recipientId: 'rcp_1' });
    const access = (await read('app_board')).properties.externalAccess;
    assert.equal(access.enabled, true);
    assert.equal(access.generalAccess, 'PUBLIC');
    assert.match(access.shareUrl, /^http:\/\/localhost:\d+\/app\/app_board$/);
    assert.deepEqual(access.recipients, [{ id: 'rcp_1', status: 'APPROVED' }]);
  });

  for (const [name, document, args] of [
    ['outside access', EXTERNAL, { enabled: true }],
    ['a public audience', SHARING, { audience: 'PUBLIC' }],
  ] as const) {
    test(`${name} is refused for a workspace-only App`, async () => {
      await seed();
      assert.deepEqual(refusal((await run(document, { appId: 'app_locked', expectedRevision: 1, ...args })).errors), ["Can't be shared outside the workspace.", 'FAILED_PRECONDITION']);
      assert.equal((await read('app_locked')).properties.revision, 1);
    });
  }
});

describe('workflows', () => {
  test('a run that needs repair resumes once', async () => {
    await seed();
    assert.equal((await run(RESUME, { appId: 'app_board', runId: 'run_repair' })).errors, undefined);
    const runs = (await read('app_board')).properties.workflows[0].runs;
    assert.deepEqual([runs[0].status, runs[0].error], ['RUNNING', null]);
    assert.equal((await run(RESUME, { appId: 'app_board', runId: 'run_repair' })).errors?.[0]?.message, 'This run doesn’t need a repair.');
  });

  test('outcomes are confirmed once each, and the run succeeds once all are', async () => {
    await seed();
    await run(RECONCILE, { appId: 'app_board', effectId: 'eff_1', outcome: 'APPLIED' });
    assert.equal((await read('app_board')).properties.workflows[0].runs[1].status, 'AWAITING_OUTCOME');
    assert.equal((await run(RECONCILE, { appId: 'app_board', effectId: 'eff_1', outcome: 'NOT_APPLIED' })).errors?.[0]?.message, 'This outcome was already confirmed.');
    assert.equal((await run(RECONCILE, { appId: 'app_board', effectId: 'eff_2', outcome: 'MAYBE' })).errors?.[0]?.message, 'Say whether the change was applied.');
    await run(RECONCILE, { appId: 'app_board', effectId: 'eff_2', outcome: 'NOT_APPLIED' });
    const after = (await read('app_board')).properties.workflows[0].runs[1];
    assert.deepEqual([after.status, after.effects.map((e: { outcome: string }) => e.outcome)], ['SUCCEEDED', ['APPLIED', 'NOT_APPLIED']]);
    const log = (await control<{ requests: { operation: string }[] }>('GET', 'app-properties/state')).value!.requests;
    assert.deepEqual(log.map((r) => r.operation), ['reconcileAppWorkflowEffect', 'reconcileAppWorkflowEffect', 'reconcileAppWorkflowEffect', 'reconcileAppWorkflowEffect']);
  });
});
