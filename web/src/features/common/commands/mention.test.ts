// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { createPointerObjectRegistry, mentionOf, type MentionInput } from './mention.ts';

describe('the object under the pointer', () => {
  it('is the newest registration, without a trailing " actions", until it leaves', () => {
    const registry = createPointerObjectRegistry();
    const leaveRow = registry.register({ id: 'tmsg_1', title: 'Kickoff actions' });
    const leaveCard = registry.register({ id: 'doc_1', title: 'Spec' });
    expect(registry.current()).toEqual({ id: 'doc_1', title: 'Spec' });
    leaveCard();
    expect(registry.current()).toEqual({ id: 'tmsg_1', title: 'Kickoff' });
    leaveCard();
    expect(registry.current()).toEqual({ id: 'tmsg_1', title: 'Kickoff' });
    leaveRow();
    expect(registry.current()).toBeNull();
  });
});

describe('what a mention copies', () => {
  const base: MentionInput = { registered: null, tarvel: 'launch', workspace: 'acme', origin: 'https://tarvels.app', location: '/acme/tarvels/launch/types/work' };
  it.each<[string, Partial<MentionInput>, string, string]>([
    ['an object in an open tarvel', { registered: { id: 'doc_1', title: 'Spec' } }, 'https://tarvels.app/acme/tarvels/launch/artifacts/doc_1', 'Spec'],
    ['a message as its thread', { registered: { id: 'tmsg_1', title: 'Kickoff' } }, 'https://tarvels.app/acme/tarvels/launch/threads/tmsg_1', 'Kickoff'],
    ['an object without a title', { registered: { id: 'doc_1', title: '' } }, 'https://tarvels.app/acme/tarvels/launch/artifacts/doc_1', 'this item'],
    ['a page module reference as it stands', { registered: { id: 'tpg_1#module=m2', title: 'Chart' } }, 'tpg_1#module=m2', 'Chart'],
    ['an object without a workspace', { registered: { id: 'doc_1', title: 'Spec' }, workspace: null }, 'doc_1', 'Spec'],
    ['an id without a route', { registered: { id: 'zzz_1', title: 'Odd' } }, 'zzz_1', 'Odd'],
    ['the page when nothing is under the pointer', {}, 'https://tarvels.app/acme/tarvels/launch/types/work', 'Memory'],
    ['an object page', { location: '/acme/tarvels/launch/artifacts/doc_9' }, 'https://tarvels.app/acme/tarvels/launch/artifacts/doc_9', 'this item'],
    ['an object outside a tarvel counts as the page', { registered: { id: 'doc_1', title: 'Spec' }, tarvel: null, location: '/acme/settings/profile' }, 'https://tarvels.app/acme/settings/profile', 'this item'],
    ['a page without a workspace: its object id', { workspace: null, location: '/tarvels/launch/artifacts/doc_9' }, 'doc_9', 'this item'],
    ['a page without a workspace or object: its path', { workspace: null, location: '/tarvels/launch/activity' }, '/tarvels/launch/activity', 'Activity'],
  ])('%s', (_what, over, text, label) => {
    expect(mentionOf({ ...base, ...over })).toEqual({ text, label });
  });
});
