import { describe, expect, it } from 'vitest';
import { canMakeCopy, copyDetailOf, copyDialogMounted, COPY_ARTIFACT_EVENT, dispatchCopyArtifact } from '@workspace/dialogs/index.ts';
import {
  CopyRequestIds, canCopy, copyDescription, copyDestinations, createTarvelInput, initialCopyName, matchingMembers, matchingTarvels,
  noDestinationMatch, visibleDestinations, type FrameTarvel,
} from './rules';

const tarvel = (id: string, name = id, extra: Partial<FrameTarvel> = {}): FrameTarvel => ({ id, name, ...extra });

describe('the copy name', () => {
  it.each([
    ['Roadmap', 'Copy of Roadmap'],
    ['', 'Copy of Untitled'],
    ['   ', 'Copy of Untitled'],
    [null, 'Copy of Untitled'],
    ['x'.repeat(300), 'Copy of ' + 'x'.repeat(247)],
    // 250 emoji: cut by characters, never inside one.
    ['🚀'.repeat(250), 'Copy of ' + '🚀'.repeat(247)],
  ])('%j starts as %j', (title, name) => {
    expect(initialCopyName(title)).toBe(name);
    expect(Array.from(initialCopyName(title)).length).toBeLessThanOrEqual(255);
  });

  it('quotes the title in the description', () => {
    expect(copyDescription('Plan')).toBe('The copy starts with “Plan” as it is now, with no discussion. It remembers where it came from.');
    expect(copyDescription('')).toContain('“Untitled”');
  });
});

describe('request ids', () => {
  it('reuses one id per name and destination, and makes a new one for any change', () => {
    let n = 0;
    const ids = new CopyRequestIds(() => `id-${++n}`);
    expect(ids.idFor('Copy of A', 't1')).toBe('id-1');
    expect(ids.idFor('Copy of A', 't1')).toBe('id-1');
    expect(ids.idFor('Copy of A', 't2')).toBe('id-2');
    expect(ids.idFor('Copy of B', 't1')).toBe('id-3');
    expect(ids.idFor('Copy of A', 't2')).toBe('id-2');
    // No mix-up when a name holds what would be a separator.
    expect(ids.idFor('a|b', 'c')).not.toBe(ids.idFor('a', 'b|c'));
  });
});

describe('copy destinations', () => {
  const many = ['alpha', 'beta', 'gamma', 'delta', 'epsilon', 'zeta', 'eta'].map((n) => tarvel('t_' + n, n));

  it('lists the source first, marked current, then the others in order', () => {
    const list = copyDestinations(many[2], many);
    expect(list.map((t) => [t.id, t.current])).toEqual([['t_gamma', true], ...many.filter((t) => t.id !== 't_gamma').map((t) => [t.id, false])]);
    expect(copyDestinations(null, many.slice(0, 2)).map((t) => t.current)).toEqual([false, false]);
  });

  it.each([
    ['six or fewer ignore the search', 6, 'zzz', null, 6],
    ['more than six filter by name, case-insensitively', 7, 'ET', null, 3],
    ['the chosen one stays listed', 7, 'alp', 't_eta', 2],
    ['nothing matches', 7, 'zzz', null, 0],
    ['a blank search shows all', 7, '  ', null, 7],
  ])('%s', (_what, count, search, chosen, shown) => {
    const all = copyDestinations(null, many.slice(0, count));
    expect(visibleDestinations(all, search, chosen)).toHaveLength(shown);
  });

  it('says which text matched nothing', () => {
    expect(noDestinationMatch(' zzz ')).toBe('No Tarvels match “zzz”.');
  });

  it.each([
    ['Copy of A', 't1', false, true],
    ['   ', 't1', false, false],
    ['Copy of A', null, false, false],
    ['Copy of A', 't1', true, false],
  ])('copy %j to %j while copying=%j: %j', (name, destination, copying, allowed) => {
    expect(canCopy(name, destination, copying)).toBe(allowed);
  });
});

describe('search filters', () => {
  const users = [
    { id: 'u1', displayName: 'Ada Lovelace', email: 'ada@example.test' },
    { id: 'u2', displayName: 'Grace Hopper', email: 'GRACE@navy.test' },
    { id: 'u3', displayName: null, email: 'lin@example.test' },
  ];

  it.each([
    ['', ['u1', 'u2', 'u3']],
    ['ada', ['u1']],
    ['HOPPER', ['u2']],
    ['grace@', ['u2']],
    ['example', ['u1', 'u3']],
    ['nobody', []],
  ])('members matching %j', (search, ids) => {
    expect(matchingMembers(users, search).map((u) => u.id)).toEqual(ids);
  });

  it.each([
    ['', ['t1', 't2']],
    ['LAUNCH', ['t1']],
    ['research', ['t2']],
    ['zzz', []],
  ])('tarvels matching %j', (search, ids) => {
    const tarvels = [tarvel('t1', 'launch', { displayName: 'Launch week' }), tarvel('t2', 'research')];
    expect(matchingTarvels(tarvels, search).map((t) => t.id)).toEqual(ids);
  });
});

it('sends the trimmed name with the rest of the form', () => {
  expect(createTarvelInput({ name: '  design  ', visibility: 'PRIVATE', memberUserIds: ['u1'], iconReaction: 'unicode:🎨', isProtected: true })).toEqual({
    name: 'design', visibility: 'PRIVATE', memberUserIds: ['u1'], iconReaction: 'unicode:🎨', isProtected: true,
  });
});

describe('the copy event', () => {
  it('offers a copy of documents, tables and web searches only while a dialog listens', () => {
    expect(canMakeCopy('document')).toBe(false);
    const release = copyDialogMounted();
    expect(['document', 'datatable', 'web_search', 'plan', 'app', '', null].map(canMakeCopy)).toEqual([true, true, true, false, false, false, false]);
    release();
    release();
    expect(canMakeCopy('document')).toBe(false);
  });

  it('carries its detail and drops malformed ones', () => {
    const seen: unknown[] = [];
    const listen = (event: Event) => seen.push(copyDetailOf(event));
    window.addEventListener(COPY_ARTIFACT_EVENT, listen);
    dispatchCopyArtifact({ artifactId: 'doc_1', artifactType: 'document', title: 'Plan' });
    window.dispatchEvent(new CustomEvent(COPY_ARTIFACT_EVENT, { detail: { artifactId: '', artifactType: 'document' } }));
    window.removeEventListener(COPY_ARTIFACT_EVENT, listen);
    expect(seen).toEqual([{ artifactId: 'doc_1', artifactType: 'document', title: 'Plan', sourceTarvelId: null }, null]);
  });
});
