// Committing a catalogued mutation through the record store, as a promise.
// A mutation answered with errors fails with the first error's own message
// (the transport's error joins them all), keeping its code and the cause.
import { commitMutation, type Environment, type GraphQLTaggedNode, type MutationParameters, type PayloadError } from 'relay-runtime';

export const MUTATION_FALLBACK_MESSAGE = 'Request failed';

export class MutationFailure extends Error {
  readonly code: string | undefined;

  constructor(message: string, code: string | undefined, cause: unknown) {
    super(message, { cause });
    this.name = 'MutationFailure';
    this.code = code;
  }
}

interface ErrorRecord {
  message?: unknown;
  extensions?: { code?: unknown } | null;
}

function failureFrom(errors: readonly ErrorRecord[] | undefined, cause: unknown): MutationFailure {
  const first = errors?.[0];
  const own = typeof first?.message === 'string' && first.message !== '' ? first.message : undefined;
  const fallback = cause instanceof Error && cause.message !== '' ? cause.message : MUTATION_FALLBACK_MESSAGE;
  const code = first?.extensions?.code;
  return new MutationFailure(own ?? (errors && errors.length > 0 ? MUTATION_FALLBACK_MESSAGE : fallback), typeof code === 'string' ? code : undefined, cause);
}

// The failure a caller shows for an error of a mutation request.
export function mutationFailure(error: unknown): MutationFailure {
  if (error instanceof MutationFailure) return error;
  const errors = (error as { graphQLErrors?: unknown } | null)?.graphQLErrors;
  return failureFrom(Array.isArray(errors) ? (errors as ErrorRecord[]) : undefined, error);
}

export function commitMutationAsync<T extends MutationParameters>(
  environment: Environment,
  mutation: GraphQLTaggedNode,
  variables: T['variables'],
): Promise<T['response']> {
  return new Promise((resolve, reject) => {
    commitMutation<T>(environment, {
      mutation,
      variables,
      onCompleted: (response, errors: readonly PayloadError[] | null | undefined) => {
        // The list stays the cause: a caller may look for a code beyond the first error's.
        if (errors && errors.length > 0) reject(failureFrom(errors, { errors }));
        else resolve(response);
      },
      onError: (error) => reject(mutationFailure(error)),
    });
  });
}
