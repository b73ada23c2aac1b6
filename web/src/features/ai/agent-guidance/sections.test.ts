// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { guidanceSection, guidanceTarget, memoryStoreParam } from './sections.ts';

describe('guidance sections', () => {
  it.each([
    ['section=memory', 'memory'],
    ['section=skills&connections=open', 'skills'],
    ['section=agent', 'agent'],
    ['section=repositories', 'repositories'],
    ['section=nonsense&connections=open', 'agent'],
    ['codeSources=open', 'repositories'],
    ['addFolder=', 'repositories'],
    ['addFolder=1&connections=open', 'repositories'],
    ['codeSources=closed', null],
    ['connections=open', 'agent'],
    ['connections=closed', null],
    ['', null],
  ])('%j opens %j', (query, section) => {
    expect(guidanceSection(new URLSearchParams(query))).toBe(section);
  });

  it.each([
    ['store=amst_abc-1', 'amst_abc-1'],
    ['store=amst_', 'amst_'],
    ['store=ast_abc', null],
    ['store=AMST_abc', null],
    ['store=amst_a%2F..%2Fb', 'amst_a/../b'],
    ['store=xamst_abc', null],
    ['', null],
  ])('%j selects the store %j', (query, store) => {
    expect(memoryStoreParam(new URLSearchParams(query))).toBe(store);
  });

  it.each([
    ['agent', '?section=agent&store=amst_1', '/acme/settings/agents?section=agent&store=amst_1'],
    ['memory', 'section=memory', '/acme/settings/agents?section=memory'],
    ['memory', '', '/acme/settings/agents'],
    ['repositories', '?codeSources=open', '/acme/tarvels/launch/connections/github'],
    ['skills', '', '/acme/tarvels/launch/types/skill'],
  ] as const)('%s with %j goes to %s', (section, search, target) => {
    expect(guidanceTarget(section, { workspace: 'acme', tarvelPath: '/acme/tarvels/launch', search })).toBe(target);
  });

  it('has nowhere to send a tarvel section without a tarvel', () => {
    expect(['repositories', 'skills'].map((s) => guidanceTarget(s as 'skills', { workspace: 'acme', tarvelPath: null, search: '' }))).toEqual([null, null]);
  });
});
