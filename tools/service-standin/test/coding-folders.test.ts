// Moving a folder's waiting runs: the runs follow the folder once, a
// repeated request answers the same runs, and other folders keep theirs.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useStandin } from './standin.testkit.ts';

const RELOCATE = `mutation useAgentPaneRelocateFolderMutation($input: AgentPaneRelocateFolderInput!) {
  agentPaneRelocateFolder(input: $input) { requestId movedRuns { id instructionSeq } }
}`;

const { control, graphql: run } = useStandin();

const move = (over: Record<string, string> = {}) => ({ tarvelId: 'tarvel_site', installationKey: 'k1', fromFolderKey: '/old/site', toFolderKey: '/new/site', requestId: 'req-1', ...over });

async function seed(folderKey: string, runs: { id: string; instructionSeq: number | null }[], installationKey = 'k1') {
  const answer = await control('POST', 'coding-folders/waiting-runs', { tarvelId: 'tarvel_site', installationKey, folderKey, runs });
  assert.ok(answer.ok, answer.error);
}

test('the waiting runs of the old folder move to the new one, once per request id', async () => {
  await seed('/old/site', [{ id: 'aprun_1', instructionSeq: 2 }, { id: 'aprun_2', instructionSeq: null }]);
  await seed('/old/site', [{ id: 'aprun_9', instructionSeq: 1 }], 'other-computer');
  const first = await run(RELOCATE, { input: move() });
  assert.deepEqual(first.data, { agentPaneRelocateFolder: { requestId: 'req-1', movedRuns: [{ id: 'aprun_1', instructionSeq: 2 }, { id: 'aprun_2', instructionSeq: null }] } });
  assert.deepEqual((await run(RELOCATE, { input: move() })).data, first.data);
  const moves = await control<unknown[]>('GET', 'coding-folders/moves');
  assert.equal(moves.value?.length, 1);
  // A new request finds nothing left at the old folder; the other computer's run stayed.
  assert.deepEqual((await run(RELOCATE, { input: move({ requestId: 'req-2' }) })).data, { agentPaneRelocateFolder: { requestId: 'req-2', movedRuns: [] } });
  const waiting = await control<{ place: string[]; runs: unknown[] }[]>('GET', 'coding-folders/waiting-runs');
  assert.deepEqual(waiting.value?.map((w) => [w.place[1], w.place[2], w.runs.length]).sort(), [
    ['k1', '/new/site', 2],
    ['other-computer', '/old/site', 1],
  ]);
});

test('a reset forgets the waiting runs and the answered requests', async () => {
  await seed('/old/site', [{ id: 'aprun_1', instructionSeq: 1 }]);
  await control('POST', 'reset', {});
  assert.deepEqual((await run(RELOCATE, { input: move({ requestId: 'req-3' }) })).data?.agentPaneRelocateFolder.movedRuns, []);
});

test('seeding refuses a body without its folder', async () => {
  const answer = await control('POST', 'coding-folders/waiting-runs', { tarvelId: 'tarvel_site', runs: [] });
  assert.equal(answer.ok, false);
});
