// @vitest-environment jsdom
import { createClient, type Client } from 'graphql-ws';
import type { GraphQLResponse, RequestParameters } from 'relay-runtime';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import WebSocket from 'ws';
import { AuthContextMeQuery } from '@data/session/index.ts';
import { createGraphQLEnvironment } from './environment.ts';
import { startStandin, type RunningStandin } from './standin.testkit.ts';

const NAVIGATION_CHANGED = `subscription environmentProbeNavigationChangedSubscription($userId: ID!) {
  sidebarNavigationChanged(userId: $userId) {
    rows { targetId itemKind title revision }
    membershipChanges { tarvelId change }
    serverTime
    revision
  }
}`;

function params(name: string, operationKind: 'query' | 'subscription', text: string): RequestParameters {
  return { id: null, cacheID: name, name, operationKind, text, metadata: {} } as RequestParameters;
}

let standin: RunningStandin;
let client: Client | undefined;

// Starting the stand-in compiles it first, which takes a while on a busy machine.
beforeAll(async () => {
  standin = await startStandin();
}, 60_000);

afterAll(async () => {
  await client?.dispose();
  await standin?.stop();
});

async function until<T>(read: () => Promise<T>, done: (value: T) => boolean): Promise<T> {
  for (;;) {
    const value = await read();
    if (done(value)) return value;
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

describe('the GraphQL environment', () => {
  it('answers queries through the request function', async () => {
    await standin.control('POST', 'fixtures', { operationName: 'AuthContextMeQuery', data: { me: { id: 'u1', displayName: 'Ada' } } });
    const { environment } = createGraphQLEnvironment({ graphqlUrl: standin.graphqlUrl });
    const answer = await new Promise<GraphQLResponse>((resolve, reject) => {
      environment
        .getNetwork()
        .execute(AuthContextMeQuery.params, {}, {})
        .subscribe({ next: resolve, error: reject });
    });
    expect(answer).toMatchObject({ data: { me: { id: 'u1', displayName: 'Ada' } } });
  });

  it('delivers a pushed subscription event to the subscriber', async () => {
    client = createClient({ url: standin.streamUrl, webSocketImpl: WebSocket, retryAttempts: 0 });
    const { environment } = createGraphQLEnvironment({ graphqlUrl: standin.graphqlUrl, getExternalSubscriptionClient: () => client });
    const received: GraphQLResponse[] = [];
    const subscription = environment
      .getNetwork()
      .execute(params('environmentProbeNavigationChangedSubscription', 'subscription', NAVIGATION_CHANGED), { userId: 'u1' }, {})
      .subscribe({ next: (value) => void received.push(value) });

    const live = await until(
      () => standin.control<{ operationName: string; variables: unknown }[]>('GET', 'subscriptions'),
      (subs) => subs.length > 0,
    );
    expect(live).toEqual([{ id: 1, operationName: 'environmentProbeNavigationChangedSubscription', variables: { userId: 'u1' } }]);

    const delta = {
      sidebarNavigationChanged: {
        rows: [{ targetId: 't1', itemKind: 'thread', title: 'Launch plan', revision: '12' }],
        membershipChanges: [],
        serverTime: '2026-12-15T12:00:00Z',
        revision: '12',
      },
    };
    await expect(standin.control('POST', 'push', { operationName: 'environmentProbeNavigationChangedSubscription', data: delta })).resolves.toEqual({
      delivered: 1,
    });
    await until(async () => received.length, (n) => n > 0);
    expect(received).toEqual([{ data: delta }]);

    subscription.unsubscribe();
    await until(() => standin.control<unknown[]>('GET', 'subscriptions'), (subs) => subs.length === 0);
  });

  it('ends the subscription with an error when the service closes the socket', async () => {
    client = createClient({ url: standin.streamUrl, webSocketImpl: WebSocket, retryAttempts: 0 });
    const { environment } = createGraphQLEnvironment({ graphqlUrl: standin.graphqlUrl, getExternalSubscriptionClient: () => client });
    const failure = new Promise<Error>((resolve) => {
      environment
        .getNetwork()
        .execute(params('environmentProbeNavigationChangedSubscription', 'subscription', NAVIGATION_CHANGED), { userId: 'u1' }, {})
        .subscribe({ error: resolve });
    });
    await until(() => standin.control<unknown[]>('GET', 'subscriptions'), (subs) => subs.length > 0);
    await standin.control('POST', 'close-sockets', { code: 4499, reason: 'going away' });
    await expect(failure).resolves.toMatchObject({ message: 'Subscription socket closed (4499 going away)' });
  });
});
