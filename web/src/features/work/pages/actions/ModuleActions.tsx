// A module's action buttons (or one record's), with the form an edit or a
// create opens, the confirmation a run asks for, and the answer's line with
// "Undo" while an undo receipt still holds.
import { useContext, useEffect, useRef, useState, type FormEvent } from 'react';
import { AlertDialog, Button, Dialog, Input, Select, toast } from '@ground/kit/index.ts';
import './actions.css';
import { collapseTitle } from '../ai/index.ts';
import { ActionKeysContext, usePageActionsService, type RefChoice } from './service.ts';
import { actionRequest, answerView, formTitle, NOT_APPLIED, runConfirmation, UNDO_MS, visibleActions, type AnswerView } from './rules.ts';
import type { ActionPage, ModuleDefinition, PageAction, PageRecord, RunAction } from './types.ts';

export type ModuleActionsProps = {
  module: ModuleDefinition;
  record: PageRecord | null;
  page: ActionPage;
  onChanged(): void;
  // Functions whose runs wait for a person's confirmation.
  confirmedFunctions?: ReadonlySet<string>;
};

export const SKILL_COPIED = 'Copied. Paste it into your AI.';

// "dueDate", "due_date" → "Due date".
export function fieldLabel(key: string): string {
  const words = key.replace(/([a-z0-9])([A-Z])/g, '$1 $2').replace(/[_-]+/g, ' ').trim().toLowerCase();
  return words.charAt(0).toUpperCase() + words.slice(1);
}

// The goal a skill run starts with: the skill, and what it is about.
export function skillGoal(skill: string, about: { title: string; url?: string | null }): string {
  const title = collapseTitle(about.title);
  return `/${skill}\n\nThis is about ${about.url ? `${title} (${about.url})` : title}.`;
}

type Status = { text: string; tone: AnswerView['tone']; undoReceiptId: string | null };
type Open = { kind: 'form'; action: PageAction } | { kind: 'confirm'; action: RunAction } | null;

export function ModuleActions({ module, record, page, onChanged, confirmedFunctions }: ModuleActionsProps) {
  const service = usePageActionsService();
  const keys = useContext(ActionKeysContext);
  const [open, setOpen] = useState<Open>(null);
  const [status, setStatus] = useState<Status | null>(null);
  const [busy, setBusy] = useState(false);
  const [formNote, setFormNote] = useState<string | null>(null);
  const live = useRef(true);
  useEffect(() => {
    live.current = true;
    return () => {
      live.current = false;
    };
  }, []);
  // "Undo" stays ten seconds.
  useEffect(() => {
    if (!status?.undoReceiptId) return;
    const timer = setTimeout(() => live.current && setStatus((s) => (s ? { ...s, undoReceiptId: null } : s)), UNDO_MS);
    return () => clearTimeout(timer);
  }, [status?.undoReceiptId]);

  const actions = visibleActions(module.actions, record);
  if (actions.length === 0) return null;
  const confirmation = open?.kind === 'confirm' ? runConfirmation(open.action, record, open.action.function !== undefined && (confirmedFunctions?.has(open.action.function) ?? false)) : null;

  // The answer, or null when nothing came back.
  const send = async (action: PageAction, values: Record<string, unknown> | null): Promise<AnswerView | null> => {
    const request = actionRequest(page, module.id, action, record, values);
    if (!request) {
      setStatus({ text: NOT_APPLIED, tone: 'info', undoReceiptId: null });
      return null;
    }
    const idempotencyKey = keys.keyFor(request);
    let view: AnswerView;
    try {
      view = answerView(action, await service.run({ ...request, idempotencyKey }), record);
    } catch (error) {
      // The key stays: sending the same again is a retry of this request.
      const text = error instanceof Error && error.message ? error.message : `Couldn’t finish ${action.label}.`;
      if (live.current) setStatus({ text, tone: 'error', undoReceiptId: null });
      return { tone: 'error', text, undoReceiptId: null, refresh: false, settled: false };
    }
    if (view.settled) keys.settle(request);
    if (live.current) setStatus({ text: view.text, tone: view.tone, undoReceiptId: view.undoReceiptId });
    if (view.tone === 'success') toast.success(view.text);
    if (view.refresh) onChanged();
    return view;
  };

  const startSkill = async (action: RunAction & { skill: string }) => {
    const goal = skillGoal(action.skill, record ?? { title: page.title });
    if (service.startSkill(action.skill, goal)) return;
    try {
      await service.copy(goal);
      setStatus({ text: SKILL_COPIED, tone: 'info', undoReceiptId: null });
    } catch {
      setStatus({ text: 'Couldn’t copy it.', tone: 'error', undoReceiptId: null });
    }
  };

  const click = (action: PageAction) => {
    if (!page.applied) return setStatus({ text: NOT_APPLIED, tone: 'info', undoReceiptId: null });
    if (action.kind === 'edit' || action.kind === 'create') {
      setFormNote(null);
      return setOpen({ kind: 'form', action });
    }
    if (action.kind === 'run' && action.skill) return void startSkill(action as RunAction & { skill: string });
    if (action.kind === 'run') return setOpen({ kind: 'confirm', action });
    void send(action, null);
  };

  const undo = async (receiptId: string) => {
    setStatus((s) => (s ? { ...s, undoReceiptId: null } : s));
    try {
      const answer = await service.undo(receiptId);
      if (!live.current) return;
      setStatus({ text: answer.undone ? 'Undone' : (answer.message ?? 'Couldn’t undo.'), tone: answer.undone ? 'success' : 'error', undoReceiptId: null });
      if (answer.undone) onChanged();
    } catch {
      if (live.current) setStatus({ text: 'Couldn’t undo.', tone: 'error', undoReceiptId: null });
    }
  };

  const submit = async (action: PageAction, values: Record<string, unknown> | null) => {
    setBusy(true);
    setFormNote(null);
    const view = await send(action, values);
    if (!live.current) return;
    setBusy(false);
    // The form stays, with what was typed, while the answer leaves something to do in it.
    if (view && view.settled && view.tone !== 'error') setOpen(null);
    else setFormNote(view?.text ?? null);
  };

  return (
    <div className="page-actions" data-module-actions={module.id}>
      <div className="page-actions-buttons">
        {actions.map((action) => (
          <Button key={action.id} size="sm" variant="outline" disabled={!page.applied} onClick={() => click(action)}>
            {action.label}
          </Button>
        ))}
      </div>
      {!page.applied ? <p className="page-actions-note">{NOT_APPLIED}</p> : null}
      {status ? (
        <p className="page-actions-status" role="status" data-tone={status.tone}>
          <span>{status.text}</span>
          {status.undoReceiptId ? (
            <Button size="xs" variant="link" onClick={() => void undo(status.undoReceiptId!)}>
              Undo
            </Button>
          ) : null}
        </p>
      ) : null}
      {open?.kind === 'form' ? (
        <ActionForm
          title={formTitle(open.action, record)}
          submitLabel={open.action.kind === 'create' ? 'Create' : 'Save'}
          fields={open.action.kind === 'edit' ? open.action.fields : ['title']}
          values={record?.values ?? {}}
          loadChoices={page.revisionId ? () => service.refOptions(page.revisionId!, module.id, open.action.id) : null}
          busy={busy}
          note={formNote}
          onSubmit={(values) => void submit(open.action, values)}
          onClose={() => setOpen(null)}
        />
      ) : null}
      {open?.kind === 'confirm' ? (
        <AlertDialog
          open
          onOpenChange={(o) => !o && setOpen(null)}
          title={confirmation!.title}
          description={confirmation!.text}
          confirmLabel="Run"
          onConfirm={() => {
            setOpen(null);
            void send(open.action, null);
          }}
        />
      ) : null}
    </div>
  );
}

export type ActionFormProps = {
  title: string;
  submitLabel: 'Save' | 'Create';
  // Field keys; the reference choices add the fields they name.
  fields: string[];
  values: Record<string, unknown>;
  loadChoices: (() => Promise<Record<string, RefChoice[]>>) | null;
  busy: boolean;
  note: string | null;
  onSubmit(values: Record<string, unknown>): void;
  onClose(): void;
};

const shown = (v: unknown): string => (v === null || v === undefined ? '' : typeof v === 'object' ? (isRef(v) ? v.id : JSON.stringify(v)) : String(v));
const isRef = (v: unknown): v is { id: string } => typeof v === 'object' && v !== null && typeof (v as { id?: unknown }).id === 'string';

export function ActionForm({ title, submitLabel, fields, values, loadChoices, busy, note, onSubmit, onClose }: ActionFormProps) {
  const [choices, setChoices] = useState<Record<string, RefChoice[]>>({});
  const [draft, setDraft] = useState<Record<string, unknown>>(() => Object.fromEntries(fields.map((f) => [f, isRef(values[f]) ? (values[f] as { id: string }).id : values[f]])));
  useEffect(() => {
    let live = true;
    loadChoices?.().then(
      (c) => live && setChoices(c),
      () => undefined,
    );
    return () => {
      live = false;
    };
  }, []);
  const keys = submitLabel === 'Create' ? [...fields, ...Object.keys(choices).filter((k) => !fields.includes(k))] : fields;
  const set = (key: string, value: unknown) => setDraft((d) => ({ ...d, [key]: value }));
  const submit = (event: FormEvent) => {
    event.preventDefault();
    onSubmit(Object.fromEntries(keys.map((k) => [k, draft[k] ?? null])));
  };
  return (
    <Dialog open onOpenChange={(o) => !o && onClose()} title={title}>
      <form className="page-action-form" onSubmit={submit}>
        {keys.map((key) => {
          const id = 'page-action-field-' + key;
          const value = draft[key];
          const options = choices[key];
          return (
            <label key={key} htmlFor={id} className="page-action-field">
              <span>{fieldLabel(key)}</span>
              {options ? (
                <Select
                  id={id}
                  value={shown(value)}
                  onValueChange={(next) => set(key, next === '' ? null : next)}
                  options={[{ value: '', label: '—' }, ...options.map((o) => ({ value: o.id, label: o.title ?? o.id }))]}
                />
              ) : typeof values[key] === 'boolean' ? (
                <input id={id} type="checkbox" checked={value === true} onChange={(e) => set(key, e.target.checked)} />
              ) : typeof values[key] === 'number' ? (
                <Input id={id} type="number" value={shown(value)} onChange={(e) => set(key, e.target.value === '' ? null : Number(e.target.value))} />
              ) : (
                <Input id={id} value={shown(value)} onChange={(e) => set(key, e.target.value)} />
              )}
            </label>
          );
        })}
        {note ? <p role="alert">{note}</p> : null}
        <div className="page-action-form-buttons">
          <Button type="button" variant="outline" onClick={onClose}>
            Cancel
          </Button>
          <Button type="submit" disabled={busy}>
            {submitLabel}
          </Button>
        </div>
      </form>
    </Dialog>
  );
}
