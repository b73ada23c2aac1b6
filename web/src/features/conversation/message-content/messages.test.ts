// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { addReplyToRoots, mergeMessages, withReplyAdded } from './merge.ts';
import { message } from './messages.testkit.ts';
import { MAP_MESSAGE_FAILED, normalizeMessage, type TarvelAccess, type ViewerContext } from './normalize.ts';

const now = Date.parse('2026-07-14T12:00:00Z');
const minutesAgo = (m: number) => new Date(now - m * 60_000).toISOString();
const openTarvel: TarvelAccess = { accountVisible: true, private: false, viewerIsMember: true, viewerCanManage: false };
const viewer = (over: Partial<ViewerContext> = {}, tarvel: Partial<TarvelAccess> = {}): ViewerContext => ({
  userId: 'user_me',
  now,
  tarvel: { ...openTarvel, ...tarvel },
  ...over,
});
const raw = (over: Record<string, unknown> = {}) => ({
  id: 'tmsg_1',
  type: 'user_message',
  createdAt: minutesAgo(2),
  actor: { id: 'user_me', displayName: 'Me', presenceStatus: 'ONLINE' },
  payload: { content: 'hi' },
  ...over,
});

describe('normalising a message', () => {
  it('names the author: external actor, then guest, then actor', () => {
    const external = normalizeMessage(
      raw({ externalActor: { id: 'ext_1', displayName: 'Eve', externalHandle: 'eve', homeWorkspace: 'acme', homeWorkspaceBusinessName: 'Acme' } }),
      viewer(),
    );
    expect(external.author).toMatchObject({ id: 'ext_1', displayName: 'Eve', external: true, homeWorkspace: 'acme', homeWorkspaceBusinessName: 'Acme' });
    const guest = normalizeMessage(raw({ actor: null, guestDisplayName: 'Gus' }), viewer());
    expect(guest.author).toMatchObject({ id: 'guest:tmsg_1', displayName: 'Gus (guest)', external: true });
    const own = normalizeMessage(raw({ guestDisplayName: 'Gus' }), viewer());
    expect(own.author).toMatchObject({ id: 'user_me', displayName: 'Me', external: false, presenceStatus: 'online' });
    expect(normalizeMessage(raw({ actor: null }), viewer()).author).toBeNull();
  });

  it('reads unknown types as people messages, lower-cases question statuses, and parses a JSON payload', () => {
    const m = normalizeMessage(
      raw({ type: 'brand_new_type', payload: '{"content":"x"}', workstreamQuestion: { workstreamId: 'ws_1', workstreamName: 'S', question: { id: 'q', status: 'ANSWERED', question: '?' } } }),
      viewer(),
    );
    expect(m.type).toBe('user_message');
    expect(m.payload).toEqual({ content: 'x' });
    expect(m.workstreamQuestion?.question.status).toBe('answered');
  });

  it('marks the reactions the viewer is among and keys those without a key', () => {
    const m = normalizeMessage(
      raw({
        reactions: [
          { kind: 'unicode', emojiNative: ' 👍 ', count: 2, users: [{ id: 'user_x' }, { id: 'user_me' }] },
          { key: 'custom:party_parrot', kind: 'custom', customReactionName: 'party_parrot', count: 1, users: [{ id: 'user_x' }] },
          { kind: 'custom', customReactionName: ' :: ', users: [] },
        ],
      }),
      viewer(),
    );
    expect(m.reactions.map((r) => [r.key, r.count, r.hasReacted])).toEqual([
      ['unicode:👍', 2, true],
      ['custom:party_parrot', 1, false],
    ]);
    expect(normalizeMessage(raw({ reactions: [{ emojiNative: '👍', users: [{ id: 'user_me' }] }] }), viewer({ userId: null })).reactions[0].hasReacted).toBe(false);
  });

  it.each([null, 'text', { id: 'tmsg_1' }, { createdAt: 'x' }])('refuses %o with the mapping error', (input) => {
    expect(() => normalizeMessage(input, viewer())).toThrow(MAP_MESSAGE_FAILED);
  });
});

describe('permissions', () => {
  type Case = [string, Record<string, unknown>, Partial<ViewerContext>, Partial<TarvelAccess>, [boolean, boolean, boolean, boolean]];
  // [edit, delete, rename thread, close thread]
  it.each<Case>([
    ['own fresh root message', {}, {}, {}, [true, true, true, true]],
    ['own message 16 minutes old', { createdAt: minutesAgo(16) }, {}, {}, [false, true, true, true]],
    ['own message exactly 15 minutes old', { createdAt: minutesAgo(15) }, {}, {}, [true, true, true, true]],
    ['own deleted message', { deletedAt: minutesAgo(1) }, {}, {}, [false, false, false, false]],
    ["another member's message", { actor: { id: 'user_x' } }, {}, {}, [false, false, true, true]],
    ["another member's message, viewer manages", { actor: { id: 'user_x' } }, {}, { viewerCanManage: true }, [false, true, true, true]],
    ['own reply', { parentMessageId: 'tmsg_0' }, {}, {}, [true, true, false, false]],
    ['own message, non-member of an account-visible tarvel', {}, {}, { viewerIsMember: false }, [true, true, true, false]],
    ['own message, non-member of a private tarvel', {}, {}, { viewerIsMember: false, accountVisible: false, private: true }, [false, false, false, false]],
    ['own message, member of a private tarvel', {}, {}, { accountVisible: false, private: true }, [true, true, true, true]],
    ['an AI message root', { type: 'ai_message', actor: null, workstreamId: 'ws_1' }, { viewerCreatedWorkstream: () => true }, {}, [false, false, false, true]],
    ["a reply of the viewer's AI session", { type: 'ai_message', actor: null, workstreamId: 'ws_1', parentMessageId: 'tmsg_0' }, { viewerCreatedWorkstream: (id) => id === 'ws_1' }, {}, [false, true, false, false]],
    ["a reply of another's AI session", { type: 'ai_message', actor: null, workstreamId: 'ws_1', parentMessageId: 'tmsg_0' }, { viewerCreatedWorkstream: () => false }, {}, [false, false, false, false]],
    ['a message from the external actor with the viewer id', { externalActor: { id: 'user_me' } }, {}, {}, [false, false, true, true]],
    ['signed out', {}, { userId: null }, { viewerCanManage: true }, [false, false, false, false]],
  ])('%s', (_name, over, viewerOver, tarvel, expected) => {
    const m = normalizeMessage(raw(over), viewer(viewerOver, tarvel));
    expect([m.viewerCanEdit, m.viewerCanDelete, m.viewerCanRenameThread, m.viewerCanCloseThread]).toEqual(expected);
  });
});

describe('merging', () => {
  const at = (minute: number) => `2026-07-14T10:${String(minute).padStart(2, '0')}:00.000Z`;

  it('sorts by time and then by id', () => {
    const merged = mergeMessages([message({ id: 'tmsg_b', createdAt: at(1) }), message({ id: 'tmsg_c', createdAt: at(0) })], [message({ id: 'tmsg_a', createdAt: at(1) })]);
    expect(merged.map((m) => m.id)).toEqual(['tmsg_c', 'tmsg_a', 'tmsg_b']);
  });

  it('keeps the newer copy of one id', () => {
    const merged = mergeMessages([message({ id: 'tmsg_1', payload: { v: 1 } })], [message({ id: 'tmsg_1', payload: { v: 2 } })]);
    expect(merged).toHaveLength(1);
    expect(merged[0].payload).toEqual({ v: 2 });
  });

  it.each([
    ['the confirmed copy arrives after the local one', false],
    ['the local copy arrives after the confirmed one', true],
  ])('one row by client id when %s', (_name, localLater) => {
    const local = message({ id: 'optimistic_u1', clientMessageId: 'optimistic_u1', createdAt: at(5), _optimistic: { status: 'pending', sentAt: 0, clientId: 'optimistic_u1' } });
    const confirmed = message({ id: 'tmsg_9', clientMessageId: 'optimistic_u1', createdAt: at(5) });
    const merged = localLater ? mergeMessages([confirmed], [local]) : mergeMessages([local], [confirmed]);
    expect(merged).toEqual([confirmed]);
  });

  it('the confirmed copy keeps the client id its local copy had', () => {
    const local = message({ id: 'optimistic_u1', clientMessageId: 'optimistic_u1' });
    const confirmed = message({ id: 'tmsg_9', clientMessageId: 'optimistic_u1' });
    const again = message({ id: 'tmsg_9', clientMessageId: null, payload: { edited: true } });
    const merged = mergeMessages([local], [confirmed, again]);
    expect(merged).toHaveLength(1);
    expect(merged[0]).toMatchObject({ id: 'tmsg_9', clientMessageId: 'optimistic_u1', payload: { edited: true } });
  });

  it('a copy naming a row by id and another row by client id leaves one row', () => {
    const local = message({ id: 'optimistic_u1', clientMessageId: 'optimistic_u1' });
    const bare = message({ id: 'tmsg_9' });
    const full = message({ id: 'tmsg_9', clientMessageId: 'optimistic_u1' });
    expect(mergeMessages([local, bare], [full]).map((m) => m.id)).toEqual(['tmsg_9']);
  });

  it('raises the reply count by one, or to the higher count reported', () => {
    const root = message({ id: 'tmsg_root', replyCount: 2 });
    expect(withReplyAdded(root).replyCount).toBe(3);
    expect(withReplyAdded(root, 7).replyCount).toBe(7);
    expect(withReplyAdded(root, 1).replyCount).toBe(3);
    const roots = addReplyToRoots([root, message({ id: 'tmsg_other', replyCount: 0 })], message({ id: 'tmsg_r', parentMessageId: 'tmsg_root' }));
    expect(roots.map((m) => m.replyCount)).toEqual([3, 0]);
  });
});
