// @vitest-environment jsdom
import { act, Component, Suspense, type ReactNode } from 'react';
import { createRoot } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { graphql } from 'relay-runtime';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { useRetryableLazyQueryTestQuery as MeQuery } from './__generated__/useRetryableLazyQueryTestQuery.graphql.ts';
import meQuery from './__generated__/useRetryableLazyQueryTestQuery.graphql.ts';
import { createGraphQLEnvironment } from './environment.ts';
import { startStandin, type RunningStandin } from './standin.testkit.ts';
import { RetryKeyContext, useRetryableLazyQuery } from './useRetryableLazyQuery.ts';

// The record-store compiler reads this document; the test uses its artifact.
export const testDocument = () => graphql`
  query useRetryableLazyQueryTestQuery {
    me {
      id
      displayName
    }
  }
`;

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let standin: RunningStandin;

// Starting the stand-in compiles it first, which takes a while on a busy machine.
beforeAll(async () => {
  standin = await startStandin();
}, 60_000);

afterAll(async () => {
  await standin?.stop();
});

function Me() {
  const data = useRetryableLazyQuery<MeQuery>(meQuery, {});
  return <span>{data.me?.displayName}</span>;
}

async function settle(check: () => boolean, rounds = 200): Promise<void> {
  for (let i = 0; i < rounds && !check(); i += 1) {
    await act(async () => {
      await new Promise((resolve) => setTimeout(resolve, 10));
    });
  }
}

class Boundary extends Component<{ children: ReactNode }, { failed: boolean }> {
  state = { failed: false };
  static getDerivedStateFromError() {
    return { failed: true };
  }
  render() {
    return this.state.failed ? 'failed' : this.props.children;
  }
}

describe('a retryable query', () => {
  it('fetches again when the error boundary above it retries', async () => {
    await standin.control('POST', 'fixtures', { operationName: 'useRetryableLazyQueryTestQuery', data: { me: { id: 'u1', displayName: 'Ada' } } });
    await standin.control('POST', 'failures', { kind: 'non_json', operationName: 'useRetryableLazyQueryTestQuery', times: 1 });
    const { environment } = createGraphQLEnvironment({ graphqlUrl: standin.graphqlUrl });
    const container = document.createElement('div');
    const root = createRoot(container);
    // An error boundary retries by mounting its children anew under a new key.
    const render = (retryKey: number) =>
      act(() => {
        root.render(
          <RelayEnvironmentProvider environment={environment}>
            <RetryKeyContext.Provider value={retryKey}>
              <Boundary key={retryKey}>
                <Suspense fallback="loading">
                  <Me />
                </Suspense>
              </Boundary>
            </RetryKeyContext.Provider>
          </RelayEnvironmentProvider>,
        );
      });
    const queries = async () => (await standin.requests()).filter((r) => r.operationName === 'useRetryableLazyQueryTestQuery').length;

    const quiet = console.error;
    console.error = () => undefined;
    try {
      await render(0);
      await settle(() => container.textContent === 'failed');
    } finally {
      console.error = quiet;
    }
    expect(container.textContent).toBe('failed');
    expect(await queries()).toBe(1);

    await render(1);
    await settle(() => container.textContent === 'Ada');
    expect(container.textContent).toBe('Ada');
    expect(await queries()).toBe(2);
    await act(() => root.unmount());
  });
});
