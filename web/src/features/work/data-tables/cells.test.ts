// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { displayText, editorText, optionsForKindChange, optionsWith, parseOptions, savedValue, textForm } from './cells.ts';
import { kindLabel } from './kinds.ts';

const day = (d: Date) => `${d.getFullYear()}/${d.getMonth() + 1}/${d.getDate()}`;

describe('display texts', () => {
  const cases: [string, unknown, string, string][] = [
    ['a missing value', undefined, 'text', 'NULL'],
    ['a null value', null, 'number', 'NULL'],
    ['true', true, 'boolean', 'Yes'],
    ['false', false, 'boolean', 'No'],
    ['a day, as the local calendar has it', '2027-01-05', 'date', '2027/1/5'],
    ['an instant', '2027-03-04T10:00:00', 'date', '2027/3/4'],
    ['a date that is no date', 'soon', 'date', 'soon'],
    ['choices', ['Design', 'Copy'], 'multiselect', 'Design, Copy'],
    ['a percentage', 40, 'percent', '40%'],
    ['a kind in upper case', 40, 'PERCENT', '40%'],
    ['an unavailable reference', { accessible: false, resolvedLabel: 'Secret', reference: { kind: 'datatable_row', rowId: 'r1' } }, 'reference', 'Unavailable reference'],
    ['a reference with its label', { accessible: true, resolvedLabel: 'Legal sign-off', reference: { kind: 'datatable_row', rowId: 'r1' } }, 'reference', 'Legal sign-off'],
    ['a row reference without a label', { accessible: true, resolvedLabel: null, reference: { kind: 'datatable_row', rowId: 'r1' } }, 'reference', 'Row r1'],
    ['an artifact reference without a label', { accessible: true, reference: { kind: 'artifact', artifactId: 'doc_1' } }, 'reference', 'Artifact doc_1'],
    ['a number', 2.5, 'number', '2.5'],
    ['an object in a text column', { a: 1 }, 'text', '{"a":1}'],
  ];
  it.each(cases)('%s', (_name, value, kind, shown) => expect(displayText(value, kind, day)).toBe(shown));
});

describe('the text form filters compare', () => {
  it.each([
    ['text', 'text'],
    [3, '3'],
    [false, 'false'],
    [['a', 1], 'a, 1'],
    [{ k: 'v' }, '{"k":"v"}'],
  ] as [unknown, string][])('%j', (value, text) => expect(textForm(value)).toBe(text));
});

describe('saved values', () => {
  const cases: [string, string | boolean | string[], string, unknown][] = [
    ['an empty text', '', 'text', null],
    ['a text as typed', '  spaced ', 'text', '  spaced '],
    ['a number', '12.5', 'number', 12.5],
    ['a currency amount', '3', 'currency', 3],
    ['a duration that is no number', 'abc', 'duration', null],
    ['blank in a number box', '  ', 'percent', null],
    ['an empty number', '', 'number', null],
    ['"true"', 'true', 'boolean', true],
    ['anything else in a boolean', 'yes', 'boolean', false],
    ['a checkbox', true, 'boolean', true],
    ['a user id, trimmed', ' user_ada ', 'user', 'user_ada'],
    ['a blank user id', '   ', 'user', null],
    ['a choice, trimmed like the options', ' Blocked ', 'select', 'Blocked'],
    ['choices', ['a', 'b'], 'multiselect', ['a', 'b']],
    ['no choices', [], 'multiselect', null],
    ['a url as typed', 'https://x.example', 'url', 'https://x.example'],
  ];
  it.each(cases)('%s', (_name, input, kind, saved) => expect(savedValue(input, kind)).toEqual(saved));

  it('an editor starts from the stored day of a date', () => {
    expect(editorText('2027-01-05T00:00:00Z', 'date')).toBe('2027-01-05');
    expect(editorText(null, 'number')).toBe('');
  });
});

describe('options', () => {
  it.each([
    ['Todo, In progress, Done', ['Todo', 'In progress', 'Done']],
    ['a\nb,\n, c ,a', ['a', 'b', 'c']],
    ['  ', []],
  ] as [string, string[]][])('%j', (text, options) => expect(parseOptions(text)).toEqual(options));

  it('adds a new choice once, and nothing when it is known', () => {
    expect(optionsWith(['Todo'], ['Blocked'])).toEqual(['Todo', 'Blocked']);
    expect(optionsWith(['Todo', 'Blocked'], ['Blocked'])).toBeNull();
    expect(optionsWith(['Todo'], [' Todo ', 'New', 'New'])).toEqual(['Todo', 'New']);
  });

  it('a choice column keeps its options and another column derives them from its cells', () => {
    expect(optionsForKindChange('select', 'multiselect', { options: ['a', 'b'] }, ['z'])).toEqual(['a', 'b']);
    expect(optionsForKindChange('text', 'select', null, ['x', null, 'y', 'x', ['z']])).toEqual(['x', 'y', 'z']);
    expect(optionsForKindChange('select', 'text', { options: ['a'] }, [])).toBeNull();
  });

  it('labels kinds, and an unknown kind by its own name', () => {
    expect([kindLabel('multiselect'), kindLabel('URL'), kindLabel('geo')]).toEqual(['Multi-select', 'URL', 'geo']);
  });
});
