// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { fileCountLine, formatSize, looksWiped, orderStores, skipReason, storeLocation, storeStatus, storesShown, versionsNote, type MemoryStore } from './memory.ts';

const store = (over: Partial<MemoryStore> = {}): MemoryStore => ({
  id: 'amst_1',
  installationKey: 'inst_1',
  tool: 'claude',
  deviceName: 'Laptop',
  scope: 'GLOBAL',
  tarvelId: null,
  folderKey: null,
  storeKey: 'claude:global',
  pathLabel: null,
  fileCount: 3,
  missingFileCount: 0,
  lastBackupAt: null,
  status: 'HEALTHY',
  skippedFiles: [],
  ...over,
});
const skipped = (n: number) => Array.from({ length: n }, (_, i) => ({ relativePath: `f${i}`, reason: 'binary' }));

describe('store status', () => {
  it.each([
    ['restorable', store({ status: 'RESTORE_AVAILABLE', skippedFiles: skipped(2) }), 'Restore available'],
    ['incomplete', store({ status: 'INCOMPLETE' }), 'Backup incomplete'],
    ['masking skipped without files named', store({ status: 'MASKING_SKIPPED' }), '1 file skipped'],
    ['too large without files named', store({ status: 'TOO_LARGE' }), '1 file skipped'],
    ['masking skipped with files named', store({ status: 'MASKING_SKIPPED', skippedFiles: skipped(3) }), '3 files skipped'],
    ['healthy with skipped files', store({ skippedFiles: skipped(1) }), '1 file skipped'],
    ['healthy', store(), 'Healthy'],
    ['an unknown status', store({ status: 'SOMETHING_NEW' }), 'Healthy'],
  ])('%s', (_, s, label) => {
    expect(storeStatus(s).label).toBe(label);
  });

  it('counts at least one skipped file', () => {
    expect(storeStatus(store({ status: 'MASKING_SKIPPED' })).skipped).toBe(1);
  });
});

describe('store location', () => {
  const folders = new Map([['fk_site', 'launch-site']]);
  it.each([
    ['global', store(), 'Global'],
    ['the computer names the folder', store({ scope: 'FOLDER', folderKey: 'fk_site', storeKey: 'claude:-home-ana-other' }), 'launch-site'],
    ['from the store key', store({ scope: 'FOLDER', folderKey: 'fk_gone', storeKey: 'claude:project:-Users-ana-Code-api' }), 'api'],
    ['a key without dashes', store({ scope: 'FOLDER', storeKey: 'codex:notes' }), 'notes'],
    ['a key that ends in a dash', store({ scope: 'FOLDER', storeKey: 'codex:-Users-' }), 'Project folder'],
    ['an empty key', store({ scope: 'FOLDER', storeKey: '' }), 'Project folder'],
  ])('%s', (_, s, location) => {
    expect(storeLocation(s, folders)).toBe(location);
  });
});

describe('stores shown and their order', () => {
  const all = [
    store({ id: 'amst_f', scope: 'FOLDER', tarvelId: 'tarvel_a', storeKey: 'codex:-x-site', tool: 'codex' }),
    store({ id: 'amst_g2', deviceName: 'laptop', tool: 'codex' }),
    store({ id: 'amst_z', deviceName: 'Zed box', status: 'RESTORE_AVAILABLE' }),
    store({ id: 'amst_g1', deviceName: 'Laptop', tool: 'claude' }),
    store({ id: 'amst_o', scope: 'FOLDER', tarvelId: 'tarvel_b', storeKey: 'claude:-x-api' }),
    store({ id: 'amst_desk', deviceName: 'Desk' }),
  ];

  it('puts restorable first, then computer, global before folders, tool, location and id', () => {
    expect(orderStores(all, new Map()).map((s) => s.id)).toEqual(['amst_z', 'amst_desk', 'amst_g1', 'amst_g2', 'amst_o', 'amst_f']);
  });

  it.each([
    [{ kind: 'all' } as const, ['amst_f', 'amst_g2', 'amst_z', 'amst_g1', 'amst_o', 'amst_desk']],
    [{ kind: 'global' } as const, ['amst_g2', 'amst_z', 'amst_g1', 'amst_desk']],
    [{ kind: 'tarvel', tarvelId: 'tarvel_a' } as const, ['amst_f']],
  ])('filter %j', (filter, ids) => {
    expect(storesShown(all, filter).map((s) => s.id)).toEqual(ids);
  });
});

describe('files and sizes', () => {
  it.each([
    [0, '0 B'],
    [1023, '1023 B'],
    [1024, '1 KB'],
    [1536, '1.5 KB'],
    [20 * 1024 + 300, '20 KB'],
    [1024 * 1024 - 1, '1 MB'],
    [5.25 * 1024 * 1024, '5.3 MB'],
    [300 * 1024 * 1024, '300 MB'],
  ])('%d bytes read %s', (bytes, text) => {
    expect(formatSize(bytes)).toBe(text);
  });

  it.each([
    [{ fileCount: 4, missingFileCount: 4 }, true],
    [{ fileCount: 4, missingFileCount: 1 }, false],
    [{ fileCount: 0, missingFileCount: 0 }, false],
  ])('%j looks wiped: %s', (counts, wiped) => {
    expect(looksWiped(counts)).toBe(wiped);
  });

  it('counts files and those missing on the computer', () => {
    expect([fileCountLine({ fileCount: 1, missingFileCount: 0 }), fileCountLine({ fileCount: 5, missingFileCount: 2 })]).toEqual(['1 file', '5 files · 2 missing on the computer']);
  });

  it('says when only the newest versions are shown', () => {
    expect([versionsNote(20, 20), versionsNote(20, 31)]).toEqual([null, 'Showing the newest 20 of 31 versions; showing the latest.']);
  });

  it.each([
    ['secret_in_binary', 'Holds a secret that can’t be masked'],
    ['database_busy', 'Database was busy (Codex was running)'],
    ['symlink', 'Symbolic link (back up its target instead)'],
    ['toString', 'Not backed up'],
    [null, 'Not backed up'],
  ])('skip reason %j', (reason, text) => {
    expect(skipReason(reason)).toBe(text);
  });
});
