// @vitest-environment node
import { Environment, Network, RecordSource, Store } from 'relay-runtime';
import { describe, expect, it } from 'vitest';
import type { ViewerContext } from '@features/conversation/message-content/index.ts';
import { createThreadOperations } from './operations.ts';

const viewer = (): ViewerContext => ({
  userId: 'user_me',
  now: Date.parse('2026-07-14T12:00:00Z'),
  tarvel: { accountVisible: true, private: false, viewerIsMember: true, viewerCanManage: false },
});

const raw = (id: string, extra: Record<string, unknown> = {}) => ({
  id,
  clientMessageId: null,
  type: 'user_message',
  payload: { content: id },
  createdAt: '2026-07-14T11:58:00Z',
  actorUserId: 'user_me',
  actor: { id: 'user_me', displayName: 'Me', handle: null, avatarUrl: null, presenceStatus: 'ONLINE' },
  guestDisplayName: null,
  workstreamId: null,
  parentMessageId: null,
  replyCount: 0,
  threadTitle: null,
  closedAt: null,
  deletedAt: null,
  editedAt: null,
  editedByUserId: null,
  attachments: [],
  ...extra,
});

// A record store whose network answers from `answer` and counts requests.
function environmentWith(answer: (name: string, variables: Record<string, unknown>) => unknown) {
  const calls: string[] = [];
  const network = Network.create(async (request, variables) => {
    calls.push(request.name);
    await new Promise((resolve) => setTimeout(resolve, 5));
    return { data: answer(request.name, variables) } as never;
  });
  return { environment: new Environment({ network, store: new Store(new RecordSource()) }), calls };
}

const thread = (rootMessage: unknown, attachedWorkstreams: unknown[] = []) => ({
  tarvelThread: {
    rootMessage,
    replies: [raw('tmsg_r1', { parentMessageId: 'tmsg_root' })],
    replyCoverageComplete: false,
    title: 'Launch',
    firstUnreadReplyId: 'tmsg_r1',
    homeTarvelId: null,
    attachedWorkstreams,
  },
});

describe('thread operations', () => {
  it('shares one request between loads of the same thread, and normalises the answer', async () => {
    const { environment, calls } = environmentWith(() => thread(raw('tmsg_root')));
    const ops = createThreadOperations(environment, viewer);
    const [a, b] = await Promise.all([ops.loadThread('tarvel_a', 'tmsg_root'), ops.loadThread('tarvel_a', 'tmsg_root')]);
    expect(calls).toEqual(['tarvelSlugDataOperationsTarvelThreadQuery']);
    expect(a).toBe(b);
    expect(a.root.viewerCanEdit).toBe(true);
    expect(a.root.actor?.presenceStatus).toBe('online');
    expect([a.replyCoverageComplete, a.firstUnreadReplyId, a.replies.map((r) => r.id)]).toEqual([false, 'tmsg_r1', ['tmsg_r1']]);
    await ops.loadThread('tarvel_a', 'tmsg_root');
    expect(calls).toHaveLength(2);
  });

  it('fails without a root, and drops attached AI sessions that lack what the pane needs', async () => {
    const missing = environmentWith(() => thread(null));
    await expect(createThreadOperations(missing.environment, viewer).loadThread('tarvel_a', 'tmsg_root')).rejects.toThrow('Failed to load thread root message');
    const sessions = [
      { attachmentId: 'att_1', attachedAt: '2026-07-14T11:00:00Z', workstream: { id: 'ws_1', name: 'Research', status: 'idle', isOpen: true, createdByUserId: 'user_me' } },
      { attachmentId: 'att_2', attachedAt: '2026-07-14T11:00:00Z', workstream: { id: 'ws_2', name: null, status: null, isOpen: null, createdByUserId: null } },
      { attachmentId: null, attachedAt: '2026-07-14T11:00:00Z', workstream: { id: 'ws_3', name: 'x', status: null, isOpen: null, createdByUserId: null } },
    ];
    const { environment } = environmentWith(() => thread(raw('tmsg_root'), sessions));
    const loaded = await createThreadOperations(environment, viewer).loadThread('tarvel_a', 'tmsg_root');
    expect(loaded.workstreams.map((w) => w.workstream.id)).toEqual(['ws_1']);
  });

  it('fails a rename that answers no root, and maps the root and system message otherwise', async () => {
    let root: unknown = null;
    const { environment } = environmentWith(() => ({ renameTarvelThread: { rootMessage: root, systemMessage: raw('tmsg_sys', { type: 'thread_renamed', parentMessageId: 'tmsg_root' }) } }));
    const ops = createThreadOperations(environment, viewer);
    await expect(ops.renameThread('tarvel_a', 'tmsg_root', 'New topic')).rejects.toThrow('No thread root returned');
    root = raw('tmsg_root', { threadTitle: 'New topic' });
    const change = await ops.renameThread('tarvel_a', 'tmsg_root', 'New topic');
    expect([change.root.threadTitle, change.systemMessage?.type]).toEqual(['New topic', 'thread_renamed']);
  });
});
