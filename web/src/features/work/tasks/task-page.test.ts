// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { task } from './fixtures.testkit.ts';
import { metadataRows, ownerLabel, toggledTags, webLink } from './task-page.ts';

describe('owner', () => {
  const user = (userId: string, displayName: string | null = null) => ({ kind: 'user', userId, agentType: null, displayName });
  const agent = { kind: 'agent', userId: null, agentType: 'codex', displayName: 'Codex' };
  it.each([
    ['nobody', {}, 'Unassigned'],
    ['the viewer', { assigneeActor: user('me') }, 'You'],
    ['someone else', { assigneeActor: user('ana', 'Ana') }, 'Ana'],
    ["the viewer's AI", { assigneeActor: agent, aiTarget: { kind: 'tool', tool: 'codex', ownerUserId: 'me' } }, 'For your AI'],
    ["another's AI", { assigneeActor: agent, aiTarget: { kind: 'tool', tool: 'codex', ownerUserId: 'ana' } }, 'For their AI'],
  ])('%s', (_name, fields, label) => expect(ownerLabel(task('t', fields), 'me')).toBe(label));
});

describe('read-only parts', () => {
  it('shows the known metadata keys only, in their order', () => {
    expect(metadataRows({ syncKey: 'k1', other: 'x', createdByAgent: 'codex', agentSession: null })).toEqual([
      ['Created by agent', 'codex'],
      ['Sync key', 'k1'],
    ]);
    expect(metadataRows(null)).toEqual([]);
  });
  it('toggles a tag', () => {
    expect(toggledTags(['a'], 'bug')).toEqual(['a', 'bug']);
    expect(toggledTags(['bug', 'a'], 'bug')).toEqual(['a']);
  });
  it.each([
    ['https://example.com/x', 'https://example.com/x'],
    ['http://example.com', 'http://example.com'],
    ['javascript:alert(1)', null],
    ['file:///etc/passwd', null],
    ['not a url', null],
    [null, null],
  ])('%s links as %s', (url, link) => expect(webLink(url)).toBe(link));
});
