// Uploads into a tarvel: the session, the PUT kept byte for byte, the link
// into the tarvel, and a session that already holds its bytes.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { test } from 'node:test';
import { useStandin } from './standin.testkit.ts';

const SESSION =
  'mutation tarvelFilesOperationsCreateUploadSessionMutation($input: CreateFileUploadSessionInput!) { createFileUploadSession(input: $input) { fileId uploadUrl uploadHeaders alreadyReady } }';
const CONFIRM =
  'mutation tarvelFilesOperationsConfirmToTarvelMutation($input: ConfirmFileUploadToTarvelInput!) { confirmFileUploadToTarvel(input: $input) { fileId tarvelId displayName file { filename contentType sizeBytes status } } }';

const { control, url, graphql: run } = useStandin();

const BYTES = new Uint8Array([0, 1, 2, 250, 255, 10]);

async function session(sizeBytes = BYTES.length) {
  const answer = await run(SESSION, { input: { filename: 'notes.bin', contentType: 'application/octet-stream', sizeBytes, purpose: 'attachment' } });
  return answer.data!.createFileUploadSession as { fileId: string; uploadUrl: string; alreadyReady: boolean };
}

const put = (to: string, body: Uint8Array = BYTES) =>
  fetch(to.replace('http://localhost', 'http://127.0.0.1'), { method: 'PUT', headers: { 'Content-Type': 'application/octet-stream' }, body });

test('keeps the bytes of a PUT and links the file into the tarvel once they are there', async () => {
  const { fileId, uploadUrl, alreadyReady } = await session();
  assert.equal(alreadyReady, false);
  const early = await run(CONFIRM, { input: { fileId, tarvelId: 't1', displayName: 'Notes' } });
  assert.match(early.errors?.[0]?.message ?? '', /not uploaded/);
  assert.equal((await put(uploadUrl)).status, 200);
  const confirmed = await run(CONFIRM, { input: { fileId, tarvelId: 't1', displayName: '  ' } });
  assert.deepEqual(confirmed.data, {
    confirmFileUploadToTarvel: { fileId, tarvelId: 't1', displayName: null, file: { filename: 'notes.bin', contentType: 'application/octet-stream', sizeBytes: 6, status: 'ready' } },
  });
  const puts = (await control('GET', 'type-homes/puts')).value as { fileId: string; sha256: string; base64: string; status: number }[];
  assert.equal(puts.length, 1);
  assert.equal(Buffer.from(puts[0].base64, 'base64').equals(Buffer.from(BYTES)), true);
  assert.equal(puts[0].sha256, createHash('sha256').update(BYTES).digest('hex'));
  assert.equal(((await control('GET', 'type-homes/files')).value as unknown[]).length, 1);
});

test('refuses a PUT whose size is not the session\'s, and one for an unknown session', async () => {
  const { uploadUrl } = await session(10);
  assert.equal((await put(uploadUrl)).status, 400);
  assert.equal((await put(url('/tarvel-uploads/tfile_404'))).status, 404);
});

test('a scripted session already holds its bytes and is confirmed without a PUT', async () => {
  assert.equal((await control('POST', 'type-homes/already-ready', { count: 1 })).ok, true);
  const first = await session();
  assert.equal(first.alreadyReady, true);
  assert.equal((await run(CONFIRM, { input: { fileId: first.fileId, tarvelId: 't1', displayName: 'n' } })).errors, undefined);
  assert.equal((await session()).alreadyReady, false);
  assert.equal((await control('POST', 'type-homes/already-ready', { count: -1 })).ok, false);
});

test('the type homes\' read answers the Library\'s artifacts beside the todo lists', async () => {
  const artifact = { id: 'doc_1', type: 'document', title: 'Plan', slug: null, updatedAt: '2026-12-01T00:00:00Z', ownerName: 'Ada', activityCount: 2, details: null };
  assert.equal((await control('POST', 'type-homes/seed', { tarvels: [{ tarvelId: 't1', artifacts: [artifact] }] })).ok, true);
  const HOME =
    'query tarvelTypeHomeOperationsQuery($tarvelId: ID!, $withTodoLists: Boolean = true, $withArtifacts: Boolean = false) { tarvelTodoLists(tarvelId: $tarvelId) @include(if: $withTodoLists) { id } tarvelTypeHome(tarvelId: $tarvelId, itemType: "artifact") @include(if: $withArtifacts) { artifacts { id title ownerName } } }';
  const both = await run(HOME, { tarvelId: 't1', withArtifacts: true });
  assert.equal(both.errors, undefined);
  assert.deepEqual(both.data, { tarvelTodoLists: [], tarvelTypeHome: { artifacts: [{ id: 'doc_1', title: 'Plan', ownerName: 'Ada' }] } });
  assert.deepEqual((await run(HOME, { tarvelId: 't2', withArtifacts: true, withTodoLists: false })).data, { tarvelTypeHome: { artifacts: [] } });
});

test('a Library delete removes the artifact of its kind only', async () => {
  const doc = { id: 'doc_1', type: 'document', title: 'Plan', slug: null, updatedAt: '2026-12-01T00:00:00Z', ownerName: null, activityCount: 0, details: null };
  await control('POST', 'type-homes/seed', { tarvels: [{ tarvelId: 't1', artifacts: [doc, { ...doc, id: 'dt_1', type: 'datatable' }] }] });
  const DELETE = 'mutation tarvelTypeHomeOperationsDeleteDocumentMutation($id: ID!) { deleteTarvelDocument(id: $id) { id kind } }';
  assert.match((await run(DELETE, { id: 'dt_1' })).errors?.[0]?.message ?? '', /No document dt_1/);
  assert.deepEqual((await run(DELETE, { id: 'doc_1' })).data, { deleteTarvelDocument: { id: 'doc_1', kind: 'document' } });
  const HOME = 'query tarvelTypeHomeOperationsQuery($tarvelId: ID!) { tarvelTypeHome(tarvelId: $tarvelId, itemType: "artifact") { artifacts { id } } }';
  assert.deepEqual((await run(HOME, { tarvelId: 't1' })).data, { tarvelTypeHome: { artifacts: [{ id: 'dt_1' }] } });
});

test('a file leaves the Library through its own delete', async () => {
  const file = { id: 'file_1', type: 'file', title: 'Brand.pdf', slug: null, updatedAt: '2026-12-01T00:00:00Z', ownerName: null, activityCount: 0, details: null, tags: null };
  await control('POST', 'type-homes/seed', { tarvels: [{ tarvelId: 't1', artifacts: [file, { ...file, id: 'doc_1', type: 'document', tags: ['launch'] }] }] });
  const DELETE = 'mutation tarvelTypeHomeOperationsDeleteFileMutation($fileId: ID!) { deleteTarvelFile(fileId: $fileId) { fileId } }';
  assert.match((await run(DELETE, { fileId: 'doc_1' })).errors?.[0]?.message ?? '', /No file doc_1/);
  assert.deepEqual((await run(DELETE, { fileId: 'file_1' })).data, { deleteTarvelFile: { fileId: 'file_1' } });
  const HOME = 'query tarvelTypeHomeOperationsQuery($tarvelId: ID!) { tarvelTypeHome(tarvelId: $tarvelId, itemType: "artifact") { artifacts { id tags } } }';
  assert.deepEqual((await run(HOME, { tarvelId: 't1' })).data, { tarvelTypeHome: { artifacts: [{ id: 'doc_1', tags: ['launch'] }] } });
});
