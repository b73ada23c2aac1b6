// The composer's default answers: an upload session whose PUT the stand-in
// takes, scripted upload statuses, the headers logged, and confirmations only
// for files that were put.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useStandin } from './standin.testkit.ts';

const SESSION =
  'mutation useFileUploadCallbacksCreateSessionMutation($input: CreateFileUploadSessionInput!) { createFileUploadSession(input: $input) { fileId uploadUrl uploadHeaders } }';
const CONFIRM = 'mutation useFileUploadCallbacksConfirmMutation($fileId: ID!) { confirmFileUpload(fileId: $fileId) { fileId status } }';
const AUTOCOMPLETE = 'query useFetchAutocompleteDataQuery($accountId: ID!) { fetchAutocompleteData(accountId: $accountId) { users { id } tarvels { id } } }';

const { standin, url, control, graphql: run } = useStandin();

async function session(filename = 'a.png') {
  const answer = await run(SESSION, { input: { filename, contentType: 'image/png', sizeBytes: 4 } });
  return answer.data!.createFileUploadSession as { fileId: string; uploadUrl: string; uploadHeaders: Record<string, string> };
}

const put = (url: string, headers: Record<string, string> = {}) =>
  fetch(url.replace('http://localhost', 'http://127.0.0.1'), { method: 'PUT', headers: { 'Content-Type': 'image/png', ...headers }, body: new Uint8Array([1, 2, 3, 4]) });

test('answers empty suggestion data until a fixture is seeded', async () => {
  assert.deepEqual((await run(AUTOCOMPLETE, { accountId: 'acct' })).data, { fetchAutocompleteData: { users: [], tarvels: [] } });
});

test('takes the PUT of a session, logs its headers, and then confirms the file', async () => {
  const { fileId, uploadUrl, uploadHeaders } = await session();
  assert.ok(uploadUrl.startsWith('http://localhost:' + standin.port + '/uploads/'));
  const early = await run(CONFIRM, { fileId });
  assert.match(early.errors?.[0]?.message ?? '', /The file was not uploaded/);
  assert.equal((await put(uploadUrl, uploadHeaders)).status, 200);
  assert.deepEqual((await run(CONFIRM, { fileId })).data, { confirmFileUpload: { fileId, status: 'ready' } });
  const uploads = (await control('GET', 'composer/uploads')).value as { fileId: string; headers: Record<string, string>; bytes: number; status: number }[];
  assert.equal(uploads.length, 1);
  assert.equal(uploads[0].fileId, fileId);
  assert.equal(uploads[0].bytes, 4);
  assert.equal(uploads[0].headers['content-type'], 'image/png');
  assert.equal(uploads[0].headers['x-upload-session'], fileId);
});

test('answers scripted statuses in order, and a failed PUT leaves the file unconfirmable', async () => {
  assert.equal((await control('POST', 'composer/upload-statuses', { statuses: [413, 503] })).ok, true);
  const { fileId, uploadUrl } = await session();
  assert.equal((await put(uploadUrl)).status, 413);
  assert.equal((await put(uploadUrl)).status, 503);
  assert.ok((await run(CONFIRM, { fileId })).errors);
  assert.equal((await put(uploadUrl)).status, 200);
  assert.equal((await put(url('/uploads/file_unknown'))).status, 404);
  assert.equal((await control('POST', 'composer/upload-statuses', { statuses: [42] })).ok, false);
});
