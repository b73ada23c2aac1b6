// A tarvel's files and new artifacts: pages of links with a cursor, the
// changes made from a file's page, the bytes behind the bearer token, an
// upload that lands in the list, and creations once per request id.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { FixtureChecker } from '../src/fixture-check.ts';
import { checkSeed } from '../src/seed.ts';
import { Standin } from '../src/service.ts';
import { SCHEMA, useStandin } from './standin.testkit.ts';

const { control, url, graphql: run } = useStandin();

const LINK = 'fileId tarvelId displayName tags uploader { displayName } file { contentType sizeBytes }';
const LIST = `query tarvelFilesOperationsQuery($tarvelId: ID!, $first: Int!, $after: String) { tarvelFiles(tarvelId: $tarvelId, first: $first, after: $after) { links { ${LINK} } hasMore cursor } }`;
const FILE = `query tarvelFilesOperationsFileQuery($tarvelId: ID!, $fileId: ID!) { tarvelFile(tarvelId: $tarvelId, fileId: $fileId) { ${LINK} } }`;
const RENAME = 'mutation tarvelFilesOperationsRenameMutation($tarvelId: ID!, $fileId: ID!, $displayName: String!) { renameTarvelFile(tarvelId: $tarvelId, fileId: $fileId, displayName: $displayName) { fileId displayName } }';
const UNLINK = 'mutation tarvelFilesOperationsUnlinkMutation($tarvelId: ID!, $fileId: ID!) { unlinkTarvelFile(tarvelId: $tarvelId, fileId: $fileId) { fileId tarvelId } }';
const DELETE = 'mutation tarvelFilesOperationsDeleteMutation($fileId: ID!) { deleteTarvelFile(fileId: $fileId) { fileId } }';
const ADD_TAG = 'mutation tarvelFilesOperationsAddTagMutation($tarvelId: ID!, $fileId: ID!, $tag: String!) { addTarvelFileTag(tarvelId: $tarvelId, fileId: $fileId, tag: $tag) { fileId tags } }';
const REMOVE_TAG = 'mutation tarvelFilesOperationsRemoveTagMutation($tarvelId: ID!, $fileId: ID!, $tag: String!) { removeTarvelFileTag(tarvelId: $tarvelId, fileId: $fileId, tag: $tag) { fileId tags } }';

const link = (fileId: string, tarvelId: string, createdAt: string, contentType = 'text/plain', extra: Record<string, unknown> = {}) => ({
  fileId,
  tarvelId,
  displayName: fileId + ' name',
  sourceKind: 'direct',
  createdAt,
  viewerCanManage: true,
  viewerCanDelete: true,
  tags: [],
  file: { filename: fileId + '.bin', contentType, sizeBytes: 4, purpose: 'attachment', status: 'ready', extractionStatus: null },
  source: null,
  uploader: { id: 'user_1', displayName: 'Ada' },
  ...extra,
});

async function seed() {
  const answer = await control('POST', 'files/seed', {
    tarvels: [
      { tarvelId: 't1', links: [link('file_a', 't1', '2026-01-01T00:00:00Z'), link('file_b', 't1', '2026-01-03T00:00:00Z', 'application/pdf'), link('file_c', 't1', '2026-01-02T00:00:00Z', 'image/png')] },
      { tarvelId: 't2', links: [link('file_a', 't2', '2026-01-01T00:00:00Z')] },
    ],
    contents: [
      { fileId: 'file_a', text: 'plain' },
      { fileId: 'file_b', pdfText: 'Hello (PDF)' },
      { fileId: 'file_c', png: { width: 4, height: 3, rgb: [200, 10, 10] } },
    ],
  });
  assert.ok(answer.ok, answer.error);
}

const content = (fileId: string, bearer?: string) =>
  fetch(url('/api/files/' + fileId + '/content?delivery=bytes'), { headers: bearer ? { Authorization: 'Bearer ' + bearer } : {} });

test('lists a tarvel\'s files newest first, a page at a time, and each by id', async () => {
  await seed();
  const first = await run(LIST, { tarvelId: 't1', first: 2 });
  const page = first.data!.tarvelFiles;
  assert.deepEqual(page.links.map((l: { fileId: string }) => l.fileId), ['file_b', 'file_c']);
  assert.equal(page.hasMore, true);
  const rest = (await run(LIST, { tarvelId: 't1', first: 2, after: page.cursor })).data!.tarvelFiles;
  assert.deepEqual([rest.links.map((l: { fileId: string }) => l.fileId), rest.hasMore, rest.cursor], [['file_a'], false, null]);
  assert.equal((await run(LIST, { tarvelId: 't1', first: 2, after: 'x' })).errors?.[0]?.message, 'The cursor is not one of ours');
  assert.equal((await run(FILE, { tarvelId: 't1', fileId: 'file_c' })).data!.tarvelFile.file.contentType, 'image/png');
  assert.equal((await run(FILE, { tarvelId: 't3', fileId: 'file_c' })).data!.tarvelFile, null);
});

test('serves a file\'s bytes with its stored type to a bearer only', async () => {
  await seed();
  const cases: [string, string | undefined, number, string | null, (b: Buffer) => boolean][] = [
    ['file_a', undefined, 401, 'application/json', () => true],
    ['file_a', 'tok', 200, 'text/plain', (b) => b.toString() === 'plain'],
    ['file_b', 'tok', 200, 'application/pdf', (b) => b.subarray(0, 5).toString() === '%PDF-' && b.toString('latin1').includes('(Hello \\(PDF\\)) Tj')],
    ['file_c', 'tok', 200, 'image/png', (b) => b.subarray(1, 4).toString() === 'PNG' && b.readUInt32BE(16) === 4 && b.readUInt32BE(20) === 3],
    ['file_zz', 'tok', 404, 'application/json', () => true],
  ];
  for (const [fileId, bearer, status, type, bytes] of cases) {
    const answer = await content(fileId, bearer);
    const body = Buffer.from(await answer.arrayBuffer());
    assert.deepEqual([fileId, answer.status, answer.headers.get('content-type'), bytes(body)], [fileId, status, type, true]);
  }
});

test('a PDF it makes has a cross-reference table that points at each object', async () => {
  await seed();
  const pdf = Buffer.from(await (await content('file_b', 'tok')).arrayBuffer()).toString('latin1');
  const xref = Number(/startxref\n(\d+)/.exec(pdf)![1]);
  assert.equal(pdf.slice(xref, xref + 4), 'xref');
  const offsets = [...pdf.slice(xref).matchAll(/^(\d{10}) 00000 n $/gm)].map((m) => Number(m[1]));
  assert.deepEqual(offsets.map((o) => pdf.slice(o, o + 7)), offsets.map((_, i) => `${i + 1} 0 obj`));
});

test('renames, tags, removes a link from one tarvel and deletes a file everywhere', async () => {
  await seed();
  assert.deepEqual((await run(RENAME, { tarvelId: 't1', fileId: 'file_a', displayName: '  Notes  ' })).data, { renameTarvelFile: { fileId: 'file_a', displayName: 'Notes' } });
  assert.equal((await run(RENAME, { tarvelId: 't1', fileId: 'file_a', displayName: ' ' })).errors?.[0]?.message, 'A file needs a name.');
  assert.deepEqual((await run(ADD_TAG, { tarvelId: 't1', fileId: 'file_a', tag: 'q1' })).data!.addTarvelFileTag.tags, ['q1']);
  assert.deepEqual((await run(ADD_TAG, { tarvelId: 't1', fileId: 'file_a', tag: 'Q1' })).data!.addTarvelFileTag.tags, ['q1']);
  assert.deepEqual((await run(REMOVE_TAG, { tarvelId: 't1', fileId: 'file_a', tag: 'q1' })).data!.removeTarvelFileTag.tags, []);

  assert.equal((await run(UNLINK, { tarvelId: 't1', fileId: 'file_a' })).errors, undefined);
  assert.equal((await run(FILE, { tarvelId: 't1', fileId: 'file_a' })).data!.tarvelFile, null);
  assert.equal((await run(FILE, { tarvelId: 't2', fileId: 'file_a' })).data!.tarvelFile.fileId, 'file_a');
  assert.equal((await content('file_a', 'tok')).status, 200);

  assert.equal((await run(DELETE, { fileId: 'file_a' })).errors, undefined);
  assert.equal((await run(FILE, { tarvelId: 't2', fileId: 'file_a' })).data!.tarvelFile, null);
  assert.equal((await content('file_a', 'tok')).status, 404);
  assert.equal((await run(DELETE, { fileId: 'file_a' })).errors?.[0]?.message, 'This file is no longer available.');
});

test('refuses changes the viewer may not make', async () => {
  await control('POST', 'files/seed', { tarvels: [{ tarvelId: 't1', links: [link('file_x', 't1', '2026-01-01T00:00:00Z', 'text/plain', { viewerCanManage: false, viewerCanDelete: false })] }] });
  for (const [query, vars] of [[RENAME, { displayName: 'n' }], [UNLINK, {}], [DELETE, {}]] as const) {
    assert.match((await run(query, { tarvelId: 't1', fileId: 'file_x', ...vars })).errors?.[0]?.message ?? '', /^You can’t /);
  }
});

test('a file uploaded into a tarvel is listed with the viewer as uploader and serves the bytes it put', async () => {
  await control('POST', 'files/seed', {});
  const SESSION = 'mutation tarvelFilesOperationsCreateUploadSessionMutation($input: CreateFileUploadSessionInput!) { createFileUploadSession(input: $input) { fileId uploadUrl } }';
  const CONFIRM = 'mutation tarvelFilesOperationsConfirmToTarvelMutation($input: ConfirmFileUploadToTarvelInput!) { confirmFileUploadToTarvel(input: $input) { fileId } }';
  const session = (await run(SESSION, { input: { filename: 'n.txt', contentType: 'text/plain', sizeBytes: 5, purpose: 'attachment' } })).data!.createFileUploadSession;
  assert.match(session.fileId, /^file_[A-Za-z0-9_-]+$/);
  await fetch(session.uploadUrl.replace('http://localhost', 'http://127.0.0.1'), { method: 'PUT', headers: { 'Content-Type': 'text/plain' }, body: 'hello' });
  await run(CONFIRM, { input: { fileId: session.fileId, tarvelId: 't1', displayName: 'Hello' } });
  const listed = (await run(LIST, { tarvelId: 't1', first: 50 })).data!.tarvelFiles.links;
  assert.deepEqual(listed, [{ fileId: session.fileId, tarvelId: 't1', displayName: 'Hello', tags: [], uploader: { displayName: 'Stand-in user' }, file: { contentType: 'text/plain', sizeBytes: 5 } }]);
  assert.equal(await (await content(session.fileId, 'tok')).text(), 'hello');
});

const CREATE = {
  datatable: 'mutation newArtifactGraphqlCreateDatatableMutation($input: CreateDatatableInput!) { createDatatable(input: $input) { id tarvelId tarvelName } }',
  document: 'mutation newArtifactGraphqlCreateDocumentMutation($input: CreateDocumentInput!) { createDocument(input: $input) { id tarvelId tarvelName } }',
  skill: 'mutation newArtifactGraphqlCreateSkillMutation($input: CreateSkillDraftInput!) { createSkillDraft(input: $input) { id canonicalPath } }',
  shell: 'mutation artifactShellCreationCreateMutation($input: CreateArtifactShellInput!) { createArtifactShell(input: $input) { artifactId kind tarvel { id name } } }',
};

async function tarvels() {
  assert.ok((await control('POST', 'tarvel-page/tarvels', { tarvels: [{ id: 't1', name: 'launch-plan', routeName: 'launch-plan' }] })).ok);
}

test('a repeated request id answers the table it made, while documents are made each time', async () => {
  await tarvels();
  const table = async () => (await run(CREATE.datatable, { input: { tarvelId: 't1', name: 'Untitled table', requestId: 'artifact-new-D' } })).data!.createDatatable;
  const first = await table();
  assert.deepEqual(first, { id: first.id, tarvelId: 't1', tarvelName: 'launch-plan' });
  assert.match(first.id, /^dt_/);
  assert.deepEqual(await table(), first);
  const doc = async () => (await run(CREATE.document, { input: { tarvelId: 't1', title: 'Untitled document' } })).data!.createDocument.id;
  assert.notEqual(await doc(), await doc());
  const created = (await control('GET', 'new-artifacts/created')).value as { kind: string; title: string }[];
  assert.deepEqual(created.map((c) => [c.kind, c.title]), [['datatable', 'Untitled table'], ['document', 'Untitled document'], ['document', 'Untitled document']]);
  const skill = (await run(CREATE.skill, { input: { tarvelId: 't1', title: 'Untitled skill' } })).data!.createSkillDraft;
  assert.equal(skill.canonicalPath, '/tarvels/launch-plan/artifacts/' + skill.id);
});

test('refuses a creation without a known tarvel, a shell of another kind, and a scripted failure', async () => {
  await tarvels();
  assert.equal((await run(CREATE.document, { input: { tarvelId: 'nope', title: 'x' } })).errors?.[0]?.message, 'No Tarvel nope');
  assert.equal((await run(CREATE.document, { input: { title: 'x' } })).errors?.[0]?.message, 'Choose a Tarvel first.');
  const shells = await Promise.all(['app', 'adapter', 'function'].map(async (kind) => (await run(CREATE.shell, { input: { kind, tarvelId: 't1' } })).data!.createArtifactShell));
  assert.deepEqual(shells.map((s) => [s.artifactId.split('_')[0], s.kind, s.tarvel.name]), [['app', 'app', 'launch-plan'], ['adp', 'adapter', 'launch-plan'], ['fn', 'function', 'launch-plan']]);
  assert.ok((await run(CREATE.shell, { input: { kind: 'theme', tarvelId: 't1' } })).errors);
  assert.ok((await control('POST', 'new-artifacts/fail', { count: 1 })).ok);
  assert.ok((await run(CREATE.datatable, { input: { tarvelId: 't1', name: 'T', requestId: 'r1' } })).errors);
  assert.equal((await run(CREATE.datatable, { input: { tarvelId: 't1', name: 'T', requestId: 'r1' } })).errors, undefined);
});

test('a seed\'s files section is held to the schema and to one way of making each file', () => {
  const checker = new FixtureChecker(new Standin({ schemaSdl: SCHEMA }).schema);
  const good = link('file_a', 't1', '2026-01-01T00:00:00Z');
  const cases: [string, unknown, RegExp | null][] = [
    ['fits', { tarvels: [{ tarvelId: 't1', links: [good] }], contents: [{ fileId: 'file_a', text: 'x' }] }, null],
    ['a link of the wrong shape', { tarvels: [{ tarvelId: 't1', links: [{ ...good, viewerCanManage: 'yes' }] }] }, /viewerCanManage/],
    ['a link under another tarvel', { tarvels: [{ tarvelId: 't2', links: [good] }] }, /tarvelId/],
    ['two ways of making the bytes', { contents: [{ fileId: 'file_a', text: 'x', base64: 'eA==' }] }, /one of text/],
  ];
  for (const [name, files, problem] of cases) {
    const problems = checkSeed(checker, { accounts: [], fixtures: [], files });
    if (problem === null) assert.deepEqual(problems, [], name);
    else assert.ok(problems.length === 1 && problem.test(problems[0]!), name + ': ' + problems.join('; '));
  }
});
