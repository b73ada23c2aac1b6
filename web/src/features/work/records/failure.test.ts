// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { MUTATION_FALLBACK_MESSAGE, MutationFailure, mutationFailure } from '@data/transport/index.ts';
import { mutationFailureMessage } from './failure.ts';

describe('the words shown for a failed request', () => {
  it.each<[string, unknown, string | null]>([
    ['the service said why', new MutationFailure('This change can’t be undone any more.', 'FAILED_PRECONDITION', undefined), 'This change can’t be undone any more.'],
    ['the service answered errors without words', new MutationFailure(MUTATION_FALLBACK_MESSAGE, undefined, undefined), null],
    ['the connection failed', mutationFailure(new TypeError('Failed to fetch')), null],
    ['errors carried by a failed request', mutationFailure(Object.assign(new Error('Bad'), { graphQLErrors: [{ message: 'Record is locked' }] })), 'Record is locked'],
    ['not a request failure at all', new Error('boom'), null],
    ['nothing', undefined, null],
  ])('%s', (_, error, shown) => {
    expect(mutationFailureMessage(error)).toBe(shown);
  });
});
