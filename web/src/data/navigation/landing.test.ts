// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { landingCandidates, landingState, pickLandingTarvel, type LandingCandidate } from './landing.ts';
import type { LastOpenedEntry } from './last-opened.ts';

const dev = { id: 'tarvel_dev', name: 'dev team' };
const ops = { id: 'tarvel_ops', name: 'ops' };
const opened = (tarvelId: string): LastOpenedEntry => ({ tarvelId, item: { kind: 'artifact', id: 'doc_1' } });

describe('the landing pick', () => {
  it.each<[string, LandingCandidate[], LastOpenedEntry[], string | null | undefined, LandingCandidate | null]>([
    ['the last opened candidate', [dev, ops], [opened('tarvel_gone'), opened('tarvel_ops')], 'tarvel_dev', ops],
    ['the home tarvel once known', [dev, ops], [opened('tarvel_gone')], 'tarvel_ops', ops],
    ['the first candidate while the home is unknown', [dev, ops], [], undefined, dev],
    ['the first candidate when the home is not one', [dev, ops], [], 'tarvel_x', dev],
    ['nothing without candidates', [], [opened('tarvel_dev')], 'tarvel_dev', null],
  ])('%s', (_name, candidates, lastOpened, home, expected) => {
    expect(pickLandingTarvel(candidates, lastOpened, home)).toEqual(expected);
  });

  it('takes the lane of the route workspace, else the directory', () => {
    const laneTarvels = [{ id: 't1', storedName: null, canonicalName: 'one' }];
    const directory = [{ id: 't2', routeName: 'two-route', name: 'Two' }];
    expect(landingCandidates({ routeWorkspace: 'alpha', laneWorkspace: 'alpha', laneTarvels, directory })).toEqual([{ id: 't1', name: 'one' }]);
    expect(landingCandidates({ routeWorkspace: 'alpha', laneWorkspace: 'beta', laneTarvels, directory })).toEqual([{ id: 't2', name: 'two-route' }]);
  });
});

describe('the landing states', () => {
  it.each([
    ['a pick redirects with suffix and query', { candidates: [dev], suffix: '/types/calendar_event', keepQuery: '?d=1' }, { kind: 'redirect', to: '/alpha/tarvels/dev%20team/types/calendar_event?d=1' }],
    ['loading shows the spinner', { candidates: [], directory: { status: 'loading' } }, { kind: 'loading', label: 'Loading your Tarvel' }],
    ['an unknown directory also waits', { candidates: [], directory: { status: 'unknown' } }, { kind: 'loading', label: 'Loading your Tarvel' }],
    [
      'an empty directory is unavailable',
      { candidates: [], directory: { status: 'ready' } },
      { kind: 'unavailable', title: 'Tarvel unavailable', message: 'Your Tarvel is unavailable.', canRetry: false },
    ],
    [
      'a failed directory shows its error and a retry',
      { candidates: [], directory: { status: 'failed', error: 'Network down', canRetry: true } },
      { kind: 'unavailable', title: 'Tarvel unavailable', message: 'Network down', canRetry: true },
    ],
  ] as const)('%s', (_name, input, expected) => {
    expect(
      landingState({ workspace: 'alpha', lastOpened: [], directory: { status: 'ready' }, ...input, candidates: [...input.candidates] }),
    ).toEqual(expected);
  });
});
