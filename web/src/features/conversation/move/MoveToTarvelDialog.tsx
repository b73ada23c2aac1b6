// "Move to Tarvel…", opened by the window event "tarvels:move-tarvel-item"
// with the item in its detail. While the move runs the dialog stays open.
import { useEffect, useRef, useState } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { Button, Dialog, Input, toast } from '@ground/kit/index.ts';
import {
  MOVE_FAILED_LOG, MOVE_SHOWN_FAILED, MOVE_TARVEL_ITEM_EVENT, MOVE_TITLE, SEARCH_TARVELS, moveDescription, moveDestinations, moveItemOf, moveItemToTarvel, movedText,
  type MoveDestination, type MoveItem,
} from './move.ts';

export interface MoveToTarvelDialogProps {
  // The tarvels a move may go to: the viewer's, in sidebar order.
  tarvels: readonly MoveDestination[];
  // The item's tarvel when the event names none.
  currentTarvelId: string | null;
  onMoved?(item: MoveItem, destination: MoveDestination, count: number): void;
}

export function MoveToTarvelDialog({ tarvels, currentTarvelId, onMoved }: MoveToTarvelDialogProps) {
  const environment = useRelayEnvironment();
  const [item, setItem] = useState<MoveItem | null>(null);
  const [search, setSearch] = useState('');
  const [chosenId, setChosenId] = useState<string | null>(null);
  const [moving, setMoving] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const latest = useRef({ onMoved });
  latest.current = { onMoved };

  useEffect(() => {
    const listen = (event: Event) => {
      const next = moveItemOf((event as CustomEvent<unknown>).detail);
      if (!next) return;
      setItem(next);
      setSearch('');
      setChosenId(null);
      setError(null);
      setMoving(false);
    };
    window.addEventListener(MOVE_TARVEL_ITEM_EVENT, listen);
    return () => window.removeEventListener(MOVE_TARVEL_ITEM_EVENT, listen);
  }, []);

  if (!item) return null;
  const sourceId = item.tarvelId ?? currentTarvelId;
  const shown = moveDestinations(tarvels, sourceId, search);
  const chosen = tarvels.find((t) => t.id === chosenId && t.id !== sourceId) ?? null;
  const close = () => {
    if (!moving) setItem(null);
  };

  const move = async () => {
    if (!chosen || moving) return;
    setMoving(true);
    setError(null);
    try {
      const count = await moveItemToTarvel(environment, item, chosen.id);
      toast.success(movedText(count, chosen.name));
      latest.current.onMoved?.(item, chosen, count);
      setMoving(false);
      setItem(null);
    } catch (failure) {
      console.error(MOVE_FAILED_LOG, failure);
      setError(failure instanceof Error && failure.message ? failure.message : MOVE_SHOWN_FAILED);
      setMoving(false);
    }
  };

  return (
    <Dialog
      open
      onOpenChange={(open) => !open && close()}
      title={MOVE_TITLE}
      description={moveDescription(item.label)}
      footer={
        <>
          <Button variant="outline" onClick={close} disabled={moving}>
            Cancel
          </Button>
          <Button data-action="move" onClick={() => void move()} disabled={!chosen || moving}>
            {moving ? 'Moving…' : 'Move'}
          </Button>
        </>
      }
    >
      <div data-slot="move-tarvel-form">
        <Input aria-label={SEARCH_TARVELS} placeholder={SEARCH_TARVELS} value={search} onChange={(e) => setSearch(e.target.value)} disabled={moving} autoFocus />
        <div role="radiogroup" aria-label="Destination" data-slot="move-destinations">
          {shown.map((t) => (
            <label key={t.id} data-tarvel-id={t.id}>
              <input type="radio" name="move-destination" checked={chosenId === t.id} onChange={() => setChosenId(t.id)} disabled={moving} />
              {t.name}
            </label>
          ))}
        </div>
        {error ? (
          <p role="alert" data-slot="move-error">
            {error}
          </p>
        ) : null}
      </div>
    </Dialog>
  );
}
