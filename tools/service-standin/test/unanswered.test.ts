// The service that never answers: a named operation's requests are logged
// and held open with no answer while other operations are answered; ending
// the fault closes the held connections and answers normally again.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useStandin } from './standin.testkit.ts';

const { control, url } = useStandin();
const REVOKE = 'mutation RevokeDesktopAuthSession($id: ID!) { revokeDesktopAuthSession(id: $id) }';
const ME = 'query AuthContextMeQuery { me { id } }';

// The session requests name no operation; the document does.
function post(query: string): Promise<Response> {
  return fetch(url('/graphql'), { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify({ query, variables: { id: 'dsess_1' } }) });
}

// Whether a request has had its answer (or lost its connection) yet.
function watched(work: Promise<Response>): { settled: boolean; work: Promise<Response> } {
  const state = { settled: false, work };
  work.then(
    () => (state.settled = true),
    () => (state.settled = true),
  );
  return state;
}

// Until the stand-in holds `count` requests open.
async function untilHeld(count: number): Promise<void> {
  while ((await control<{ held: number }>('GET', 'unanswered')).value?.held !== count) await new Promise((resolve) => setImmediate(resolve));
}

test('a held operation is logged and never answered; others are answered', async () => {
  assert.deepEqual((await control('POST', 'unanswered', { operationName: 'RevokeDesktopAuthSession' })).value, { operationNames: ['RevokeDesktopAuthSession'] });
  const revoke = watched(post(REVOKE));
  await untilHeld(1);
  // Answered after it: the stand-in went on to later requests and left this one open.
  assert.equal((await post(ME)).status, 200);
  assert.equal(revoke.settled, false);
  const { value: log } = await control<{ operationName?: string; status?: number; failure?: string }[]>('GET', 'requests');
  assert.deepEqual(
    log?.map((r) => [r.operationName, r.status, r.failure]),
    [
      ['RevokeDesktopAuthSession', 0, 'unanswered'],
      ['AuthContextMeQuery', 200, undefined],
    ],
  );
  assert.deepEqual((await control('GET', 'unanswered')).value, { operationNames: ['RevokeDesktopAuthSession'], held: 1 });

  assert.ok((await control('DELETE', 'unanswered')).ok);
  await assert.rejects(revoke.work);
  assert.deepEqual((await control('GET', 'unanswered')).value, { operationNames: [], held: 0 });
  const answered = await post(REVOKE);
  assert.equal(answered.status, 200);
});

test('a reset ends the fault', async () => {
  await control('POST', 'unanswered', { operationName: 'RevokeDesktopAuthSession' });
  const revoke = watched(post(REVOKE));
  await untilHeld(1);
  assert.equal(revoke.settled, false);
  await control('POST', 'reset');
  await assert.rejects(revoke.work);
  assert.equal((await post(REVOKE)).status, 200);
});

test('refuses a request without an operation name', async () => {
  assert.deepEqual(await control('POST', 'unanswered', {}), { ok: false, error: 'operationName must be a text' });
});
