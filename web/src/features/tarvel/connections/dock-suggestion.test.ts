// @vitest-environment node
import { describe, expect, it } from 'vitest';
import {
  dockProblems,
  dockSuggestion,
  keepProblem,
  keptProblems,
  PROBLEM_KEEPS_KEY,
  type ConnectionSummary,
  type DockSection,
  type SuggestedType,
} from './dock-suggestion.ts';

const summary = (patch: { reported?: SuggestedType[]; connected?: SuggestedType[]; repos?: string[] } = {}): ConnectionSummary => ({
  reported: new Set(patch.reported ?? []),
  connected: new Set(patch.connected ?? []),
  addressOnlyRepositories: patch.repos ?? [],
});

describe('the dock suggestion', () => {
  it.each<[string, DockSection, ConnectionSummary | null, SuggestedType[], string | null]>([
    ['email and Slack together', 'home', summary(), [], 'Bring email and Slack into Threads'],
    ['email alone once Slack is connected', 'thread', summary({ connected: ['slack'] }), [], 'Bring email into Threads'],
    ['Slack alone once email is dismissed', 'work', summary(), ['email'], 'Bring Slack into Threads'],
    ['Discord only when the summary reports it', 'thread', summary({ connected: ['email', 'slack'] }), [], null],
    ['Discord when reported', 'thread', summary({ connected: ['email', 'slack'], reported: ['discord'] }), [], 'Bring Discord into Threads'],
    ['Drive on an artifact', 'artifact', summary(), [], 'Bring Google Drive files into Library'],
    ['Calendar on an event', 'calendar_event', summary(), [], 'Show Google Calendar here'],
    ['nothing before the summary loads', 'home', null, [], null],
    ['one repository', 'artifact', summary({ connected: ['google_drive'], reported: ['github'], repos: ['tarvels/app'] }), [], 'Connect tarvels/app to GitHub'],
    ['several repositories', 'artifact', summary({ connected: ['google_drive'], reported: ['github'], repos: ['a/b', 'c/d'] }), [], 'Connect 2 repositories to GitHub'],
    ['repositories without GitHub in the summary', 'artifact', summary({ connected: ['google_drive'], repos: ['a/b'] }), [], null],
    ['repositories wait behind a connection to offer', 'artifact', summary({ reported: ['github'], repos: ['a/b'] }), [], 'Bring Google Drive files into Library'],
  ])('%s', (_case, section, loaded, dismissed, title) => {
    expect(dockSuggestion({ section, canConnect: true, summary: loaded, dismissed: new Set(dismissed) })?.title ?? null).toBe(title);
  });

  it('offers nothing to someone who may not connect', () => {
    expect(dockSuggestion({ section: 'home', canConnect: false, summary: summary(), dismissed: new Set() })).toBeNull();
  });
});

function memoryStorage(initial: Record<string, string> = {}, full = false) {
  const items = new Map(Object.entries(initial));
  return {
    items,
    getItem: (key: string) => items.get(key) ?? null,
    setItem: (key: string, value: string) => {
      if (full) throw new Error('QuotaExceededError');
      items.set(key, value);
    },
  };
}

describe('problems kept as they are', () => {
  it('are remembered as a list of keys and answered "Kept as it is."', () => {
    const storage = memoryStorage();
    expect(keepProblem(storage, 'slack:invite')).toBe('Kept as it is.');
    expect(keepProblem(storage, 'email:paused')).toBe('Kept as it is.');
    expect(keepProblem(storage, 'slack:invite')).toBe('Kept as it is.');
    expect(JSON.parse(storage.items.get(PROBLEM_KEEPS_KEY)!)).toEqual(['slack:invite', 'email:paused']);
  });

  it.each<[string, Record<string, string>]>([
    ['nothing stored', {}],
    ['no JSON', { [PROBLEM_KEEPS_KEY]: '{not' }],
    ['no list', { [PROBLEM_KEEPS_KEY]: '{"a":1}' }],
  ])('read as none with %s', (_case, initial) => {
    expect(keptProblems(memoryStorage(initial))).toEqual(new Set());
  });

  it('still answer when the storage is full or missing', () => {
    expect(keepProblem(memoryStorage({}, true), 'k')).toBe('Kept as it is.');
    expect(keepProblem(null, 'k')).toBe('Kept as it is.');
  });

  it('leave the dock; the rest show errors first and open Connections by default', () => {
    const shown = dockProblems(
      [
        { key: 'w1', severity: 'warning' as const },
        { key: 'e1', severity: 'error' as const, action: 'Reconnect' },
        { key: 'kept', severity: 'error' as const },
        { key: 'e2', severity: 'error' as const },
      ],
      new Set(['kept']),
    );
    expect(shown.map((p) => [p.key, p.action])).toEqual([
      ['e1', 'Reconnect'],
      ['e2', 'Open Connections'],
      ['w1', 'Open Connections'],
    ]);
  });
});
