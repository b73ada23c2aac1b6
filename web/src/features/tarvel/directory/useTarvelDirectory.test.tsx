import { act } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { advance, createTestNetwork, renderHook, type TestNetwork } from '@workspace/signals/signals.testkit.ts';
import { DIRECTORY_EMPTY_ANSWER, DIRECTORY_LOAD_ERROR, useTarvelDirectory, type TarvelDirectoryOptions, type TarvelDirectoryState } from './useTarvelDirectory';

beforeEach(() => vi.useFakeTimers());
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

const QUERY = 'tarvelsTarvelsDirectoryQuery';
const tarvel = (id: string) => ({
  id,
  name: id,
  displayName: null,
  routeName: id,
  displayColor: null,
  color: 'denim',
  iconReaction: null,
  visibility: null,
  isProtected: false,
  createdAt: '2026-01-01T00:00:00Z',
  updatedAt: null,
  archivedAt: null,
  isMember: true,
  memberCount: 1,
  memberPreview: [],
  recentActivity: [],
  lastActivityAt: null,
  lastMessagePreview: null,
  unreadCount: 0,
  memberOrderIndex: 0,
  shareMode: 'internal',
  side: 'host',
  participatingWorkspaces: [],
});

function mount(options: Omit<TarvelDirectoryOptions, 'onClientReset'> = {}) {
  const network: TestNetwork = createTestNetwork();
  const resetListeners = new Set<() => void>();
  let state: TarvelDirectoryState | null = null;
  const view = renderHook(
    network.environment,
    (props: Omit<TarvelDirectoryOptions, 'onClientReset'>) => {
      state = useTarvelDirectory({
        ...props,
        onClientReset: (listener) => {
          resetListeners.add(listener);
          return () => resetListeners.delete(listener);
        },
      });
    },
    { accountId: 'acct_1', userId: 'user_1', ...options },
  );
  const fetches = () => network.named(QUERY);
  const last = () => fetches()[fetches().length - 1];
  const reconnect = () => resetListeners.forEach((l) => l());
  return { network, view, state: () => state!, fetches, last, reconnect };
}

describe('useTarvelDirectory', () => {
  it('fetches at start, after the route delay when one is asked', async () => {
    const { fetches, view } = mount({ initialDelayMs: 1_500 });
    await advance(1_499);
    expect(fetches()).toHaveLength(0);
    await advance(1);
    expect(fetches()).toHaveLength(1);
    view.unmount();
  });

  it('keeps the entries of a good answer when a later one fails, with a warning naming the reason', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    const { state, last, view } = mount();
    await advance(0);
    last().resolve({ tarvelDirectory: [tarvel('t_1')] });
    await advance(0);
    expect(state().entries?.map((e) => e.id)).toEqual(['t_1']);
    await advance(2_000);
    act(() => state().retry());
    await advance(0);
    const failure = new Error('offline');
    last().reject(failure);
    await advance(0);
    expect(state().entries?.map((e) => e.id)).toEqual(['t_1']);
    expect(state().error).toBe(DIRECTORY_LOAD_ERROR);
    expect(warn).toHaveBeenCalledWith(expect.any(String), 'tarvels-directory-retry', failure);
    view.unmount();
  });

  it('treats an answer without a directory as the error "Tarvels directory returned no data."', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    const { state, last, view } = mount();
    await advance(0);
    last().resolve({ tarvelDirectory: null });
    await advance(0);
    expect(state().error).toBe(DIRECTORY_LOAD_ERROR);
    expect(warn.mock.calls[0][2]).toEqual(new Error(DIRECTORY_EMPTY_ANSWER));
    view.unmount();
  });

  it('refreshes on membership, calendar pushes and reconnects; a removal drops the warm chat cache', async () => {
    const onTarvelRemoved = vi.fn();
    const { network, fetches, last, reconnect, view } = mount({ onTarvelRemoved });
    await advance(0);
    last().resolve({ tarvelDirectory: [] });
    const membership = network.subscriptions.find((s) => s.name === 'layoutMemberTarvelsChangedSubscription')!;
    const calendar = network.subscriptions.find((s) => s.name === 'layoutCalendarEventUpdatedSubscription')!;
    expect(calendar.variables).toEqual({ accountId: 'acct_1' });

    act(() => membership.push({ memberTarvelsChanged: { kind: 'removed', tarvelId: 't_3', userId: 'user_1' } }));
    await advance(2_000);
    last().resolve({ tarvelDirectory: [] });
    act(() => calendar.push({ calendarEventUpdated: { id: 'ev_1', updatedAt: null } }));
    await advance(2_000);
    last().resolve({ tarvelDirectory: [] });
    act(() => reconnect());
    await advance(2_000);
    expect(fetches()).toHaveLength(4);
    expect(onTarvelRemoved).toHaveBeenCalledWith('t_3');

    act(() => membership.push({ memberTarvelsChanged: { kind: 'added', tarvelId: 't_4', userId: 'user_1' } }));
    expect(onTarvelRemoved).toHaveBeenCalledTimes(1);
    view.unmount();
    expect(membership.closed && calendar.closed).toBe(true);
  });

  it('drops an answer asked for the previous account and user', async () => {
    const { state, fetches, view } = mount();
    await advance(0);
    view.rerender({ accountId: 'acct_1', userId: 'user_2' });
    await advance(0);
    fetches()[0].resolve({ tarvelDirectory: [tarvel('old')] });
    await advance(0);
    expect(state().entries).toBeNull();
    fetches()[1].resolve({ tarvelDirectory: [tarvel('new')] });
    await advance(0);
    expect(state().entries?.map((e) => e.id)).toEqual(['new']);
    view.unmount();
  });
});
