// The tarvel's artifacts, read through the type homes' one query.
import type { Environment } from 'relay-runtime';
import { tarvelTypeHomeOperationsQuery, type TypeHomeQuery } from '../../tasks/index.ts';
import { fetchQueryAsync } from '../../transport/query.ts';

export type LibraryArtifact = NonNullable<TypeHomeQuery['response']['tarvelTypeHome']>['artifacts'][number];

export async function readLibrary(environment: Environment, tarvelId: string): Promise<readonly LibraryArtifact[]> {
  const data = await fetchQueryAsync<TypeHomeQuery>(environment, tarvelTypeHomeOperationsQuery, { tarvelId, withTodoLists: false, withArtifacts: true });
  return data.tarvelTypeHome?.artifacts ?? [];
}
