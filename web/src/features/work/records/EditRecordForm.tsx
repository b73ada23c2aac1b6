// The record's edit form: one box per field of the form, by column kind.
import { useState, type FormEvent } from 'react';
import { Button, Input, Select } from '@ground/kit/index.ts';
import { inputText, RECORD_TEXTS, savedValue } from './record-view.ts';
import type { EditForm, FormField } from './types.ts';
import type { FormNotice } from './useRecordSave.ts';

const NUMBER_KINDS = new Set(['number', 'currency', 'percent', 'duration']);
const REFERENCES_NOTE = 'References are managed by linked resources';

type Draft = Record<string, string | boolean>;

const draftOf = (form: EditForm): Draft =>
  Object.fromEntries(form.fields.map((f) => [f.columnId, f.columnType.toLowerCase() === 'boolean' ? f.value === true : inputText(f)]));

export interface EditRecordFormProps {
  title: string;
  form: EditForm;
  notice: FormNotice | null;
  onSave(values: Record<string, unknown>): void;
  onCancel(): void;
}

export function EditRecordForm({ title, form, notice, onSave, onCancel }: EditRecordFormProps) {
  const [draft, setDraft] = useState<Draft>(() => draftOf(form));
  const set = (columnId: string, value: string | boolean) => setDraft((d) => ({ ...d, [columnId]: value }));

  function submit(event: FormEvent) {
    event.preventDefault();
    // References keep their value: the linked resources own them.
    const values = Object.fromEntries(
      form.fields.filter((f) => f.columnType.toLowerCase() !== 'reference').map((f) => [f.columnId, savedValue(f.columnType, draft[f.columnId] ?? '')]),
    );
    onSave(values);
  }

  return (
    <form className="record-page__form" aria-label={`Edit ${title}`} noValidate onSubmit={submit}>
      {form.fields.map((field) => (
        <FieldBox key={field.columnId} field={field} value={draft[field.columnId] ?? ''} onChange={(v) => set(field.columnId, v)} />
      ))}
      {notice && (
        <p className="record-page__notice" role="alert" data-tone={notice.tone}>
          {notice.text}
        </p>
      )}
      <div className="record-page__form-actions">
        <Button type="submit" size="sm">
          {RECORD_TEXTS.save}
        </Button>
        <Button variant="ghost" size="sm" onClick={onCancel}>
          {RECORD_TEXTS.cancel}
        </Button>
      </div>
    </form>
  );
}

function FieldBox({ field, value, onChange }: { field: FormField; value: string | boolean; onChange(value: string | boolean): void }) {
  const kind = field.columnType.toLowerCase();
  if (kind === 'reference') {
    return (
      <label>
        {field.name}
        <span className="record-page__note">{REFERENCES_NOTE}</span>
      </label>
    );
  }
  if (kind === 'boolean') {
    return (
      <label>
        <span>
          <input type="checkbox" checked={value === true} onChange={(e) => onChange(e.target.checked)} /> {field.name}
        </span>
      </label>
    );
  }
  if (kind === 'select' && field.options.length > 0) {
    const text = typeof value === 'string' ? value : '';
    const options = text !== '' && !field.options.includes(text) ? [text, ...field.options] : field.options;
    return (
      <label>
        {field.name}
        <Select label={field.name} value={text} required={field.required} onValueChange={onChange} options={[{ value: '', label: '—' }, ...options.map((o) => ({ value: o, label: o }))]} />
      </label>
    );
  }
  const type = kind === 'date' ? 'date' : NUMBER_KINDS.has(kind) ? 'number' : kind === 'email' ? 'email' : kind === 'url' ? 'url' : 'text';
  return (
    <label>
      {field.name}
      <Input
        type={type}
        value={typeof value === 'string' ? value : ''}
        aria-required={field.required || undefined}
        placeholder={kind === 'url' ? 'https://' : undefined}
        onChange={(e) => onChange(e.target.value)}
      />
    </label>
  );
}
