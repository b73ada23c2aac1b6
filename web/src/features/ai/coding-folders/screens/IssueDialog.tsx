// One issue of the folder list: what it is, where, and what can be done
// about it. Errors of an action stay in the dialog; successes close it and
// the list tells the person.
import { useState } from 'react';
import { Button, Dialog } from '@ground/kit/index.ts';
import { ALL_NETWORK_DIALOG_TITLE, ALL_NETWORK_TITLE } from '../folder-list.ts';
import type { CodingFoldersController, FolderResult } from '@workspace/local-folders/index.ts';
import {
  approveOutcome,
  CODEX_HOOKS_DOCS_URL,
  issueActions,
  repairCalls,
  repairLabel,
  repairOutcome,
  showsCodexHooksDocs,
  turnOffOutcome,
  type IssueEntry,
} from './issues.ts';
import { ErrorLine, FailureLines, type Notice } from './shared.tsx';
import { displayPath, errorText } from './text.ts';

export interface IssueDialogProps {
  controller: CodingFoldersController;
  entry: IssueEntry;
  openNetworkGroups: number;
  home: string | null;
  onClose(): void;
  onNotice(notice: Notice): void;
  onOpenSettings(rootDir: string): void;
  onOpenAllNetwork(): void;
}

export async function runRepair(controller: CodingFoldersController, entry: IssueEntry): Promise<FolderResult[]> {
  const results: FolderResult[] = [];
  for (const call of repairCalls(entry)) {
    try {
      const batch =
        call.kind === 'codex'
          ? await controller.repairCodexHooks(call.rootDirs, { codexNetworkAccess: call.codexNetworkAccess })
          : await controller.repairFolderIssue(call.rootDirs, call.tool, call.code);
      results.push(...batch);
    } catch (e) {
      const error = errorText(e, 'Repair failed.');
      results.push(...call.rootDirs.map((rootDir) => ({ rootDir, repaired: false, error })));
    }
  }
  await controller.refreshCodexHookHealth().catch(() => undefined);
  return results;
}

// Writes the mark for every member, then reloads.
export async function setEntryIgnored(controller: CodingFoldersController, entry: IssueEntry, ignored: boolean): Promise<void> {
  for (const member of entry.members) await controller.setIssueIgnored(member.issue, ignored);
  await controller.reload();
}

// Past this many folders the list scrolls in its own box under a count, so
// the dialog's actions stay in reach.
const LONG_FOLDER_LIST = 8;

function formatTime(iso: string | null): string {
  if (!iso) return '';
  const at = new Date(iso);
  return Number.isNaN(at.getTime()) ? iso : at.toLocaleString();
}

export function IssueDialog({ controller, entry, openNetworkGroups, home, onClose, onNotice, onOpenSettings, onOpenAllNetwork }: IssueDialogProps) {
  const [busy, setBusy] = useState<string | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [status, setStatus] = useState<string | null>(null);
  const [failures, setFailures] = useState<string[]>([]);
  const [confirm, setConfirm] = useState<'approve' | 'turn-off' | null>(null);
  const actions = issueActions(entry, { openNetworkGroups, folderIssueRepair: true });
  const root = entry.members[0]?.root;
  const observed = entry.members[0]?.issue.observedAt ?? null;

  async function act(name: string, work: () => Promise<void>) {
    setBusy(name);
    setError(null);
    setStatus(null);
    setFailures([]);
    try {
      await work();
    } catch (e) {
      setError(errorText(e, 'Something went wrong.'));
    } finally {
      setBusy(null);
    }
  }

  const repair = () =>
    act('repair', async () => {
      const outcome = repairOutcome(entry.issue, await runRepair(controller, entry));
      if (outcome.failures.length) {
        setStatus(outcome.message);
        setFailures(outcome.failures);
        return;
      }
      onNotice({ text: outcome.message ?? '' });
      onClose();
    });

  const ignore = (ignored: boolean) =>
    act(ignored ? 'ignore' : 'stop-ignoring', async () => {
      await setEntryIgnored(controller, entry, ignored);
      onNotice(ignored ? { text: 'Issue ignored.', undo: () => setEntryIgnored(controller, entry, false) } : { text: 'Issue restored.' });
      onClose();
    });

  const copy = (path: string) =>
    void navigator.clipboard?.writeText(path).then(
      () => setStatus('Folder path copied.'),
      () => setError('The path could not be copied.'),
    );

  const approve = () =>
    act('approve', async () => {
      const outcome = approveOutcome(await controller.approveCodexHooks(entry.affectedFolders));
      if (outcome.failures.length) {
        setFailures(outcome.failures);
        return;
      }
      setConfirm(null);
      onNotice({ text: outcome.message ?? '' });
      onClose();
    });

  const turnOff = () =>
    act('turn-off', async () => {
      const outcome = turnOffOutcome(await controller.disableCodex(entry.issue.scopeRoot));
      if (outcome.failures.length) {
        setFailures(outcome.failures);
        return;
      }
      setConfirm(null);
      onNotice({ text: 'Codex is turned off for this setup.' });
      onClose();
    });

  const running = busy !== null;
  const button = (action: (typeof actions)[number]) => {
    switch (action) {
      case 'approve':
        return <Button key={action} disabled={running} onClick={() => setConfirm('approve')}>Turn on hooks</Button>;
      case 'repair':
        return <Button key={action} disabled={running} onClick={repair}>{repairLabel(entry, busy === 'repair')}</Button>;
      case 'repair-all-network':
        return entry.kind === 'all-network' ? (
          <Button key={action} disabled={running} onClick={repair}>{busy === 'repair' ? 'Enabling…' : ALL_NETWORK_TITLE}</Button>
        ) : (
          <Button key={action} variant="outline" disabled={running} onClick={onOpenAllNetwork}>{ALL_NETWORK_TITLE}</Button>
        );
      case 'check-again':
        return (
          <Button key={action} variant="outline" disabled={running} onClick={() => act('check', async () => {
            await controller.refreshCodexHookHealth();
            setStatus('Folder status refreshed.');
          })}>Check again</Button>
        );
      case 'settings':
        return <Button key={action} variant="outline" disabled={running} onClick={() => { onClose(); onOpenSettings(root?.rootDir ?? entry.issue.scopeRoot); }}>Folder settings</Button>;
      case 'turn-off-codex':
        return <Button key={action} variant="ghost" disabled={running} onClick={() => setConfirm('turn-off')}>I don’t use Codex here</Button>;
      case 'ignore':
        return <Button key={action} variant="ghost" disabled={running} onClick={() => ignore(true)}>Ignore this issue</Button>;
      case 'stop-ignoring':
        return <Button key={action} variant="ghost" disabled={running} onClick={() => ignore(false)}>Stop ignoring</Button>;
    }
  };

  const title = entry.kind === 'all-network' ? ALL_NETWORK_DIALOG_TITLE : entry.title;
  return (
    <>
      <Dialog open={confirm === null} onOpenChange={(open) => !open && !running && onClose()} title={title} footer={<div data-slot="issue-actions">{actions.map(button)}</div>}>
        <div data-slot="issue-dialog">
          {entry.issue.detail ? <p>{entry.issue.detail}</p> : null}
          {showsCodexHooksDocs(entry) ? (
            <p><a href={CODEX_HOOKS_DOCS_URL} target="_blank" rel="noreferrer">Why Codex asks you to review hooks</a></p>
          ) : null}
          {entry.issue.lastObserved ? <p>Last observed {formatTime(observed)}. The latest check couldn’t confirm its status.</p> : null}
          {entry.affectedFolders.length > LONG_FOLDER_LIST ? <p data-slot="issue-folders-count">{entry.affectedFolders.length} affected folders</p> : null}
          <ul data-slot="issue-folders" aria-label="Affected folders" data-long={entry.affectedFolders.length > LONG_FOLDER_LIST || undefined}>
            {entry.affectedFolders.map((folder) => (
              <li key={folder}>
                <span>{displayPath(folder, home)}</span>
                <Button variant="ghost" size="xs" onClick={() => copy(folder)}>Copy path</Button>
              </li>
            ))}
          </ul>
          {entry.repairError ? (
            <div data-slot="issue-repair-error">
              <strong>Automatic repair failed</strong>
              <p>{entry.repairError}</p>
            </div>
          ) : null}
          {entry.ignored ? <p>You accepted this limitation on this computer. Ignoring it does not repair the integration.</p> : null}
          {status ? <p role="status">{status}</p> : null}
          <ErrorLine text={error} />
          <FailureLines lines={failures} />
        </div>
      </Dialog>
      {confirm === 'approve' ? (
        <Dialog open onOpenChange={(open) => !open && !running && setConfirm(null)} title="Turn on Tarvels hooks in Codex?" description="Tarvels will ask Codex to trust and enable only the exact Tarvels hook definitions installed in your user config." footer={
          <>
            <Button variant="outline" disabled={running} onClick={() => setConfirm(null)}>Cancel</Button>
            <Button disabled={running} onClick={approve}>Turn on hooks</Button>
          </>
        }>
          <h3>What you’re approving</h3>
          <ul>
            <li>Codex may run <code>tarvels hooks codex</code> handlers during agent sessions to record them as AI sessions, sync Plans, and restore Tarvels context.</li>
            <li>Tarvels records each current hook hash in your Codex user config and re-enables matching Tarvels hooks.</li>
            <li>No other hooks or shell commands are approved. Changed hook definitions require approval again.</li>
          </ul>
          <ErrorLine text={error} />
          <FailureLines lines={failures} />
        </Dialog>
      ) : null}
      {confirm === 'turn-off' ? (
        <Dialog open onOpenChange={(open) => !open && !running && setConfirm(null)} title="Turn off Codex for this setup?" description="Tarvels will remove its Codex hooks and stop checking this integration. Other AI coding apps stay enabled. You can re-enable Codex in folder settings." footer={
          <>
            <Button variant="outline" disabled={running} onClick={() => setConfirm(null)}>Cancel</Button>
            <Button variant="destructive" disabled={running} onClick={turnOff}>{busy === 'turn-off' ? 'Saving…' : 'Turn off Codex'}</Button>
          </>
        }>
          <p>
            Applies to {root?.bindingScope === 'family' ? 'this repository and its inheriting worktrees' : 'this worktree'}
          </p>
          <p><code>{displayPath(entry.issue.scopeRoot, home)}</code></p>
          <ErrorLine text={error} />
          <FailureLines lines={failures} />
        </Dialog>
      ) : null}
    </>
  );
}
