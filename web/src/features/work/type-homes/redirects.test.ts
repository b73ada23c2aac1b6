// @vitest-environment node
import { expect, test } from 'vitest';
import { typeHomeAnswer } from './redirects.ts';

test.each([
  ['work', '', { kind: 'home', home: 'work' }],
  ['skill', '?q=x', { kind: 'home', home: 'skill' }],
  ['artifact', '?type=document', { kind: 'home', home: 'artifact' }],
  ['theme', '?tag=brand', { kind: 'redirect', to: 'types/app?tag=brand&type=theme' }],
  ['artifact', '?type=theme&q=blue', { kind: 'redirect', to: 'types/app?type=theme&q=blue' }],
  ['data', '?file=f%2F1&view=files', { kind: 'redirect', to: 'files/f%2F1' }],
  ['data', '?view=files', { kind: 'home', home: 'data' }],
  ['workstream', '?itemType=x&day=1', { kind: 'redirect', to: 'activity?day=1' }],
  ['connections', '', { kind: 'redirect', to: 'connections' }],
  ['todo_list', '', { kind: 'redirect', to: 'types/todolist' }],
  ['research', '', { kind: 'redirect', to: 'types/work' }],
  ['adapter', '', { kind: 'redirect', to: 'connections' }],
  ['meeting_transcript', '', { kind: 'redirect', to: 'types/calendar_event' }],
  ['document', '?q=a', { kind: 'redirect', to: 'types/work?q=a' }],
  ['nonsense', '', { kind: 'redirect', to: 'types/work' }],
])('types/%s%s', (word, search, answer) => {
  expect(typeHomeAnswer(word, search)).toEqual(answer);
});
