// Running a catalogued query through the record store, as a promise of its
// answer from the service itself (never the store's copy); an answer that
// never came fails.
import { fetchQuery, type Environment, type GraphQLTaggedNode, type OperationType } from 'relay-runtime';

export const NO_QUERY_ANSWER = 'No answer';

export async function fetchQueryAsync<Q extends OperationType>(environment: Environment, query: GraphQLTaggedNode, variables: Q['variables']): Promise<Q['response']> {
  const answer = await fetchQuery<Q>(environment, query, variables, { fetchPolicy: 'network-only' }).toPromise();
  if (answer === undefined) throw new Error(NO_QUERY_ANSWER);
  return answer;
}
