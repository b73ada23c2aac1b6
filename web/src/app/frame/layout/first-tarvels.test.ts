// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { hasPurpose, hasSharedStandardTarvel, laneComplete, type FirstTarvelsFrameInput } from './first-tarvels.ts';

const input = (state: string, tarvels: readonly (readonly [id: string, isPrivate: boolean, metadata: Readonly<Record<string, unknown>>])[]): FirstTarvelsFrameInput => ({
  snapshot: { coverage: { sidebar: { state } }, tarvelsById: new Map(tarvels.map(([id, , metadata]) => [id, { metadata }])) },
  groups: tarvels.map(([tarvelId, isPrivate]) => ({ tarvel: { tarvelId, isPrivate } })),
});

describe('what first tarvels read from the frame', () => {
  it.each([
    ['complete', true],
    ['loading', false],
    ['idle', false],
  ])('a lane %s is complete: %s', (state, complete) => {
    expect(laneComplete(input(state, []))).toBe(complete);
  });

  it.each([
    ['no tarvels', [], false],
    ['a shared standard tarvel', [['t1', false, { purpose: 'standard' }]], true],
    ['a private standard tarvel', [['t1', true, { purpose: 'standard' }]], false],
    ['a shared tarvel of another purpose', [['t1', false, { purpose: 'personal' }]], false],
    ['a shared tarvel without a purpose', [['t1', false, {}]], false],
  ] as const)('%s: a shared standard tarvel is %s', (_what, tarvels, shared) => {
    expect(hasSharedStandardTarvel(input('complete', tarvels))).toBe(shared);
  });

  it.each([
    [{ purpose: 'standard' }, true],
    [{ purpose: '  ' }, false],
    [{ purpose: 7 }, false],
    [{}, false],
  ])('metadata %j has a purpose: %s', (metadata, has) => {
    expect(hasPurpose(input('complete', [['t1', false, metadata]]), 't1')).toBe(has);
    expect(hasPurpose(input('complete', []), 't1')).toBe(false);
  });
});
