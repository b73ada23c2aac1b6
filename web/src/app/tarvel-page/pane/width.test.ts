// @vitest-environment node
import { describe, expect, it } from 'vitest';
import {
  activeRatio,
  collapsedKey,
  dragPoint,
  focusRatioKey,
  handlePercent,
  parseCollapsed,
  parsePulses,
  parseRatio,
  paneWidthPx,
  ratioAfterKey,
  widensEnoughToPulse,
} from './width.ts';

describe('pane width in a frame', () => {
  it.each([
    ['the first stop', 0.28, 1400, 392],
    ['half', 0.5, 1400, 700],
    ['the widest stop', 0.68, 1400, 952],
    ['wider than the content allows', 0.9, 1400, 980],
    ['narrower than the pane allows', 0.1, 1400, 300],
    ['a 700 px frame at the first stop', 0.28, 700, 300],
    ['a 700 px frame at the widest stop', 0.68, 700, 300],
    ['a frame too small for both minimums', 0.5, 500, 300],
  ])('%s', (_name, ratio, frame, px) => {
    expect(paneWidthPx(ratio, frame)).toBe(px);
  });
});

describe('dragging the handle', () => {
  it.each([
    ['snaps to the middle stop from 10 px short', 690, 700, 0.5, false],
    ['snaps from exactly 18 px away', 682, 700, 0.5, false],
    ['does not snap from 19 px away', 681, 681, 0.4864, false],
    ['snaps to the first stop from above', 410, 392, 0.28, false],
    ['follows the pointer between stops', 600, 600, 0.4286, false],
    ['keeps the content its room', 1200, 980, 0.7, false],
    ['keeps the pane its minimum outside the zone', 250, 300, 0.2143, false],
    ['dims at the zone edge minus one', 199, 300, 0.2143, true],
    ['does not collapse at the zone edge', 200, 300, 0.2143, false],
    ['collapses well inside the zone', 150, 300, 0.2143, true],
  ])('%s', (_name, x, widthPx, ratio, collapses) => {
    const point = dragPoint(x, 1400);
    expect(point.widthPx).toBe(widthPx);
    expect(point.ratio).toBeCloseTo(ratio, 4);
    expect(point.collapses).toBe(collapses);
  });

  it('in a frame where every stop is the minimum, snaps to the first', () => {
    expect(dragPoint(310, 700)).toEqual({ widthPx: 300, ratio: 0.28, collapses: false, stop: 0.28 });
  });
});

describe('keys on the open handle', () => {
  it.each([
    ['Right widens by 0.03', 'ArrowRight', false, 0.28, 0.31],
    ['Shift+Right widens by 0.1', 'ArrowRight', true, 0.28, 0.38],
    ['Left narrows by 0.03', 'ArrowLeft', false, 0.5, 0.47],
    ['Shift+Left narrows by 0.1', 'ArrowLeft', true, 0.5, 0.4],
    ['Left stops at what the pane can show', 'ArrowLeft', false, 0.2143, 0.2143],
    ['Right starts from what is shown, not a ratio below it', 'ArrowRight', false, 0.1, 0.2443],
    ['Right stops where the content keeps its room', 'ArrowRight', true, 0.68, 0.7],
    ['Enter steps to the next stop', 'Enter', false, 0.28, 0.5],
    ['Enter steps past a stop just below the ratio', 'Enter', false, 0.495, 0.68],
    ['Enter reaches a stop a little above', 'Enter', false, 0.48, 0.5],
    ['Enter wraps from the last stop', 'Enter', false, 0.68, 0.28],
    ['Enter wraps from beyond the last stop', 'Enter', false, 0.7, 0.28],
  ])('%s', (_name, key, shift, ratio, next) => {
    expect(ratioAfterKey(key, shift, ratio, 1400)).toBeCloseTo(next, 4);
  });

  it('ignores other keys', () => {
    expect(ratioAfterKey('ArrowUp', false, 0.28, 1400)).toBeNull();
    expect(ratioAfterKey('a', false, 0.28, 1400)).toBeNull();
  });

  it('reports the shown width as a percentage of the frame', () => {
    expect(handlePercent(700, 1400)).toBe(50);
    expect(handlePercent(300, 700)).toBe(43);
    expect(handlePercent(300, 0)).toBe(0);
  });
});

describe('stored layout values', () => {
  it.each([
    [null, null],
    ['', null],
    ['abc', null],
    ['NaN', null],
    ['Infinity', null],
    ['0', null],
    ['-0.2', null],
    ['1.5', null],
    ['0.4', 0.4],
    [' 0.4 ', 0.4],
    ['1', 1],
  ])('ratio %j reads as %j', (text, ratio) => {
    expect(parseRatio(text)).toBe(ratio);
  });

  it.each([
    [null, true],
    ['', true],
    ['1', true],
    ['0', false],
    [' 0', true],
    ['false', true],
    ['true', true],
  ])('collapsed flag %j reads as collapsed=%j', (text, collapsed) => {
    expect(parseCollapsed(text)).toBe(collapsed);
  });

  it.each([
    [null, 0],
    ['2', 2],
    ['-1', 0],
    ['1.5', 0],
    ['x', 0],
  ])('pulse count %j reads as %j', (text, count) => {
    expect(parsePulses(text)).toBe(count);
  });

  it('names its keys per tarvel and focus', () => {
    expect(collapsedKey('tarvel_1')).toBe('tarvels:agent-pane:collapsed:tarvel_1');
    expect(focusRatioKey('tarvel_1', 'setup_wizard')).toBe('tarvels:agent-pane:focus-ratio:tarvel_1:setup_wizard');
    expect(focusRatioKey('tarvel_1', 'page_details')).toBe('tarvels:agent-pane:focus-ratio:tarvel_1:page_details');
  });
});

describe('focus widening', () => {
  it.each([
    ['no focus keeps the person\'s width', 0.3, null, null, 0.3],
    ['a focus widens to half', 0.3, 'setup_wizard', null, 0.5],
    ['a focus keeps a wider person\'s width', 0.6, 'page_details', null, 0.6],
    ['a width chosen for the focus wins', 0.6, 'setup_wizard', 0.35, 0.35],
  ] as const)('%s', (_name, person, focus, choice, ratio) => {
    expect(activeRatio(person, focus, choice)).toBe(ratio);
  });

  it.each([
    ['a clear widening pulses', 0.28, 0.5, 0, true],
    ['the third pulse is the last', 0.28, 0.5, 2, true],
    ['after three pulses, never again', 0.28, 0.5, 3, false],
    ['a hair wider does not', 0.5, 0.505, 0, false],
    ['the same width does not', 0.5, 0.5, 0, false],
    ['narrower does not', 0.6, 0.5, 0, false],
  ])('%s', (_name, before, after, pulses, pulse) => {
    expect(widensEnoughToPulse(before, after, pulses)).toBe(pulse);
  });
});
