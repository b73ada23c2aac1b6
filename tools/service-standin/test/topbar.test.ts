// The top bar's default answers: dismissals are kept until a reset, and a
// seeded fixture still wins over the defaults.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, beforeEach, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { Standin } from '../src/service.ts';

const HERE = fileURLToPath(new URL('..', import.meta.url));
const SCHEMA = readFileSync(join(HERE, '../../web/src/graphql/schema.graphql'), 'utf8');
const DISMISS = 'mutation layoutDismissAiToolSuggestionMutation($suggestionId: String!, $scope: String!) { dismissAiToolSuggestion(suggestionId: $suggestionId, scope: $scope) }';
const CONNECTIONS = 'query layoutAiToolConnectionsQuery { aiToolConnections { dismissedSuggestions { id scope } } }';
const REORDER = 'mutation layoutTitlebarReorderTarvelMutation($tarvelId: ID!) { reorderTarvel(tarvelId: $tarvelId) }';

const standin = new Standin({ schemaSdl: SCHEMA });
let base = '';

before(async () => {
  base = 'http://127.0.0.1:' + (await standin.listen(0));
});
after(() => standin.close());
beforeEach(async () => {
  await control('reset', {});
});

async function control(route: string, body: unknown): Promise<unknown> {
  const response = await fetch(base + '/__standin/' + route, { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify(body) });
  return response.json();
}

async function run(query: string, variables: Record<string, unknown> = {}): Promise<{ data?: Record<string, unknown>; errors?: unknown[] }> {
  const operationName = /(?:query|mutation) (\w+)/.exec(query)![1];
  const response = await fetch(base + '/graphql', { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify({ operationName, query, variables }) });
  return response.json() as Promise<{ data?: Record<string, unknown> }>;
}

test('keeps dismissals per scope until a reset', async () => {
  assert.deepEqual((await run(DISMISS, { suggestionId: 'connect-slack', scope: 'user' })).data, { dismissAiToolSuggestion: true });
  await run(DISMISS, { suggestionId: 'connect-slack', scope: 'user' });
  await run(DISMISS, { suggestionId: 'connect-slack', scope: 'account' });
  assert.deepEqual((await run(CONNECTIONS)).data, {
    aiToolConnections: { dismissedSuggestions: [{ id: 'connect-slack', scope: 'user' }, { id: 'connect-slack', scope: 'account' }] },
  });
  await control('reset', {});
  assert.deepEqual((await run(CONNECTIONS)).data, { aiToolConnections: { dismissedSuggestions: [] } });
});

test('lets a seeded fixture win over the default answer', async () => {
  assert.deepEqual((await run(REORDER, { tarvelId: 't1' })).data, { reorderTarvel: true });
  await control('fixtures', { operationName: 'layoutTitlebarReorderTarvelMutation', data: null, errors: [{ message: 'Reorder refused' }] });
  assert.deepEqual(await run(REORDER, { tarvelId: 't1' }), { data: null, errors: [{ message: 'Reorder refused' }] });
});
