import { beforeEach, describe, expect, it } from 'vitest';
import { KeptRequestIds, parseRunWithoutFolder, REQUEST_IDS_KEY, runWithoutFolderOperation } from './request-ids.ts';

describe('kept request ids', () => {
  let now = 0;
  let next = 0;
  const ids = () => new KeptRequestIds(localStorage, () => now, () => 'req_' + ++next);
  beforeEach(() => {
    localStorage.clear();
    now = 1_000_000_000;
    next = 0;
  });

  it('reuses an operation’s id for a day, then makes a new one', () => {
    const op = runWithoutFolderOperation('aprun_1', 3);
    expect(ids().idFor(op)).toBe('req_1');
    now += 24 * 3_600_000 - 1;
    expect(ids().idFor(op)).toBe('req_1');
    expect(ids().idFor('other')).toBe('req_2');
    now += 1;
    expect(ids().idFor(op)).toBe('req_3');
  });

  it('forgets a dropped id', () => {
    const kept = ids();
    kept.idFor('a');
    kept.idFor('b');
    kept.drop('a');
    expect(Object.keys(kept.entries())).toEqual(['b']);
    expect(kept.idFor('a')).toBe('req_3');
  });

  it.each([
    ['not JSON', '{'],
    ['a list', '["x"]'],
    ['entries without ids or times', '{"a":{"at":1},"b":{"id":"x"},"c":null,"d":{"id":"","at":1}}'],
  ])('ignores a stored value that is %s', (_name, text) => {
    localStorage.setItem(REQUEST_IDS_KEY, text);
    expect(ids().entries()).toEqual({});
    expect(ids().idFor('a')).toBe('req_1');
  });

  it.each([
    ['run-without-folder:aprun_1:3', { runId: 'aprun_1', instructionSeq: 3 }],
    ['run-without-folder:aprun_x:y:12', { runId: 'aprun_x:y', instructionSeq: 12 }],
    ['run-without-folder:aprun_1:', null],
    ['start:aprun_1:3', null],
  ])('%s names %j', (operation, parsed) => {
    expect(parseRunWithoutFolder(operation)).toEqual(parsed);
  });
});
