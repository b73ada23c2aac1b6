// "Delete group…" for a group that holds work: the preview's counts, then
// moving everything to another group or deleting it (ticked to confirm).
import { useEffect, useState } from 'react';
import { toast } from '@ground/kit/index.ts';
import { Button, Dialog, Select } from '@ground/kit/index.ts';
import { deletedText, holdingsText, INBOX_NAME } from './columns.ts';
import type { DeletePreview, MemoryService } from './services.ts';
import type { Column } from './types.ts';

export function DeleteGroupDialog({ column, columns, service, onClose, onDone }: {
  column: Column;
  columns: readonly Column[];
  service: MemoryService;
  onClose: () => void;
  onDone: () => void;
}) {
  const [preview, setPreview] = useState<DeletePreview | null>(null);
  const [failed, setFailed] = useState(false);
  const [choice, setChoice] = useState<'move' | 'delete'>('move');
  const [target, setTarget] = useState<string>('inbox');
  const [understood, setUnderstood] = useState(false);
  const [busy, setBusy] = useState(false);
  const id = column.workGroupId!;

  useEffect(() => {
    let live = true;
    service.deletePreview(id).then(
      (p) => live && setPreview(p),
      () => live && setFailed(true),
    );
    return () => {
      live = false;
    };
  }, [id, service]);

  const others = columns.filter((c) => c.workGroupId !== id);
  const counts = preview ? holdingsText(preview) : '';
  const confirm = async () => {
    setBusy(true);
    const moveTo = target === 'inbox' ? null : target;
    try {
      const answer = await service.deleteGroup(id, choice === 'delete' ? { deleteContents: true } : { moveToWorkGroupId: moveTo });
      toast.success(deletedText(column.name, answer, choice === 'move' ? (others.find((c) => c.workGroupId === moveTo)?.name ?? INBOX_NAME) : null));
      onDone();
    } catch {
      toast.error(`Couldn’t delete ${column.name}`);
      setBusy(false);
    }
  };

  return (
    <Dialog open onOpenChange={(open) => !open && !busy && onClose()} title={`Delete ${column.name}`}>
      {failed ? <p role="alert">Couldn’t read the group</p> : null}
      {preview ? (
        <div className="memory-delete">
          <p>It holds {counts}. Choose what happens to them.</p>
          <label>
            <input type="radio" name="delete-choice" checked={choice === 'move'} onChange={() => setChoice('move')} /> Move everything to
          </label>
          <Select label="Move everything to" value={target} onValueChange={setTarget} options={others.map((c) => ({ value: c.workGroupId ?? 'inbox', label: c.name }))} />
          <p>Items, threads, files, and tasks move there with their history.</p>
          <label>
            <input type="radio" name="delete-choice" checked={choice === 'delete'} onChange={() => setChoice('delete')} /> Delete everything
          </label>
          {choice === 'delete' ? (
            <label>
              <input type="checkbox" checked={understood} onChange={(e) => setUnderstood(e.target.checked)} /> I understand {counts} will be deleted
            </label>
          ) : null}
          <Button variant="destructive" disabled={busy || (choice === 'delete' && !understood)} onClick={() => void confirm()}>
            Delete group
          </Button>
        </div>
      ) : null}
    </Dialog>
  );
}
