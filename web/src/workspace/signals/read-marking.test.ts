import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import {
  MARK_ALL_FAILED,
  MARK_ALL_FAILED_LOG,
  markAllJoinedTarvelsRead,
  unreadSourcesOf,
  useSidebarReadMarking,
  type ReadMarkLane,
  type SidebarReadMarking,
  type SidebarReadMarkingProps,
  type SidebarReadRow,
} from './read-marking.ts';
import { advance, createTestNetwork, renderHook } from './signals.testkit.ts';

beforeEach(() => vi.useFakeTimers());
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

function fakeLane() {
  const marks: string[] = [];
  const rolledBack: string[] = [];
  const lane: ReadMarkLane = {
    markReadOptimistic(sourceId, activityType) {
      const key = activityType + ':' + sourceId;
      marks.push(key);
      return { rollback: () => void rolledBack.push(key) };
    },
  };
  return { lane, marks, rolledBack };
}

const row = (targetKind: string, targetId: string, extra: Partial<SidebarReadRow> = {}): SidebarReadRow => ({ targetKind, targetId, unread: true, ...extra });

describe('the unread sources of rows', () => {
  it.each([
    { name: 'a thread without a source list', rows: [row('thread', 'th_1')], want: [{ sourceId: 'th_1', activityType: 'thread' }] },
    { name: 'a workstream without a source list', rows: [row('workstream', 'ws_1')], want: [{ sourceId: 'ws_1', activityType: 'workstream' }] },
    { name: 'a tarvel without a source list', rows: [row('tarvel', 't_1')], want: [{ sourceId: 't_1', activityType: 'channel' }] },
    { name: 'an artifact without a source list', rows: [row('artifact', 'doc_1')], want: [{ sourceId: 'doc_1', activityType: null }] },
    {
      name: 'listed sources, once each',
      rows: [
        row('thread', 'th_1', { unreadSources: [{ sourceId: 'm_1', activityType: 'thread' }, { sourceId: 'cta_1', activityType: 'cta' }] }),
        row('thread', 'th_1', { unreadSources: [{ sourceId: 'm_1', activityType: 'thread' }] }),
      ],
      want: [{ sourceId: 'm_1', activityType: 'thread' }, { sourceId: 'cta_1', activityType: 'cta' }],
    },
    { name: 'a read row', rows: [row('thread', 'th_1', { unread: false, unreadCount: 0 })], want: [] },
    { name: 'a row with an unread count only', rows: [row('thread', 'th_1', { unread: false, unreadCount: 2 })], want: [{ sourceId: 'th_1', activityType: 'thread' }] },
  ])('$name', ({ rows, want }) => {
    expect(unreadSourcesOf(rows)).toEqual(want);
  });
});

describe('useSidebarReadMarking', () => {
  function mount(initial: Omit<SidebarReadMarkingProps, 'lane'>) {
    const network = createTestNetwork();
    const lane = fakeLane();
    let api: SidebarReadMarking | null = null;
    const view = renderHook(
      network.environment,
      (props: Omit<SidebarReadMarkingProps, 'lane'>) => {
        api = useSidebarReadMarking({ ...props, lane: lane.lane });
      },
      initial,
    );
    const sent = () => network.named('workspaceNavigatorSidebarMarkActivityReadMutation').map((r) => r.variables);
    return { network, lane, view, sent, api: () => api! };
  }

  const rows = [row('thread', 'th_1'), row('thread', 'th_2'), row('artifact', 'doc_1'), row('thread', 'th_doc')];

  it('marks nothing in a background window, however long', async () => {
    const { sent, lane, view } = mount({ target: { kind: 'thread', id: 'th_1' }, rows, foreground: false });
    await advance(10 * 60_000);
    expect(sent()).toEqual([]);
    expect(lane.marks).toEqual([]);
    view.unmount();
  });

  it('marks the shown thread one second after the window comes to the foreground', async () => {
    const { sent, lane, view } = mount({ target: { kind: 'thread', id: 'th_1' }, rows, foreground: false });
    await advance(5_000);
    view.rerender({ target: { kind: 'thread', id: 'th_1' }, rows, foreground: true });
    await advance(999);
    expect(sent()).toEqual([]);
    await advance(1);
    expect(sent()).toEqual([{ sourceId: 'th_1', activityType: 'thread' }]);
    expect(lane.marks).toEqual(['thread:th_1']);
    await advance(10_000);
    expect(sent()).toHaveLength(1);
    view.unmount();
  });

  it('marks an artifact together with its chat thread', async () => {
    const { sent, view } = mount({ target: { kind: 'artifact', id: 'doc_1', threadId: 'th_doc' }, rows, foreground: true });
    await advance(1_000);
    expect(sent()).toEqual([
      { sourceId: 'doc_1', activityType: null },
      { sourceId: 'th_doc', activityType: 'thread' },
    ]);
    view.unmount();
  });

  it('takes back only the mark the service refused', async () => {
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    const twoSources = [row('thread', 'th_1', { unreadSources: [{ sourceId: 'm_1', activityType: 'thread' }, { sourceId: 'm_2', activityType: 'thread' }] })];
    const { network, lane, view } = mount({ target: { kind: 'thread', id: 'th_1' }, rows: twoSources, foreground: true });
    await advance(1_000);
    const [first, second] = network.named('workspaceNavigatorSidebarMarkActivityReadMutation');
    first.resolve({ markActivityRead: true });
    second.reject(new Error('refused'));
    await advance(0);
    expect(lane.marks).toEqual(['thread:m_1', 'thread:m_2']);
    expect(lane.rolledBack).toEqual(['thread:m_2']);
    view.unmount();
  });

  it('acknowledges an attention item', async () => {
    const { network, api, view } = mount({ target: null, rows, foreground: true });
    void api().acknowledgeCta('cta_4');
    expect(network.named('workspaceNavigatorSidebarAcknowledgeCtaMutation').map((r) => r.variables)).toEqual([{ id: 'cta_4', action: 'ACKNOWLEDGE' }]);
    view.unmount();
  });
});

describe('marking all joined tarvels read', () => {
  const rows = [
    row('tarvel', 't_1'),
    row('thread', 'th_1', { tarvelId: 't_1', unreadSources: [{ sourceId: 'm_1', activityType: 'thread' }] }),
    row('thread', 'th_9', { tarvelId: 't_9' }),
    row('tarvel', 't_2', { unread: false }),
  ];

  it('marks every unread source of the joined tarvels and sends one request', async () => {
    const { lane, marks } = fakeLane();
    const send = vi.fn(async () => ({ updatedCount: 2 }));
    expect(await markAllJoinedTarvelsRead({ rows, joinedTarvelIds: ['t_1', 't_2'], lane, send })).toBe(true);
    expect(marks).toEqual(['channel:t_1', 'thread:m_1']);
    expect(send).toHaveBeenCalledTimes(1);
  });

  it('ignores a second request while one runs', async () => {
    let finish!: () => void;
    const send = vi.fn(() => new Promise<void>((resolve) => (finish = resolve)));
    const first = markAllJoinedTarvelsRead({ rows, joinedTarvelIds: ['t_1'], lane: fakeLane().lane, send });
    expect(await markAllJoinedTarvelsRead({ rows, joinedTarvelIds: ['t_1'], lane: fakeLane().lane, send })).toBe(false);
    finish();
    await first;
    expect(send).toHaveBeenCalledTimes(1);
  });

  it('takes back every mark, logs and tells the viewer when it fails', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const { lane, rolledBack } = fakeLane();
    const notify = vi.fn();
    const refused = new Error('refused');
    expect(await markAllJoinedTarvelsRead({ rows, joinedTarvelIds: ['t_1'], lane, send: async () => Promise.reject(refused), notify })).toBe(false);
    expect(rolledBack).toEqual(['channel:t_1', 'thread:m_1']);
    expect(error).toHaveBeenCalledWith(MARK_ALL_FAILED_LOG, refused);
    expect(notify).toHaveBeenCalledWith(MARK_ALL_FAILED);
  });
});
