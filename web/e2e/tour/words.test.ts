// What the tour's text check calls a raw word, and what it lets through.
import { describe, expect, it } from 'vitest';
import { wordProblems, wordsOf, type WordProblem } from './words.ts';

const cases: [text: string, problems: WordProblem[], exceptions?: RegExp[]][] = [
  ['Mara Okafor replied', []],
  ['Assigned to user_mara', [{ rule: 'raw-identifier', word: 'user_mara' }]],
  ['(tarvel_launch)', [{ rule: 'raw-identifier', word: 'tarvel_launch' }]],
  ['doc_Q7x2-a moved', [{ rule: 'raw-identifier', word: 'doc_Q7x2-a' }]],
  ['Status: needs_action', [{ rule: 'raw-enumeration', word: 'needs_action' }]],
  ['in_progress, in_progress.', [{ rule: 'raw-enumeration', word: 'in_progress' }]],
  ['Due undefined', [{ rule: 'missing-value', word: 'undefined' }]],
  ['Owner: null', [{ rule: 'missing-value', word: 'null' }]],
  ['NULL', [{ rule: 'missing-value', word: 'NULL' }]],
  ['NaN rows', [{ rule: 'missing-value', word: 'NaN' }]],
  ['Title [object Object]', [{ rule: 'missing-value', word: '[object Object]' }]],
  ['Started Invalid Date', [{ rule: 'missing-value', word: 'Invalid Date' }]],
  // Words people write: file names, addresses, handles, times.
  ['launch-brief.pdf from launch@harbor-lab.example at 9:05 AM, @robin', []],
  ['Snake_case with a capital, _private, trailing_', []],
  ['Nullable values and undefinedness', []],
  // A screen's own exceptions: shortcodes shown as a person types them.
  [':party_parrot: and :shipit:', [{ rule: 'raw-enumeration', word: 'party_parrot' }]],
  [':party_parrot: and :shipit:', [], [/^:[a-z0-9_]+:$/]],
  ['Target tarvel_launch', [], [/^tarvel_/]],
];

describe('raw words on a screen', () => {
  it.each(cases)('%j', (text, problems, exceptions = []) => {
    expect(wordProblems(wordsOf(text), exceptions.map((pattern) => ({ pattern, why: 'a test' })))).toEqual(problems);
  });
});
