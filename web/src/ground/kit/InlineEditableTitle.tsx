// A title that turns into a field on click: Enter commits, Escape cancels.
import { useEffect, useRef, useState } from 'react';
import { commitTitle, RENAME_FAILED, TITLE_PLACEHOLDER, TITLE_REQUIRED } from './title-edit';

export interface InlineEditableTitleProps {
  value: string;
  onSave: (name: string) => Promise<void>;
  // A new value asks for editing from outside (a menu's "Rename").
  editRequest?: number;
  as?: 'h1' | 'h2' | 'h3' | 'span';
  label?: string;
}

export function InlineEditableTitle({ value, onSave, editRequest, as: Tag = 'span', label }: InlineEditableTitleProps) {
  const [editing, setEditing] = useState(false);
  const [draft, setDraft] = useState(value);
  const [shown, setShown] = useState(value);
  const [error, setError] = useState<string | null>(null);
  const field = useRef<HTMLInputElement>(null);
  const opened = useRef(editRequest);

  useEffect(() => setShown(value), [value]);
  useEffect(() => {
    if (editRequest === undefined || editRequest === opened.current) return;
    opened.current = editRequest;
    begin(shown);
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [editRequest]);
  useEffect(() => {
    if (editing) field.current?.select();
  }, [editing]);

  function begin(text: string) {
    setDraft(text);
    setEditing(true);
  }

  function commit() {
    const decision = commitTitle(shown, draft);
    if (decision.kind === 'required') {
      setError(TITLE_REQUIRED);
      return;
    }
    setEditing(false);
    setError(null);
    if (decision.kind === 'unchanged') return;
    const before = shown;
    setShown(decision.name);
    onSave(decision.name).catch((failure: unknown) => {
      setShown(before);
      const detail = failure instanceof Error && failure.message ? failure.message : 'Try again.';
      setError(`${RENAME_FAILED}: ${detail}`);
      begin(draft);
    });
  }

  if (!editing) {
    return (
      <Tag data-slot="inline-title" data-empty={shown ? undefined : 'true'} onClick={() => begin(shown)}>
        {shown || TITLE_PLACEHOLDER}
      </Tag>
    );
  }
  return (
    <span data-slot="inline-title-editor">
      <input
        ref={field}
        data-slot="inline-title-input"
        aria-label={label ?? 'Title'}
        aria-invalid={error ? true : undefined}
        placeholder={TITLE_PLACEHOLDER}
        value={draft}
        onChange={(event) => {
          setDraft(event.target.value);
          if (error === TITLE_REQUIRED) setError(null);
        }}
        onKeyDown={(event) => {
          if (event.key === 'Enter') {
            event.preventDefault();
            commit();
          } else if (event.key === 'Escape') {
            event.preventDefault();
            setEditing(false);
            setError(null);
          }
        }}
        onBlur={() => {
          if (editing) commit();
        }}
      />
      {error ? (
        <span data-slot="inline-title-error" role="alert">
          {error}
        </span>
      ) : null}
    </span>
  );
}
