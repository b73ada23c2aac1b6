// A tarvel's GitHub repositories and this computer's folders for them
// ("Repos & Folders"): each repository's App, its AI tasks, its set-up
// steps and "Check again", then the coding folders' own list.
import { useState } from 'react';
import { useRelayEnvironment } from 'react-relay';
import type { Environment } from 'relay-runtime';
import { useCodingFolders } from '@features/ai/coding-folders/index.ts';
import { TarvelFolderList } from '@features/ai/coding-folders/index.ts';
import { Button, Card, Input } from '@ground/kit/index.ts';
import { commitMutationAsync, fetchQueryAsync } from '@data/transport/index.ts';
import { Notice, ReadState, messageOf, useRead, type Tone } from '../google/shared.tsx';
import type { ConnectionKindProps } from '../kind-props.ts';
import { CHECKING, CHECK_FAILED, SETUP_EXPLAINED, appStateLabel, checkAnswer, healthOf, setupSteps, tasksLine } from './check.ts';
import * as ops from './tarvelGithubRepositories.ts';
import type { tarvelGithubRepositoriesQuery as ReposQuery, tarvelGithubRepositoriesQuery$data } from './__generated__/tarvelGithubRepositoriesQuery.graphql.ts';
import type { tarvelGithubRepositoriesUpsertMutation as Upsert } from './__generated__/tarvelGithubRepositoriesUpsertMutation.graphql.ts';
import type { tarvelGithubRepositoriesCheckEventsMutation as CheckEvents } from './__generated__/tarvelGithubRepositoriesCheckEventsMutation.graphql.ts';

type Repository = tarvelGithubRepositoriesQuery$data['tarvelGithubRepositories'][number];

export const REPOS_TITLE = 'Repos & Folders';
const STEP_WORDS = { done: 'Done', waiting: 'Waiting', todo: 'To do' } as const;

function service(environment: Environment) {
  return {
    list: async (tarvelId: string) => (await fetchQueryAsync<ReposQuery>(environment, ops.tarvelGithubRepositoriesQuery, { tarvelId })).tarvelGithubRepositories,
    link: (tarvelId: string, owner: string, name: string) => commitMutationAsync<Upsert>(environment, ops.tarvelGithubRepositoriesUpsertMutation, { tarvelId, owner, name }),
    check: async (repositoryId: string) => (await commitMutationAsync<CheckEvents>(environment, ops.tarvelGithubRepositoriesCheckEventsMutation, { repositoryId })).checkTarvelGithubRepositoryEvents,
  };
}

export function TarvelGithubConnections({ tarvelId, canManage, startNew }: ConnectionKindProps) {
  const environment = useRelayEnvironment();
  const controller = useCodingFolders();
  const api = service(environment);
  const { read, reload } = useRead(() => api.list(tarvelId), tarvelId);
  const [name, setName] = useState('');
  const [failure, setFailure] = useState<string | null>(null);

  const link = async () => {
    const [owner, repo, ...rest] = name.trim().split('/');
    setFailure(null);
    if (!owner || !repo || rest.length > 0) {
      setFailure('Enter a repository as owner/name.');
      return;
    }
    try {
      await api.link(tarvelId, owner, repo);
      setName('');
    } catch (error) {
      setFailure(messageOf(error, 'The connection could not be updated. Try again.'));
    }
    reload();
  };

  return (
    <section className="connection-kind" aria-label={REPOS_TITLE}>
      <h2>{REPOS_TITLE}</h2>
      {failure ? <Notice tone="error">{failure}</Notice> : null}
      <ReadState read={read} retry={reload}>
        {(repositories) => (
          <>
            {repositories.map((repo) => (
              <RepositoryCard key={repo.id} repo={repo} check={() => api.check(repo.id)} />
            ))}
            {canManage ? (
              <form
                aria-label="GitHub repository"
                onSubmit={(e) => {
                  e.preventDefault();
                  void link();
                }}
              >
                <p className="hint">Track a repository's checkouts and merges</p>
                <Input aria-label="Repository" autoFocus={startNew} value={name} onChange={(e) => setName(e.target.value)} placeholder="owner/name" />
                <Button type="submit">Link repository</Button>
              </form>
            ) : null}
          </>
        )}
      </ReadState>
      <TarvelFolderList controller={controller} />
    </section>
  );
}

function RepositoryCard({ repo: initial, check }: { repo: Repository; check: () => ReturnType<ReturnType<typeof service>['check']> }) {
  const [repo, setRepo] = useState(initial);
  const [checking, setChecking] = useState(false);
  const [answer, setAnswer] = useState<{ tone: Tone; message: string } | null>(null);
  const health = healthOf(repo);

  const checkAgain = async () => {
    setChecking(true);
    setAnswer(null);
    try {
      const result = await check();
      setRepo(result.repository);
      setAnswer(checkAnswer(result, result.repository));
    } catch {
      setAnswer({ tone: 'error', message: CHECK_FAILED });
    } finally {
      setChecking(false);
    }
  };

  return (
    <Card role="group" aria-label={`${repo.owner}/${repo.name}`}>
      <h3>
        {repo.owner}/{repo.name}
      </h3>
      <p>{appStateLabel(repo)}</p>
      <p className="hint">{tasksLine(repo)}</p>
      {health ? (
        <div>
          <p>{health.title}</p>
          <p className="hint">{health.message}</p>
        </div>
      ) : null}
      <details open={health !== null}>
        <summary>Set up GitHub</summary>
        <p className="hint">{SETUP_EXPLAINED}</p>
        <ol>
          {setupSteps(repo).map((step) => (
            <li key={step.label} data-state={step.state}>
              {step.label} · {STEP_WORDS[step.state]}
            </li>
          ))}
        </ol>
      </details>
      {checking ? <p role="status">{CHECKING}</p> : null}
      {answer ? <Notice tone={answer.tone}>{answer.message}</Notice> : null}
      <Button variant="outline" size="sm" disabled={checking} onClick={() => void checkAgain()}>
        Check again
      </Button>
    </Card>
  );
}
