// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { integrationTarget, kindOfDetail, legacySettingsTarget, newIntegrationOf } from './kinds.ts';
import { integrationOptions, missingOptionText } from './new-options.ts';

const T = '/alpha/tarvels/x';

describe('older settings addresses', () => {
  it.each<[string | undefined, string, string, string]>([
    ['slack', '?tab=1', '#h', T + '/connections/slack?tab=1#h'],
    ['email', '', '', T + '/connections/email'],
    ['github', '?a=b&c=d', '', T + '/connections/github?a=b&c=d'],
    ['google', '', '#top', T + '/connections/google#top'],
    ['discord', '', '', T + '/connections/discord'],
    // sharing is no kind: the connections page, with nothing carried
    ['sharing', '?tab=1', '#h', T + '/connections'],
    // the other older sections are places of the build pane
    ['recovery', '', '', T + '?build=settings.recovery'],
    ['general', '?x=1', '#h', T + '?x=1&build=settings.general#h'],
    ['secrets', '', '', T + '?build=automation.functions.data-adapters'],
    ['access', '', '', T + '?build=sharing'],
    [undefined, '', '', T + '?build=settings'],
    // a kind only counts spelled exactly
    ['Slack', '', '', T + '?build=settings'],
    ['webhooks', '', '', T + '?build=settings'],
  ])('settings/%s%s%s goes to %s', (section, search, hash, target) => {
    expect(legacySettingsTarget(T, section, { search, hash })).toBe(target);
  });
});

describe('the kind in the build pane detail', () => {
  it.each<[string | null, string]>([
    [null, 'data-adapters'],
    ['functions', 'data-adapters'],
    ['functions.slack', 'slack'],
    ['functions.webhooks', 'webhooks'],
    ['functions.github.repo_1', 'github'],
    ['functions.sharing', 'data-adapters'],
    ['functionsx.slack', 'data-adapters'],
  ])('%s shows %s', (detail, kind) => {
    expect(kindOfDetail(detail)).toBe(kind);
  });
});

describe('?newIntegration=', () => {
  it.each<[string, string | null]>([
    ['?newIntegration=webhooks', 'webhooks'],
    ['?newIntegration=email&x=1', 'email'],
    ['?newIntegration=fax', null],
    ['?newIntegration=', null],
    ['', null],
  ])('%s asks for %s', (search, kind) => {
    expect(newIntegrationOf(search)).toBe(kind);
  });
});

describe('integration addresses', () => {
  it.each<[string, string, string | null]>([
    ['tsh_9', '?x=1#h', T + '/connections'],
    ['adp_crm', '?tab=secrets&secret=adp_crm%3Aapi_key', T + '/connections?tab=secrets&secret=adp_crm%3Aapi_key'],
    ['ghr_1', '', null],
    ['xtsh_9', '', null],
  ])('%s%s goes to %s', (id, rest, target) => {
    const hash = rest.includes('#') ? rest.slice(rest.indexOf('#')) : '';
    const search = rest.slice(0, rest.length - hash.length);
    expect(integrationTarget(T, id, { search, hash })).toBe(target);
  });
});

describe('what "New" offers', () => {
  it.each<[string | null, string | null]>([
    [null, null],
    ['', null],
    ['slack', null],
    ['webhooks', null],
    ['data-adapters', null],
    ['agents', 'No integration option for agents'],
    ['fax', 'No integration option for fax'],
  ])('?newIntegration=%s says %j', (requested, text) => {
    expect(missingOptionText(requested)).toBe(text);
  });

  it('names the mail domain in the email option', () => {
    expect(integrationOptions('mail.tarvels.app')[0].title).toBe('Create an @mail.tarvels.app address');
  });
});
