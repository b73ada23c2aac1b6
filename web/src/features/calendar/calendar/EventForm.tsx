// The event form, as a sheet over the calendar or as a page: its fields,
// the rule editor, the "Find a time" window, and the questions before
// leaving a changed form. Its rules live in event-form.ts.
import { format } from 'date-fns';
import { useEffect, useMemo, useRef, useState, type ReactNode } from 'react';
import { AlertDialog, Button, Checkbox, Input, Select, Sheet, TextArea } from '@ground/kit/index.ts';
import { AttendeePicker } from './AttendeePicker.tsx';
import {
  canSave,
  createFormState,
  editFormState,
  endOf,
  findATimeError,
  formSnapshot,
  recurrenceOf,
  startOf,
  submission,
  VIDEO_LINK_LIMIT,
  withEnd,
  withStart,
  type EventFormDefaults,
  type EventFormState,
  type EventFormSubmit,
  type FormMode,
  type Guest,
  type RecurrenceDraft,
  type RepeatFrequency,
} from './event-form.ts';
import { POSITION_LABELS, recurrenceSummary } from './recurrence.ts';
import type { AttendeeUser, CalendarTarvel } from './services.ts';
import type { CalendarEventData } from './types.ts';
import { RULE_DAY_LABELS } from './weekdays.ts';

export const DISCARD_QUESTION = 'Discard your unsaved event changes?';
export const SAVE_FAILED = 'Could not save the event. Please try again.';

export interface EventFormProps {
  open: boolean;
  mode: FormMode;
  event?: CalendarEventData | null;
  presentation: 'sheet' | 'page';
  pageTitle?: string;
  createTitle?: string;
  createDescription?: string;
  submitLabel?: string;
  titlePlaceholder?: string;
  defaults?: EventFormDefaults;
  allowGuests?: boolean;
  homeTarvelId?: string | null;
  fetchUsers: (query: string, limit: number) => Promise<AttendeeUser[]>;
  fetchExternalUsers?: (query: string, limit: number) => Promise<{ email: string; displayName: string | null }[]>;
  fetchTarvels: () => Promise<CalendarTarvel[]>;
  onSubmit: (values: EventFormSubmit, state: EventFormState) => Promise<void>;
  onCancel: () => void;
  onDirtyChange?: (dirty: boolean) => void;
  now?: () => Date;
}

const FREQUENCY_OPTIONS: [RepeatFrequency, string][] = [
  ['none', 'Does not repeat'],
  ['daily', 'Daily'],
  ['weekly', 'Weekly'],
  ['monthly', 'Monthly'],
  ['yearly', 'Yearly'],
];
const UNITS: Record<string, string> = { daily: 'days', weekly: 'weeks', monthly: 'months', yearly: 'years' };

function Field({ label, children, hint }: { label: string; children: ReactNode; hint?: string }) {
  return (
    <label className="cal-field">
      <span>{label}</span>
      {children}
      {hint ? <span className="cal-muted">{hint}</span> : null}
    </label>
  );
}

function RecurrenceEditor({ draft, onChange }: { draft: RecurrenceDraft; onChange: (draft: RecurrenceDraft) => void }) {
  const set = (fields: Partial<RecurrenceDraft>) => onChange({ ...draft, ...fields });
  return (
    <fieldset className="cal-recurrence">
      <Field label="Repeat">
        <Select label="Repeat" value={draft.frequency} onValueChange={(v) => set({ frequency: v as RepeatFrequency })} options={FREQUENCY_OPTIONS.map(([value, label]) => ({ value, label }))} />
      </Field>
      {draft.frequency !== 'none' ? (
        <>
          <Field label="Every">
            <span className="cal-inline">
              <Input type="number" min={1} max={99} aria-label="Every" value={draft.interval} onChange={(e) => set({ interval: Number(e.target.value) })} />
              {UNITS[draft.frequency]}
            </span>
          </Field>
          {draft.frequency === 'weekly' ? (
            <div role="group" aria-label="On days" className="cal-days">
              <span>On days</span>
              {RULE_DAY_LABELS.map((label, day) => (
                <Button
                  key={label}
                  size="xs"
                  type="button"
                  variant={draft.byDay.includes(day) ? 'default' : 'outline'}
                  aria-pressed={draft.byDay.includes(day)}
                  onClick={() => set({ byDay: draft.byDay.includes(day) ? draft.byDay.filter((d) => d !== day) : [...draft.byDay, day] })}
                >
                  {label}
                </Button>
              ))}
            </div>
          ) : null}
          {draft.frequency === 'monthly' ? (
            <div className="cal-inline">
              <Select
                label="Monthly on"
                value={draft.monthly}
                onValueChange={(v) => set({ monthly: v as 'day' | 'position' })}
                options={[
                  { value: 'day', label: 'Day of month' },
                  { value: 'position', label: 'Weekday' },
                ]}
              />
              {draft.monthly === 'position' ? (
                <>
                  <Select label="Position" value={String(draft.bySetPos)} onValueChange={(v) => set({ bySetPos: Number(v) })} options={[1, 2, 3, 4, -1].map((p) => ({ value: String(p), label: POSITION_LABELS[p]! }))} />
                  <Select label="Weekday" value={String(draft.positionDay)} onValueChange={(v) => set({ positionDay: Number(v) })} options={RULE_DAY_LABELS.map((label, day) => ({ value: String(day), label }))} />
                </>
              ) : null}
            </div>
          ) : null}
          <Field label="Ends">
            <span className="cal-inline">
              <Select
                label="Ends"
                value={draft.ends}
                onValueChange={(v) => set({ ends: v as RecurrenceDraft['ends'] })}
                options={[
                  { value: 'never', label: 'Never' },
                  { value: 'on', label: 'On date' },
                  { value: 'after', label: 'After' },
                ]}
              />
              {draft.ends === 'on' ? <Input type="date" aria-label="Ends on" value={draft.until} onChange={(e) => set({ until: e.target.value })} /> : null}
              {draft.ends === 'after' ? (
                <>
                  <Input type="number" min={1} max={999} aria-label="Occurrences" value={draft.count} onChange={(e) => set({ count: Number(e.target.value) })} />
                  times
                </>
              ) : null}
            </span>
          </Field>
        </>
      ) : null}
    </fieldset>
  );
}

function timeSummary(state: EventFormState): { line: string; second: string } {
  const start = startOf(state);
  const end = endOf(state);
  let line = '';
  if (start && end) {
    line = state.allDay
      ? format(start, 'EEEE, MMM d') + (state.endDate !== state.startDate ? ' – ' + format(end, 'EEEE, MMM d') : '')
      : format(start, 'EEEE, MMM d · h:mm a') + ' – ' + (state.endDate !== state.startDate ? format(end, 'MMM d, h:mm a') : format(end, 'h:mm a'));
  }
  const second = state.timeStatus === 'pending_schedule' ? 'Find a time · ' + state.durationMinutes + ' min' : state.allDay ? 'All day · Local time' : 'Local time';
  return { line, second };
}

export function EventForm(props: EventFormProps) {
  const { open, mode, event, presentation } = props;
  const now = props.now ?? (() => new Date());
  const [state, setState] = useState<EventFormState>(() => (mode === 'create' || !event ? createFormState(props.defaults ?? {}, now()) : editFormState(event, now())));
  const [snapshot, setSnapshot] = useState(() => formSnapshot(state));
  const [initialGuests, setInitialGuests] = useState<Guest[]>(state.guests);
  const [tarvels, setTarvels] = useState<CalendarTarvel[] | null>(null);
  const [saving, setSaving] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const [discarding, setDiscarding] = useState(false);
  const opened = useRef(false);

  // Each opening starts from the defaults or the event, and loads the tarvels once.
  useEffect(() => {
    if (!open) {
      opened.current = false;
      return;
    }
    if (opened.current) return;
    opened.current = true;
    const fresh = mode === 'create' || !event ? createFormState(props.defaults ?? {}, now()) : editFormState(event, now());
    setState(fresh);
    setSnapshot(formSnapshot(fresh));
    setInitialGuests(fresh.guests);
    setError(null);
    let live = true;
    props.fetchTarvels().then(
      (list) => {
        if (!live) return;
        setTarvels(list);
        // Without a default tarvel a new event belongs to the workspace's home tarvel.
        if (mode === 'create' && !fresh.tarvelId && props.homeTarvelId && list.some((t) => t.id === props.homeTarvelId)) {
          setState((s) => (s.tarvelId ? s : { ...s, tarvelId: props.homeTarvelId! }));
          setSnapshot(formSnapshot({ ...fresh, tarvelId: props.homeTarvelId! }));
        }
      },
      () => live && setTarvels([]),
    );
    return () => {
      live = false;
    };
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [open, mode, event?.id]);

  const dirty = formSnapshot(state) !== snapshot;
  useEffect(() => props.onDirtyChange?.(dirty), [dirty, props.onDirtyChange]);

  // A page asks the browser to confirm leaving while the form is changed.
  useEffect(() => {
    if (presentation !== 'page' || !dirty) return;
    const ask = (e: BeforeUnloadEvent) => {
      e.preventDefault();
      e.returnValue = '';
    };
    window.addEventListener('beforeunload', ask);
    return () => window.removeEventListener('beforeunload', ask);
  }, [presentation, dirty]);

  const set = (fields: Partial<EventFormState>) => setState((s) => ({ ...s, ...fields }));
  const windowError = findATimeError(state, now());
  const pending = state.timeStatus === 'pending_schedule';
  const summary = timeSummary(state);
  const rule = pending ? null : recurrenceOf(state.recurrence);
  const readOnly = mode === 'view';
  const tarvel = tarvels?.find((t) => t.id === state.tarvelId) ?? null;

  const submit = async () => {
    if (!canSave(state, now())) return;
    setSaving(true);
    setError(null);
    try {
      await props.onSubmit(submission(state, mode, initialGuests), state);
      setSnapshot(formSnapshot(state));
    } catch (e) {
      setError(e instanceof Error && e.message ? e.message : SAVE_FAILED);
    } finally {
      setSaving(false);
    }
  };

  const cancel = () => {
    if (dirty) setDiscarding(true);
    else props.onCancel();
  };

  const members = useMemo(() => (tarvel?.members ?? []).filter((m) => m.userId && !state.attendees.some((a) => a.id === m.userId)), [tarvel, state.attendees]);

  const title = mode === 'create' ? (props.createTitle ?? 'Create Event') : (props.pageTitle ?? 'Edit event');
  const body = (
    <form
      className="cal-form"
      aria-label={title}
      onSubmit={(e) => {
        e.preventDefault();
        void submit();
      }}
    >
      <Field label="Title">
        <Input aria-label="Title" placeholder={props.titlePlaceholder ?? 'Event title'} value={state.title} disabled={readOnly} onChange={(e) => set({ title: e.target.value })} />
      </Field>
      <Field label="Description">
        <TextArea aria-label="Description" placeholder="Optional description" value={state.description} disabled={readOnly} onChange={(e) => set({ description: e.target.value })} />
      </Field>
      <Field label="Location">
        <Input aria-label="Location" value={state.location} disabled={readOnly} onChange={(e) => set({ location: e.target.value })} />
      </Field>
      <section className="cal-time" aria-label="Time">
        <p className="cal-time-summary">{summary.line}</p>
        <p className="cal-muted" data-testid="time-second-line">
          {summary.second}
          {!pending ? ' · ' + recurrenceSummary(rule) : ''}
        </p>
        <div role="radiogroup" aria-label="Timing" className="cal-inline">
          <label>
            <input type="radio" name="time-status" checked={!pending} onChange={() => set({ timeStatus: 'scheduled' })} /> I know the time
          </label>
          <label>
            <input type="radio" name="time-status" checked={pending} onChange={() => set({ timeStatus: 'pending_schedule' })} /> Let's find a time
          </label>
        </div>
        {pending ? <p className="cal-muted">Guests share availability and Tarvels proposes the final meeting time.</p> : null}
        <div className="cal-inline">
          <Field label="Start date">
            <Input type="date" aria-label="Start date" value={state.startDate} onChange={(e) => setState((s) => withStart(s, e.target.value, s.startTime))} />
          </Field>
          {!state.allDay ? (
            <Field label="Start time">
              <Input type="time" aria-label="Start time" value={state.startTime} onChange={(e) => setState((s) => withStart(s, s.startDate, e.target.value))} />
            </Field>
          ) : null}
          <Field label="End date">
            <Input type="date" aria-label="End date" value={state.endDate} onChange={(e) => setState((s) => withEnd(s, e.target.value, s.endTime))} />
          </Field>
          {!state.allDay ? (
            <Field label="End time">
              <Input type="time" aria-label="End time" value={state.endTime} onChange={(e) => setState((s) => withEnd(s, s.endDate, e.target.value))} />
            </Field>
          ) : null}
        </div>
        {!pending ? (
          <label className="cal-inline">
            <Checkbox checked={state.allDay} onCheckedChange={(allDay) => set({ allDay })} label="All day" /> All day
          </label>
        ) : null}
        {pending ? (
          <Field label="Duration" hint={'Guests choose availability within this window. Tarvels will propose a ' + state.durationMinutes + '-minute time.'}>
            <Input type="number" aria-label="Duration" min={15} step={15} value={state.durationMinutes} onChange={(e) => set({ durationMinutes: Number(e.target.value) })} />
          </Field>
        ) : (
          <RecurrenceEditor draft={state.recurrence} onChange={(recurrence) => set({ recurrence })} />
        )}
        {windowError ? (
          <p role="alert" className="cal-error">
            {windowError}
          </p>
        ) : null}
      </section>
      <Field label="Owning Tarvel">
        <Select
          label="Owning Tarvel"
          value={state.tarvelId ?? ''}
          onValueChange={(v) => set({ tarvelId: v || null })}
          options={[{ value: '', label: 'No Tarvel' }, ...(tarvels ?? []).map((t) => ({ value: t.id, label: t.displayName ?? t.name }))]}
        />
      </Field>
      <div className="cal-field">
        <span>Attendees</span>
        <AttendeePicker
          mode={mode}
          attendees={state.attendees}
          guests={state.guests}
          allowGuests={props.allowGuests !== false}
          fetchUsers={props.fetchUsers}
          fetchExternalUsers={props.fetchExternalUsers}
          onChange={({ attendees, guests }) => set({ attendees, guests })}
        />
        {tarvel && members.length > 0 ? (
          <Button
            type="button"
            size="xs"
            variant="ghost"
            onClick={() => set({ attendees: [...state.attendees, ...members.map((m) => ({ id: m.userId!, displayName: m.displayName }))] })}
          >
            {'Add Tarvel members as attendees (' + (tarvel.memberCount ?? members.length) + ')'}
          </Button>
        ) : null}
      </div>
      {mode === 'create' && !pending ? (
        <fieldset className="cal-join">
          <label className="cal-inline">
            <Checkbox checked={state.joinLink} onCheckedChange={(joinLink) => set({ joinLink })} label="Shareable join link" /> Shareable join link
          </label>
          <p className="cal-muted">Guests validate through Tarvels before joining</p>
          {state.joinLink ? (
            <Field label="Guest access">
              <Select
                label="Guest access"
                value={state.accessMode}
                onValueChange={(v) => set({ accessMode: v as EventFormState['accessMode'] })}
                options={[
                  { value: 'open', label: 'Open access' },
                  { value: 'waiting_room', label: 'Waiting room' },
                ]}
              />
            </Field>
          ) : null}
        </fieldset>
      ) : null}
      {!pending && !state.allDay ? (
        <Field label="Video conference link" hint="Optional. Join opens this link; Tarvels keeps the meeting chat and context.">
          <Input aria-label="Video conference link" maxLength={VIDEO_LINK_LIMIT} value={state.videoConferenceUrl} onChange={(e) => set({ videoConferenceUrl: e.target.value })} />
        </Field>
      ) : null}
      {error ? (
        <p role="alert" className="cal-error">
          {error}
        </p>
      ) : null}
      {!readOnly ? (
        <div className="cal-actions">
          <Button type="button" variant="outline" onClick={cancel}>
            Cancel
          </Button>
          <Button type="submit" disabled={saving}>
            {saving ? 'Saving…' : (props.submitLabel ?? (mode === 'create' ? 'Create event' : 'Save'))}
          </Button>
        </div>
      ) : null}
      <AlertDialog
        open={discarding}
        onOpenChange={setDiscarding}
        title={DISCARD_QUESTION}
        confirmLabel="Discard"
        cancelLabel="Keep editing"
        destructive
        onConfirm={() => {
          setDiscarding(false);
          props.onCancel();
        }}
      />
    </form>
  );

  if (presentation === 'page') {
    return (
      <div className="cal-form-page">
        <header>
          <h1>{props.pageTitle ?? title}</h1>
          {mode === 'create' && props.createDescription ? <p className="cal-muted">{props.createDescription}</p> : null}
        </header>
        {body}
      </div>
    );
  }
  return (
    <Sheet open={open} onOpenChange={(o) => !o && cancel()} title={title} description={mode === 'create' ? (props.createDescription ?? 'Add a new event to your calendar.') : undefined}>
      {body}
    </Sheet>
  );
}
