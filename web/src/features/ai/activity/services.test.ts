// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { MutationFailure } from '@data/transport/index.ts';
import { FAILED_MOVE, mutationMessage } from './services.ts';

describe('mutation failures', () => {
  it.each<[string, unknown, string]>([
    ['an answer of GraphQL errors', new MutationFailure('The audience changed. Preview the move again.', 'STALE_AUDIENCE', undefined), 'The audience changed. Preview the move again.'],
    ['errors the transport carried', new MutationFailure('Not allowed', undefined, { graphQLErrors: [{ message: 'Not allowed' }] }), 'Not allowed'],
    ['errors without a message', new MutationFailure('Request failed', undefined, undefined), FAILED_MOVE],
    ['a network failure', new MutationFailure('Failed to fetch', undefined, new TypeError('Failed to fetch')), FAILED_MOVE],
    ['anything else', new Error('boom'), FAILED_MOVE],
  ])('%s reads %j', (_name, error, expected) => {
    expect(mutationMessage(error, FAILED_MOVE)).toBe(expected);
  });
});
