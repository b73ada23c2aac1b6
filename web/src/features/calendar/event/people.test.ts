import { describe, expect, it } from 'vitest';
import { guestsChanged, usersChanged } from './people.ts';

describe('usersChanged', () => {
  const ann = { id: 'u_ann', displayName: 'Ann' };
  const bo = { id: 'u_bo', displayName: 'Bo' };
  it.each([
    ['the same list', [ann, bo], [ann, bo], null],
    ['one added', [ann], [ann, bo], ['u_ann', 'u_bo']],
    ['one dropped', [ann, bo], [bo], ['u_bo']],
    ['emptied', [ann], [], []],
  ])('%s', (_n, before, after, expected) => expect(usersChanged(before, after)).toEqual(expected));
});

describe('guestsChanged', () => {
  const kept = { email: 'Kim@Example.com', displayName: null, externalUserId: 'ext_kim' };
  const unknown = { email: 'lee@example.com', displayName: 'Lee', externalUserId: null };
  it.each([
    ['the same guests, spelt otherwise', [kept], [{ email: ' kim@example.COM ', displayName: null }], { invite: [], revoke: [] }],
    ['a new guest is invited lower-cased, an empty name as none', [kept], [kept, { email: 'Bob@Example.COM', displayName: ' ' }], { invite: [{ email: 'bob@example.com', displayName: null }], revoke: [] }],
    ['a dropped guest is revoked by its external user', [kept, unknown], [unknown], { invite: [], revoke: ['ext_kim'] }],
    ['a dropped guest nobody knows is not revoked', [kept, unknown], [kept], { invite: [], revoke: [] }],
  ])('%s', (_n, before, after, expected) => expect(guestsChanged(before, after)).toEqual(expected));
});
