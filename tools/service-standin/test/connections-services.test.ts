// A tarvel's outside services: Slack channel rules (added only from the
// channels on offer, guidance kept trimmed), a Slack workspace's history
// import, the linked-account switch answered once, Discord's followed
// channels, Google grants (write actions, sharing, a saved Gmail search that
// never comes back), the Google sign-in start over REST with its checks, and
// GitHub's event check; seeds held to the schema.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import { FixtureChecker } from '../src/fixture-check.ts';
import { checkSeed } from '../src/seed.ts';
import { STANDIN_DIR, useStandin } from './standin.testkit.ts';

const { standin, url, control, graphql } = useStandin();

// The interface's own documents, by name.
const MANIFEST = JSON.parse(readFileSync(join(STANDIN_DIR, '../../web/src/data/graphql/operations.json'), 'utf8')) as { operations: { name: string; text: string }[] };
const doc = (name: string) => MANIFEST.operations.find((o) => o.name === name)!.text;
const run = (name: string, variables: Record<string, unknown> = {}) => graphql(doc(name), variables, name);

const SEED = {
  slack: [
    {
      tarvelId: 'tarvel_launch',
      connectionId: 'scon_1',
      teamName: 'Acme',
      rules: [{ id: 'scr_general', channelId: 'C1', channelName: 'general', readGuidance: 'Only launch talk' }],
      availableChannels: [
        { id: 'C1', name: 'general' },
        { id: 'C2', name: 'launch-crew', isPrivate: true },
        { id: 'C3', name: 'random' },
      ],
    },
    { tarvelId: 'tarvel_quiet', workspaceConnected: false, availableChannels: [{ id: 'C9', name: 'ops' }] },
  ],
  slackSetups: [
    { id: 'scon_1', teamName: 'Acme', historyWindow: null },
    { id: 'scon_scopes', teamName: 'Old', historyWindow: 'DAYS_30', missingScopes: ['channels:history'] },
  ],
  slackLinkReplacements: [
    { token: 'tok_ok', currentSlackName: 'ana.old', newSlackName: 'ana', teamName: 'Acme' },
    { token: 'tok_taken', currentSlackName: 'ana.old', newSlackName: 'bo', teamName: 'Acme', outcome: 'LINKED_ELSEWHERE' },
  ],
  discord: [
    {
      tarvelId: 'tarvel_launch',
      accountId: 'acct_1',
      servers: [{ id: 'dsv_1', name: 'Acme guild', channels: [{ id: 'dch_1', name: 'launch', followed: true }, { id: 'dch_2', name: 'memes' }] }],
    },
  ],
  google: [
    {
      tarvelId: 'tarvel_launch',
      grants: [
        { id: 'ggr_drive', product: 'drive', accountEmail: 'ana@acme.test', connectionId: 'gconn_1', capabilities: ['read', 'write'], allowedWriteActions: ['Edit files'] },
        { id: 'ggr_mail', product: 'gmail', accountEmail: 'ana@acme.test', connectionId: 'gconn_2', state: 'RECONNECT_NEEDED' },
      ],
    },
    {
      tarvelId: 'tarvel_admin',
      viewerCanApproveShares: true,
      grants: [
        { id: 'ggr_cal', product: 'calendar', accountEmail: 'bo@acme.test', shareState: 'PENDING' },
        { id: 'ggr_shared', product: 'drive', accountEmail: 'ana@acme.test', scope: 'SHARED', shareState: 'APPROVED', allowedWriteActions: ['Edit files'] },
        { id: 'ggr_bo_drive', product: 'drive', accountEmail: 'bo@acme.test' },
      ],
    },
  ],
  googlePicker: { accessToken: 'ya29.picker', expiresAt: '2030-01-01T00:00:00Z', developerKey: 'AIza', appId: '42' },
  github: [
    {
      tarvelId: 'tarvel_launch',
      repositories: [
        { id: 'ghr_site', owner: 'acme', name: 'site', branchTaskCount: 2, mergedTaskCount: 5 },
        { id: 'ghr_api', owner: 'acme', name: 'api', check: { status: 'MISSING_EVENTS', missingEvents: ['push', 'pull_request'] } },
      ],
    },
  ],
};

type State = { requests: { operation: string }[]; initiates: Record<string, unknown>[]; grants: Record<string, any>; slackRules: Record<string, any[]> };
const state = async () => (await control<State>('GET', 'connections-services/state')).value!;

async function seed(): Promise<void> {
  const answer = await control('POST', 'connections-services/seed', SEED);
  assert.ok(answer.ok, answer.error);
}

describe('Slack channel rules', () => {
  test('a tarvel offers only the channels it does not hold yet, found by name', async () => {
    await seed();
    const all = await run('tarvelSlackOperationsAvailableChannelsQuery', { tarvelId: 'tarvel_launch' });
    assert.deepEqual(all.data?.tarvelSlackAvailableChannels.map((c: { name: string }) => c.name), ['launch-crew', 'random']);
    const found = await run('tarvelSlackOperationsAvailableChannelsQuery', { tarvelId: 'tarvel_launch', search: '#RAND' });
    assert.deepEqual(found.data?.tarvelSlackAvailableChannels, [{ id: 'C3', name: 'random', isPrivate: false }]);
  });

  test('adding a channel makes a rule; guidance is kept trimmed and a blank one is cleared', async () => {
    await seed();
    const added = await run('tarvelSlackOperationsUpsertRuleMutation', { input: { tarvelId: 'tarvel_launch', channelId: 'C2', aiWriteAccess: true } });
    assert.equal(added.errors, undefined);
    assert.equal(added.data?.upsertTarvelSlackChannelRule.channelName, 'launch-crew');
    assert.equal(added.data?.upsertTarvelSlackChannelRule.isPrivate, true);
    const edited = await run('tarvelSlackOperationsUpsertRuleMutation', {
      input: { tarvelId: 'tarvel_launch', ruleId: 'scr_general', readGuidance: '  ', writeGuidance: '  Short and kind  ' },
    });
    assert.equal(edited.data?.upsertTarvelSlackChannelRule.readGuidance, null);
    assert.equal(edited.data?.upsertTarvelSlackChannelRule.writeGuidance, 'Short and kind');
    const home = await run('tarvelSlackOperationsHomeQuery', { tarvelId: 'tarvel_launch' });
    assert.deepEqual(home.data?.tarvelSlackHome.rules.map((r: { channelName: string }) => r.channelName), ['general', 'launch-crew']);
  });

  const refusals: [string, Record<string, unknown>, string][] = [
    ['a channel not on offer', { tarvelId: 'tarvel_launch', channelId: 'C404' }, 'This Slack channel is not available to this Tarvel.'],
    ['a channel already held', { tarvelId: 'tarvel_launch', channelId: 'C1' }, 'This channel is already in this Tarvel.'],
    ['a rule that is gone', { tarvelId: 'tarvel_launch', ruleId: 'scr_gone', readAccess: false }, 'This Slack channel rule is no longer here.'],
    ['a workspace without Slack', { tarvelId: 'tarvel_quiet', channelId: 'C9' }, 'Connect Slack to this workspace before adding channels.'],
  ];
  for (const [name, input, message] of refusals) {
    test(`refuses ${name} and changes nothing`, async () => {
      await seed();
      const before = (await state()).slackRules;
      const answer = await run('tarvelSlackOperationsUpsertRuleMutation', { input });
      assert.equal(answer.errors?.[0]?.message, message);
      assert.deepEqual((await state()).slackRules, before);
    });
  }

  test('a removed rule is gone, and removing it again is refused', async () => {
    await seed();
    assert.equal((await run('tarvelSlackOperationsRemoveRuleMutation', { tarvelId: 'tarvel_launch', ruleId: 'scr_general' })).data?.removeTarvelSlackChannelRule, 'scr_general');
    const again = await run('tarvelSlackOperationsRemoveRuleMutation', { tarvelId: 'tarvel_launch', ruleId: 'scr_general' });
    assert.equal(again.errors?.[0]?.message, 'This Slack channel rule is no longer here.');
  });
});

describe('a Slack workspace’s history import', () => {
  test('starts only once a window is chosen, and its progress reaches the subscribers', async () => {
    await seed();
    const early = await run('slackSetupStartBackfillDesktopMutation', { connectionId: 'scon_1' });
    assert.equal(early.errors?.[0]?.message, 'Choose how much history to import.');
    const wrong = await run('slackSetupUpdateSettingsDesktopMutation', { connectionId: 'scon_1', historyWindow: 'DAYS_7' });
    assert.equal(wrong.errors?.[0]?.message, 'Choose how much history to import.');
    assert.equal((await run('slackSetupUpdateSettingsDesktopMutation', { connectionId: 'scon_1', historyWindow: 'DAYS_30' })).data?.updateSlackWorkspaceSetupSettings.historyWindow, 'DAYS_30');
    const started = await run('slackSetupStartBackfillDesktopMutation', { connectionId: 'scon_1' });
    assert.equal(started.data?.startSlackWorkspaceBackfill.backfill.status, 'RUNNING');
    const progress = await control<{ delivered: number }>('POST', 'connections-services/backfill', { connectionId: 'scon_1', importedMessageCount: 120, status: 'COMPLETED' });
    assert.deepEqual(progress.value, { delivered: 0 });
    assert.equal((await run('slackSetupDesktopQuery', { connectionId: 'scon_1' })).data?.slackWorkspaceSetup.backfill.importedMessageCount, 120);
  });

  test('a workspace missing scopes cannot import until it reconnects', async () => {
    await seed();
    const answer = await run('slackSetupStartBackfillDesktopMutation', { connectionId: 'scon_scopes' });
    assert.equal(answer.errors?.[0]?.message, 'Reconnect to grant the scopes required for channel import.');
  });
});

describe('switching a linked Slack account', () => {
  const cases: [string, string][] = [
    ['tok_ok', 'REPLACED'],
    ['tok_taken', 'LINKED_ELSEWHERE'],
    ['tok_unknown', 'EXPIRED'],
  ];
  for (const [token, status] of cases) {
    test(`${token} answers ${status}, and a second confirmation has expired`, async () => {
      await seed();
      assert.equal((await run('slackLinkReplacementSourceDesktopConfirmMutation', { token })).data?.confirmSlackLinkReplacement.status, status);
      assert.equal((await run('slackLinkReplacementSourceDesktopConfirmMutation', { token })).data?.confirmSlackLinkReplacement.status, 'EXPIRED');
      assert.equal((await run('slackLinkReplacementSourceDesktopQuery', { token })).data?.slackLinkReplacementSource, null);
    });
  }
});

test('Discord lists the followed channels of each server, and a server’s channels whole', async () => {
  await seed();
  const home = await run('discordIntegrationTarvelHomeQuery', { tarvelId: 'tarvel_launch' });
  assert.deepEqual(home.data?.discordTarvelHome.servers, [{ id: 'dsv_1', name: 'Acme guild', followedChannels: [{ id: 'dch_1', name: 'launch', followed: true }] }]);
  const channels = await run('discordIntegrationTarvelChannelsQuery', { tarvelId: 'tarvel_launch', serverId: 'dsv_1' });
  assert.equal(channels.data?.discordTarvelChannels.length, 2);
  const none = await run('discordIntegrationTarvelHomeQuery', { tarvelId: 'tarvel_other' });
  assert.deepEqual(none.data?.discordTarvelHome, { tarvelId: 'tarvel_other', accountId: '', configured: false, servers: [] });
});

describe('Google grants', () => {
  test('a saved Gmail search is kept but never answered back', async () => {
    await seed();
    await run('tarvelGoogleOperationsSetGrantPausedMutation', { grantId: 'ggr_drive', paused: true });
    const created = await run('tarvelGoogleOperationsCreateGrantMutation', { tarvelId: 'tarvel_launch', product: 'gmail' });
    const grantId = created.data?.createTarvelGoogleGrant.grant.id;
    assert.notEqual(grantId, 'ggr_mail', 'a grant that must reconnect is not reused');
    assert.equal(created.data?.createTarvelGoogleGrant.pickerSession, null);
    const saved = await run('tarvelGoogleOperationsUpsertResourceRuleMutation', { input: { grantId, kind: 'GMAIL_QUERY', query: 'from:press@example.com' } });
    assert.deepEqual(saved.data?.upsertTarvelGoogleResourceRule.items.map((i: { kind: string; displayName: string | null }) => [i.kind, i.displayName]), [['GMAIL_QUERY', null]]);
    assert.ok(!JSON.stringify(await run('tarvelGoogleOperationsHomeQuery', { tarvelId: 'tarvel_launch' })).includes('press@example.com'));
  });

  test('a new Drive grant answers the picker session', async () => {
    await seed();
    const created = await run('tarvelGoogleOperationsCreateGrantMutation', { tarvelId: 'tarvel_launch', product: 'drive' });
    assert.equal(created.data?.createTarvelGoogleGrant.grant.id, 'ggr_drive');
    assert.equal(created.data?.createTarvelGoogleGrant.pickerSession.accessToken, 'ya29.picker');
  });

  const changes: [string, string, Record<string, unknown>, string | null, (grant: any) => void][] = [
    ['write actions kept in their order', 'tarvelGoogleOperationsUpdateGrantPolicyMutation', { grantId: 'ggr_drive', allowedWriteActions: ['Rename files', 'Create files'] }, null, (g) => assert.deepEqual(g.allowedWriteActions, ['Create files', 'Rename files'])],
    ['an unknown write action', 'tarvelGoogleOperationsUpdateGrantPolicyMutation', { grantId: 'ggr_drive', allowedWriteActions: ['Delete files'] }, 'No Google write action Delete files.', (g) => assert.deepEqual(g.allowedWriteActions, ['Edit files'])],
    ['pausing a grant that must reconnect', 'tarvelGoogleOperationsSetGrantPausedMutation', { grantId: 'ggr_mail', paused: true }, 'Reconnect Google, then reverify before content is served.', () => {}],
    ['an item of another product', 'tarvelGoogleOperationsUpsertResourceRuleMutation', { input: { grantId: 'ggr_drive', kind: 'CALENDAR', resourceId: 'cal_1' } }, 'This item does not belong to this Google grant.', (g) => assert.deepEqual(g.items, [])],
    ['sharing without approval rights waits', 'tarvelGoogleOperationsRequestShareMutation', { grantId: 'ggr_drive' }, null, (g) => assert.deepEqual([g.scope, g.shareState], ['PRIVATE', 'PENDING'])],
    ['approving without approval rights', 'tarvelGoogleOperationsApproveShareMutation', { grantId: 'ggr_drive' }, 'Only a Tarvel admin can approve sharing.', (g) => assert.equal(g.shareState, 'NONE')],
    ['making a shared grant private withdraws its sharing', 'tarvelGoogleOperationsUpdateGrantPolicyMutation', { grantId: 'ggr_shared', scope: 'PRIVATE' }, null, (g) => assert.deepEqual([g.scope, g.shareState, g.allowedWriteActions], ['PRIVATE', 'NONE', ['Edit files']])],
    ['a policy that would share', 'tarvelGoogleOperationsUpdateGrantPolicyMutation', { grantId: 'ggr_drive', scope: 'SHARED' }, 'Share items with the Tarvel through approval.', (g) => assert.equal(g.scope, 'PRIVATE')],
    ['a grant that is gone', 'tarvelGoogleOperationsSetGrantPausedMutation', { grantId: 'ggr_gone', paused: false }, 'This Google grant is no longer available.', () => {}],
  ];
  for (const [name, operation, variables, error, check] of changes) {
    test(name, async () => {
      await seed();
      const answer = await run(operation, variables);
      assert.equal(answer.errors?.[0]?.message ?? null, error);
      const grantId = (variables.grantId ?? (variables.input as { grantId: string }).grantId) as string;
      check((await state()).grants[grantId]);
    });
  }

  test('disconnecting everywhere ends that account’s grants of that product in every tarvel, and only those', async () => {
    await seed();
    const ended = await run('tarvelGoogleOperationsDisconnectProductGrantMutation', { grantId: 'ggr_drive' });
    assert.deepEqual(ended.data?.disconnectTarvelGoogleProductGrant, ['ggr_drive', 'ggr_shared']);
    assert.deepEqual(Object.keys((await state()).grants).sort(), ['ggr_bo_drive', 'ggr_cal', 'ggr_mail']);
  });

  test('an admin approves a pending share once', async () => {
    await seed();
    const approved = await run('tarvelGoogleOperationsApproveShareMutation', { grantId: 'ggr_cal' });
    assert.deepEqual([approved.data?.approveTarvelGoogleShare.scope, approved.data?.approveTarvelGoogleShare.shareState], ['SHARED', 'APPROVED']);
    assert.equal((await run('tarvelGoogleOperationsApproveShareMutation', { grantId: 'ggr_cal' })).errors?.[0]?.message, 'Nothing is waiting for approval.');
  });
});

describe('starting a Google sign-in', () => {
  const initiate = (product: string, body: unknown) =>
    fetch(url(`/api/google-productivity/${product}/oauth/initiate`), { method: 'POST', headers: { 'Content-Type': 'application/json', Authorization: 'Bearer tok_ana' }, body: JSON.stringify(body) });

  test('answers a Google address and logs the request with its headers', async () => {
    await seed();
    const response = await initiate('drive', { action: 'reconnect', capabilities: 'read,write', selection: 'exact', reconnectConnectionId: 'gconn_1', tarvelId: 'tarvel_launch' });
    assert.equal(response.status, 200);
    assert.match(((await response.json()) as { authorizationUrl: string }).authorizationUrl, /^https:\/\/accounts\.google\.com\/.*scope=read%2Cwrite/);
    const logged = (await control<{ channel: string; path: string; headers: Record<string, string> }[]>('GET', 'requests')).value!.filter((r) => r.channel === 'rest' && r.path.endsWith('/oauth/initiate'));
    assert.equal(logged.length, 1);
    assert.equal(logged[0].headers.authorization, 'Bearer tok_ana');
    assert.deepEqual((await state()).initiates, [{ product: 'drive', action: 'reconnect', capabilities: 'read,write', selection: 'exact', reconnectConnectionId: 'gconn_1', tarvelId: 'tarvel_launch' }]);
  });

  const refusals: [string, string, Record<string, unknown>, number, string][] = [
    ['a reconnect without a connection', 'drive', { action: 'reconnect', tarvelId: 'tarvel_launch' }, 400, 'invalid_reconnect_target'],
    ['a first connection naming one', 'drive', { action: 'connect', reconnectConnectionId: 'gconn_1', tarvelId: 'tarvel_launch' }, 400, 'invalid_reconnect_target'],
    ['a connection of another tarvel', 'gmail', { action: 'expand_scopes', reconnectConnectionId: 'gconn_9', tarvelId: 'tarvel_launch' }, 404, 'connection_not_found'],
    ['an unknown tarvel', 'drive', { action: 'connect', tarvelId: 'tarvel_nope' }, 404, 'tarvel_not_found'],
    ['an unknown product', 'photos', { action: 'connect', tarvelId: 'tarvel_launch' }, 404, 'unknown_product'],
  ];
  for (const [name, product, body, status, error] of refusals) {
    test(`refuses ${name}`, async () => {
      await seed();
      const response = await initiate(product, body);
      assert.equal(response.status, status);
      assert.deepEqual(await response.json(), { error });
    });
  }

  test('answers a seeded address as it is, whatever it holds', async () => {
    await seed();
    await control('POST', 'connections-services/seed', { googleAuthorizationUrls: { calendar: 'javascript:alert(1)' } });
    const response = await initiate('calendar', { action: 'connect', tarvelId: 'tarvel_launch' });
    assert.deepEqual(await response.json(), { authorizationUrl: 'javascript:alert(1)' });
  });
});

describe('GitHub repositories', () => {
  test('the event check answers what the seed says of each repository', async () => {
    await seed();
    const ok = await run('tarvelGithubRepositoriesCheckEventsMutation', { repositoryId: 'ghr_site' });
    assert.deepEqual([ok.data?.checkTarvelGithubRepositoryEvents.status, ok.data?.checkTarvelGithubRepositoryEvents.repository.name], ['CONFIRMED', 'site']);
    const missing = await run('tarvelGithubRepositoriesCheckEventsMutation', { repositoryId: 'ghr_api' });
    assert.deepEqual(missing.data?.checkTarvelGithubRepositoryEvents.missingEvents, ['push', 'pull_request']);
    const gone = await run('tarvelGithubRepositoriesCheckEventsMutation', { repositoryId: 'ghr_gone' });
    assert.equal(gone.errors?.[0]?.message, 'This repository is not connected to this Tarvel, or you no longer have access.');
  });

  test('linking a repository twice keeps one link, and a malformed name is refused', async () => {
    await seed();
    const first = await run('tarvelGithubRepositoriesUpsertMutation', { tarvelId: 'tarvel_launch', owner: 'acme', name: 'docs' });
    const again = await run('tarvelGithubRepositoriesUpsertMutation', { tarvelId: 'tarvel_launch', owner: 'ACME', name: 'docs ' });
    assert.equal(first.data?.upsertTarvelGithubRepository.id, again.data?.upsertTarvelGithubRepository.id);
    assert.equal(first.data?.upsertTarvelGithubRepository.appState, 'NOT_INSTALLED');
    const bad = await run('tarvelGithubRepositoriesUpsertMutation', { tarvelId: 'tarvel_launch', owner: 'acme', name: '../x y' });
    assert.equal(bad.errors?.[0]?.message, 'Enter a repository as owner/name.');
    assert.equal((await run('tarvelGithubRepositoriesQuery', { tarvelId: 'tarvel_launch' })).data?.tarvelGithubRepositories.length, 3);
  });
});

describe('seeds', () => {
  test('the seed above fits the schema', () => {
    assert.deepEqual(checkSeed(new FixtureChecker(standin.schema), { accounts: [], fixtures: [], connectionsServices: SEED }), []);
  });

  const misfits: [string, Record<string, unknown>, RegExp][] = [
    ['a rule without a channel', { slack: [{ tarvelId: 't', rules: [{ id: 'scr_1' }] }] }, /slack\[0\]\.rules\[0\] needs an id, a channelId and a channelName/],
    ['a grant of an unknown product', { google: [{ tarvelId: 't', grants: [{ id: 'g', product: 'photos', accountEmail: 'a@b' }] }] }, /needs an id, a product/],
    ['a grant with an unknown write action', { google: [{ tarvelId: 't', grants: [{ id: 'g', product: 'drive', accountEmail: 'a@b', allowedWriteActions: ['Delete files'] }] }] }, /no write action "Delete files"/],
    ['a grant field of the wrong type', { google: [{ tarvelId: 't', grants: [{ id: 'g', product: 'drive', accountEmail: 'a@b', capabilities: 'read' }] }] }, /capabilities: expected \[String!\]!/],
    ['a repository field the schema lacks', { github: [{ tarvelId: 't', repositories: [{ id: 'r', owner: 'o', name: 'n', stars: 3 }] }] }, /GitHubRepositoryLink has no field stars/],
    ['a history window of its own', { slackSetups: [{ id: 's', teamName: 'T', historyWindow: 'WEEK' }] }, /historyWindow: one of NONE/],
  ];
  for (const [name, section, problem] of misfits) {
    test(`refuses ${name}`, () => {
      assert.match(checkSeed(new FixtureChecker(standin.schema), { accounts: [], fixtures: [], connectionsServices: section }).join('\n'), problem);
    });
  }
});
