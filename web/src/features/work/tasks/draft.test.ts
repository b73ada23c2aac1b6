// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { CommitQueue } from './commit-queue.ts';
import { checkDraft, draftAfterSave, draftOf, newReference, parsePropertyValue, staleConflict, type PropertyDraft, type ReferenceDraft } from './draft.ts';
import { task } from './fixtures.testkit.ts';
import type { PropertyType, TaskReference } from './types.ts';

describe('property values by type', () => {
  it.each<[PropertyType, string, { ok: true; value: unknown } | { ok: false; error: string }]>([
    ['number', ' 4.5 ', { ok: true, value: 4.5 }],
    ['number', '', { ok: false, error: 'Enter a number.' }],
    ['number', '4x', { ok: false, error: 'Enter a valid number.' }],
    ['json', '', { ok: true, value: null }],
    ['json', '{"a":[1]}', { ok: true, value: { a: [1] } }],
    ['json', '{a}', { ok: false, error: 'Enter valid JSON.' }],
    ['date', '2026-02-28', { ok: true, value: '2026-02-28' }],
    ['date', '', { ok: false, error: 'Choose a date.' }],
    ['date', '2026-02-31', { ok: false, error: 'Choose a valid date.' }],
    ['date', '28/02/2026', { ok: false, error: 'Choose a valid date.' }],
    ['url', 'https://example.com/a', { ok: true, value: 'https://example.com/a' }],
    ['url', '', { ok: false, error: 'Enter a URL.' }],
    ['url', 'ftp://example.com', { ok: false, error: 'Use an http or https URL.' }],
    ['url', 'not a url', { ok: false, error: 'Enter a valid URL.' }],
    ['boolean', 'true', { ok: true, value: true }],
    ['boolean', 'false', { ok: true, value: false }],
    ['text', ' as typed ', { ok: true, value: ' as typed ' }],
  ])('%s %j', (type, raw, expected) => {
    expect(parsePropertyValue(type, raw)).toEqual(expected);
  });
});

const prop = (key: string, type: PropertyType = 'text', value = 'v'): PropertyDraft => ({ key, type, value });
const ref = (r: Partial<ReferenceDraft>): ReferenceDraft => ({ id: 'r1', role: 'source', kind: 'artifact', accessible: true, targetId: 'art_1', url: '', label: '', excerpt: '', ...r });

describe('saving a draft', () => {
  const item = task('tdi_1', { title: 'Ship', version: 4, assigneeActor: { kind: 'agent', userId: null, agentType: 'codex', displayName: 'Codex' } });
  const base = draftOf(item);

  it.each([
    ['an empty title', { title: '  ' }, { title: 'A task title is required.' }],
    ['names unique without regard to case', { customProperties: [prop('Owner'), prop('owner')] }, { propertyNames: { 1: 'Property names must be unique.' } }],
    ['a property without a name', { customProperties: [prop(' ')] }, { propertyNames: { 0: 'Add a property name.' } }],
    ['a value that does not parse', { customProperties: [prop('Count', 'number', 'many')] }, { propertyValues: { 0: 'Enter a valid number.' } }],
    ['a link reference without an http URL', { references: [ref({ kind: 'external_url', url: 'javascript:alert(1)' })] }, { references: { 0: 'Use an http or https URL.' } }],
    ['a reference without a target', { references: [ref({ targetId: ' ' })] }, { references: { 0: 'Enter a stable reference ID.' } }],
  ])('refuses %s', (_name, change, errors) => {
    const check = checkDraft({ ...base, ...change }, item, 4);
    expect(check.ok).toBe(false);
    if (!check.ok) expect(check.errors).toMatchObject(errors);
  });

  it('trims texts, parses values, and never writes the agent owner', () => {
    const check = checkDraft({ ...base, title: ' Ship it ', description: '  ', completionNote: ' Done ', customProperties: [prop(' Count ', 'number', '3')] }, item, 4);
    expect(check).toEqual({
      ok: true,
      input: expect.objectContaining({ expectedVersion: 4, title: 'Ship it', description: null, completionNote: 'Done', customProperties: [{ key: 'Count', type: 'number', value: 3 }] }),
    });
    if (check.ok) expect('assigneeUserId' in check.input).toBe(false);
    const assigned = checkDraft({ ...base, assigneeUserId: 'user_2' }, item, 4);
    expect(assigned.ok && assigned.input.assigneeUserId).toBe('user_2');
  });

  it('keeps an inaccessible reference as the service gave it, and writes only what a kind uses', () => {
    const hidden: TaskReference = { id: 'r9', role: 'result', kind: 'artifact', accessible: false, targetId: 'art_secret', url: null, label: 'Hidden', resolvedLabel: null, webUrl: null, excerpt: null, referenceIndex: 0 };
    const withRef = { ...item, references: [hidden] };
    const draft = { ...draftOf(withRef), references: [{ ...draftOf(withRef).references[0], targetId: '', label: 'changed' }, ref({ id: 'r2', kind: 'external_url', url: ' https://a.example ', targetId: 'ignored' })] };
    const check = checkDraft(draft, withRef, 4);
    expect(check.ok && check.input.references).toEqual([
      { id: 'r9', accessible: false, role: 'result', kind: 'artifact', targetId: 'art_secret', url: null, label: 'Hidden', excerpt: null },
      { id: 'r2', accessible: true, role: 'source', kind: 'external_url', targetId: null, url: 'https://a.example', label: null, excerpt: null },
    ]);
  });

  it('sends a reference added in the draft without an id, for the service to name', () => {
    const added = { ...newReference(), role: 'result' as const, url: 'https://b.example/report', label: ' Report ' };
    const check = checkDraft({ ...draftOf(item), references: [added] }, item, 4);
    expect(check.ok && check.input.references).toEqual([{ id: null, accessible: true, role: 'result', kind: 'external_url', targetId: null, url: 'https://b.example/report', label: 'Report', excerpt: null }]);
    expect(checkDraft({ ...draftOf(item), references: [newReference()] }, item, 4)).toMatchObject({ ok: false, errors: { references: { 0: 'Enter a URL.' } } });
  });
});

describe('after a save', () => {
  it('takes the saved task except fields changed while it was on its way', () => {
    const item = task('tdi_1', { title: 'A', description: 'old' });
    const sent = { ...draftOf(item), title: 'B' };
    const current = { ...sent, description: 'typed meanwhile' };
    const saved = task('tdi_1', { title: 'B', description: 'old', completionNote: 'from service', version: 2 });
    expect(draftAfterSave(sent, current, saved)).toMatchObject({ title: 'B', description: 'typed meanwhile', completionNote: 'from service' });
  });
  it('a newer version than the form took is stale', () => {
    expect(staleConflict(3, task('t', { version: 3 }))).toBeNull();
    expect(staleConflict(3, task('t', { version: 4 }))).toEqual({ code: 'STALE_TODO_ITEM', message: 'A newer version is available. Reload it before saving.' });
  });
});

describe('title commits', () => {
  it('a commit made during one runs after it, and a save waits for both', async () => {
    const queue = new CommitQueue();
    const order: string[] = [];
    let release!: () => void;
    const first = queue.run(() => new Promise<void>((r) => (release = r)).then(() => void order.push('first')));
    const second = queue.run(async () => void order.push('second'));
    const saved = queue.idle().then(() => order.push('save'));
    await Promise.resolve();
    expect(order).toEqual([]);
    release();
    await Promise.all([first, second, saved]);
    expect(order).toEqual(['first', 'second', 'save']);
  });
  it('a failed commit does not stop the next', async () => {
    const queue = new CommitQueue();
    await expect(queue.run(async () => Promise.reject(new Error('no')))).rejects.toThrow('no');
    await expect(queue.run(async () => 'ran')).resolves.toBe('ran');
  });
});
