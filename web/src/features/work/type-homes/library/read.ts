// The tarvel's artifacts, read through the type homes' one query.
import type { Environment } from 'relay-runtime';
import { tarvelTypeHomeOperationsQuery, type TypeHomeQuery } from '@features/work/tasks/index.ts';
import { fetchQueryAsync } from '@data/transport/index.ts';

export type LibraryArtifact = NonNullable<TypeHomeQuery['response']['tarvelTypeHome']>['artifacts'][number];

export interface LibraryGroup {
  id: string;
  name: string;
}

export interface LibraryRead {
  artifacts: readonly LibraryArtifact[];
  // The tarvel's work groups in their order, for "Move".
  groups: readonly LibraryGroup[];
}

export async function readLibrary(environment: Environment, tarvelId: string): Promise<LibraryRead> {
  const data = await fetchQueryAsync<TypeHomeQuery>(environment, tarvelTypeHomeOperationsQuery, { tarvelId, withTodoLists: false, withArtifacts: true });
  const groups = [...(data.tarvelWorkGroups ?? [])].sort((a, b) => a.position - b.position).map((g) => ({ id: g.id, name: g.name }));
  return { artifacts: data.tarvelTypeHome?.artifacts ?? [], groups };
}
