// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { PaneFolder } from '../runs/types.ts';
import { decideFolder, folderMenuLabel, rememberFolder, rememberedFolder, repositoryOfferLabel, type FolderDecision, type FolderDecisionInput } from './folder-decision.ts';

const folder = (folderKey: string, broken = false): PaneFolder => ({ folderKey, displayName: folderKey + '-site', tarvelId: 'tarvel_1', statusIssue: null, protectedLocation: false, broken });
const base: FolderDecisionInput = { linking: false, remembered: null, awaitedKey: null, folders: [], localLoading: false, localUnreported: false, hasRepository: false, listing: 'ok', declined: false };

describe('the folder decision', () => {
  const cases: [string, Partial<FolderDecisionInput>, FolderDecision][] = [
    ['linking waits, whatever else holds', { linking: true, remembered: { kind: 'none' } }, { kind: 'wait', why: 'linking' }],
    ['a remembered "none" starts without a folder', { remembered: { kind: 'none' }, folders: [folder('a')] }, { kind: 'start', folderKey: null, assumed: false }],
    ['a just-linked folder not reported yet', { awaitedKey: 'k', folders: [folder('a')] }, { kind: 'not_reported' }],
    ['a just-linked folder reported starts in it', { awaitedKey: 'k', folders: [folder('a'), folder('k')] }, { kind: 'start', folderKey: 'k', assumed: false }],
    ['a just-linked folder reported broken is repaired', { awaitedKey: 'k', folders: [folder('k', true)] }, { kind: 'repair', folder: folder('k', true) }],
    ['the remembered folder not reported is missing', { remembered: { kind: 'folder', folderKey: 'gone' }, folders: [folder('a')] }, { kind: 'missing' }],
    ['the remembered folder broken is repaired', { remembered: { kind: 'folder', folderKey: 'a' }, folders: [folder('a', true), folder('b')] }, { kind: 'repair', folder: folder('a', true) }],
    ['the remembered folder starts', { remembered: { kind: 'folder', folderKey: 'b' }, folders: [folder('a'), folder('b')] }, { kind: 'start', folderKey: 'b', assumed: false }],
    ['the one unbroken folder starts, not assumed', { folders: [folder('a', true), folder('b')] }, { kind: 'start', folderKey: 'b', assumed: false }],
    ['the first of several unbroken folders is assumed', { folders: [folder('a'), folder('b')] }, { kind: 'start', folderKey: 'a', assumed: true }],
    ['only broken folders repair the first', { folders: [folder('a', true), folder('b', true)] }, { kind: 'repair', folder: folder('a', true) }],
    ['the local list loading waits', { localLoading: true, hasRepository: true }, { kind: 'wait', why: 'local_loading' }],
    ['a local root the service does not list yet', { localUnreported: true }, { kind: 'not_reported' }],
    ['a repository with the decline unknown waits', { hasRepository: true, declined: null }, { kind: 'wait', why: 'decline_unknown' }],
    ['a repository not declined opens the gate', { hasRepository: true }, { kind: 'gate', unavailable: false }],
    ['a failed listing opens the gate as unavailable', { hasRepository: true, listing: 'failed' }, { kind: 'gate', unavailable: true }],
    ['a declined repository starts without a folder', { hasRepository: true, declined: true }, { kind: 'start', folderKey: null, assumed: false }],
    ['no listing here (another computer) starts without a folder', { hasRepository: true, listing: null, declined: null }, { kind: 'start', folderKey: null, assumed: false }],
    ['nothing at all starts without a folder', {}, { kind: 'start', folderKey: null, assumed: false }],
  ];
  it.each(cases)('%s', (_name, input, expected) => expect(decideFolder({ ...base, ...input })).toEqual(expected));
});

describe('the folder menu', () => {
  const folders = [folder('a'), folder('b', true)];
  it.each<[FolderDecision, string]>([
    [{ kind: 'start', folderKey: 'a', assumed: false }, 'a-site'],
    [{ kind: 'start', folderKey: null, assumed: false }, 'No folder'],
    [{ kind: 'repair', folder: folders[1] }, 'b-site needs repairing'],
    [{ kind: 'not_reported' }, 'Folder not reported yet'],
    [{ kind: 'wait', why: 'linking' }, 'Linking a folder…'],
    [{ kind: 'missing' }, 'Choose a folder'],
    [{ kind: 'gate', unavailable: false }, 'Choose a folder'],
  ])('%j reads %s', (decision, label) => expect(folderMenuLabel(decision, folders)).toBe(label));

  it.each([
    [{ kind: 'use', path: '/home/ada/Code/site' } as const, 'Use ~/Code/site'],
    [{ kind: 'clone', path: '/home/ada/Tarvels/site' } as const, 'Clone to ~/Tarvels/site'],
    [{ kind: 'clone', path: null } as const, 'Clone it'],
    [null, null],
  ])('offers %j as %s', (offer, label) => expect(repositoryOfferLabel(offer, (p) => p.replace('/home/ada', '~'))).toBe(label));
});

describe('the remembered folder', () => {
  it('is kept per tarvel and computer, and a damaged record reads as none', () => {
    const store = new Map<string, string>();
    const storage = { getItem: (k: string) => store.get(k) ?? null, setItem: (k: string, v: string) => void store.set(k, v) };
    rememberFolder(storage, 'tarvel_1', 'inst_a', { kind: 'folder', folderKey: 'k' });
    rememberFolder(storage, 'tarvel_1', 'inst_b', { kind: 'none' });
    expect(rememberedFolder(storage, 'tarvel_1', 'inst_a')).toEqual({ kind: 'folder', folderKey: 'k' });
    expect(rememberedFolder(storage, 'tarvel_1', 'inst_b')).toEqual({ kind: 'none' });
    expect(rememberedFolder(storage, 'tarvel_2', 'inst_a')).toBeNull();
    store.set('tarvels.agent-pane-folders', '{"tarvel_1:inst_a":{"kind":"folder"}}');
    expect(rememberedFolder(storage, 'tarvel_1', 'inst_a')).toBeNull();
  });
});
