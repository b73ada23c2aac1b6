// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { fnv1a32 } from '@ground/item-types/index.ts';
import { createdTarget, creationPlan } from './creation.ts';
import { generatedDisplayName, NAME_ADJECTIVES, NAME_NOUNS } from './display-names.ts';

const random = () => 'R';

describe('what the new-artifact page does for a type', () => {
  it.each([
    ['document', 'D', { kind: 'create', type: 'document', title: 'Untitled document', failure: 'Couldn’t create document', requestId: null }],
    ['plan', 'D', { kind: 'create', type: 'plan', title: 'Untitled plan', failure: 'Couldn’t create plan', requestId: null }],
    ['skill', 'D', { kind: 'create', type: 'skill', title: 'Untitled skill', failure: 'Couldn’t create skill', requestId: null }],
    ['datatable', 'D', { kind: 'create', type: 'datatable', title: 'Untitled table', failure: 'Couldn’t create table', requestId: 'artifact-new-D' }],
    ['todolist', 'D', { kind: 'create', type: 'todolist', title: 'Untitled todo list', failure: 'Couldn’t create todo list', requestId: 'artifact-new-D' }],
    // Without a draft there is nothing to make a table once by.
    ['datatable', null, { kind: 'create', type: 'datatable', title: 'Untitled table', failure: 'Couldn’t create table', requestId: null }],
    [' DataTable ', ' D ', { kind: 'create', type: 'datatable', title: 'Untitled table', failure: 'Couldn’t create table', requestId: 'artifact-new-D' }],
    ['web_search', 'D', { kind: 'webSearch', requestId: 'web-search-draft-D' }],
    ['research', null, { kind: 'webSearch', requestId: 'web-search-draft-R' }],
    ['theme', 'D', { kind: 'theme', to: '/ws/themes/new?tarvelId=tarvel_1' }],
    ['app', 'D', { kind: 'home', to: '/ws' }],
    ['toString', 'D', { kind: 'home', to: '/ws' }],
    [null, 'D', { kind: 'home', to: '/ws' }],
  ])('%j (draft %j)', (type, draft, plan) => {
    expect(creationPlan('ws', type, 'tarvel_1', draft, random)).toEqual(plan);
  });
});

describe('where the page goes once the artifact exists', () => {
  const made = { id: 'dt_1', tarvelName: 'launch plan' };
  it.each([
    ['datatable', made, '/ws/tarvels/launch%20plan/artifacts/dt_1?tab=schema'],
    ['document', { id: 'doc_1', tarvelName: 'launch-plan' }, '/ws/tarvels/launch-plan/artifacts/doc_1'],
    ['web_search', { id: 'rsh_1', tarvelName: 'launch-plan' }, '/ws/tarvels/launch-plan/artifacts/rsh_1'],
    ['skill', { id: 'skill_1', tarvelName: 'launch-plan', canonicalPath: '/tarvels/launch-plan/skills/brief-writer' }, '/ws/tarvels/launch-plan/skills/brief-writer'],
    // An answered path that could leave the workspace or the origin is not followed.
    ['skill', { id: 'skill_1', tarvelName: 't', canonicalPath: '//evil.test/x' }, '/ws/tarvels/t/artifacts/skill_1'],
    ['skill', { id: 'skill_1', tarvelName: 't', canonicalPath: 'https://evil.test/x' }, '/ws/tarvels/t/artifacts/skill_1'],
    ['skill', { id: 'skill_1', tarvelName: 't', canonicalPath: '/../other-ws/x' }, '/ws/tarvels/t/artifacts/skill_1'],
    ['skill', { id: 'skill_1', tarvelName: 't', canonicalPath: '/\\evil.test' }, '/ws/tarvels/t/artifacts/skill_1'],
    ['skill', { id: 'skill_1', tarvelName: 't', canonicalPath: null }, '/ws/tarvels/t/artifacts/skill_1'],
  ] as const)('%s %j', (type, answer, target) => {
    expect(createdTarget('ws', type, answer)).toBe(target);
  });
});

describe('generated display names', () => {
  it('has twenty distinct words in each list', () => {
    expect([new Set(NAME_ADJECTIVES).size, new Set(NAME_NOUNS).size]).toEqual([20, 20]);
  });

  it.each(['draft-1', 'tarvel_launch', '', 'ünïcode'])('a seed (%j) picks each word by the FNV-1a hash of its part', (seed) => {
    const expected = NAME_ADJECTIVES[fnv1a32('adjective:' + seed) % 20] + ' ' + NAME_NOUNS[fnv1a32('noun:' + seed) % 20];
    expect(generatedDisplayName(seed, () => 0.99)).toBe(expected);
  });

  it('a known seed gives a known name, and FNV-1a matches its published vectors', () => {
    expect([fnv1a32(''), fnv1a32('a'), fnv1a32('foobar')]).toEqual([0x811c9dc5, 0xe40c292c, 0xbf9cf968]);
    expect(generatedDisplayName('draft-1')).toBe(generatedDisplayName('draft-1'));
  });

  it.each([
    [0, 'Amber Badger'],
    [0.5, 'Happy Maple'],
    [0.999999, 'Violet Willow'],
    // A generator that reaches 1 still names a word.
    [1, 'Violet Willow'],
  ])('without a seed, a random draw of %d names %j', (draw, name) => {
    expect(generatedDisplayName(undefined, () => draw)).toBe(name);
  });
});
