// Where the frame takes its data from. The window's own session, record
// store and workspace sync store by default; tests put plain values in.
import { createContext, useCallback, useMemo, type ComponentType, type ReactNode } from 'react';
import { RelayEnvironmentProvider } from 'react-relay';
import { getEnvironment } from '@data/data/index.ts';
import { useTarvelWarmCache } from '@data/data/index.ts';
import { useDesktopWorkspaceSyncStore, type WorkspaceSyncStore } from '@data/data/index.ts';
import { useDirectoryWrites, useTarvelDirectory, type DirectoryWrites, type TarvelDirectoryState } from '@features/tarvel/directory/index.ts';
import { useAuth } from '@data/session/index.ts';
import type { FrameIdentity } from '@workspace/frame/index.ts';

export interface FrameSession {
  identity: FrameIdentity | null;
  logout: () => void;
}

// Hooks, each called once in every render of the frame.
export interface FrameSources {
  // Around the whole frame: what the hooks below need (the record store).
  Provider: ComponentType<{ children: ReactNode }>;
  useSession(): FrameSession;
  useWorkspaceStore(identity: FrameIdentity | null): WorkspaceSyncStore | null;
  useDirectory(identity: FrameIdentity | null): TarvelDirectoryState;
  useDirectoryWrites(refresh: (reason: string) => void): DirectoryWrites;
}

export const FrameSourcesContext = createContext<FrameSources | null>(null);

function RecordStore({ children }: { children: ReactNode }) {
  const environment = useMemo(() => getEnvironment(), []);
  return <RelayEnvironmentProvider environment={environment}>{children}</RelayEnvironmentProvider>;
}

function text(value: unknown): string | null {
  return typeof value === 'string' && value !== '' ? value : null;
}

function useDesktopSession(): FrameSession {
  const auth = useAuth();
  const user = auth.user;
  const accountId = text(user?.account?.id) ?? text(auth.account?.id);
  const workspace = auth.workspace;
  const identity = useMemo<FrameIdentity | null>(
    () =>
      user && accountId && workspace
        ? {
            accountId,
            userId: user.id,
            workspace,
            displayName: text(user.displayName),
            avatarUrl: text(user.avatarUrl),
            isAdmin: user.isAdmin === true,
            isSuperuser: user.isSuperuser === true,
            presenceMode: text(user.presenceMode),
          }
        : null,
    [user, accountId, workspace],
  );
  const { logout } = auth;
  const signOut = useCallback(() => void logout(), [logout]);
  return { identity, logout: signOut };
}

// A tarvel the viewer lost also leaves the warm chat cache.
function useDesktopDirectory(identity: FrameIdentity | null): TarvelDirectoryState {
  const { dropTarvel } = useTarvelWarmCache();
  return useTarvelDirectory({ accountId: identity?.accountId, userId: identity?.userId, onTarvelRemoved: dropTarvel });
}

export const desktopFrameSources: FrameSources = {
  Provider: RecordStore,
  useSession: useDesktopSession,
  useWorkspaceStore: (identity) => useDesktopWorkspaceSyncStore(identity?.accountId, identity?.userId),
  useDirectory: useDesktopDirectory,
  useDirectoryWrites,
};
