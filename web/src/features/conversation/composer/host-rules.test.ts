// @vitest-environment node
import { expect, test } from 'vitest';
import { activeSurfaceKey, placeComposer } from './host-rules.ts';

test.each([
  ['fills a narrow anchor, less the side gaps', { left: 100, width: 500, bottom: 900 }, {}, { left: 116, width: 468, bottom: 100 }],
  ['centres at the maximum width in a wide one', { left: 0, width: 1200, bottom: 1000 }, { maxWidthPx: 720 }, { left: 240, width: 720, bottom: 0 }],
  ['adds the surface\'s bottom offset', { left: 0, width: 400, bottom: 1000 }, { bottomOffsetPx: 24 }, { left: 16, width: 368, bottom: 24 }],
  ['never gets a negative width', { left: 10, width: 20, bottom: 1000 }, {}, { left: 20, width: 0, bottom: 0 }],
])('%s', (_name, anchor, options, expected) => {
  expect(placeComposer(anchor, 1000, options)).toEqual(expected);
});

test.each<[string[], string | null, string | null]>([
  [[], null, null],
  [['chat', 'thread'], null, 'thread'],
  [['chat', 'thread'], 'chat', 'chat'],
  [['chat'], 'thread', 'chat'],
])('registered %j, asked %s: %s', (registered, requested, expected) => {
  expect(activeSurfaceKey(registered, requested)).toBe(expected);
});
