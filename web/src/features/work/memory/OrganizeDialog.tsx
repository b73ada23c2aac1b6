// "Organize Inbox": the proposed groups to edit, then sorting and filing
// with progress that outlives the dialog, a result toast and "Undo".
import { useEffect, useState, useSyncExternalStore } from 'react';
import { toast as sonnerToast } from 'sonner';
import { Button, Dialog, Input } from '@ground/kit/index.ts';
import type { BoardLoader } from './board-load.ts';
import { groupNameProblems } from './columns.ts';
import {
  fileInbox,
  keptText,
  ORGANIZE_PROGRESS,
  ORGANIZE_TEXTS,
  progressText,
  READING_STEP_MS,
  resultText,
  sortInbox,
  undoFiling,
  type Clock,
  type FileResult,
  type OrganizeGroup,
} from './organize.ts';
import type { MemoryService } from './services.ts';

// The last proposal of each tarvel: closing the dialog keeps it waiting.
const PROPOSALS = new Map<string, { groups: OrganizeGroup[]; sortIds: string[]; proposeFailed: boolean }>();

const reducedMotion = () => typeof matchMedia === 'function' && matchMedia('(prefers-reduced-motion: reduce)').matches;

function viewTransition(update: () => Promise<void>): Promise<void> {
  const start = (document as Document & { startViewTransition?: (cb: () => Promise<void>) => { finished: Promise<void> } }).startViewTransition;
  if (!start) return update();
  return start.call(document, update).finished.catch(() => undefined);
}

function reveal(workGroupId: string): boolean {
  const column = document.querySelector(`[data-group-id="${CSS.escape(workGroupId)}"]`);
  if (!column) return false;
  const box = column.getBoundingClientRect();
  if (box.left >= 0 && box.right <= innerWidth && box.top >= 0 && box.bottom <= innerHeight) return false;
  column.scrollIntoView({ block: 'nearest', inline: 'nearest' });
  return true;
}

const groupIds = (loader: BoardLoader) => new Set((loader.snapshot().board?.groups ?? []).flatMap((g) => (g.workGroup ? [g.workGroup.id] : [])));

export async function runOrganize(tarvelId: string, groups: OrganizeGroup[], sortIds: string[], service: MemoryService, loader: BoardLoader, clock: Clock): Promise<void> {
  ORGANIZE_PROGRESS.set(tarvelId, { phase: 'sorting', done: 0, total: sortIds.length, stopping: false });
  try {
    const sorted = await sortInbox(tarvelId, sortIds, groups, (batch) => service.sort(tarvelId, groups, batch));
    const result = await fileInbox(tarvelId, groups, sorted, {
      clock,
      boardGroupIds: async () => {
        await loader.refresh();
        return groupIds(loader);
      },
      createGroup: async (name) => (await service.createGroup(tarvelId, name)).id,
      move: async (to, items) => {
        const answer = await service.moveItemsFrom(tarvelId, null, to, items);
        await loader.refresh();
        return answer;
      },
      reducedMotion: reducedMotion(),
      transition: viewTransition,
      reveal,
    });
    PROPOSALS.delete(tarvelId);
    showResult(tarvelId, result, service, loader, () => void runOrganize(tarvelId, groups, sortIds, service, loader, clock));
  } finally {
    ORGANIZE_PROGRESS.set(tarvelId, null);
    void loader.refresh();
  }
}

function showResult(tarvelId: string, result: FileResult, service: MemoryService, loader: BoardLoader, again: () => void): void {
  for (const name of result.makeFailures) sonnerToast.error(ORGANIZE_TEXTS.makeFailed(name));
  const undo = async () => {
    const outcome = await undoFiling(
      result.moved.map((m) => m.item),
      result.createdGroupIds,
      {
        moveToInbox: async (items) => void (await service.setItemsGroup(tarvelId, items, null)),
        deleteIfEmpty: (id) => service.deleteEmptyGroup(id),
      },
    );
    await loader.refresh();
    if (outcome.keptGroups > 0) sonnerToast(keptText(outcome.keptGroups));
    if (outcome.failedItems > 0) sonnerToast.error(`${outcome.failedItems} couldn’t move`, { action: { label: 'Try again', onClick: () => void undo() } });
  };
  const label = result.moved.length > 0 ? 'Undo' : result.createdGroupIds.length > 0 ? 'Remove them' : null;
  // Nothing to undo but work that did not move: the whole run can go again.
  const action = label ? { label, onClick: () => void undo() } : result.failed > 0 ? { label: 'Try again', onClick: again } : null;
  sonnerToast(resultText(result), action ? { action, duration: 10_000 } : undefined);
}

export function OrganizeProgress({ tarvelId }: { tarvelId: string }) {
  const progress = useSyncExternalStore(ORGANIZE_PROGRESS.subscribe, () => ORGANIZE_PROGRESS.get(tarvelId));
  if (!progress) return null;
  return (
    <div role="status" className="memory-organize-progress">
      <span>{ORGANIZE_TEXTS.sorting}</span> <span>{progressText(progress)}</span>{' '}
      <Button size="sm" variant="outline" disabled={progress.stopping} onClick={() => ORGANIZE_PROGRESS.stop(tarvelId)}>
        {progress.stopping ? ORGANIZE_TEXTS.stopping : ORGANIZE_TEXTS.stop}
      </Button>
    </div>
  );
}

export function OrganizeDialog({ tarvelId, open, onOpenChange, service, loader, clock }: {
  tarvelId: string;
  open: boolean;
  onOpenChange: (open: boolean) => void;
  service: MemoryService;
  loader: BoardLoader;
  clock: Clock;
}) {
  const [proposal, setProposal] = useState(() => PROPOSALS.get(tarvelId) ?? null);
  const [groups, setGroups] = useState<OrganizeGroup[]>(proposal?.groups ?? []);
  const [error, setError] = useState<string | null>(null);
  const [reading, setReading] = useState(true);
  const [checked, setChecked] = useState(false);
  const running = useSyncExternalStore(ORGANIZE_PROGRESS.subscribe, () => ORGANIZE_PROGRESS.get(tarvelId)) !== null;

  useEffect(() => {
    if (!open || proposal) return;
    let live = true;
    setReading(true);
    setError(null);
    const timer = setTimeout(() => live && setReading(false), READING_STEP_MS);
    service.propose(tarvelId).then(
      (answer) => {
        // Kept even when the dialog was closed meanwhile: opening it again finds the suggestions.
        const kept = { groups: answer.groups, sortIds: answer.sortIds, proposeFailed: answer.proposeFailed };
        PROPOSALS.set(tarvelId, kept);
        if (!live) return;
        setProposal(kept);
        setGroups(answer.groups);
      },
      () => live && setError(ORGANIZE_TEXTS.readFailed),
    );
    return () => {
      live = false;
      clearTimeout(timer);
    };
  }, [open, proposal, service, tarvelId]);

  const problems = groupNameProblems(groups.map((g) => g.name));
  const update = (next: OrganizeGroup[]) => {
    setGroups(next);
    if (proposal) PROPOSALS.set(tarvelId, { ...proposal, groups: next });
  };
  const start = () => {
    setChecked(true);
    if (!proposal || groups.length === 0 || problems.some((p) => p !== null)) return;
    onOpenChange(false);
    void runOrganize(tarvelId, groups, proposal.sortIds, service, loader, clock);
  };

  return (
    <Dialog open={open} onOpenChange={onOpenChange} title={ORGANIZE_TEXTS.title} description={ORGANIZE_TEXTS.description}>
      {running ? (
        <OrganizeProgress tarvelId={tarvelId} />
      ) : error ? (
        <p role="alert">
          {error}{' '}
          <Button size="sm" variant="outline" onClick={() => setProposal(null)}>
            Try again
          </Button>
        </p>
      ) : !proposal ? (
        <div role="status">
          <p>{reading ? ORGANIZE_TEXTS.reading : ORGANIZE_TEXTS.naming}</p>
          <p>{ORGANIZE_TEXTS.patience}</p>
        </div>
      ) : (
        <form
          className="memory-organize-groups"
          onSubmit={(event) => {
            event.preventDefault();
            start();
          }}
        >
          {proposal.proposeFailed ? <p role="alert">{ORGANIZE_TEXTS.proposeFailed}</p> : null}
          <ul>
            {groups.map((group, i) => (
              <li key={group.key}>
                <Input aria-label={`Group ${i + 1} name`} value={group.name} onChange={(e) => update(groups.map((g, j) => (j === i ? { ...g, name: e.target.value } : g)))} />
                <Button type="button" size="sm" variant="ghost" onClick={() => update(groups.filter((_, j) => j !== i))}>
                  Remove
                </Button>
                {checked && problems[i] ? <p role="alert">{problems[i]}</p> : null}
              </li>
            ))}
          </ul>
          <Button type="button" variant="outline" onClick={() => update([...groups, { key: `new_${crypto.randomUUID()}`, name: '', rule: null, existingGroupId: null }])}>
            Add group
          </Button>
          <Button type="submit" disabled={groups.length === 0 || proposal.sortIds.length === 0}>
            Sort Inbox
          </Button>
        </form>
      )}
    </Dialog>
  );
}
