// @vitest-environment node
import { expect, it } from 'vitest';
import { pickableMembers } from './members.ts';

it.each([
  ['everyone but the viewer', [{ id: 'user_me', displayName: 'Me' }, { id: 'user_ada', displayName: 'Ada' }], [{ userId: 'user_ada', name: 'Ada' }]],
  ['each once, trimmed', [{ id: 'user_ada', displayName: ' Ada ' }, { id: 'user_ada', displayName: 'Ada L.' }], [{ userId: 'user_ada', name: 'Ada' }]],
  // A person without a name could not be told apart in the list.
  ['nobody without a name', [{ id: 'user_x', displayName: null }, { id: 'user_y', displayName: '  ' }], []],
  ['nobody else', [{ id: 'user_me', displayName: 'Me' }], []],
])('offers %s', (_case, users, members) => {
  expect(pickableMembers(users, 'user_me')).toEqual(members);
});
