// "Delete event?": a single event goes as a whole; a series asks which
// occurrences (this one by default).
import { useEffect, useState } from 'react';
import { Button, Dialog } from '@ground/kit/index.ts';
import type { DeleteScope } from './services.ts';
import type { CalendarEventData } from './types.ts';

export interface DeleteRequest {
  event: CalendarEventData;
  occurrenceStartAt: string | null;
}

const SCOPES: { scope: DeleteScope; label: string; description: string }[] = [
  { scope: 'occurrence', label: 'This event', description: 'Delete only the selected occurrence.' },
  { scope: 'future', label: 'This and following events', description: 'End the series before this occurrence.' },
  { scope: 'series', label: 'All events in series', description: 'Delete every occurrence in this series.' },
];

export function deleteMessage(title: string | null | undefined): string {
  return 'This will delete the event “' + (title?.trim() || 'Untitled event') + '”. This action cannot be undone.';
}

export function DeleteEventDialog({ request, onClose, onConfirm }: { request: DeleteRequest | null; onClose: () => void; onConfirm: (request: DeleteRequest, scope: DeleteScope) => void }) {
  const [scope, setScope] = useState<DeleteScope>('occurrence');
  useEffect(() => setScope('occurrence'), [request]);
  const recurring = !!request?.event.recurrence;
  return (
    <Dialog
      open={request !== null}
      onOpenChange={(open) => !open && onClose()}
      title="Delete event?"
      description={deleteMessage(request?.event.title)}
      footer={
        <>
          <Button variant="outline" onClick={onClose}>
            Cancel
          </Button>
          <Button
            variant="destructive"
            onClick={() => {
              if (request) onConfirm(request, recurring ? scope : 'series');
              onClose();
            }}
          >
            Delete
          </Button>
        </>
      }
    >
      {recurring ? (
        <fieldset className="cal-scopes">
          {SCOPES.map((option) => (
            <label key={option.scope}>
              <input type="radio" name="delete-scope" value={option.scope} checked={scope === option.scope} onChange={() => setScope(option.scope)} />
              <span>
                <strong>{option.label}</strong>
                <span className="cal-muted">{option.description}</span>
              </span>
            </label>
          ))}
        </fieldset>
      ) : null}
    </Dialog>
  );
}
