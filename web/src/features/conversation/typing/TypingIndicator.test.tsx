import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { Environment, Network, Observable, RecordSource, Store, type GraphQLResponse } from 'relay-runtime';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { TypingIndicator, useTypingAnnouncer, type TypingAnnouncer } from './TypingIndicator.tsx';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

// A record store whose subscriptions the test feeds and whose mutations it
// notes (and fails when asked to).
function service(options: { failMutations?: boolean } = {}) {
  const sinks: { variables: Record<string, unknown>; next(data: unknown): void }[] = [];
  const mutations: Record<string, unknown>[] = [];
  const environment = new Environment({
    network: Network.create(
      async (_params, variables) => {
        mutations.push(variables);
        if (options.failMutations) throw new Error('Network down');
        return { data: { setTarvelTyping: true } } as never;
      },
      (_params, variables) =>
        Observable.create<GraphQLResponse>((sink) => {
          sinks.push({ variables, next: (data) => sink.next({ data } as GraphQLResponse) });
        }),
    ),
    store: new Store(new RecordSource()),
  });
  const emit = (event: Record<string, unknown>) =>
    act(() => {
      for (const s of sinks) s.next({ tarvelTypingChanged: { tarvelId: 'tarvel_a', displayName: null, threadRootMessageId: null, ...event } });
    });
  return { environment, sinks, mutations, emit };
}

let root: Root;
let host: HTMLDivElement;
beforeEach(() => {
  vi.useFakeTimers();
  host = document.createElement('div');
  root = createRoot(host);
});
afterEach(() => {
  act(() => root.unmount());
  vi.useRealTimers();
});

const line = () => host.querySelector('[data-slot="typing-indicator"]')?.textContent;

describe('the typing line', () => {
  it('shows a member typing until 5,000 ms after their last event', () => {
    const { environment, sinks, emit } = service();
    act(() => root.render(<RelayEnvironmentProvider environment={environment}><TypingIndicator tarvelId="tarvel_a" viewerId="user_me" /></RelayEnvironmentProvider>));
    expect(sinks.map((s) => s.variables)).toEqual([{ tarvelId: 'tarvel_a' }]);
    emit({ userId: 'user_a', displayName: 'A', isTyping: true });
    expect(line()).toBe('A is typing');
    act(() => vi.advanceTimersByTime(2_000));
    emit({ userId: 'user_a', displayName: 'A', isTyping: true });
    act(() => vi.advanceTimersByTime(4_999));
    expect(line()).toBe('A is typing');
    act(() => vi.advanceTimersByTime(1));
    expect(line()).toBe('');
  });

  it('lists neither the viewer nor people typing in another thread or tarvel', () => {
    const { environment, emit } = service();
    act(() => root.render(<RelayEnvironmentProvider environment={environment}><TypingIndicator tarvelId="tarvel_a" threadRootMessageId="tmsg_root" viewerId="user_me" /></RelayEnvironmentProvider>));
    emit({ userId: 'user_me', displayName: 'Me', isTyping: true, threadRootMessageId: 'tmsg_root' });
    emit({ userId: 'user_a', displayName: 'A', isTyping: true });
    emit({ userId: 'user_b', displayName: 'B', isTyping: true, threadRootMessageId: 'tmsg_other' });
    emit({ userId: 'user_c', displayName: 'C', isTyping: true, threadRootMessageId: 'tmsg_root', tarvelId: 'tarvel_z' });
    expect(line()).toBe('');
    emit({ userId: 'user_d', isTyping: true, threadRootMessageId: 'tmsg_root' });
    expect(line()).toBe('Someone is typing');
    emit({ userId: 'user_d', isTyping: false, threadRootMessageId: 'tmsg_root' });
    expect(line()).toBe('');
  });
});

describe('announcing the viewer’s typing', () => {
  let announcer: TypingAnnouncer;
  function Probe() {
    announcer = useTypingAnnouncer('tarvel_a', 'tmsg_root');
    return null;
  }

  it('sends typing at most every 3,000 ms, stopped once, and ignores failures', async () => {
    const { environment, mutations } = service({ failMutations: true });
    act(() => root.render(<RelayEnvironmentProvider environment={environment}><Probe /></RelayEnvironmentProvider>));
    act(() => announcer.typing());
    act(() => vi.advanceTimersByTime(2_999));
    act(() => announcer.typing());
    act(() => vi.advanceTimersByTime(1));
    act(() => announcer.typing());
    act(() => announcer.stopped());
    act(() => announcer.stopped());
    await act(async () => {
      await vi.runAllTimersAsync();
    });
    expect(mutations).toEqual([
      { tarvelId: 'tarvel_a', isTyping: true, threadRootMessageId: 'tmsg_root' },
      { tarvelId: 'tarvel_a', isTyping: true, threadRootMessageId: 'tmsg_root' },
      { tarvelId: 'tarvel_a', isTyping: false, threadRootMessageId: 'tmsg_root' },
    ]);
  });
});
