// The record store a test page keeps over the stand-in: queries and mutations
// posted to `api`, subscriptions over graphql-ws at `ws` where a page has any.
import { createClient } from 'graphql-ws';
import { Environment, Network, Observable, RecordSource, Store, type GraphQLResponse, type SubscribeFunction } from 'relay-runtime';

export interface StandinRelayOptions {
  api: string;
  ws?: string;
  // Sent with every request, e.g. to tell windows apart in the stand-in's log.
  headers?: Record<string, string>;
}

export function standinEnvironment({ api, ws, headers }: StandinRelayOptions): Environment {
  const network = Network.create(async (request, variables) => {
    const response = await fetch(api, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json', ...headers },
      body: JSON.stringify({ operationName: request.name, query: request.text, variables }),
    });
    const body = (await response.json()) as { data?: unknown; errors?: { message?: string }[] };
    // As the application's transport does: an answer of errors alone fails with them.
    if (body.errors && !body.data) throw Object.assign(new Error(body.errors.map((e) => e.message).join('; ')), { graphQLErrors: body.errors });
    return body as { data: Record<string, unknown> };
  }, ws === undefined ? undefined : subscriptions(ws));
  return new Environment({ network, store: new Store(new RecordSource()) });
}

function subscriptions(url: string): SubscribeFunction {
  // No retries of its own: a closed socket ends the subscription, and the
  // component under test decides when to come back.
  const socket = createClient({ url, retryAttempts: 0, lazy: true });
  return (request, variables) =>
    Observable.create<GraphQLResponse>((sink) =>
      socket.subscribe(
        { operationName: request.name, query: request.text ?? '', variables },
        { next: (result) => sink.next(result as GraphQLResponse), error: (error) => sink.error(error as Error), complete: () => sink.complete() },
      ),
    );
}
