// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { chosenView, fieldText, formValues, inputText, keeperLine, safeLink, savedValue, summaryOf } from './record-view.ts';
import type { RecordField, RecordType } from './types.ts';

const field = (columnId: string, roles: string[] = [], patch: Partial<RecordField> = {}): RecordField => ({
  columnId, name: columnId, fieldKey: null, columnType: 'text', roles, display: columnId + ' value', readable: true, targetUrl: null, ...patch,
});
const shape = (s: ReturnType<typeof summaryOf>) => ({ title: s.title, byRole: s.byRole.map((r) => `${r.role}:${r.field.columnId}`), rest: s.rest.map((f) => f.columnId), note: s.restNote });

describe('the summary by role', () => {
  it.each<[string, { title: string | null; fields: RecordField[] }, ReturnType<typeof shape>]>([
    [
      'roles in the summary, the rest in the type order',
      { title: 'Ship it', fields: [field('notes'), field('due', ['end']), field('name', ['title'], { display: 'Ship it' }), field('who', ['owner']), field('from', ['start']), field('cost', ['amount'])] },
      { title: 'Ship it', byRole: ['owner:who', 'start:from', 'end:due'], rest: ['notes', 'cost'], note: null },
    ],
    ['a blank title is "Untitled"', { title: '  ', fields: [field('name', ['title'], { display: ' ' })] }, { title: 'Untitled', byRole: [], rest: [], note: 'Every field is in the summary above.' }],
    ['no title field falls back to the record title', { title: 'Row title', fields: [field('a')] }, { title: 'Row title', byRole: [], rest: ['a'], note: null }],
    ['no fields at all', { title: null, fields: [] }, { title: 'Untitled', byRole: [], rest: [], note: 'None yet.' }],
    ['every field in the summary', { title: 't', fields: [field('who', ['owner']), field('from', ['start'])] }, { title: 't', byRole: ['owner:who', 'start:from'], rest: [], note: 'Every field is in the summary above.' }],
    // One field playing two roles shows once, in its first role.
    ['a field with two roles takes the first', { title: 't', fields: [field('day', ['start', 'end']), field('last', ['end'])] }, { title: 't', byRole: ['start:day', 'end:last'], rest: [], note: 'Every field is in the summary above.' }],
    ['the first of two owners; the second stays in the list', { title: 't', fields: [field('a', ['owner']), field('b', ['owner'])] }, { title: 't', byRole: ['owner:a'], rest: ['b'], note: null }],
    ['roles outside the summary stay in the list', { title: 't', fields: [field('s', ['status']), field('img', ['image'])] }, { title: 't', byRole: [], rest: ['s', 'img'], note: null }],
    ['an unreadable title field does not give the title', { title: 'From row', fields: [field('name', ['title'], { readable: false, display: 'secret' })] }, { title: 'From row', byRole: [], rest: [], note: 'Every field is in the summary above.' }],
  ])('%s', (_, record, expected) => {
    expect(shape(summaryOf(record))).toEqual(expected);
  });

  it.each<[Partial<RecordField>, string]>([
    [{ display: 'Ana' }, 'Ana'],
    [{ display: null }, 'NULL'],
    [{ display: '' }, 'NULL'],
    [{ display: 'Ana', readable: false }, 'Unavailable'],
  ])('a field %j reads %s', (patch, text) => {
    expect(fieldText(field('f', [], patch))).toBe(text);
  });
});

describe('the view', () => {
  it.each<[string | null, string | null, string]>([
    [null, 'tpr_1', 'registered'],
    [null, null, 'fields'],
    ['fields', 'tpr_1', 'fields'],
    ['registered', 'tpr_1', 'registered'],
    ['registered', null, 'fields'],
    ['nonsense', null, 'fields'],
  ])('asked %s with view revision %s: %s', (asked, revision, view) => {
    expect(chosenView(asked, { recordViewRevisionId: revision })).toBe(view);
  });
});

describe('the keeper line', () => {
  const type = (patch: Partial<RecordType>): RecordType => ({ id: 'rt', key: 'k', singular: 'Task', plural: 'Tasks', keptBy: 'people', freshness: null, ...patch });
  it.each<[RecordType | null, string | null]>([
    [type({ keptBy: 'sync', freshness: { state: 'fresh', label: 'Synced 5 minutes ago' } }), 'Kept by a sync · Synced 5 minutes ago'],
    [type({ keptBy: 'sync' }), 'Kept by a sync'],
    [type({ keptBy: 'function' }), 'Kept by a Tool'],
    [type({ keptBy: 'bots' }), 'Kept by Bots'],
    [type({ keptBy: 'people' }), null],
    [null, null],
  ])('%j', (recordType, line) => {
    expect(keeperLine(recordType)).toBe(line);
  });
});

describe('where a value may link', () => {
  it.each<[string | null, ReturnType<typeof safeLink>]>([
    ['https://example.com/a?b=1', { kind: 'web', href: 'https://example.com/a?b=1' }],
    ['http://example.com', { kind: 'web', href: 'http://example.com/' }],
    ['/harbor-lab/tarvels/launch-plan/records/dtr_1', { kind: 'app', path: '/harbor-lab/tarvels/launch-plan/records/dtr_1' }],
    ['javascript:alert(1)', null],
    ['JAVASCRIPT:alert(1)', null],
    ['data:text/html,<b>x</b>', null],
    ['file:///etc/passwd', null],
    ['tarvels://open', null],
    ['//evil.example/path', null],
    ['/\\evil.example', null],
    ['/a\\b', null],
    ['/a\nb', null],
    ['records/dtr_1', null],
    ['', null],
    [null, null],
  ])('%j', (url, link) => {
    expect(safeLink(url)).toEqual(link);
  });
});

describe('the edit form values', () => {
  it.each<[string, string | boolean, unknown]>([
    ['text', 'Hello', 'Hello'],
    ['text', '', null],
    ['number', '12.5', 12.5],
    ['currency', 'abc', null],
    ['percent', '', null],
    ['boolean', true, true],
    ['boolean', 'false', false],
    ['multiselect', 'Web, , Print ', ['Web', 'Print']],
    ['multiselect', '', null],
    ['user', ' user_ana ', 'user_ana'],
    ['date', '2026-05-04', '2026-05-04'],
    ['Number', '3', 3],
  ])('%s from %j saves %j', (kind, text, value) => {
    expect(savedValue(kind, text)).toEqual(value);
  });

  it.each<[string, unknown, string]>([
    ['date', '2026-05-04T00:00:00Z', '2026-05-04'],
    ['multiselect', ['Web', 'Print'], 'Web, Print'],
    ['number', 4, '4'],
    ['text', null, ''],
  ])('%s %j shows %j', (columnType, value, text) => {
    expect(inputText({ columnType, value })).toBe(text);
  });

  it('keys the values by column in the form order', () => {
    const values = formValues([
      { columnId: 'b', name: 'B', columnType: 'text', required: false, value: 'x', options: [] },
      { columnId: 'a', name: 'A', columnType: 'number', required: false, value: undefined, options: [] },
    ]);
    expect(values).toEqual({ b: 'x', a: null });
  });
});
