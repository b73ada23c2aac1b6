// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { aiConnectionRoute, connectAiRoute, connectToolRoute, lookupAiClient } from './ai-clients.ts';
import {
  activityEntityUrl,
  artifactOwnerRoute,
  buildSectionRoute,
  connectionsRoute,
  entityRoute,
  entityRouteById,
  guidanceSectionOf,
  guidanceSectionRoute,
  isAppOrArtifactLink,
  isSettingFocusKey,
  memoryStoreOf,
  rewriteConnectionsPath,
  rewriteTarvelSettingsPath,
  securitySecretRoute,
  tarvelForWorkstreamLink,
  tarvelPageRoute,
  threadIdFromRoute,
  threadRoute,
  webAddress,
  type EntityKind,
} from './link-builders.ts';

describe('entity routes by kind', () => {
  it.each<[EntityKind, string, object, string | null]>([
    ['document', 'doc_1', {}, '/artifacts/doc_1'],
    ['document', 'doc_1', { tarvel: 'dev team' }, '/tarvels/dev%20team/artifacts/doc_1'],
    ['adapter', 'adp_1', {}, '/artifacts/adp_1'],
    ['adapter', 'adp_1', { tarvel: 'dev' }, '/tarvels/dev/types/integration/adp_1'],
    ['sharedObject', 'tsh_1', {}, null],
    ['file', 'file_1', { tarvel: 'dev' }, '/tarvels/dev/files/file_1'],
    ['workstream', 'ws_1', {}, '/tarvels'],
    ['workstream', 'ws_1', { tarvel: 'dev' }, '/tarvels/dev/ws_1'],
    ['calendarEvent', 'cal_1', {}, '/calendar/cal_1'],
    ['calendarEvent', 'cal_1', { tarvel: 'dev' }, '/tarvels/dev/events/cal_1'],
    ['functionTrigger', 'fn_1', { tarvel: 'dev' }, '/tarvels/dev/types/app'],
    ['workGroup', 'g 1', { tarvel: 'dev' }, '/tarvels/dev/types/work?group=g%201'],
    ['tarvelThread', 'm1', { tarvel: 'dev' }, null],
    ['tarvelThread', 'm1', { tarvel: 'dev', threadRootMessageId: 'm0' }, '/tarvels/dev/threads/m0'],
    ['actor', 'user_1', {}, '/account-portal/members?openUser=user_1'],
    ['actor', 'econ_1', {}, null],
    ['recordType', 'rt_1', {}, null],
    ['recordType', 'rt_1', { datatableId: 'dt_1' }, '/artifacts/dt_1'],
    ['tarvelPage', 'tpg_1', { tarvel: 'dev' }, '/tarvels/dev/build/pages?page=tpg_1'],
    ['tarvelPage', 'tpg_1', { tarvel: 'dev', pageSlug: 'home' }, '/tarvels/dev/pages/home'],
    ['webhook', 'wh_1', { tarvel: 'dev' }, '/tarvels/dev/connections/webhooks?webhook=wh_1'],
    ['agentMemoryStore', 'amst_1', { tarvel: 'dev' }, '/tarvels/dev/connections/agents?store=amst_1'],
    ['learning', 'x', { tarvel: 'dev' }, null],
  ])('%s %s %j → %s', (kind, id, options, expected) => {
    expect(entityRoute(kind, id, options)).toBe(expected);
  });

  it.each([
    ['doc_1', '/artifacts/doc_1'],
    ['cal_tx_1', '/artifacts/cal_tx_1'],
    ['wsch_1', '/artifacts/wsch_1'],
    ['user_1', '/account-portal/members?openUser=user_1'],
    ['nothing_1', null],
  ])('by id: %s → %s', (id, expected) => {
    expect(entityRouteById(id)).toBe(expected);
  });
});

describe('full entity URLs of activity', () => {
  it.each([
    ['tarvel_thread', 'x', {}, '/alpha/tarvels'],
    ['tarvel_thread', 'x', { tarvel: 'dev' }, '/alpha/tarvels/dev'],
    ['tarvel_thread', 'x', { tarvel: 'dev', threadRootMessageId: 'm1' }, '/alpha/tarvels/dev/threads/m1'],
    ['workstream', 'ws_1', { tarvel: 'dev' }, '/alpha/tarvels/dev/ws_1'],
    ['workstream', 'ws_1', {}, '/alpha/tarvels'],
    ['user', 'user_1', {}, '/alpha/account-portal/members?openUser=user_1'],
    ['todo_item', 'tdi_1', { todoListId: 'tdl_1' }, '/alpha/artifacts/tdl_1?task=tdi_1'],
    ['todo_item', 'tdi_1', { tarvel: 'dev' }, '/alpha/tarvels/dev/tasks/tdi_1'],
    ['plan', 'plan_1', { tarvel: 'dev' }, '/alpha/tarvels/dev/artifacts/plan_1'],
    ['mystery', 'x_1', { tarvel: 'dev' }, '/alpha/artifacts/x_1'],
  ])('%s %s %j → %s', (type, id, options, expected) => {
    expect(activityEntityUrl('alpha', type, id, options)).toBe(expected);
  });
});

describe('threads, workstreams and owners', () => {
  it('joins thread routes and reads thread ids back', () => {
    expect(threadRoute('/alpha/tarvels/dev/', 'm 1')).toBe('/alpha/tarvels/dev/threads/m%201');
    expect(threadIdFromRoute('/alpha/tarvels/dev/threads/m1/', '')).toBe('m1');
    expect(threadIdFromRoute('/alpha/tarvels/dev', '?threadMessage=m2')).toBe('m2');
  });

  it('takes a workstream link tarvel from the parameter, the path, then the given one', () => {
    expect(tarvelForWorkstreamLink('p', '/alpha/tarvels/q/ws_1', 'r')).toBe('p');
    expect(tarvelForWorkstreamLink(null, '/alpha/tarvels/q/ws_1', 'r')).toBe('q');
    expect(tarvelForWorkstreamLink(null, '/alpha/calendar', 'r')).toBe('r');
  });

  it('answers an owning-tarvel route only for another tarvel', () => {
    expect(artifactOwnerRoute('doc_1', { routeName: 'dev', name: 'Dev' }, 'dev')).toBeNull();
    expect(artifactOwnerRoute('doc_1', { name: 'ops' }, 'dev')).toBe('/tarvels/ops/artifacts/doc_1');
  });
});

describe('tarvel settings, build pane, connections and guidance', () => {
  it.each([
    ['/alpha/settings/tarvels/dev/people', '/alpha/tarvels/dev/build/sharing'],
    ['/alpha/settings/tarvels/dev?x=1#y', '/alpha/tarvels/dev/build/general?x=1#y'],
    ['/alpha/settings/tarvels/dev/nonsense', '/alpha/tarvels/dev/build/general'],
    ['/alpha/tarvels/dev/settings/conversations', '/alpha/tarvels/dev/build/general'],
    ['/alpha/tarvels/dev/settings/nonsense', null],
    ['/alpha/tarvels/dev/threads/m1', null],
  ])('settings path %s → %s', (path, expected) => {
    expect(rewriteTarvelSettingsPath(path)).toBe(expected);
  });

  it.each([
    ['/alpha/tarvels/dev/settings/sharing?x=1', '/alpha/tarvels/dev/connections?x=1'],
    ['/alpha/tarvels/dev/settings/slack#h', '/alpha/tarvels/dev/connections/slack#h'],
    ['/alpha/tarvels/dev/connections/sharing', '/alpha/tarvels/dev/connections'],
    ['/alpha/tarvels/dev/types/integration/tsh_1', '/alpha/tarvels/dev/connections'],
    ['/alpha/tarvels/dev/types/integration/adp_1', null],
  ])('connections path %s → %s', (path, expected) => {
    expect(rewriteConnectionsPath(path)).toBe(expected);
  });

  it('builds build-pane, page and connections routes', () => {
    expect(buildSectionRoute('/alpha/tarvels/dev')).toBe('/alpha/tarvels/dev/build/pages');
    expect(buildSectionRoute('/alpha/tarvels/dev', 'guidance')).toBe('/alpha/tarvels/dev/types/skill');
    expect(buildSectionRoute('/alpha/tarvels/dev', 'connections')).toBe('/alpha/tarvels/dev/connections');
    expect(tarvelPageRoute('/t', 'a b', 'd1')).toBe('/t/pages/a%20b?draft=d1');
    expect(connectionsRoute('/t')).toBe('/t/connections');
    expect(connectionsRoute('/t', 'slack', 'i 1')).toBe('/t/connections/slack?newIntegration=i%201');
  });

  it.each([
    ['integration:slack', true],
    ['integration:jira', false],
    ['secret:token', true],
    ['secret:adp_1:token', true],
    ['approval:act.1', true],
    ['approval:a b', false],
    ['other:x', false],
  ])('focus key %s → %s', (key, expected) => {
    expect(isSettingFocusKey(key)).toBe(expected);
  });

  it('reads guidance sections and routes them', () => {
    expect(guidanceSectionOf('?codeSources=open')).toBe('repositories');
    expect(guidanceSectionOf('?addFolder=1')).toBe('repositories');
    expect(guidanceSectionOf('?connections=open')).toBe('agent');
    expect(guidanceSectionOf('?section=other')).toBeNull();
    expect(memoryStoreOf('?store=amst_1')).toBe('amst_1');
    expect(memoryStoreOf('?store=x_1')).toBeNull();
    expect(guidanceSectionRoute('memory', '/alpha/tarvels/dev', '?section=memory&store=amst_1')).toBe('/alpha/settings/agents?store=amst_1');
    expect(guidanceSectionRoute('repositories', '/alpha/tarvels/dev', '?section=repositories')).toBe('/alpha/tarvels/dev/connections/github');
    expect(guidanceSectionRoute('skills', '/alpha/tarvels/dev', '')).toBe('/alpha/tarvels/dev/types/skill');
  });

  it('builds the secret route', () => {
    expect(securitySecretRoute('tarvel_1', 'adp_1', 'key')).toBe('/tarvels/tarvel_1/types/integration/adp_1?tab=secrets&secret=adp_1%3Akey');
  });

  it.each([
    ['/app/app_1', true],
    ['/artifacts/doc_1', true],
    ['/alpha/artifacts/plan_1', true],
    ['/beta/artifacts/plan_1', false],
    ['/artifacts/ws_1', false],
  ])('%s is an App or artifact link: %s', (path, expected) => {
    expect(isAppOrArtifactLink(path, 'alpha')).toBe(expected);
  });
});

describe('AI connection routes', () => {
  it.each([
    ['claude', 'chatgpt-desktop', 'Claude web'],
    ['chatgpt', 'chatgpt-desktop', 'ChatGPT / Codex Desktop'],
    ['claude', 'claude_code', 'Claude Code'],
    ['claude', 'nonsense', 'Claude web'],
    ['slack', 'x', 'Generic MCP client'],
  ] as const)('%s / %s → %s', (provider, client, name) => {
    expect(lookupAiClient(provider, client).name).toBe(name);
  });

  it.each([
    [() => aiConnectionRoute('alpha', 'claude', 'claude_code', { fromSuggestions: true }), '/alpha/settings/agents/claude?client=claude-code&from=suggestions'],
    [() => aiConnectionRoute('alpha', 'slack', null), '/alpha/settings/integrations/slack'],
    [() => connectAiRoute('alpha', '?provider=chatgpt&client=chatgpt-desktop'), '/alpha/settings/agents/chatgpt?client=codex-desktop'],
    [() => connectAiRoute('alpha', ''), '/alpha/settings/agents/mcp?client=other'],
    [() => connectToolRoute('alpha', 'claude-code', ''), '/alpha/settings/agents/claude?client=claude-code&from=suggestions'],
    [() => connectToolRoute('alpha', null, '?tool=codex&from=home'), '/alpha/settings/agents/chatgpt?client=codex&from=home'],
    [() => connectToolRoute('alpha', 'vim', ''), '/alpha/settings/agents/mcp?client=other&from=suggestions'],
    [() => connectToolRoute('alpha', null, ''), '/alpha/settings/integrations?from=suggestions'],
  ])('%#', (build, expected) => {
    expect(build()).toBe(expected);
  });
});

describe('web addresses', () => {
  it.each([
    ['/acme/tarvels/launch', 'https://tarvels.app', 'https://tarvels.app/acme/tarvels/launch'],
    ['acme/tarvels/launch', 'https://tarvels.app/', 'https://tarvels.app/acme/tarvels/launch'],
    ['', 'https://tarvels.app//', 'https://tarvels.app'],
  ])('%j on %s is %s', (path, origin, address) => {
    expect(webAddress(path, origin)).toBe(address);
  });
});
