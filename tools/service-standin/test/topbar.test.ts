// The top bar's default answers: dismissals are kept until a reset, and a
// seeded fixture still wins over the defaults.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useStandin } from './standin.testkit.ts';

const DISMISS = 'mutation layoutDismissAiToolSuggestionMutation($suggestionId: String!, $scope: String!) { dismissAiToolSuggestion(suggestionId: $suggestionId, scope: $scope) }';
const CONNECTIONS = 'query layoutAiToolConnectionsQuery { aiToolConnections { dismissedSuggestions { id scope } } }';
const REORDER = 'mutation layoutTitlebarReorderTarvelMutation($tarvelId: ID!) { reorderTarvel(tarvelId: $tarvelId) }';

const { control, graphql: run } = useStandin();

test('keeps dismissals per scope until a reset', async () => {
  assert.deepEqual((await run(DISMISS, { suggestionId: 'connect-slack', scope: 'user' })).data, { dismissAiToolSuggestion: true });
  await run(DISMISS, { suggestionId: 'connect-slack', scope: 'user' });
  await run(DISMISS, { suggestionId: 'connect-slack', scope: 'account' });
  assert.deepEqual((await run(CONNECTIONS)).data, {
    aiToolConnections: { dismissedSuggestions: [{ id: 'connect-slack', scope: 'user' }, { id: 'connect-slack', scope: 'account' }] },
  });
  await control('POST', 'reset', {});
  assert.deepEqual((await run(CONNECTIONS)).data, { aiToolConnections: { dismissedSuggestions: [] } });
});

test('lets a seeded fixture win over the default answer', async () => {
  assert.deepEqual((await run(REORDER, { tarvelId: 't1' })).data, { reorderTarvel: true });
  await control('POST', 'fixtures', { operationName: 'layoutTitlebarReorderTarvelMutation', data: null, errors: [{ message: 'Reorder refused' }] });
  assert.deepEqual(await run(REORDER, { tarvelId: 't1' }), { data: null, errors: [{ message: 'Reorder refused' }] });
});
