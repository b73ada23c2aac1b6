// @vitest-environment node
import { describe, expect, it } from 'vitest';
import {
  classifyMake,
  firstTarvelsPlan,
  localProgressStore,
  makeButtonLabel,
  readCandidates,
  readProgress,
  recordResult,
  setUpFirstPath,
  STORAGE_FAILED,
  unresolvedLine,
  type Candidate,
  type Progress,
} from './first-tarvels.ts';

const candidate = (over: Partial<Candidate> = {}): Candidate => ({
  path: '/home/u/site',
  name: 'site',
  selectable: true,
  tools: ['claude_code'],
  labels: [],
  lastUsedAt: null,
  repository: null,
  tarvelId: null,
  ...over,
});
const empty: Progress = { made: [], pending: [], answered: false };

describe('first-tarvels candidates', () => {
  it.each([
    ['no ok', { candidates: [{ path: '/a', selectable: true }] }, []],
    ['no list', { ok: true }, []],
    ['not an object', 'x', []],
  ])('an answer with %s gives none', (_name, answer, out) => expect(readCandidates(answer)).toEqual(out));

  it('keeps usable candidates and normalises their fields', () => {
    const out = readCandidates({
      ok: true,
      candidates: [
        { path: '/home/u/site/', selectable: true, tools: ['claude', 'codex', 'cursor', 'claude_code'], labels: ['web', 3], lastUsedAt: '2026-12-01', repository: { displayName: 'acme/site' } },
        { path: '  ', selectable: true },
        { path: '/home/u/old', selectable: false },
        { path: '/home/u/docs', name: 'Docs', tarvel: { id: 't9' } },
        'junk',
      ],
    });
    expect(out).toEqual([
      { path: '/home/u/site/', name: 'site', selectable: true, tools: ['claude_code', 'codex'], labels: ['web'], lastUsedAt: '2026-12-01', repository: 'acme/site', tarvelId: null },
      { path: '/home/u/docs', name: 'Docs', selectable: false, tools: [], labels: [], lastUsedAt: null, repository: null, tarvelId: 't9' },
    ]);
  });
});

describe('the stored progress', () => {
  it('reads a stored "making" entry as pending and ignores what it cannot read', () => {
    const raw = JSON.stringify({
      made: [{ tarvelId: 't1', name: 'Site', path: '/a', tool: 'codex' }, { name: 'no id' }],
      pending: [{ candidate: { path: '/b' }, name: 'b' }],
      making: { candidate: { path: '/c', selectable: false }, name: 'c' },
      answered: false,
    });
    const p = readProgress(raw)!;
    expect(p.made.map((m) => [m.tarvelId, m.tool])).toEqual([['t1', 'codex']]);
    expect(p.pending.map((e) => e.name)).toEqual(['b', 'c']);
  });

  it.each([null, '', '{', '[1]'])('%j reads as no progress', (raw) => expect(readProgress(raw)).toBeNull());

  it('is stored under the user’s key and a refused write answers the storage text', () => {
    const items = new Map<string, string>();
    const storage = { getItem: (k: string) => items.get(k) ?? null, setItem: (k: string, v: string) => void items.set(k, v) };
    localProgressStore(storage, 'u1').save({ ...empty, answered: true });
    expect(JSON.parse(items.get('tarvels:first-tarvels:u1')!)).toEqual({ made: [], pending: [], answered: true });
    const full = { getItem: () => null, setItem: () => { throw new DOMException('quota', 'QuotaExceededError'); } };
    expect(() => localProgressStore(full, 'u1').save(empty)).toThrow(STORAGE_FAILED);
  });
});

describe('what the page does at start', () => {
  const base = { windowLabel: 'main', progress: null, laneComplete: true, hasSharedStandardTarvel: false };
  it.each([
    ['another window', { windowLabel: 'sync-host' }, 'none'],
    ['an answered progress', { progress: { ...empty, answered: true } }, 'retry'],
    ['made entries', { progress: { ...empty, made: [{ tarvelId: 't', name: 'n', path: '/p', repository: null, tool: 'codex' as const }] } }, 'resume'],
    ['the lane still loading', { laneComplete: false }, 'none'],
    ['a shared standard tarvel', { hasSharedStandardTarvel: true }, 'none'],
    ['a new user', {}, 'offer'],
  ])('%s: %s', (_name, over, plan) => expect(firstTarvelsPlan({ ...base, ...over })).toBe(plan));
});

describe('what a make answer means', () => {
  it.each([
    ['no answer', null, false, { state: 'unresolved', message: 'Tarvels Desktop got no answer.' }],
    ['a made tarvel', { ok: true, tarvelId: 't1', tarvelName: 'Site', webUrl: 'https://x/w/tarvels/site' }, false, { state: 'made', tarvelId: 't1', name: 'Site', webUrl: 'https://x/w/tarvels/site' }],
    ['a made tarvel without a name', { ok: true, tarvelId: 't1' }, false, { state: 'made', tarvelId: 't1', name: 'chosen', webUrl: null }],
    ['already in a tarvel by record', { ok: false, code: 'already_in_tarvel', details: { tarvelId: 't7', via: 'record' } }, false, { state: 'made', tarvelId: 't7', name: 'chosen', webUrl: null }],
    ['already in a tarvel while reconciling', { ok: false, code: 'already_in_tarvel', details: { tarvelId: 't7', via: 'config' } }, true, { state: 'made', tarvelId: 't7', name: 'chosen', webUrl: null }],
    ['already in a tarvel it just created', { ok: false, code: 'already_in_tarvel', details: { tarvelId: 't7', createdTarvelId: 't8', via: 'record' } }, false, { state: 'failed', message: "it's already in a Tarvel" }],
    ['already in a tarvel otherwise', { ok: false, code: 'already_in_tarvel', details: { tarvelId: 't7', via: 'config' } }, false, { state: 'failed', message: "it's already in a Tarvel" }],
    ['a final code', { ok: false, code: 'not_signed_in', message: 'Sign in first.' }, false, { state: 'failed', message: 'Sign in first.' }],
    ['a final code while reconciling', { ok: false, code: 'not_signed_in', message: 'Sign in first.' }, true, { state: 'unresolved', message: 'Sign in first.' }],
    ['an invalid name while reconciling', { ok: false, code: 'invalid_name' }, true, { state: 'failed', message: "the CLI couldn't finish" }],
    ['a time-out', { ok: false, code: 'timed_out' }, false, { state: 'unresolved', message: "the CLI couldn't finish" }],
  ])('%s', (_name, answer, reconciling, result) => {
    expect(classifyMake(answer, 'chosen', reconciling)).toEqual(result);
  });

  it('words an unresolved make for the person', () => {
    expect(unresolvedLine('site', 'Tarvels Desktop got no answer.')).toBe('site: Tarvels Desktop got no answer. Tarvels checks it again the next time you open it');
  });

  it.each([[0, 'Pick a project'], [1, 'Make 1 Tarvel'], [3, 'Make 3 Tarvels']])('%i chosen reads %s', (n, label) => expect(makeButtonLabel(n)).toBe(label));
});

describe('folding a result into the progress', () => {
  const entry = { candidate: candidate({ tools: ['codex'] }), name: 'site' };
  const pending = { ...empty, pending: [entry] };
  it('moves a made entry from pending to made once per tarvel', () => {
    const made = { state: 'made' as const, tarvelId: 't1', name: 'Site', webUrl: null };
    const once = recordResult(pending, entry, made);
    expect(once.pending).toEqual([]);
    expect(once.made).toEqual([{ tarvelId: 't1', name: 'Site', path: '/home/u/site', repository: null, tool: 'codex', webUrl: null }]);
    expect(recordResult({ ...once, pending: [entry] }, entry, made).made).toHaveLength(1);
  });
  it.each([
    ['failed', { state: 'failed' as const, message: 'x' }, 0],
    ['unresolved', { state: 'unresolved' as const, message: 'x' }, 1],
  ])('a %s make leaves pending with %i entries', (_name, result, n) => {
    const out = recordResult(pending, entry, result);
    expect([out.pending.length, out.made.length]).toEqual([n, 0]);
  });
});

describe('where "Set up first" goes', () => {
  const made = { tarvelId: 't1', name: 'Site', path: '/p', repository: null, tool: 'codex' as const };
  const q = '?agentPaneRun=tarvels-setup&agentPaneTarvel=t1&agentPaneTool=codex';
  it.each([
    ['its route name', made, 'site', `/acme/tarvels/site${q}`],
    ['the made address under the workspace', { ...made, webUrl: 'https://app.example/acme/tarvels/site-2' }, null, `/acme/tarvels/site-2${q}`],
    ['the item link when the address is elsewhere', { ...made, webUrl: 'https://app.example/other/tarvels/site' }, null, `/acme/tarvels/t1${q}`],
  ])('%s', (_name, entry, routeName, path) => expect(setUpFirstPath(entry, 'acme', routeName)).toBe(path));
});
