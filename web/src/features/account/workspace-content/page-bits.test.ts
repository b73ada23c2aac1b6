import { describe, expect, it } from 'vitest';
import { MutationFailure } from '@data/transport/index.ts';
import { CHANGE_FAILED, failureText, fetchPolicyOf } from './page-bits.tsx';

describe('the content pages', () => {
  it.each([
    ['the service message', new MutationFailure('Only admins change this.', 'FORBIDDEN', null), 'Only admins change this.'],
    ['an error without a message', new MutationFailure('Request failed', undefined, null), CHANGE_FAILED],
    ['a blank message', new Error('  '), CHANGE_FAILED],
    ['something that is no error', 'boom', CHANGE_FAILED],
  ])('word a failed change with %s', (_, error, expected) => {
    expect(failureText(error, CHANGE_FAILED)).toBe(expected);
  });

  it('read from the store only on the first load', () => {
    expect(['settings-0', 'settings-1', 'settings-10'].map(fetchPolicyOf)).toEqual(['store-and-network', 'network-only', 'network-only']);
  });
});
