// The service's own words for a failed request, when it gave any: a failure
// of the connection or of the page says nothing a person can act on.
import { MUTATION_FALLBACK_MESSAGE, MutationFailure } from '@data/transport/index.ts';

export function mutationFailureMessage(error: unknown): string | null {
  if (!(error instanceof MutationFailure)) return null;
  const cause = error.cause instanceof Error ? error.cause.message : null;
  const message = error.message.trim();
  if (message === '' || message === MUTATION_FALLBACK_MESSAGE || message === cause) return null;
  return message;
}
