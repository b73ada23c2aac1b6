// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { CHECK_FAILED, appStateLabel, checkAnswer, healthOf, setupSteps, type RepositoryLike } from './check.ts';

const repo = (extra: Partial<RepositoryLike> = {}): RepositoryLike => ({
  owner: 'acme',
  name: 'site',
  appState: 'INSTALLED',
  repositoryAccess: true,
  branchTaskCount: 0,
  mergedTaskCount: 0,
  lastEventAt: '2026-12-16T10:00:00Z',
  ...extra,
});

describe('the App on a repository', () => {
  it.each([
    ['INSTALLED', 'Installed on acme'],
    ['NOT_INSTALLED', 'Not installed on acme'],
    ['SUSPENDED', 'Suspended in GitHub'],
    ['NO_APP', 'Not installed'],
  ])('%s reads %j', (appState, label) => {
    expect(appStateLabel(repo({ appState }))).toBe(label);
  });

  it.each<[Partial<RepositoryLike>, string | null]>([
    [{}, null],
    [{ lastEventAt: null }, 'No branch or merge events yet'],
    [{ appState: 'NOT_INSTALLED', lastEventAt: null }, 'GitHub App not installed'],
    [{ appState: 'SUSPENDED' }, 'GitHub App suspended'],
  ])('health of %j', (extra, title) => {
    expect(healthOf(repo(extra))?.title ?? null).toBe(title);
  });

  it.each<[Partial<RepositoryLike>, string[]]>([
    [{}, ['done', 'done', 'done']],
    [{ lastEventAt: null }, ['done', 'done', 'waiting']],
    [{ repositoryAccess: false, lastEventAt: null }, ['done', 'todo', 'todo']],
    [{ appState: 'NOT_INSTALLED', lastEventAt: null }, ['todo', 'todo', 'todo']],
  ])('steps of %j', (extra, states) => {
    expect(setupSteps(repo(extra)).map((s) => s.state)).toEqual(states);
  });
});

describe('the answer of Check again', () => {
  it.each([
    [{ status: 'CONFIRMED', missingEvents: [] }, 'GitHub confirmed the App is set up. Setup finishes when the next push or pull request reaches Tarvels.'],
    [{ status: 'MISSING_EVENTS', missingEvents: ['push'] }, 'The App on acme isn’t receiving push events. In GitHub, review and accept the App’s updated permissions, then check again.'],
    [{ status: 'MISSING_EVENTS', missingEvents: ['pull_request'] }, 'The App on acme isn’t receiving pull request events. In GitHub, review and accept the App’s updated permissions, then check again.'],
    [{ status: 'MISSING_EVENTS', missingEvents: ['pull_request', 'push'] }, 'The App on acme isn’t receiving push and pull request events. In GitHub, review and accept the App’s updated permissions, then check again.'],
    [{ status: 'NO_ACCESS', missingEvents: [] }, 'The App on acme can’t see site. In GitHub, give the App access to site, then check again.'],
    [{ status: 'SOMETHING', missingEvents: [] }, CHECK_FAILED],
  ])('%j', (check, message) => {
    expect(checkAnswer(check, repo()).message).toBe(message);
  });
});
