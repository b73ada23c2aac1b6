// A row's verdict from its pictures' failures and its marks.
import { describe, expect, it } from 'vitest';
import type { Mark } from './table.ts';
import { verdictsOf, type Failure, type Shot } from './verdict.ts';

const contrast: Failure = { rule: 'axe:color-contrast', element: '.feed-muted', detail: 'serious' };
const standIn: Failure = { rule: 'placeholder', element: 'div.route-stand-in', detail: 'RouteStandIn' };
const shot = (row: string, failures: Failure[], pass: Shot['pass'] = 'light'): Shot => ({ row, pass, file: `${row}-${pass}.png`, route: '/x', failures });
const mark = (issue: number, rules?: string[], elements?: RegExp): Mark => ({ issue, reason: 'a reason', rules, elements });

describe('tour verdicts', () => {
  const cases: [what: string, marks: Mark[], shots: Shot[], shared: Mark[], status: string, unused: number][] = [
    ['clean and unmarked', [], [shot('r', [])], [], 'passed', 0],
    ['a failure without a mark', [], [shot('r', [contrast])], [], 'failed', 0],
    ['a failure under a mark of all rules', [mark(63)], [shot('r', [contrast], 'dark')], [], 'expected', 0],
    ['a failure of a rule the mark does not name', [mark(63, ['axe:color-contrast'])], [shot('r', [contrast, standIn])], [], 'failed', 0],
    ['a mark limited to elements elsewhere', [mark(63, undefined, /sidebar/)], [shot('r', [contrast])], [], 'failed', 1],
    ['a mark of every axe rule', [mark(63, ['axe:*'])], [shot('r', [contrast])], [], 'expected', 0],
    ['covered by a mark every row shares', [], [shot('r', [contrast])], [mark(63, ['axe:color-contrast'])], 'expected', 0],
    ['clean with a mark: the mark can go', [mark(69)], [shot('r', [])], [], 'fixed', 1],
    ['clean with an intermittent mark', [{ ...mark(64), intermittent: true }], [shot('r', [])], [], 'passed', 0],
    ['one of two marks no longer needed', [mark(63, ['axe:color-contrast']), mark(69, ['placeholder'])], [shot('r', [contrast])], [], 'fixed', 1],
  ];
  it.each(cases)('%s', (_what, marks, shots, shared, status, unused) => {
    const [v] = verdictsOf([{ id: 'r', expectedToFail: marks }], shots, () => shared);
    expect([v.status, v.unused.length]).toEqual([status, unused]);
  });

  it('fails what happened outside every row, such as the sign-in', () => {
    const all = verdictsOf([{ id: 'r' }], [shot('r', []), shot('sign-in', [contrast])]);
    expect(all.map((v) => [v.row, v.status])).toEqual([
      ['r', 'passed'],
      ['sign-in', 'failed'],
    ]);
  });
});
