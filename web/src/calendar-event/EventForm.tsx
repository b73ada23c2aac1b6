// The event's fields as a page for editing: its texts, times and video
// address, with the snapshot that tells whether anything changed.
import { useEffect, useMemo, useState } from 'react';
import { Button, Input, TextArea } from '../kit/index.ts';

export interface EventDraft {
  title: string;
  description: string;
  location: string;
  startAt: string;
  endAt: string;
  allDay: boolean;
  videoConferenceUrl: string;
}

const pad = (n: number) => String(n).padStart(2, '0');
// The field's local wall-clock text of an instant.
export function localInput(iso: string): string {
  const d = new Date(iso);
  if (Number.isNaN(d.getTime())) return '';
  return d.getFullYear() + '-' + pad(d.getMonth() + 1) + '-' + pad(d.getDate()) + 'T' + pad(d.getHours()) + ':' + pad(d.getMinutes());
}

export function EventForm({ initial, pageTitle, onSubmit, onCancel, onDelete, onDirtyChange, canDelete }: {
  initial: EventDraft;
  pageTitle: string;
  onSubmit: (draft: EventDraft) => Promise<void>;
  onCancel: () => void;
  onDelete: () => void;
  onDirtyChange: (dirty: boolean) => void;
  canDelete: boolean;
}) {
  const [draft, setDraft] = useState(initial);
  const [saving, setSaving] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const dirty = useMemo(() => JSON.stringify(draft) !== JSON.stringify(initial), [draft, initial]);
  useEffect(() => onDirtyChange(dirty), [dirty, onDirtyChange]);
  const set = (key: keyof EventDraft) => (e: { target: { value: string } }) => setDraft((d) => ({ ...d, [key]: e.target.value }));
  return (
    <form
      className="event-form"
      aria-label={pageTitle}
      onSubmit={async (e) => {
        e.preventDefault();
        setSaving(true);
        setError(null);
        try {
          await onSubmit(draft);
        } catch (failure) {
          setError(failure instanceof Error && failure.message ? failure.message : 'Could not save the event.');
        } finally {
          setSaving(false);
        }
      }}
    >
      <h1>{pageTitle || 'Event'}</h1>
      <label>
        Title
        <Input value={draft.title} onChange={set('title')} placeholder="Event title" />
      </label>
      <label>
        Starts
        <Input type="datetime-local" value={localInput(draft.startAt)} onChange={(e) => setDraft((d) => ({ ...d, startAt: new Date(e.target.value).toISOString() }))} />
      </label>
      <label>
        Ends
        <Input type="datetime-local" value={localInput(draft.endAt)} onChange={(e) => setDraft((d) => ({ ...d, endAt: new Date(e.target.value).toISOString() }))} />
      </label>
      <label>
        Location
        <Input value={draft.location} onChange={set('location')} />
      </label>
      <label>
        Video link
        <Input value={draft.videoConferenceUrl} onChange={set('videoConferenceUrl')} />
      </label>
      <label>
        Description
        <TextArea value={draft.description} onChange={set('description')} />
      </label>
      {error ? <p role="alert">{error}</p> : null}
      <div className="event-actions">
        <Button type="submit" disabled={saving}>
          Save
        </Button>
        <Button variant="outline" onClick={onCancel}>
          Cancel
        </Button>
        {canDelete ? (
          <Button variant="destructive" onClick={onDelete}>
            Delete
          </Button>
        ) : null}
      </div>
    </form>
  );
}
