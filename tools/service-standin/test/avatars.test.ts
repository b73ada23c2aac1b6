// Avatars: every variant of a person's image, behind the bearer token, as a
// PNG that grows with the variant; an image the test takes away is 404.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { AVATAR_SIDES } from '../src/models/account/avatars.ts';
import { useStandin } from './standin.testkit.ts';

const { control, url } = useStandin();

const get = (path: string, bearer: string | null = 'tok_live') => fetch(url(path), { headers: bearer === null ? {} : { Authorization: 'Bearer ' + bearer } });

test('each size answers a PNG of its side, one colour per person', async () => {
  for (const [size, side] of Object.entries(AVATAR_SIDES)) {
    const response = await get('/api/images/user_ada/user-' + size);
    assert.equal(response.status, 200, size);
    assert.equal(response.headers.get('content-type'), 'image/png');
    const png = Buffer.from(await response.arrayBuffer());
    assert.deepEqual([...png.subarray(1, 4)], [0x50, 0x4e, 0x47]);
    assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [side, side], size);
  }
  const ada = Buffer.from(await (await get('/api/images/user_ada/user-xs')).arrayBuffer());
  const grace = Buffer.from(await (await get('/api/images/user_grace/user-xs')).arrayBuffer());
  assert.notDeepEqual(ada, grace);
});

test('without a bearer it is 401; a missing image 404; other variants are not avatars', async () => {
  assert.equal((await get('/api/images/user_ada/user-md', null)).status, 401);
  assert.ok((await control('POST', 'avatars', { missing: ['user_gone'] })).ok);
  assert.equal((await get('/api/images/user_gone/user-xxl')).status, 404);
  assert.equal((await control('POST', 'avatars', { missing: 'user_gone' })).ok, false);
  // not an avatar path: the stand-in's plain REST answer
  assert.equal((await get('/api/images/user_ada/user-huge')).status, 204);
});
