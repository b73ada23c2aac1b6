// Frame sources of plain values, for tests of the routes and the frame.
import type { ReactNode } from 'react';
import type { WorkspaceSyncStore } from '@data/data/index.ts';
import type { DirectoryEntry, DirectoryWrites, TarvelDirectoryState } from '@features/tarvel/directory/index.ts';
import type { FrameIdentity } from '@workspace/frame/index.ts';
import type { FrameSources } from './sources.tsx';

export const TEST_IDENTITY: FrameIdentity = {
  accountId: 'acct_alpha',
  userId: 'user_ada',
  workspace: 'alpha',
  displayName: 'Ada Lovelace',
  avatarUrl: null,
  isAdmin: false,
  isSuperuser: false,
  presenceMode: 'active',
};

export function staticFrameSources(options: {
  identity?: FrameIdentity | null;
  store?: Pick<WorkspaceSyncStore, 'subscribe' | 'getSnapshot'> | null;
  entries?: DirectoryEntry[] | null;
  directoryError?: string | null;
  writes?: Partial<DirectoryWrites>;
  logout?: () => void;
} = {}): FrameSources {
  const directory: TarvelDirectoryState = {
    entries: options.entries === undefined ? [] : options.entries,
    loading: options.entries === null && !options.directoryError,
    error: options.directoryError ?? null,
    refresh: () => {},
    retry: () => {},
  };
  const session = { identity: options.identity === undefined ? TEST_IDENTITY : options.identity, logout: options.logout ?? (() => {}) };
  const writes: DirectoryWrites = { join: async () => null, reorder: async () => {}, ...options.writes };
  return {
    Provider: ({ children }: { children: ReactNode }) => <>{children}</>,
    useSession: () => session,
    useWorkspaceStore: () => (options.store ?? null) as WorkspaceSyncStore | null,
    useDirectory: () => directory,
    useDirectoryWrites: () => writes,
  };
}
