// A record environment whose network the test answers by hand, and a way
// to render a hook inside it.
import { act, createElement, type ReactNode } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { vi } from 'vitest';
import { Environment, Network, Observable, RecordSource, Store, type GraphQLResponse } from 'relay-runtime';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

export interface SentRequest {
  name: string;
  variables: Record<string, unknown>;
  resolve(data: unknown): void;
  reject(error: Error): void;
}

export interface LiveSubscription {
  name: string;
  variables: Record<string, unknown>;
  push(data: unknown): void;
  closed: boolean;
}

export interface TestNetwork {
  environment: Environment;
  requests: SentRequest[];
  subscriptions: LiveSubscription[];
  named(name: string): SentRequest[];
  // Answers every pending request of that name (and those that come later) at once.
  autoAnswer(name: string, answer: (variables: Record<string, unknown>) => unknown): void;
}

export function createTestNetwork(): TestNetwork {
  const requests: SentRequest[] = [];
  const subscriptions: LiveSubscription[] = [];
  const auto = new Map<string, (variables: Record<string, unknown>) => unknown>();
  const network = Network.create(
    (request, variables) =>
      Observable.create<GraphQLResponse>((sink) => {
        const sent: SentRequest = {
          name: request.name,
          variables: variables as Record<string, unknown>,
          resolve: (data) => {
            sink.next({ data } as GraphQLResponse);
            sink.complete();
          },
          reject: (error) => sink.error(error),
        };
        requests.push(sent);
        const answer = auto.get(request.name);
        if (answer) sent.resolve(answer(sent.variables));
      }),
    (request, variables) =>
      Observable.create<GraphQLResponse>((sink) => {
        const live: LiveSubscription = {
          name: request.name,
          variables: variables as Record<string, unknown>,
          closed: false,
          push: (data) => sink.next({ data } as GraphQLResponse),
        };
        subscriptions.push(live);
        return () => {
          live.closed = true;
        };
      }),
  );
  const environment = new Environment({ network, store: new Store(new RecordSource()) });
  return {
    environment,
    requests,
    subscriptions,
    named: (name) => requests.filter((r) => r.name === name),
    autoAnswer: (name, answer) => {
      auto.set(name, answer);
      for (const r of requests) if (r.name === name) r.resolve(answer(r.variables));
    },
  };
}

export interface Rendered<P> {
  rerender(props: P): void;
  unmount(): void;
}

export function renderHook<P>(environment: Environment, hook: (props: P) => void, initial: P): Rendered<P> {
  const host = document.createElement('div');
  document.body.append(host);
  const root: Root = createRoot(host);
  function Probe(props: { value: P }): ReactNode {
    hook(props.value);
    return null;
  }
  const draw = (value: P) => act(() => root.render(createElement(RelayEnvironmentProvider, { environment, children: createElement(Probe, { value }) })));
  draw(initial);
  return {
    rerender: draw,
    unmount: () => {
      act(() => root.unmount());
      host.remove();
    },
  };
}

// Runs timers and the promise jobs they start, inside act.
export async function advance(ms: number): Promise<void> {
  await act(async () => {
    await vi.advanceTimersByTimeAsync(ms);
  });
}
