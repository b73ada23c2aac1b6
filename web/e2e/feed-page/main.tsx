// A page for the browser tests only: a tarvel's activity block over a record
// store that talks to the stand-in named by `?api=` (HTTP) and `?ws=`
// (subscriptions); `?tarvel=` names the tarvel. Links the block follows are
// read through `window.__feed`.
import { createClient } from 'graphql-ws';
import { createRoot } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { Environment, Network, Observable, RecordSource, Store, type GraphQLResponse } from 'relay-runtime';
import { TarvelActivityFeed } from '../../src/feed/index.ts';
import { Toaster, TooltipProvider } from '../../src/kit/index.ts';

const violations: string[] = [];
const opened: string[] = [];
document.addEventListener('securitypolicyviolation', (e) => violations.push(`${e.violatedDirective} ${e.blockedURI}`));

const params = new URLSearchParams(location.search);
const api = params.get('api') ?? '';
const tarvelId = params.get('tarvel') ?? 'tarvel_launch';
// No retries of its own: a closed socket ends the subscription, and the
// feed decides when to come back.
const socket = createClient({ url: params.get('ws') ?? '', retryAttempts: 0, lazy: true });
const environment = new Environment({
  network: Network.create(
    async (request, variables) => {
      const response = await fetch(api, {
        method: 'POST',
        headers: { 'Content-Type': 'application/json' },
        body: JSON.stringify({ operationName: request.name, query: request.text, variables }),
      });
      const body = (await response.json()) as { data?: unknown; errors?: { message?: string }[] };
      if (body.errors && !body.data) throw Object.assign(new Error(body.errors.map((e) => e.message).join('; ')), { graphQLErrors: body.errors });
      return body as { data: Record<string, unknown> };
    },
    (request, variables) =>
      Observable.create<GraphQLResponse>((sink) =>
        socket.subscribe(
          { operationName: request.name, query: request.text ?? '', variables },
          { next: (result) => sink.next(result as GraphQLResponse), error: (error) => sink.error(error as Error), complete: () => sink.complete() },
        ),
      ),
  ),
  store: new Store(new RecordSource()),
});

const members = [
  { id: 'user_ada', displayName: 'Ada Lovelace', fullName: 'Ada King', email: 'ada@example.test' },
  { id: 'user_bob', displayName: 'Bob Stone' },
  { id: 'user_me', displayName: 'Mia Chen' },
];

createRoot(document.getElementById('root')!).render(
  <RelayEnvironmentProvider environment={environment}>
    <TooltipProvider>
      <div style={{ width: 360, padding: 12 }}>
        <TarvelActivityFeed
          tarvelId={tarvelId}
          workspace="acme"
          tarvelRoute="launch-plan"
          tarvelName="Launch plan"
          members={members}
          viewer={{ userId: 'user_me', displayName: 'Mia Chen' }}
          onNavigate={(href) => opened.push(href)}
        />
      </div>
      <Toaster />
    </TooltipProvider>
  </RelayEnvironmentProvider>,
);
(window as unknown as { __feed: unknown }).__feed = { violations, opened };
document.title = 'ready';
