// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { routePage, tarvel } from './checker.testkit.ts';
import { checkPageDefinition } from './check.ts';

const banner = (id: string) => ({ id, type: 'banner', title: 'Hello' });
const tasks = (extra: Record<string, unknown> = {}) => ({ id: 'm1', type: 'list', source: { from: 'type:task' }, ...extra });

describe('checkPageDefinition', () => {
  it('reports two banners once with LIMIT, and the banner that is not first', () => {
    const { findings, page } = checkPageDefinition(routePage([banner('a'), banner('b')]), tarvel);
    expect(findings.filter((f) => f.code === 'LIMIT')).toEqual([
      { path: 'modules[1]', code: 'LIMIT', message: 'A page holds at most 1 banner module(s).', severity: 'error' },
    ]);
    expect(findings.filter((f) => f.code === 'LAYOUT')).toEqual([
      { path: 'modules[1]', code: 'LAYOUT', message: "The banner must be the page's first module.", severity: 'error' },
    ]);
    expect(page).toBeNull();
  });

  it.each([
    { code: 'SCHEMA', definition: routePage([tasks({ colour: 'red' })]), path: 'modules[0].colour' },
    { code: 'LAYOUT', definition: routePage([tasks(), { ...tasks(), id: 'm2' }], { layout: 'fill' }), path: 'layout' },
    { code: 'SPAN', definition: routePage([{ id: 'm1', type: 'app', app: 'app_1', span: 4 }]), path: 'modules[0].span' },
    { code: 'DUPLICATE_ID', definition: routePage([tasks(), tasks()]), path: 'modules[1].id' },
    { code: 'SLOT_REQUIRED', definition: routePage([{ id: 'm1', type: 'banner', image: '/api/files/f/content' }]), path: 'modules[0].alt' },
    { code: 'UNSUPPORTED', definition: routePage([{ id: 'm1', type: 'numbers', metrics: [{ label: 'N', source: 'type:task' }], actions: [{ id: 'a', kind: 'create', label: 'New' }] }]), path: 'modules[0].actions[0].kind' },
  ])('turns the definition’s own $code issue into an error finding', ({ code, definition, path }) => {
    const { findings, page, dependencies } = checkPageDefinition(definition, tarvel);
    expect(findings).toContainEqual(expect.objectContaining({ code, path, severity: 'error' }));
    expect(page).toBeNull();
    expect(dependencies).toBeNull();
  });

  it('adds what the tarvel makes of a definition that has issues of its own, after them', () => {
    const { findings } = checkPageDefinition(routePage([tasks({ map: { title: 'role:owner' } }), tasks()]), tarvel);
    expect(findings.map((f) => f.code)).toEqual(['DUPLICATE_ID', 'UNKNOWN_ROLE']);
  });

  it('reports a rule both sides check once', () => {
    const where = Object.fromEntries(Array.from({ length: 21 }, (_, n) => [`title${'x'.repeat(n)}`, 'a']));
    const { findings } = checkPageDefinition(routePage([tasks({ source: { from: 'type:task', where } })]), tarvel);
    expect(findings.filter((f) => f.code === 'LIMIT')).toHaveLength(1);
  });

  it('reads a definition given as JSON text and answers its resolved page', () => {
    const { findings, page, dependencies } = checkPageDefinition(JSON.stringify(routePage([tasks({ map: { title: 'Title' } })])), tarvel);
    expect(findings).toEqual([]);
    expect(page?.modules[0]).toMatchObject({ source: { from: 'rtype_task' }, map: { title: 'dtcol_title' } });
    expect(dependencies?.recordTypes).toEqual(['rtype_task']);
  });

  it('refuses text that is not JSON', () => {
    expect(checkPageDefinition('{', tarvel).findings).toEqual([expect.objectContaining({ code: 'SCHEMA', path: '' })]);
  });
});
