// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { canGoBack, canGoForward, EMPTY_HISTORY, nextHistory, type HistoryStack, type NavigationType } from './history.ts';

function run(steps: [NavigationType, string][], start: HistoryStack = EMPTY_HISTORY): HistoryStack {
  return steps.reduce((stack, [type, path]) => nextHistory(stack, path, type, 'w'), start);
}

describe('the in-window history', () => {
  it.each<[string, [NavigationType, string][], string[], number]>([
    ['PUSH a, PUSH b, POP a, PUSH c', [['PUSH', '/w/a'], ['PUSH', '/w/b'], ['POP', '/w/a'], ['PUSH', '/w/c']], ['/w/a', '/w/c'], 1],
    ['a POP forward to the next entry', [['PUSH', '/w/a'], ['PUSH', '/w/b'], ['POP', '/w/a'], ['POP', '/w/b']], ['/w/a', '/w/b'], 1],
    ['a POP to an entry further back', [['PUSH', '/w/a'], ['PUSH', '/w/b'], ['PUSH', '/w/c'], ['POP', '/w/a']], ['/w/a', '/w/b', '/w/c'], 0],
    ['a POP to an unknown path drops later entries', [['PUSH', '/w/a'], ['PUSH', '/w/b'], ['POP', '/w/a'], ['POP', '/w/z']], ['/w/a', '/w/z'], 1],
    ['REPLACE changes the current entry', [['PUSH', '/w/a'], ['PUSH', '/w/b'], ['REPLACE', '/w/c']], ['/w/a', '/w/c'], 1],
    ['the same path changes nothing', [['PUSH', '/w/a'], ['PUSH', '/w/a']], ['/w/a'], 0],
    ['a path outside the workspace resets it', [['PUSH', '/w/a'], ['PUSH', '/login']], ['/login'], 0],
    ['a workspace segment without the workspace stays inside', [['PUSH', '/w/a'], ['PUSH', '/Calendar']], ['/w/a', '/Calendar'], 1],
    ['"connect" is not one of them', [['PUSH', '/w/a'], ['PUSH', '/connect/x']], ['/connect/x'], 0],
  ])('%s', (_name, steps, entries, index) => {
    const stack = run(steps);
    expect(stack.entries).toEqual(entries);
    expect(stack.index).toBe(index);
  });

  it('back and forward follow the index', () => {
    const stack = run([['PUSH', '/w/a'], ['PUSH', '/w/b'], ['POP', '/w/a']]);
    expect([canGoBack(stack), canGoForward(stack)]).toEqual([false, true]);
    const end = run([['POP', '/w/b']], stack);
    expect([canGoBack(end), canGoForward(end)]).toEqual([true, false]);
    expect([canGoBack(EMPTY_HISTORY), canGoForward(EMPTY_HISTORY)]).toEqual([false, false]);
  });

  it('without a workspace every path counts as inside', () => {
    const stack = [['PUSH', '/a'], ['PUSH', '/login']].reduce(
      (s, [type, path]) => nextHistory(s, path, type as NavigationType, null),
      EMPTY_HISTORY,
    );
    expect(stack.entries).toEqual(['/a', '/login']);
  });
});
