// The member's profile: the settings page's record, updates (one held back
// until released), e-mail verification, and a photo put with seeded
// statuses, confirmed as the avatar and served behind the bearer token.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useStandin } from './standin.testkit.ts';

const { control, url, graphql: run } = useStandin();

const USER = 'id firstName lastName displayName bio avatarUrl email timezone timezoneSource followDeviceTimezone workingHours authMethods { provider emailVerified }';
const PAGE = `query settingsPageQuery($userId: ID!) { user(id: $userId) { ${USER} } }`;
const UPDATE = `mutation settingsUpdateUserMutation($id: ID!, $input: UpdateUserCalendarSettingsInput!) { updateUser(id: $id, input: $input) { ${USER} } }`;
const VERIFY = 'mutation settingsRequestEmailVerificationMutation { requestEmailVerification { success message } }';
const SESSION = 'mutation useAvatarUploadCallbacksCreateSessionMutation($input: CreateFileUploadSessionInput!) { createFileUploadSession(input: $input) { fileId uploadUrl uploadHeaders alreadyReady } }';
const CONFIRM = 'mutation useAvatarUploadCallbacksConfirmMutation($fileId: ID!) { confirmFileUploadAsAvatar(fileId: $fileId) { id avatarUrl } }';
const REMOVE = 'mutation useAvatarUploadCallbacksRemoveMutation { removeAvatar { id avatarUrl } }';

async function seed(extra: Record<string, unknown> = {}) {
  const answer = await control('POST', 'settings-profile/seed', {
    users: [{ id: 'user_ana', firstName: 'Ana', lastName: 'Lopez', email: 'ana@acme.test', authMethods: [{ provider: 'basic', email: 'ana@acme.test', emailVerified: false }] }],
    ...extra,
  });
  assert.ok(answer.ok, answer.error);
}

test('answers the settings page with the member\'s profile, and nothing for someone unknown', async () => {
  await seed();
  const { data } = await run(PAGE, { userId: 'user_ana' });
  assert.deepEqual(data!.user, {
    id: 'user_ana',
    firstName: 'Ana',
    lastName: 'Lopez',
    displayName: 'Ana Lopez',
    bio: null,
    avatarUrl: null,
    email: 'ana@acme.test',
    timezone: 'UTC',
    timezoneSource: 'DETECTED',
    followDeviceTimezone: true,
    workingHours: null,
    authMethods: [{ provider: 'basic', emailVerified: false }],
  });
  assert.equal((await run(PAGE, { userId: 'user_nobody' })).data!.user, null);
});

test('updates only the fields sent, refuses an empty name, and a manual zone stops following the device', async () => {
  await seed();
  const { data } = await run(UPDATE, { id: 'user_ana', input: { firstName: 'Anna', timezone: 'Asia/Tokyo', timezoneSource: 'MANUAL' } });
  assert.deepEqual([data!.updateUser.displayName, data!.updateUser.lastName, data!.updateUser.timezone, data!.updateUser.followDeviceTimezone], ['Anna Lopez', 'Lopez', 'Asia/Tokyo', false]);
  const refused = await run(UPDATE, { id: 'user_ana', input: { lastName: '  ' } });
  assert.equal(refused.errors?.[0]?.message, 'First and last name are required.');
  const state = await control<{ updates: unknown[] }>('GET', 'settings-profile/state');
  assert.deepEqual(state.value!.updates, [
    { id: 'user_ana', input: { firstName: 'Anna', timezone: 'Asia/Tokyo', timezoneSource: 'MANUAL' } },
    { id: 'user_ana', input: { lastName: '  ' } },
  ]);
});

test('holds an update until released, answering later calls meanwhile', async () => {
  await seed();
  assert.ok((await control('POST', 'settings-profile/hold', { operationName: 'settingsUpdateUserMutation' })).ok);
  let settled = false;
  const first = run(UPDATE, { id: 'user_ana', input: { firstName: 'Held' } }).then((answer) => ((settled = true), answer));
  while (((await control<{ held: string[] }>('GET', 'settings-profile/state')).value!.held ?? []).length === 0) await new Promise((r) => setTimeout(r, 5));
  const second = await run(UPDATE, { id: 'user_ana', input: { bio: 'later' } });
  assert.equal(second.data!.updateUser.bio, 'later');
  assert.equal(settled, false);
  await control('POST', 'settings-profile/release');
  assert.equal((await first).data!.updateUser.firstName, 'Held');
  assert.equal((await control('POST', 'settings-profile/hold', { operationName: 'nope' })).ok, false);
});

test('answers the verification request as seeded', async () => {
  for (const [verification, expected] of [
    [undefined, { data: { requestEmailVerification: { success: true, message: 'Verification email sent to ana@acme.test.' } } }],
    [{ success: false, message: 'Already verified.' }, { data: { requestEmailVerification: { success: false, message: 'Already verified.' } } }],
  ] as const) {
    await control('POST', 'reset');
    await seed(verification ? { verification } : {});
    assert.deepEqual(await run(VERIFY), expected);
  }
  await control('POST', 'reset');
  await seed({ verification: { error: 'Too many requests. Try again later.' } });
  assert.equal((await run(VERIFY)).errors?.[0]?.message, 'Too many requests. Try again later.');
});

test('takes a photo: a session, a PUT answered by the seeded statuses, the avatar confirmed and served with a bearer only', async () => {
  await seed();
  const put = (uploadUrl: string, bytes: Buffer) => fetch(url(new URL(uploadUrl).pathname), { method: 'PUT', body: bytes, headers: { 'Content-Type': 'image/webp' } });
  const session = (await run(SESSION, { input: { filename: 'photo-cropped.webp', contentType: 'image/webp', sizeBytes: 4, purpose: 'avatar' } })).data!.createFileUploadSession;
  assert.equal(new URL(session.uploadUrl).pathname, '/profile-uploads/' + session.fileId);
  assert.equal(session.uploadHeaders['x-upload-session'], session.fileId);

  await control('POST', 'settings-profile/upload-statuses', { statuses: [413] });
  assert.equal((await put(session.uploadUrl, Buffer.from('webp'))).status, 413);
  assert.equal((await run(CONFIRM, { fileId: session.fileId })).errors?.[0]?.message, 'The file was not uploaded');

  assert.equal((await put(session.uploadUrl, Buffer.from('webp'))).status, 200);
  const confirmed = (await run(CONFIRM, { fileId: session.fileId })).data!.confirmFileUploadAsAvatar;
  assert.equal(new URL(confirmed.avatarUrl).pathname, '/api/files/' + session.fileId + '/content');
  const content = url(new URL(confirmed.avatarUrl).pathname);
  const served = await fetch(content, { headers: { Authorization: 'Bearer tok' } });
  assert.deepEqual([served.status, served.headers.get('content-type'), await served.text()], [200, 'image/webp', 'webp']);
  assert.equal((await fetch(content)).status, 401);

  assert.equal((await run(REMOVE)).data!.removeAvatar.avatarUrl, null);
  assert.equal((await put(url('/profile-uploads/file_unknown'), Buffer.from('x'))).status, 404);
});
