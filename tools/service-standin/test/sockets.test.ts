// The stand-in's WebSockets: in the sign-in mode a connection needs a live
// bearer token and is otherwise closed with 4401, as the service closes an
// expired one; each connection is logged with its parameters, listed while
// open, and can be ended abruptly (the client sees 1006).
import assert from 'node:assert/strict';
import { test } from 'node:test';
import WebSocket from 'ws';
import { useStandin } from './standin.testkit.ts';

const ACCOUNT = {
  email: 'ada@example.test',
  password: 'correct horse',
  workspace: 'acme',
  user: { id: 'user_ada', displayName: 'Ada' },
  account: { id: 'acct_acme', kind: 'team' },
};

const kit = useStandin();
const url = kit.url;

// Every control request here is meant to be taken.
async function control<T = unknown>(method: string, route: string, body?: unknown): Promise<T> {
  const answer = await kit.control<T>(method, route, body);
  assert.ok(answer.ok, answer.error);
  return answer.value as T;
}

async function graphql<T>(query: string, variables: Record<string, unknown>, bearer?: string): Promise<T> {
  const response = await fetch(url('/graphql'), {
    method: 'POST',
    headers: { 'Content-Type': 'application/json', ...(bearer ? { Authorization: 'Bearer ' + bearer } : {}) },
    body: JSON.stringify({ query, variables }),
  });
  return ((await response.json()) as { data: T }).data;
}

// A desktop session's access token, as a signed-in window holds it.
async function accessToken(): Promise<string> {
  const login = await graphql<{ beginPasswordLogin: { token: string } }>(
    'mutation M($input: BeginPasswordLoginInput!) { beginPasswordLogin(input: $input) { token } }',
    { input: { email: ACCOUNT.email, password: ACCOUNT.password } },
  );
  const session = await graphql<{ createDesktopAuthSession: { accessToken: string } }>(
    'mutation C($input: CreateDesktopAuthSessionInput!) { createDesktopAuthSession(input: $input) { accessToken } }',
    { input: { deviceInstanceId: 'device_' + '0'.repeat(32), deviceName: 'Linux desktop', platform: 'Linux', appVersion: '2.19.0', refreshSecret: 'S'.repeat(43) } },
    login.beginPasswordLogin.token,
  );
  return session.createDesktopAuthSession.accessToken;
}

interface Outcome {
  socket: WebSocket;
  // 'ack', or the close code when the socket closed first.
  result: Promise<'ack' | number>;
  closed: Promise<number>;
}

function connect(payload: Record<string, unknown>): Outcome {
  const socket = new WebSocket(url('/graphql/ws').replace('http', 'ws'), 'graphql-transport-ws');
  const closed = new Promise<number>((resolve) => socket.on('close', (code) => resolve(code)));
  const result = new Promise<'ack' | number>((resolve) => {
    socket.on('open', () => socket.send(JSON.stringify({ type: 'connection_init', payload })));
    socket.on('message', (data) => {
      if ((JSON.parse(String(data)) as { type: string }).type === 'connection_ack') resolve('ack');
    });
    void closed.then(resolve);
  });
  return { socket, result, closed };
}

interface Logged {
  channel: string;
  status?: number;
  variables?: Record<string, unknown>;
}

// The server drops a closed socket from its list when its close arrives.
async function listedSoon(count: number): Promise<{ id: number; params: { connectionId: string } }[]> {
  for (let i = 0; ; i += 1) {
    const listed = await control<{ id: number; params: { connectionId: string } }[]>('GET', 'connections');
    if (listed.length === count || i === 100) return listed;
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

const connects = async () => (await control<Logged[]>('GET', 'requests')).filter((r) => r.channel === 'connect');

const params = (bearer?: string) => ({
  ...(bearer === undefined ? {} : { Authorization: 'Bearer ' + bearer }),
  'X-Tarvels-Platform': 'desktop',
  'X-Tarvels-Connection-Id': 'conn-1',
  platform: 'desktop',
  connectionId: 'conn-1',
});

const CASES: { what: string; signIn: boolean; bearer: (live: () => Promise<string>) => Promise<string | undefined>; answer: 'ack' | 4401 }[] = [
  { what: 'without the sign-in mode any connection is taken', signIn: false, bearer: async () => undefined, answer: 'ack' },
  { what: 'a live bearer is taken', signIn: true, bearer: (live) => live(), answer: 'ack' },
  { what: 'no bearer closes with 4401', signIn: true, bearer: async () => undefined, answer: 4401 },
  { what: 'an unknown bearer closes with 4401', signIn: true, bearer: async () => 'not-issued', answer: 4401 },
  {
    what: 'an expired bearer closes with 4401',
    signIn: true,
    bearer: async (live) => {
      await control('POST', 'token-ttl', { seconds: -1 });
      return live();
    },
    answer: 4401,
  },
];

for (const { what, signIn, bearer, answer } of CASES) {
  test(what + ', and the attempt is logged with its parameters', async () => {
    if (signIn) await control('POST', 'accounts', ACCOUNT);
    const sent = params(await bearer(accessToken));
    const { socket, result, closed } = connect(sent);
    assert.equal(await result, answer);
    assert.deepEqual(
      (await connects()).map((r) => ({ status: r.status, variables: r.variables })),
      [{ status: answer === 'ack' ? 200 : 4401, variables: sent }],
    );
    const open = await control<{ params: unknown }[]>('GET', 'connections');
    assert.deepEqual(
      open.map((c) => c.params),
      answer === 'ack' ? [sent] : [],
    );
    socket.close();
    await closed;
    assert.deepEqual(await listedSoon(0), []);
  });
}

test('open connections are listed until they close; terminating them gives the client 1006', async () => {
  await control('POST', 'accounts', ACCOUNT);
  const token = await accessToken();
  const first = connect({ ...params(token), connectionId: 'a' });
  const second = connect({ ...params(token), connectionId: 'b' });
  assert.equal(await first.result, 'ack');
  assert.equal(await second.result, 'ack');
  const listed = await listedSoon(2);
  assert.deepEqual(listed.map((c) => c.params.connectionId).sort(), ['a', 'b']);
  assert.notEqual(listed[0].id, listed[1].id);

  first.socket.close(1000);
  await first.closed;
  assert.deepEqual((await listedSoon(1)).map((c) => c.params.connectionId), ['b']);

  assert.deepEqual(await control('POST', 'terminate-sockets'), { terminated: 1 });
  assert.equal(await second.closed, 1006);
  assert.deepEqual(await listedSoon(0), []);
});
