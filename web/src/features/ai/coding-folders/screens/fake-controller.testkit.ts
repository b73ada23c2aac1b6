// A controller for the screens' tests: state set by the test, every call
// recorded by name with its arguments, answers overridable per call.
import { vi } from 'vitest';
import type { CodingFoldersController, CodingFoldersState } from '@workspace/local-folders/index.ts';

export type Calls = [string, ...unknown[]][];

export function fakeController(state: Partial<CodingFoldersState> = {}, answers: Partial<Record<keyof CodingFoldersController, (...args: never[]) => unknown>> = {}) {
  let current: CodingFoldersState = {
    workspace: 'acme',
    roots: [],
    codexCommandAccess: 'unknown',
    codexNetworkOptOut: false,
    tarvels: [{ id: 't1', name: 'Site', routeName: 'site', color: null, icon: null, isPrivate: false }],
    loading: false,
    error: null,
    cliStatus: null,
    agentContext: null,
    editRequest: null,
    ...state,
  };
  const listeners = new Set<() => void>();
  const calls: Calls = [];
  const defaults: Record<string, (...args: never[]) => unknown> = {
    pickFolder: () => null,
    inspectFolder: (rootDir: string) => ({ rootDir }),
    requestAgentContext: () => null,
    linkFolder: () => ({ root: '' }),
    relocateFolder: () => ({ tarvelId: 't1', fromFolderKey: 'k1', toFolderKey: 'k1' }),
    relocateWaitingRuns: () => 0,
    approveCodexHooks: (dirs: string[]) => dirs.map((rootDir) => ({ rootDir, approved: true, error: null })),
    repairCodexHooks: (dirs: string[]) => dirs.map((rootDir) => ({ rootDir, repaired: true, error: null })),
    repairFolderIssue: (dirs: string[]) => dirs.map((rootDir) => ({ rootDir, repaired: true, error: null })),
    disableCodex: (rootDir: string) => [{ rootDir, error: null }],
    previewInit: () => ({ changes: [], warnings: [] }),
    applyInit: () => ({ integrationResults: [], warnings: [] }),
    previewUninit: () => ({ changes: [], warnings: [] }),
    suggestSetupFolders: () => ({ newFolder: { path: '/home/u/Tarvels/x', exists: false }, notes: [] }),
    createSetupFolder: () => '/home/u/Tarvels/x',
    device: () => ({ installationKey: 'dev1' }),
    homeDir: () => '/home/u',
    firstTarvelsCandidates: () => ({ ok: true, candidates: [] }),
    firstTarvelsMake: () => ({ ok: false, code: 'cli_failed' }),
  };
  const op = (name: string) =>
    vi.fn(async (...args: unknown[]) => {
      calls.push([name, ...args]);
      const answer = (answers as Record<string, ((...a: unknown[]) => unknown) | undefined>)[name] ?? defaults[name];
      return answer ? answer(...(args as never[])) : undefined;
    });
  const controller = {
    getState: () => current,
    subscribe: (listener: () => void) => {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
    repositoryClone: { inspect: op('repositoryClone.inspect'), prepare: op('repositoryClone.prepare') },
    requestEdit: (rootDir: string) => {
      calls.push(['requestEdit', rootDir]);
      current = { ...current, editRequest: { requestId: 'r1', rootDir } };
      listeners.forEach((l) => l());
    },
    requestAdd: () => {
      calls.push(['requestAdd']);
      current = { ...current, addRequest: { requestId: 'a1' } };
      listeners.forEach((l) => l());
    },
    clearAddRequest: (requestId: string) => {
      calls.push(['clearAddRequest', requestId]);
      current = { ...current, addRequest: null };
      listeners.forEach((l) => l());
    },
    clearEditRequest: (requestId: string) => {
      calls.push(['clearEditRequest', requestId]);
      current = { ...current, editRequest: null };
      listeners.forEach((l) => l());
    },
  } as unknown as CodingFoldersController;
  for (const name of [
    'pickFolder', 'inspectFolder', 'reload', 'refreshCodexHookHealth', 'requestAgentContext', 'linkFolder', 'relocateFolder',
    'relocateWaitingRuns', 'approveCodexHooks', 'repairCodexHooks', 'repairFolderIssue', 'setIssueIgnored', 'disableCodex', 'retryCli',
    'backupAndReplaceCli', 'previewInit', 'applyInit', 'previewUninit', 'applyUninit', 'suggestSetupFolders', 'createSetupFolder',
    'device', 'homeDir', 'firstTarvelsCandidates', 'firstTarvelsMake',
  ]) {
    (controller as unknown as Record<string, unknown>)[name] = op(name);
  }
  return {
    controller,
    calls,
    named: (name: string) => calls.filter((c) => c[0] === name).map((c) => c.slice(1)),
    setState(patch: Partial<CodingFoldersState>) {
      current = { ...current, ...patch };
      listeners.forEach((l) => l());
    },
  };
}
