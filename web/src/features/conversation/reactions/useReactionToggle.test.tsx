import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { Environment, Network, RecordSource, Store } from 'relay-runtime';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { MAP_MESSAGE_FAILED, type Message, type ViewerContext } from '@features/conversation/message-content/index.ts';
import { message } from '@features/conversation/message-content/messages.testkit.ts';
import { toggleMessageReaction, useReactionToggle, type ReactionToggle } from './useReactionToggle.ts';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const viewer: ViewerContext = {
  userId: 'user_me',
  now: Date.parse('2026-07-14T10:01:00Z'),
  tarvel: { accountVisible: true, private: false, viewerIsMember: true, viewerCanManage: false },
};

const parrot = (users: { id: string; displayName: string }[]) => ({
  key: 'custom:party_parrot',
  kind: 'custom',
  emojiNative: null,
  customReactionName: 'party_parrot',
  customReactionFileId: 'file_1',
  customReactionImageUrl: null,
  count: users.length,
  users: users.map((u) => ({ ...u, handle: null })),
  hasReacted: null,
});

type Answer = { data?: unknown; errors?: { message: string }[] } | Error;

// A record store whose network answers from a queue the test releases.
function service() {
  const sent: Record<string, unknown>[] = [];
  const waiting: ((answer: Answer) => void)[] = [];
  const environment = new Environment({
    network: Network.create(async (_params, variables) => {
      sent.push(variables.input as Record<string, unknown>);
      const answer = await new Promise<Answer>((resolve) => waiting.push(resolve));
      if (answer instanceof Error) throw answer;
      return answer as never;
    }),
    store: new Store(new RecordSource()),
  });
  const release = async (index: number, answer: Answer) => {
    await act(async () => {
      waiting[index](answer);
      await new Promise((resolve) => setTimeout(resolve, 0));
    });
  };
  return { environment, sent, release };
}

const answered = (id: string, groups: unknown[]) => ({ data: { toggleTarvelMessageReaction: { id, createdAt: '2026-07-14T10:00:00.000Z', reactions: groups } } });

describe('toggling a reaction', () => {
  it('sends the reaction of its own kind only and keeps everything but the reactions', async () => {
    const { environment, sent, release } = service();
    const original = message({ id: 'tmsg_1', payload: { content: 'hi' }, replyCount: 3 });
    const done = toggleMessageReaction(environment, original, { kind: 'custom', customReactionName: ':Party_Parrot:' }, viewer);
    await new Promise((resolve) => setTimeout(resolve, 0));
    await release(0, answered('tmsg_1', [parrot([{ id: 'user_me', displayName: 'Me' }])]));
    const updated = await done;
    expect(sent).toEqual([{ messageId: 'tmsg_1', kind: 'custom', emojiNative: null, customReactionName: 'party_parrot' }]);
    expect(updated).toEqual({ ...original, reactions: [expect.objectContaining({ key: 'custom:party_parrot', count: 1, hasReacted: true })] });
  });

  it.each<[string, Answer, string]>([
    ['no message', { data: { toggleTarvelMessageReaction: null } }, MAP_MESSAGE_FAILED],
    ['another message', answered('tmsg_2', []), MAP_MESSAGE_FAILED],
    ['errors', { data: { toggleTarvelMessageReaction: null }, errors: [{ message: 'Reaction refused' }] }, 'Reaction refused'],
  ])('fails when the service answers %s', async (_name, answer, error) => {
    const { environment, release } = service();
    const done = toggleMessageReaction(environment, message({ id: 'tmsg_1' }), { kind: 'unicode', emojiNative: '👍' }, viewer).catch((e: Error) => e);
    await new Promise((resolve) => setTimeout(resolve, 0));
    await release(0, answer);
    expect(((await done) as Error).message).toBe(error);
  });
});

describe('the row’s toggle hook', () => {
  let root: Root;
  let host: HTMLDivElement;
  let hook: ReactionToggle;
  beforeEach(() => {
    host = document.createElement('div');
    root = createRoot(host);
    vi.spyOn(console, 'warn').mockImplementation(() => undefined);
  });
  afterEach(() => {
    act(() => root.unmount());
    vi.restoreAllMocks();
  });

  function mount(environment: Environment, target: Message, onMessage: (m: Message) => void, who: ViewerContext = viewer) {
    function Probe({ m }: { m: Message }) {
      hook = useReactionToggle(m, { viewer: who, onMessage });
      return null;
    }
    act(() =>
      root.render(
        <RelayEnvironmentProvider environment={environment}>
          <Probe m={target} />
        </RelayEnvironmentProvider>,
      ),
    );
  }

  it('changes nothing when the toggle fails and says why', async () => {
    const { environment, release } = service();
    const onMessage = vi.fn();
    mount(environment, message({ id: 'tmsg_1', reactions: [] }), onMessage);
    act(() => hook.toggle({ kind: 'custom', customReactionName: 'party_parrot' }));
    expect(hook.pending.has('custom:party_parrot')).toBe(true);
    await release(0, new Error('Network down'));
    expect(onMessage).not.toHaveBeenCalled();
    expect(hook.error).toBe('Network down');
    expect(hook.pending.size).toBe(0);
  });

  it('drops a second toggle of a key on its way, and an answer older than one shown', async () => {
    const { environment, sent, release } = service();
    const onMessage = vi.fn();
    mount(environment, message({ id: 'tmsg_1' }), onMessage);
    act(() => hook.toggle({ kind: 'unicode', emojiNative: '👍' }));
    act(() => hook.toggle({ kind: 'unicode', emojiNative: '👍' }));
    act(() => hook.toggle({ kind: 'custom', customReactionName: 'party_parrot' }));
    expect(sent.map((s) => s.kind)).toEqual(['unicode', 'custom']);
    const newer = [parrot([{ id: 'user_me', displayName: 'Me' }])];
    await release(1, answered('tmsg_1', newer));
    await release(0, answered('tmsg_1', []));
    expect(onMessage).toHaveBeenCalledTimes(1);
    expect(onMessage.mock.calls[0][0].reactions.map((r: { key: string }) => r.key)).toEqual(['custom:party_parrot']);
  });

  it.each<[string, Partial<Message>, ViewerContext]>([
    ['a message not yet confirmed', { id: 'optimistic_1' }, viewer],
    ['a deleted message', { deletedAt: '2026-07-14T10:00:30Z' }, viewer],
    ['a signed-out viewer', {}, { ...viewer, userId: null }],
  ])('sends nothing for %s', (_name, overrides, who) => {
    const { environment, sent } = service();
    mount(environment, message({ id: 'tmsg_1', ...overrides }), vi.fn(), who);
    expect(hook.disabled).toBe(true);
    act(() => hook.toggle({ kind: 'unicode', emojiNative: '👍' }));
    expect(sent).toEqual([]);
  });
});
