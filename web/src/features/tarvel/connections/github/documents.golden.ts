// The shapes of a tarvel's GitHub documents, held by the documents table beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as ops from './tarvelGithubRepositories.ts';

const node = (n: unknown) => n as ConcreteRequest;
const LINK = '{ id owner name appState repositoryAccess branchTaskCount mergedTaskCount lastEventAt }';

export const GITHUB_DOCUMENTS: [ConcreteRequest, string][] = [
  [node(ops.tarvelGithubRepositoriesQuery), `($tarvelId: ID!) tarvelGithubRepositories(tarvelId) ${LINK}`],
  [node(ops.tarvelGithubRepositoriesUpsertMutation), `($tarvelId: ID!, $owner: String!, $name: String!) upsertTarvelGithubRepository(tarvelId, owner, name) ${LINK}`],
  [node(ops.tarvelGithubRepositoriesCheckEventsMutation), `($repositoryId: ID!) checkTarvelGithubRepositoryEvents(repositoryId) { status missingEvents repository ${LINK} }`],
];
