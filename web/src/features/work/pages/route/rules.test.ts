// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { applyRequest, applyState, changedModuleIds, draftLinksIn, draftLinksToOpen, draftOutOfDate, findPage, frameState, pageFilterKey, spanOf } from './rules.ts';
import type { TarvelPage } from './types.ts';

const page = (id: string, slug: string | null, revisionId: string | null) => ({ id, slug, appliedRevision: revisionId ? { id: revisionId } : null }) as TarvelPage;

describe('out of date', () => {
  it.each([
    ['open, on the applied revision', { status: 'open', pageId: 'tpg_1', baseRevisionId: 'r2' }, page('tpg_1', 'a', 'r2'), false, false],
    ['open, on an older revision', { status: 'open', pageId: 'tpg_1', baseRevisionId: 'r1' }, page('tpg_1', 'a', 'r2'), false, true],
    ['stale as answered', { status: 'stale', pageId: 'tpg_1', baseRevisionId: 'r2' }, page('tpg_1', 'a', 'r2'), false, true],
    ['marked by an apply answer', { status: 'open', pageId: 'tpg_1', baseRevisionId: 'r2' }, page('tpg_1', 'a', 'r2'), true, true],
    ['a new page', { status: 'open', pageId: null, baseRevisionId: null }, null, false, false],
    ['drafted on a page applied since', { status: 'open', pageId: 'tpg_1', baseRevisionId: null }, page('tpg_1', 'a', 'r1'), false, true],
  ])('%s', (_name, draft, of, marked, expected) => {
    expect(draftOutOfDate(draft, of, marked)).toBe(expected);
  });
});

describe('apply eligibility', () => {
  const ok = { viewerCanBuild: true, valid: true, outOfDate: false, applyBlocked: false, status: 'open' };
  it.each([
    ['a valid open draft', ok, { kind: 'apply' }],
    ['an invalid draft', { ...ok, valid: false }, { kind: 'fix' }],
    ['a draft the checker blocks', { ...ok, applyBlocked: true }, { kind: 'fix' }],
    ['an out-of-date draft, even when invalid', { ...ok, outOfDate: true, valid: false }, { kind: 'none', reason: 'outOfDate' }],
    ['a viewer who cannot build', { ...ok, viewerCanBuild: false }, { kind: 'none', reason: 'cannotBuild' }],
    ['a draft no longer open', { ...ok, status: 'applied' }, { kind: 'none', reason: 'notOpen' }],
  ])('%s', (_name, input, expected) => {
    expect(applyState(input)).toEqual(expected);
  });

  it.each([
    ['a new page by hand goes into the bar at its version', { id: 'cpgd_1', version: 3, pageId: null }, true, { draftId: 'cpgd_1', version: 3, addToBar: true, expectedBarVersion: 7 }],
    ['a new page applied automatically stays out of the bar', { id: 'cpgd_1', version: 3, pageId: null }, false, { draftId: 'cpgd_1', version: 3 }],
    ['an edit of a page', { id: 'cpgd_2', version: 1, pageId: 'tpg_1' }, true, { draftId: 'cpgd_2', version: 1 }],
  ])('%s', (_name, draft, byHand, expected) => {
    expect(applyRequest(draft, 7, byHand)).toEqual(expected);
  });
});

describe('draft links', () => {
  it.each([
    ['a new page', 'Preview: /harbor-lab/tarvels/launch-plan/pages/new?draft=cpgd_9.', [['new', 'cpgd_9']]],
    ['a page by slug, twice and another', 'see /tarvels/launch-plan/pages/plan?draft=cpgd_1 and /tarvels/launch-plan/pages/plan?draft=cpgd_1 then /tarvels/launch-plan/pages/hiring?draft=cpgd_2', [['plan', 'cpgd_1'], ['hiring', 'cpgd_2']]],
    ['another tarvel', '/tarvels/other/pages/plan?draft=cpgd_1', []],
    ['a tarvel whose slug only starts the same', '/tarvels/launch-plan-2/pages/plan?draft=cpgd_1', []],
    ['not a draft id', '/tarvels/launch-plan/pages/plan?draft=tdraft_1', []],
    ['no draft', '/tarvels/launch-plan/pages/plan', []],
  ])('%s', (_name, text, expected) => {
    expect(draftLinksIn(text, 'launch-plan').map((l) => [l.pageSlug, l.draftId])).toEqual(expected);
  });

  it('opens only links of events after the page opened, each once', () => {
    const opened = new Set<string>();
    const openedAt = Date.parse('2026-12-17T10:00:00Z');
    const text = 'Draft at /tarvels/launch-plan/pages/new?draft=cpgd_5';
    expect(draftLinksToOpen({ at: '2026-12-17T09:59:59Z', text }, openedAt, 'launch-plan', opened)).toEqual([]);
    expect(draftLinksToOpen({ at: '2026-12-17T10:00:01Z', text }, openedAt, 'launch-plan', opened).map((l) => l.path)).toEqual(['/tarvels/launch-plan/pages/new?draft=cpgd_5']);
    expect(draftLinksToOpen({ at: '2026-12-17T10:00:02Z', text }, openedAt, 'launch-plan', opened)).toEqual([]);
    expect(draftLinksToOpen({ at: 'not a time', text: text.replace('5', '6') }, openedAt, 'launch-plan', opened)).toEqual([]);
  });
});

describe('pages and modules', () => {
  it.each([
    [{ id: 'tpg_1' }, 'plan', 'tarvels.pageFilter.tpg_1'],
    [null, 'new', 'tarvels.pageFilter.new'],
  ])('keeps the page filter of %j under its id, else its slug', (of, slug, key) => {
    expect(pageFilterKey(of, slug)).toBe(key);
  });

  it('finds a page by slug first, then by id, among pages and record views', () => {
    const pages = { pages: [page('tpg_a', 'tpg_b', 'r'), page('tpg_b', null, 'r')], recordViews: [page('tpg_v', null, 'r')] };
    expect(findPage(pages, 'tpg_b')!.id).toBe('tpg_a');
    expect(findPage(pages, 'tpg_v')!.id).toBe('tpg_v');
    expect(findPage(pages, 'gone')).toBeNull();
  });

  it('marks the modules a draft changes or adds, whatever the key order', () => {
    const applied = { modules: [{ id: 'a', type: 'text', markdown: 'x', span: 6 }, { id: 'b', type: 'text', markdown: 'y' }] };
    const draft = { modules: [{ span: 6, markdown: 'x', type: 'text', id: 'a' }, { id: 'b', type: 'text', markdown: 'z' }, { id: 'c', type: 'feed' }] };
    expect([...changedModuleIds(draft, applied)]).toEqual(['b', 'c']);
    expect([...changedModuleIds(draft, null)]).toEqual(['a', 'b', 'c']);
  });

  it.each([
    ['loading', undefined, 'loading'],
    ['error', undefined, 'error'],
    ['ready', { state: 'ready', records: [] }, 'ready'],
    ['ready', { state: 'too_large' }, 'too_large'],
    ['ready', { state: 'broken' }, 'broken'],
    ['ready', { state: 'no_access' }, 'no_access'],
    ['ready', { state: 'odd' }, 'error'],
    ['ready', null, 'ready'],
  ] as const)('a %s page with %j shows %s', (load, data, expected) => {
    expect(frameState(load, data)).toBe(expected);
  });

  it.each([[4, 4], [6, 6], [8, 8], [12, 12], [5, 12], [undefined, 12], ['6', 12]])('span %j is %j columns', (span, columns) => {
    expect(spanOf(span)).toBe(columns);
  });
});
