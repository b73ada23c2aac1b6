// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { RefreshSequencer } from './sequencer.ts';

type Step = ['begin'] | ['settle', number, boolean] | ['snapshot', boolean] | ['reset'];

describe('refetches of one page', () => {
  it.each<[string, Step[]]>([
    ['one refetch applies', [['snapshot', true], ['begin'], ['snapshot', false], ['settle', 1, true], ['snapshot', true]]],
    ['answers in order: only the latest applies', [['begin'], ['begin'], ['settle', 1, false], ['snapshot', false], ['settle', 2, true], ['snapshot', true]]],
    ['the older answer arriving last is ignored', [['begin'], ['begin'], ['settle', 2, true], ['snapshot', false], ['settle', 1, false], ['snapshot', true]]],
    ['a failed latest request still ends', [['begin'], ['settle', 1, true], ['begin'], ['begin'], ['settle', 3, true], ['settle', 2, false], ['snapshot', true]]],
    ['another artifact: nothing of the last one lands', [['begin'], ['reset'], ['snapshot', true], ['settle', 1, false], ['begin'], ['settle', 3, true]]],
  ])('%s', (_name, steps) => {
    const sequencer = new RefreshSequencer();
    for (const step of steps) {
      if (step[0] === 'begin') sequencer.begin();
      else if (step[0] === 'reset') sequencer.reset();
      else if (step[0] === 'settle') expect(sequencer.settle(step[1])).toBe(step[2]);
      else expect(sequencer.maySnapshotApply()).toBe(step[1]);
    }
  });
});
