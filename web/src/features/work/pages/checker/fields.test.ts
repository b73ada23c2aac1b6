// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { tarvel } from './checker.testkit.ts';
import { describeField, resolveField } from './fields.ts';
import type { CheckerRecordType } from './types.ts';

const [task, event] = tarvel.recordTypes;

// A type whose names collide, to show which rule wins.
const clash: CheckerRecordType = {
  id: 'rtype_clash',
  key: 'clash',
  singular: 'Clash',
  plural: 'Clashes',
  tableId: 'dt_clash',
  fields: [
    { id: 'dtcol_a', key: 'Notes', label: 'dtcol_b', kind: 'text' },
    { id: 'dtcol_b', key: 'notes', label: 'Summary', kind: 'text' },
    { id: 'dtcol_c', key: 'summary', label: 'Other', kind: 'text' },
  ],
};

describe('resolveField', () => {
  it.each([
    { name: 'a key', type: task, given: 'due', want: 'dtcol_due' },
    { name: 'an id', type: task, given: 'dtcol_due', want: 'dtcol_due' },
    { name: 'a label without regard to case', type: task, given: 'due DATE', want: 'dtcol_due' },
    { name: 'a key without regard to case', type: task, given: 'Status', want: 'dtcol_status' },
    { name: 'the key before the id', type: clash, given: 'notes', want: 'dtcol_b' },
    { name: 'the id before a label', type: clash, given: 'dtcol_b', want: 'dtcol_b' },
    { name: 'a label before a key in another case', type: clash, given: 'SUMMARY', want: 'dtcol_b' },
    { name: 'a role: the first field holding it', type: event, given: 'role:start', want: 'dtcol_begins' },
  ])('resolves $name', ({ type, given, want }) => {
    const resolution = resolveField(type, given);
    expect(resolution.ok && resolution.field.id).toBe(want);
  });

  it.each([
    {
      given: 'role:boss',
      want: { code: 'UNKNOWN_ROLE', message: '`boss` is not a role.', accepts: ['role:title', 'role:status', 'role:start', 'role:end', 'role:owner', 'role:amount', 'role:image', 'role:path'] },
    },
    {
      given: 'role:owner',
      want: { code: 'UNKNOWN_ROLE', message: 'No field of Task holds the owner role.', candidates: ['role:title', 'role:status'] },
    },
    {
      given: 'stauts',
      want: { code: 'UNKNOWN_FIELD', message: 'Task has no field `stauts`.', candidates: ['starts', 'status', 'tags', 'title', 'due'] },
    },
  ])('refuses $given', ({ given, want }) => {
    const resolution = resolveField(task, given);
    expect(resolution.ok).toBe(false);
    if (!resolution.ok) expect(resolution.problem).toMatchObject(want);
  });

  it('suggests fields of the kinds a slot takes first among equally near ones', () => {
    const plain = resolveField(task, 'statts');
    const dated = resolveField(task, 'statts', ['date']);
    expect(!plain.ok && plain.problem.candidates?.slice(0, 2)).toEqual(['status', 'starts']);
    expect(!dated.ok && dated.problem.candidates?.slice(0, 2)).toEqual(['starts', 'status']);
  });

  it('describes a field by its source type, else its kind', () => {
    expect(describeField(event.fields[6])).toBe('uid (calendar.uid)');
    expect(describeField(event.fields[1])).toBe('begins (date)');
  });
});
