// What a tarvel's GitHub repository says of its App, its health and the
// answer of "Check again".
export interface RepositoryLike {
  owner: string;
  name: string;
  appState: string;
  repositoryAccess: boolean;
  branchTaskCount: number;
  mergedTaskCount: number;
  lastEventAt: string | null | undefined;
}

export const CHECKING = 'Checking GitHub…';
export const CHECK_FAILED = 'Couldn’t reach GitHub. Try again in a moment.';
export const SETUP_EXPLAINED = 'Tarvels uses the GitHub App to see pushes and merges, so AI tasks show as merged on their own. There’s nothing to install on your computer.';

export function appStateLabel(repo: Pick<RepositoryLike, 'owner' | 'appState'>): string {
  switch (repo.appState) {
    case 'INSTALLED':
      return `Installed on ${repo.owner}`;
    case 'NOT_INSTALLED':
      return `Not installed on ${repo.owner}`;
    case 'SUSPENDED':
      return 'Suspended in GitHub';
    default:
      return 'Not installed';
  }
}

export function tasksLine(repo: Pick<RepositoryLike, 'branchTaskCount' | 'mergedTaskCount'>): string {
  return `${repo.branchTaskCount} on branches · ${repo.mergedTaskCount} merged in the last 30 days`;
}

export function healthOf(repo: RepositoryLike): { title: string; message: string } | null {
  if (repo.appState === 'SUSPENDED') {
    return { title: 'GitHub App suspended', message: 'The Tarvels GitHub App is suspended in GitHub, so GitHub sends no branch or merge events. Unsuspend it in GitHub to resume tracking.' };
  }
  if (repo.appState !== 'INSTALLED') return { title: 'GitHub App not installed', message: 'Install the Tarvels GitHub App so Tarvels can track this repository’s branches and merges.' };
  if (!repo.lastEventAt) return { title: 'No branch or merge events yet', message: 'Setup finishes when the next push or pull request reaches Tarvels.' };
  return null;
}

export type StepState = 'done' | 'waiting' | 'todo';

// The set-up steps, each done, waiting on GitHub, or still to do.
export function setupSteps(repo: RepositoryLike): { label: string; state: StepState }[] {
  const installed = repo.appState === 'INSTALLED';
  return [
    { label: `Install the GitHub App on ${repo.owner}`, state: installed ? 'done' : 'todo' },
    { label: `Give the App access to ${repo.name}`, state: installed && repo.repositoryAccess ? 'done' : 'todo' },
    { label: 'The first push or pull request reaches Tarvels', state: repo.lastEventAt ? 'done' : installed && repo.repositoryAccess ? 'waiting' : 'todo' },
  ];
}

const EVENT_NAMES: Record<string, string> = { push: 'push', pull_request: 'pull request' };

function eventsPhrase(events: readonly string[]): string {
  const names = [...new Set(events.map((e) => EVENT_NAMES[e]).filter((n): n is string => n !== undefined))];
  if (names.length === 0) return 'push and pull request';
  return names.length === 1 ? names[0] : 'push and pull request';
}

export function checkAnswer(check: { status: string; missingEvents: readonly string[] }, repo: Pick<RepositoryLike, 'owner' | 'name'>): { tone: 'success' | 'error'; message: string } {
  switch (check.status) {
    case 'CONFIRMED':
      return { tone: 'success', message: 'GitHub confirmed the App is set up. Setup finishes when the next push or pull request reaches Tarvels.' };
    case 'MISSING_EVENTS':
      return {
        tone: 'error',
        message: `The App on ${repo.owner} isn’t receiving ${eventsPhrase(check.missingEvents)} events. In GitHub, review and accept the App’s updated permissions, then check again.`,
      };
    case 'NO_ACCESS':
      return { tone: 'error', message: `The App on ${repo.owner} can’t see ${repo.name}. In GitHub, give the App access to ${repo.name}, then check again.` };
    default:
      return { tone: 'error', message: CHECK_FAILED };
  }
}
