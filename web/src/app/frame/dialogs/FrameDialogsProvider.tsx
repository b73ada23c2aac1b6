// The frame's dialogs: "Create Tarvel", "Join existing tarvel", the global
// "New message" and "Make a copy", opened from anywhere inside the frame.
import { createContext, useCallback, useContext, useMemo, useState, type ReactNode } from 'react';
import { JoinTarvelSheet } from '@features/tarvel/directory/index.ts';
import type { DirectoryEntry } from '@features/tarvel/directory/index.ts';
import { useOptionalNavigation } from '@data/navigation/index.ts';
import { CopyArtifactDialog } from './CopyArtifactDialog';
import { CreateTarvelDialog } from './CreateTarvelDialog';
import { EMPTY_DRAFT, NewMessageDialog, type MessageDraft, type NewMessageComposerSlot } from './NewMessageDialog';
import type { CopiedItem } from './requests';
import { tarvelRoute, type FrameTarvel, type MemberCandidate } from './rules';
import './dialogs.css';

export interface FrameDialogs {
  openCreateTarvel(): void;
  openJoinTarvel(): void;
  // Opens with the kept draft; a tarvel id given here is chosen for it.
  openNewMessage(options?: { tarvelId?: string | null }): void;
}

const FrameDialogsContext = createContext<FrameDialogs | null>(null);

export function useFrameDialogs(): FrameDialogs {
  const value = useContext(FrameDialogsContext);
  if (!value) throw new Error('useFrameDialogs must be used within a FrameDialogsProvider');
  return value;
}

export interface FrameDialogsProviderProps {
  children?: ReactNode;
  // The viewer's joined tarvels in sidebar order: "New message" and the copy destinations.
  joinedTarvels: readonly FrameTarvel[];
  // The tarvel the page shows (the copy's source when the event names none).
  currentTarvelId: string | null;
  // The tarvel directory, for "Join existing tarvel".
  directory: { entries: DirectoryEntry[] | null; loading?: boolean; error?: string | null; onRetry?: () => void };
  // The full link of a directory entry (its menu's "Copy share URL").
  shareUrlOf: (entry: DirectoryEntry) => string;
  // The workspace's people offered as members of a new tarvel.
  memberCandidates?: readonly MemberCandidate[];
  // Asks the directory to refresh: "create-tarvel" after a create,
  // "global-create-message" after a new message.
  onDirectoryRefresh: (reason: string) => void;
  // A copy landed; the host reconciles the sidebar lane.
  onCopied?: (copy: CopiedItem) => void;
  // Opens a workspace path; defaults to the navigation context's
  // `navigate(workspacePath(path))`.
  navigate?: (workspacePath: string) => void;
  makeId?: () => string;
  // The rich composer for "New message"; plain text without it.
  messageComposer?: (slot: NewMessageComposerSlot) => ReactNode;
}

export const CREATE_REFRESH_REASON = 'create-tarvel';
export const MESSAGE_REFRESH_REASON = 'global-create-message';

export function FrameDialogsProvider({
  children, joinedTarvels, currentTarvelId, directory, shareUrlOf, memberCandidates = [], onDirectoryRefresh, onCopied, navigate, makeId, messageComposer,
}: FrameDialogsProviderProps) {
  const navigation = useOptionalNavigation();
  const go = useCallback(
    (path: string) => {
      if (navigate) navigate(path);
      else if (navigation) navigation.navigate(navigation.workspacePath(path));
    },
    [navigate, navigation],
  );
  const [open, setOpen] = useState<'create' | 'join' | 'message' | null>(null);
  const [draft, setDraft] = useState<MessageDraft>(EMPTY_DRAFT);

  const dialogs = useMemo<FrameDialogs>(
    () => ({
      openCreateTarvel: () => setOpen('create'),
      openJoinTarvel: () => setOpen('join'),
      openNewMessage: (options) => {
        const chosen = options?.tarvelId;
        if (chosen) setDraft((d) => ({ ...d, tarvelId: chosen }));
        setOpen('message');
      },
    }),
    [],
  );
  const shut = (which: typeof open) => (next: boolean) => setOpen((now) => (next ? which : now === which ? null : now));

  return (
    <FrameDialogsContext.Provider value={dialogs}>
      {children}
      <CreateTarvelDialog
        open={open === 'create'}
        onOpenChange={shut('create')}
        memberCandidates={memberCandidates}
        onCreated={(tarvel) => {
          onDirectoryRefresh(CREATE_REFRESH_REASON);
          go(tarvelRoute(tarvel));
        }}
      />
      <JoinTarvelSheet
        open={open === 'join'}
        onOpenChange={shut('join')}
        entries={directory.entries}
        loading={directory.loading}
        error={directory.error}
        onRetry={directory.onRetry}
        shareUrlOf={shareUrlOf}
        onOpen={(entry) => go(tarvelRoute(entry))}
      />
      <NewMessageDialog
        open={open === 'message'}
        onOpenChange={shut('message')}
        tarvels={joinedTarvels}
        draft={draft}
        onDraftChange={setDraft}
        makeId={makeId}
        composer={messageComposer}
        onSent={(_message, tarvel) => {
          onDirectoryRefresh(MESSAGE_REFRESH_REASON);
          go(tarvelRoute(tarvel));
        }}
      />
      <CopyArtifactDialog destinations={joinedTarvels} currentTarvelId={currentTarvelId} onCopied={onCopied} navigate={go} makeId={makeId} />
    </FrameDialogsContext.Provider>
  );
}
