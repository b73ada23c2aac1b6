// @vitest-environment node
import { expect, it } from 'vitest';
import { pageBarLinks } from './page-bar.ts';

const T = '/acme/tarvels/launch';
const PAGES = [
  { id: 'tpage_board', slug: 'launch-board' },
  { id: 'tpage_odd', slug: 'q&a notes' },
];

it.each([
  ['the demo bar', ['home', 'page:tpage_board', 'activity'], [T, T + '/pages/launch-board', T + '/activity']],
  ['built-in pages by their homes', ['files', 'memory', 'work', 'calendar', 'automation'], [T + '/types/data', T + '/types/work', T + '/types/calendar_event', T + '/automation']],
  ['a slug that needs escaping', ['page:tpage_odd'], [T + '/pages/q%26a%20notes']],
  ['a page that is gone, an unknown key, and a repeat', ['home', 'page:tpage_gone', 'lobby', 'home'], [T]],
  ['an empty bar', [], []],
])('%s', (_case, bar, links) => {
  expect(pageBarLinks(T, bar, PAGES)).toEqual(links);
});
