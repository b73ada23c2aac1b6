// This computer's coding folders for a tarvel (or the workspace): their open
// issues, each folder with its settings, and adding one. In a browser there
// is no controller and the list says so.
import { useEffect, useMemo, useState } from 'react';
import './screens.css';
import { Badge, Button, EmptyState } from '@ground/kit/index.ts';
import type { TarvelCodeSource } from '@workspace/tarvel/index.ts';
import { inBatches } from '../auto-repair.ts';
import { ALL_NETWORK_KEY, badges, statusLine, unverifiedNotice } from '../folder-list.ts';
import { useHookHealthPolling } from '../provider.tsx';
import type { CodingFoldersController, LocalRoot } from '@workspace/local-folders/index.ts';
import { AddFolderButton } from './AddFolder.tsx';
import { FolderSettingsDialog } from './FolderSettingsDialog.tsx';
import { IssueDialog } from './IssueDialog.tsx';
import { bulkRepairMessage, issueEntries, needsSetupRoots } from './issues.ts';
import { isMissingBound } from './missing.ts';
import { MissingFolderActions } from './MissingFolder.tsx';
import type { SettingsSubject } from './settings.ts';
import { NEEDS_DESKTOP, useFolderState, useHomeDir, type Notice } from './shared.tsx';
import { displayPath, errorText, lastSegment } from './text.ts';

export interface FolderListTarvel {
  id: string;
  name: string;
  codeSources: TarvelCodeSource[];
}

// A folder's status line and badges, as the coding-folders rules word them.
export interface RootDescription {
  status: { title: string; detail: string } | null;
  badges: { label: string; detail?: string }[];
}

export interface FolderListProps {
  controller: CodingFoldersController | null;
  // The tarvel the list belongs to; without one it shows every folder.
  tarvel?: FolderListTarvel | null;
  describeRoot?: (root: LocalRoot) => RootDescription;
}

// By default a folder says what the coding-folders rules say of it.
export function describeByRules(root: LocalRoot): RootDescription {
  const line = statusLine(root);
  return {
    status: line ? { title: line.title, detail: line.detail ?? '' } : null,
    badges: badges(root).map((b) => ({ label: b.text, detail: b.detail ?? undefined })),
  };
}

export function FolderList({ controller, tarvel = null, describeRoot = describeByRules }: FolderListProps) {
  if (!controller) {
    return <EmptyState title="Coding folders" message={NEEDS_DESKTOP} />;
  }
  return <Folders controller={controller} tarvel={tarvel} describeRoot={describeRoot} />;
}

// Settings of a folder bound elsewhere (or to nothing) ask for the tarvel
// instead of binding it to this list's.
export function settingsTarvel(subject: SettingsSubject, listTarvelId: string | null): string | null {
  if (!listTarvelId) return null;
  if (subject.kind === 'existing' && subject.root.tarvelId !== listTarvelId) return null;
  return listTarvelId;
}

function Folders({ controller, tarvel, describeRoot }: { controller: CodingFoldersController; tarvel: FolderListTarvel | null; describeRoot?: (root: LocalRoot) => RootDescription }) {
  const state = useFolderState(controller);
  const home = useHomeDir(controller);
  const shown = useMemo(() => (tarvel ? state.roots.filter((r) => r.tarvelId === tarvel.id) : state.roots), [state.roots, tarvel]);
  const entries = useMemo(() => issueEntries(shown), [shown]);
  const openNetworkGroups = entries.filter((e) => e.kind === 'issue' && e.issue.code === 'network_access_missing' && !e.ignored).length;
  const [openKey, setOpenKey] = useState<string | null>(null);
  const [settings, setSettings] = useState<SettingsSubject | null>(null);
  const [notice, setNotice] = useState<Notice | null>(null);
  const [bulkBusy, setBulkBusy] = useState(false);
  const open = entries.find((e) => e.key === openKey) ?? null;
  const needsSetup = needsSetupRoots(shown);
  const unverified = unverifiedNotice(shown);

  // A request from elsewhere (a needs-you row, say) to open a folder's settings.
  const request = state.editRequest;
  useEffect(() => {
    if (!request) return;
    const root = state.roots.find((r) => r.rootDir === request.rootDir);
    if (!root) return;
    controller.clearEditRequest(request.requestId);
    setSettings({ kind: 'existing', root });
  }, [controller, request, state.roots]);

  // Older hook statuses are only learnt by asking again.
  useHookHealthPolling(controller, shown, !bulkBusy);

  const openSettingsFor = (rootDir: string) => {
    const root = state.roots.find((r) => r.rootDir === rootDir);
    if (root) setSettings({ kind: 'existing', root });
  };

  const bulkRepair = async () => {
    setBulkBusy(true);
    try {
      const results = [];
      for (const batch of inBatches(needsSetup)) {
        try {
          results.push(...(await controller.repairCodexHooks(batch, { codexNetworkAccess: 'preserve' })));
        } catch (e) {
          const error = errorText(e, 'Repair failed.');
          results.push(...batch.map((rootDir) => ({ rootDir, repaired: false, error })));
        }
      }
      await controller.refreshCodexHookHealth().catch(() => undefined);
      setNotice({ text: bulkRepairMessage(results) });
    } finally {
      setBulkBusy(false);
    }
  };

  return (
    <section data-slot="folder-list" aria-label="Coding folders">
      <header data-slot="folder-list-header">
        <AddFolderButton controller={controller} home={home} onSettings={setSettings} request={state.addRequest ?? null} scope={{ tarvelId: tarvel?.id ?? null, codeSources: tarvel?.codeSources ?? [], shownRoots: shown }} />
      </header>
      {notice ? (
        <div data-slot="folder-notice" role="status">
          <span>{notice.text}</span>
          {notice.undo ? (
            <Button variant="link" size="xs" onClick={() => {
              setNotice(null);
              notice.undo?.().catch((e: unknown) => setNotice({ text: errorText(e, 'The issue could not be restored.') }));
            }}>Undo</Button>
          ) : null}
        </div>
      ) : null}
      {entries.length ? (
        <ul data-slot="folder-issues" aria-label="Issues">
          {entries.map((entry) => (
            <li key={entry.key} data-ignored={entry.ignored || undefined}>
              <button type="button" data-slot="folder-issue" onClick={() => setOpenKey(entry.key)}>
                <strong>{entry.title}</strong>
                <span>{displayPath(entry.line, home)}</span>
                {entry.failedNote ? <span>{entry.failedNote}</span> : null}
              </button>
            </li>
          ))}
        </ul>
      ) : null}
      {unverified ? <p data-slot="folder-unverified">{unverified}</p> : null}
      {needsSetup.length ? (
        <Button variant="outline" disabled={bulkBusy} onClick={() => void bulkRepair()}>{bulkBusy ? 'Repairing…' : 'Repair hook files'}</Button>
      ) : null}
      <ul data-slot="folder-roots" aria-label="Folders">
        {shown.map((root) => {
          const described = describeRoot?.(root);
          return (
          <li key={root.rootDir} data-slot="folder-root">
            <div>
              <strong>{root.displayName || lastSegment(root.rootDir)}</strong>
              <span>{displayPath(root.rootDir, home)}</span>
              {described?.status ? (
                <span data-slot="folder-status" title={described.status.detail}>{described.status.title}</span>
              ) : null}
              {described?.badges.map((b) => (
                <Badge key={b.label} variant="outline" title={b.detail}>{b.label}</Badge>
              ))}
            </div>
            {isMissingBound(root) ? (
              <MissingFolderActions controller={controller} root={root} codeSources={tarvel?.codeSources ?? []} home={home} onNotice={setNotice} />
            ) : (
              <Button variant="outline" size="sm" onClick={() => setSettings({ kind: 'existing', root })}>Folder settings</Button>
            )}
          </li>
          );
        })}
      </ul>
      {open ? (
        <IssueDialog
          controller={controller}
          entry={open}
          openNetworkGroups={openNetworkGroups}
          home={home}
          onClose={() => setOpenKey(null)}
          onNotice={setNotice}
          onOpenSettings={openSettingsFor}
          onOpenAllNetwork={() => setOpenKey(ALL_NETWORK_KEY)}
        />
      ) : null}
      {settings ? (
        <FolderSettingsDialog
          key={settings.root.rootDir}
          controller={controller}
          subject={settings}
          fixedTarvelId={settingsTarvel(settings, tarvel?.id ?? null)}
          home={home}
          onClose={() => setSettings(null)}
          onSaved={(message) => {
            setSettings(null);
            if (message) setNotice({ text: message });
          }}
        />
      ) : null}
    </section>
  );
}
