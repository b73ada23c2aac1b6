// Editing a bot's name, summary, instructions and simple schedule. A save
// that meets a newer revision keeps the draft beside the current values,
// and "Use my edits" saves the draft over them.
import { useState } from 'react';
import { Alert, Button, Dialog, FormField, Input, TextArea } from '@ground/kit/index.ts';
import { CONFLICT_TEXT, currentValues, definitionOf, draftOf, FAILED_TEXT, GONE_TEXT, INVALID_TEXT, stateOfAnswer, type BotDraft, type SaveState } from './edit.ts';
import { MAX_INTERVAL_DAYS, MIN_INTERVAL_DAYS } from './schedule.ts';
import type { Bot, BotsService } from './types.ts';

export interface BotEditDialogProps {
  bot: Bot;
  service: BotsService;
  onOpenChange(open: boolean): void;
  onSaved(bot: Bot): void;
}

const failureMessage = (error: unknown): string | null => (error instanceof Error && error.message ? error.message : null);

export function BotEditDialog({ bot, service, onOpenChange, onSaved }: BotEditDialogProps) {
  const [draft, setDraft] = useState<BotDraft>(() => draftOf(bot));
  const [state, setState] = useState<SaveState>({ kind: 'editing' });
  const [problem, setProblem] = useState<string | null>(null);
  const [saving, setSaving] = useState(false);

  const change = (patch: Partial<BotDraft>) => setDraft((current) => ({ ...current, ...patch }));
  const changeSchedule = (patch: Partial<NonNullable<BotDraft['schedule']>>) => setDraft((current) => (current.schedule ? { ...current, schedule: { ...current.schedule, ...patch } } : current));

  const save = async (revision: number) => {
    const read = definitionOf(bot, revision, draft);
    if (!read.ok) {
      setProblem(read.problem);
      return;
    }
    setProblem(null);
    setSaving(true);
    try {
      const next = stateOfAnswer(await service.update(read.definition));
      if (next.kind === 'saved') {
        onSaved(next.bot);
        onOpenChange(false);
        return;
      }
      setState(next);
    } catch (error) {
      setState({ kind: 'failed', message: failureMessage(error) });
    } finally {
      setSaving(false);
    }
  };

  // After a conflict, a plain save would meet the same newer revision again.
  const revision = state.kind === 'conflict' ? state.revision : bot.revision;
  const schedule = draft.schedule;

  return (
    <Dialog
      open
      onOpenChange={onOpenChange}
      title="Edit bot"
      description="Update what this bot does and when it runs. Your changes stay in place until you change them again."
      footer={
        <>
          {state.kind === 'conflict' ? (
            <Button variant="destructive" disabled={saving} onClick={() => void save(revision)}>
              Use my edits
            </Button>
          ) : null}
          <Button disabled={saving || state.kind === 'gone' || state.kind === 'conflict'} onClick={() => void save(revision)}>
            {saving ? 'Saving…' : 'Save bot'}
          </Button>
        </>
      }
    >
      <form
        aria-label="Edit bot"
        className="bots-edit-form"
        onSubmit={(event) => {
          event.preventDefault();
          if (state.kind !== 'conflict' && state.kind !== 'gone') void save(revision);
        }}
      >
        {state.kind === 'conflict' ? (
          <Alert title={CONFLICT_TEXT}>
            <dl className="bots-current">
              {currentValues(state.current).map(([label, value]) => (
                <div key={label}>
                  <dt>{label}</dt>
                  <dd>{value}</dd>
                </div>
              ))}
            </dl>
          </Alert>
        ) : null}
        {state.kind === 'gone' ? <Alert variant="destructive" title={GONE_TEXT} /> : null}
        {state.kind === 'invalid' ? <Alert variant="destructive" title={INVALID_TEXT}>{state.message}</Alert> : null}
        {state.kind === 'failed' ? <Alert variant="destructive" title={FAILED_TEXT}>{state.message}</Alert> : null}
        {problem ? <Alert variant="destructive" title={problem} /> : null}
        <FormField label="Name">{(ids) => <Input {...ids} value={draft.name} onChange={(e) => change({ name: e.target.value })} />}</FormField>
        <FormField label="Summary">{(ids) => <Input {...ids} value={draft.summary} onChange={(e) => change({ summary: e.target.value })} />}</FormField>
        <FormField label="Instructions">{(ids) => <TextArea {...ids} rows={6} value={draft.instructions} onChange={(e) => change({ instructions: e.target.value })} />}</FormField>
        {schedule ? (
          <fieldset className="bots-schedule">
            <FormField label="Every (days)">
              {(ids) => <Input {...ids} type="number" min={MIN_INTERVAL_DAYS} max={MAX_INTERVAL_DAYS} step={1} value={schedule.intervalDays} onChange={(e) => changeSchedule({ intervalDays: e.target.value })} />}
            </FormField>
            <FormField label="Starting at">{(ids) => <Input {...ids} type="datetime-local" value={schedule.startsAt} onChange={(e) => changeSchedule({ startsAt: e.target.value })} />}</FormField>
            <FormField label="Time zone">{(ids) => <Input {...ids} value={schedule.timezone} onChange={(e) => changeSchedule({ timezone: e.target.value })} />}</FormField>
          </fieldset>
        ) : bot.event ? (
          <p className="bots-hint">This edit keeps the existing event rules.</p>
        ) : null}
      </form>
    </Dialog>
  );
}
