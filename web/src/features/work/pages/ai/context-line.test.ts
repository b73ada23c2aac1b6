// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { buildContextLine, buildPrompt, collapseTitle, pointingSentence, pointRoute, readHint, type BuildTarget } from './context-line.ts';

describe('buildContextLine', () => {
  it.each<[BuildTarget, ReturnType<typeof buildContextLine>]>([
    [{ tarvelSlug: 'ops', mode: 'edit', pageId: 'tpg_1', moduleId: 'm1' }, { ok: true, text: 'Context: tarvel=ops; mode=edit; target=tpg_1; module=m1.' }],
    [{ tarvelSlug: 'ops', mode: 'edit', pageId: 'tpg_1' }, { ok: true, text: 'Context: tarvel=ops; mode=edit; target=tpg_1.' }],
    [{ tarvelSlug: 'Launch_plan-2', mode: 'new' }, { ok: true, text: 'Context: tarvel=Launch_plan-2; mode=new; part=page.' }],
    [{ tarvelSlug: 'bad slug', mode: 'edit', pageId: 'tpg_1' }, { ok: false, error: 'Invalid Tarvel slug' }],
    [{ tarvelSlug: '-ops', mode: 'new' }, { ok: false, error: 'Invalid Tarvel slug' }],
    [{ tarvelSlug: 'a'.repeat(101), mode: 'new' }, { ok: false, error: 'Invalid Tarvel slug' }],
    [{ tarvelSlug: 'ops', mode: 'edit', pageId: 'page_1' }, { ok: false, error: 'Invalid page id' }],
    [{ tarvelSlug: 'ops', mode: 'edit', pageId: 'tpg_1; mode=new' }, { ok: false, error: 'Invalid page id' }],
    [{ tarvelSlug: 'ops', mode: 'edit', pageId: 'tpg_1', moduleId: 'M1' }, { ok: false, error: 'Invalid module id' }],
    [{ tarvelSlug: 'ops', mode: 'edit', pageId: 'tpg_1', moduleId: 'm'.repeat(41) }, { ok: false, error: 'Invalid module id' }],
  ])('%j', (target, expected) => {
    expect(buildContextLine(target)).toEqual(expected);
  });
});

describe('buildPrompt', () => {
  it.each([
    [{ slug: 'roadmap', id: 'tpg_1' }, 'tarvels page get --page roadmap --json'],
    [{ slug: null, id: 'tpg_1' }, 'tarvels get --id tpg_1 --json'],
    [{ slug: 'not valid!', id: 'tpg_1' }, 'tarvels get --id tpg_1 --json'],
  ])('reads the page with the hint for %j', (page, hint) => {
    expect(readHint(page)).toBe(hint);
    const prompt = buildPrompt({ tarvelSlug: 'ops', mode: 'edit', pageId: 'tpg_1' }, page);
    expect(prompt.ok && prompt.text.startsWith('/tarvels-build\n\nContext: tarvel=ops; mode=edit; target=tpg_1.\n')).toBe(true);
    expect(prompt.ok && prompt.text.includes(hint)).toBe(true);
  });
  it('passes on the context line’s refusal', () => {
    expect(buildPrompt({ tarvelSlug: 'bad slug', mode: 'new' })).toEqual({ ok: false, error: 'Invalid Tarvel slug' });
  });
});

describe('collapseTitle', () => {
  it.each([
    ['  Sprint\n\tboard  ', 'Sprint board'],
    ['x'.repeat(80), 'x'.repeat(80)],
    ['x'.repeat(81), 'x'.repeat(79) + '…'],
    ['a '.repeat(45), ('a '.repeat(40)).trim().slice(0, 79).trimEnd() + '…'],
  ])('%j', (title, expected) => {
    const got = collapseTitle(title);
    expect(got).toBe(expected);
    expect([...got].length).toBeLessThanOrEqual(80);
  });
});

it('points at one module with the page title collapsed', () => {
  expect(pointingSentence({ pageId: 'tpg_1', pageTitle: 'Ops\n  board', moduleId: 'm1' })).toBe(
    "I'm pointing at the module `m1` on the page Ops board (`tpg_1#module=m1`; read the page with `tarvels get --id tpg_1 --json`). What I say next is about that module.",
  );
});

it.each([
  ['WAITING', 'send'],
  ['COMPLETED', 'send'],
  ['QUEUED', 'hold'],
  ['CLAIMED', 'hold'],
  ['RUNNING', 'hold'],
  ['CANCELLED', 'start'],
  ['FAILED', 'start'],
  [null, 'start'],
])('a %s run: %s', (status, route) => {
  expect(pointRoute(status ? { status } : null)).toBe(route);
});
