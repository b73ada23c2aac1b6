// @vitest-environment node
import { createHash } from 'node:crypto';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { AgentContextRoot } from '@features/ai/coding-folders/index.ts';
import type { TarvelCodeSource } from '@workspace/tarvel/index.ts';
import { systemClock } from '@features/ai/runners/index.ts';
import { awaitReport, cloneFolderName, existingCopy, folderKeyOf, gateLines, linkFromGate, linkWithRepositories, proposeClonePath, type GateLinkPorts } from './gate.ts';

const source = (over: Partial<TarvelCodeSource> = {}): TarvelCodeSource => ({
  id: 'cs_1',
  provider: 'github',
  providerRepositoryId: null,
  repositoryFingerprint: 'github.com/acme/Launch_Site.git',
  displayName: 'acme/launch-site',
  webUrl: null,
  cloneUrl: 'https://github.com/acme/launch-site.git',
  creator: null,
  createdAt: null,
  updatedAt: null,
  isPrimary: true,
  ...over,
});
const coded = (code: string, message = code) => Object.assign(new Error(message), { code });

describe('the clone folder name', () => {
  it.each([
    ['github.com/acme/Launch_Site.git', 'x', 'launch-site'],
    [null, 'acme/Big Project!', 'big-project'],
    ['git@github.com:acme/repo.git', 'x', 'repo'],
    ['github.com/acme/___', 'x', 'repository'],
    ['github.com/acme/' + 'a'.repeat(59) + '-bc', 'x', 'a'.repeat(59)],
  ])('%s / %s → %s', (fingerprint, displayName, name) => expect(cloneFolderName({ repositoryFingerprint: fingerprint, displayName })).toBe(name));
});

describe('the copy already on this computer', () => {
  const root = (over: Partial<AgentContextRoot> & { repositorySubpath?: string | null }): AgentContextRoot =>
    ({ rootDir: '/home/ada/Code/site', tarvelId: null, repository: { repositoryFingerprint: 'github.com/acme/Launch_Site.git', displayName: 'site', webUrl: null }, skills: [], ...over }) as AgentContextRoot;
  it.each<[string, AgentContextRoot[], string | null, string | null]>([
    ['an unbound root of the repository', [root({})], null, '/home/ada/Code/site'],
    ['a root bound to a tarvel is not a copy', [root({ tarvelId: 'tarvel_2' })], null, null],
    ['another repository is not a copy', [root({ repository: { repositoryFingerprint: 'github.com/acme/other', displayName: 'o', webUrl: null } })], null, null],
    ['the sub-path matches ignoring slashes', [root({ repositorySubpath: '/web/' })], 'web', '/home/ada/Code/site'],
    ['another sub-path is not a copy', [root({ repositorySubpath: 'docs' })], 'web', null],
  ])('%s', (_name, roots, subPath, expected) => expect(existingCopy(roots, source(), subPath)).toBe(expected));
});

describe('the proposed clone path', () => {
  it('takes the first name whose folder is free, or holds this repository', async () => {
    const taken = new Map([
      ['/home/ada/Tarvels/launch-site', 'mismatch'],
      ['/home/ada/Tarvels/launch-site-2', 'mismatch'],
      ['/home/ada/Tarvels/launch-site-3', 'matches'],
    ] as const);
    const asked: string[] = [];
    const ports = {
      suggestSetupFolders: async (name: string) => {
        asked.push(name);
        const path = '/home/ada/Tarvels/' + name;
        return { newFolder: { path, exists: taken.has(path as never) }, notes: [] };
      },
      repositoryClone: { inspect: async ({ destinationDir }: { destinationDir: string }) => taken.get(destinationDir as never) ?? 'empty', prepare: vi.fn() },
    };
    expect(await proposeClonePath(ports as never, source())).toBe('/home/ada/Tarvels/launch-site-3');
    expect(asked).toEqual(['launch-site', 'launch-site-2', 'launch-site-3']);
  });
  it('gives up after nine names', async () => {
    const ports = { suggestSetupFolders: async (name: string) => ({ newFolder: { path: '/t/' + name, exists: true }, notes: [] }), repositoryClone: { inspect: async () => 'mismatch' as const } };
    expect(await proposeClonePath(ports as never, source())).toBeNull();
  });
});

describe('folder keys', () => {
  it.each([
    ['/home/ada/Tarvels/launch-site', '/home/ada/Tarvels/launch-site'],
    ['C:\\Users\\Ada\\Site', 'c:\\users\\ada\\site'],
  ])('%s is the SHA-256 of %s', async (path, hashed) => expect(await folderKeyOf(path)).toBe(createHash('sha256').update(hashed).digest('hex')));
});

describe('linking with the repositories', () => {
  it('tries each repository until one is not another repository, and none last', async () => {
    const tried: string[] = [];
    const linkFolder = async ({ repository }: { repository: string }) => {
      tried.push(repository);
      if (repository !== 'none') throw coded('code_source_mismatch');
      return { root: '/x' };
    };
    await linkWithRepositories({ linkFolder } as never, { rootDir: '/x', tarvelId: 'tarvel_1', sources: [source(), source({ id: 'cs_2' })], tools: [] });
    expect(tried).toEqual(['cs_1', 'cs_2', 'none']);
  });
  it('stops at a refusal of another kind', async () => {
    const linkFolder = vi.fn(async () => Promise.reject(coded('folder_unavailable', 'The folder is no longer there.')));
    await expect(linkWithRepositories({ linkFolder } as never, { rootDir: '/x', tarvelId: 'tarvel_1', sources: [source(), source({ id: 'cs_2' })], tools: [] })).rejects.toThrow('The folder is no longer there.');
    expect(linkFolder).toHaveBeenCalledTimes(1);
  });
});

describe('waiting for the report', () => {
  beforeEach(() => vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout', 'Date'] }));
  // The folder key is hashed off the fake clock; time moves until it lands.
  const settle = async <T>(promise: Promise<T>): Promise<T> => {
    let done = false;
    void promise.finally(() => (done = true));
    while (!done) {
      await vi.advanceTimersByTimeAsync(50);
      await new Promise((resolve) => setImmediate(resolve));
    }
    return promise;
  };
  afterEach(() => vi.useRealTimers());

  it('refreshes up to six times, 50 ms then 1,500 ms apart', async () => {
    const at: number[] = [];
    const start = Date.now();
    const done = awaitReport({ refresh: async () => void at.push(Date.now() - start), reported: () => false, clock: systemClock });
    await vi.advanceTimersByTimeAsync(20_000);
    expect(await done).toBe(false);
    expect(at).toEqual([50, 1550, 3050, 4550, 6050, 7550]);
  });

  it('stops as soon as the key is reported', async () => {
    let refreshes = 0;
    const done = awaitReport({ refresh: async () => void (refreshes += 1), reported: () => refreshes >= 2, clock: systemClock });
    await vi.advanceTimersByTimeAsync(20_000);
    expect(await done).toBe(true);
    expect(refreshes).toBe(2);
  });

  it('clones, links, remembers the key and reports "linked"; a failed link after a clone keeps where it went', async () => {
    const path = '/home/ada/Tarvels/launch-site';
    const key = createHash('sha256').update(path).digest('hex');
    const order: string[] = [];
    let reported: string[] = [];
    const ports: GateLinkPorts = {
      folders: {
        repositoryClone: { inspect: vi.fn(), prepare: async (input) => (order.push('prepare ' + input.cloneUrl), { rootDir: input.destinationDir, remoteName: 'origin', action: 'cloned' }) },
        linkFolder: async (input) => (order.push('link ' + input.repository), { root: input.rootDir }),
        reload: async () => void order.push('reload'),
      },
      clearDecline: async () => void order.push('clear decline'),
      checkAgain: async () => void order.push('check again'),
      remember: (folderKey) => order.push('remember ' + folderKey),
      refresh: async () => {
        order.push('refresh');
        reported = [key];
      },
      reportedKeys: () => reported,
      clock: systemClock,
    };
    const input = { kind: 'clone' as const, path, source: source(), cloneUrl: source().cloneUrl!, subPath: null };
    expect(await settle(linkFromGate(ports, input, { tarvelId: 'tarvel_1', sources: [source()], tools: ['claude'] }))).toEqual({ kind: 'linked', path, folderKey: key });
    expect(order).toEqual(['prepare https://github.com/acme/launch-site.git', 'link cs_1', 'clear decline', 'reload', 'check again', 'remember ' + key, 'refresh']);

    ports.folders.linkFolder = async () => Promise.reject(coded('folder_unavailable', ''));
    expect(await linkFromGate(ports, input, { tarvelId: 'tarvel_1', sources: [source()], tools: [] })).toEqual({ kind: 'failed', error: 'The folder could not be linked.', clonedTo: path });
  });
});

describe('the gate lines', () => {
  it.each([
    [{ kind: 'copy', path: '~/Code/site' } as const, false, ['This Tarvel works in acme/site.', 'A copy is at ~/Code/site, not linked yet.', 'Skills run here after you choose.']],
    [{ kind: 'cloned' } as const, false, ['This Tarvel works in acme/site.', "It's on this computer, not linked yet.", 'Skills run here after you choose.']],
    [{ kind: 'absent' } as const, true, ['This Tarvel works in acme/site.', "It isn't on this computer yet.", "Couldn't check this computer's folders.", 'Skills run here after you choose.']],
  ])('%j', (place, failed, lines) => expect(gateLines('acme/site', place, failed)).toEqual(lines));
});
