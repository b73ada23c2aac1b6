// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { catalogueKindOf, kindFromName, OPERATION_FAMILIES } from './operation-names.ts';

// The size of every family, as the service's catalogue gives it.
const FAMILY_SIZES: readonly [string, number][] = [
  ['accountPortal', 29], ['accountSecurity', 4], ['activity', 4], ['adapter', 6], ['app', 9], ['artifact (other)', 1],
  ['artifactGraphql', 57], ['Auth', 7], ['calendar (other)', 2], ['calendarEvent', 20], ['calendarFeed', 3],
  ['calendarPage', 13], ['chat', 3], ['cli', 3], ['connect', 3], ['datatable', 3], ['deleted', 2], ['desktop', 2],
  ['discord', 4], ['layout', 17], ['meeting', 8], ['members', 23], ['native', 15], ['new', 6], ['plan', 1], ['product', 5],
  ['profile', 5], ['publication', 3], ['reactions', 8], ['report', 1], ['settings', 13], ['setup', 1], ['shared', 1],
  ['sidebar', 5], ['slack', 7], ['start', 1], ['subscription', 1], ['tarvel (other)', 10], ['tarvelActivity', 3],
  ['tarvelData', 9], ['tarvelFiles', 9], ['tarvelGithub', 3], ['tarvelGoogle', 19], ['tarvelPage', 5], ['tarvelPages', 12],
  ['tarvels', 1], ['tarvelSettings', 9], ['tarvelSetup', 3], ['tarvelShare', 11], ['tarvelShared', 7], ['tarvelSlack', 6],
  ['tarvelSlug', 43], ['tarvelThread', 3], ['tarvelTodo', 3], ['tarvelType', 19], ['tarvelWebhooks', 6], ['tarvelWork', 17],
  ['team', 21], ['theme', 15], ['todo', 11], ['use (other)', 19], ['useAgent', 11], ['useAi', 8], ['useArtifact', 5],
  ['useAvatar', 3], ['useDatatable', 11], ['useEntity', 34], ['User', 4], ['useSkill', 3], ['useTarvel', 45], ['useThread', 3],
  ['useViewer', 22], ['useWorkspace', 7], ['work', 2], ['workspace (other)', 3], ['workspaceConnection', 6],
  ['workspaceNavigator', 6], ['workspaceSidebar', 5], ['workstream', 17],
  ['artifactGraphql (other)', 1], ['appsHome', 1],
];

describe('the operation names table', () => {
  const names = OPERATION_FAMILIES.flatMap((f) => f.names);

  it('holds 757 distinct names in 81 families', () => {
    expect(OPERATION_FAMILIES).toHaveLength(81);
    expect(names).toHaveLength(757);
    expect(new Set(names).size).toBe(757);
  });

  it('has every family at its size', () => {
    expect(OPERATION_FAMILIES.map((f) => [f.family, f.names.length])).toEqual(FAMILY_SIZES);
  });

  it('counts 244 queries, 466 mutations and 47 subscriptions', () => {
    const counts = { query: 0, mutation: 0, subscription: 0 };
    for (const name of names) counts[catalogueKindOf(name)!] += 1;
    expect(counts).toEqual({ query: 244, mutation: 466, subscription: 47 });
  });

  it('files each name under the family its prefix names', () => {
    for (const { family, names: members } of OPERATION_FAMILIES) {
      const prefix = family.replace(/ \(other\)$/, '');
      for (const name of members) expect(name.startsWith(prefix), name + ' in ' + family).toBe(true);
    }
  });

  it.each([
    ['AuthContextMeQuery', 'query', 'query'],
    ['sidebarSyncAdapterNavigationChangedSubscription', 'subscription', 'subscription'],
    ['desktopAccountSignupEmailMutation', 'mutation', 'mutation'],
    ['CreateDesktopAuthSession', undefined, undefined],
    ['useRetryableLazyQueryTestQuery', 'query', undefined],
    ['Query', undefined, undefined],
  ])('%s: kind by suffix %s, catalogued as %s', (name, bySuffix, catalogued) => {
    expect(kindFromName(name)).toBe(bySuffix);
    expect(catalogueKindOf(name)).toBe(catalogued);
  });
});
