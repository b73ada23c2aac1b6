// Setting up an instant meeting by hand: opened by clicking the meeting the
// calendar-event list offers, it hands back the pill's title, length and start.
import { useState } from 'react';
import { Button, Dialog, FormField, Input, RadioGroup, Select } from '@ground/kit/index.ts';
import { DEFAULT_MEETING_TITLE } from './instant-meeting.ts';
import {
  chosenStart,
  HOUR_CHOICES,
  lengthChoices,
  MINUTE_CHOICES,
  START_CHOICES,
  startChoiceOf,
  submitLabelOf,
  type SpecificTime,
  type StartChoice,
} from './meeting-dialog.ts';

export interface MeetingChoice {
  title: string;
  durationMinutes: number;
  startAt: Date | null;
}

export function InstantMeetingDialog({ initial, now, onSubmit, onClose }: {
  initial: MeetingChoice;
  now: () => Date;
  onSubmit(meeting: MeetingChoice): void;
  onClose(): void;
}) {
  const [opened] = useState(now);
  const [title, setTitle] = useState(initial.title || DEFAULT_MEETING_TITLE);
  const [length, setLength] = useState(initial.durationMinutes);
  const start = startChoiceOf(initial.startAt, opened);
  const [choice, setChoice] = useState<StartChoice>(start.choice);
  const [time, setTime] = useState<SpecificTime>(start.time);
  const { startAt, error } = chosenStart(choice, time, now());
  const pad = (n: number) => String(n).padStart(2, '0');
  return (
    <Dialog
      open
      onOpenChange={(open) => !open && onClose()}
      title="Instant meeting"
      description="Set the title, length, and when it starts."
      footer={
        <>
          <Button variant="ghost" onClick={onClose}>
            Cancel
          </Button>
          <Button
            disabled={error !== null}
            onClick={() => onSubmit({ title: title.trim() || DEFAULT_MEETING_TITLE, durationMinutes: length, startAt })}
          >
            {submitLabelOf(startAt)}
          </Button>
        </>
      }
    >
      <FormField label="Title">{(ids) => <Input {...ids} value={title} onChange={(event) => setTitle(event.target.value)} />}</FormField>
      <FormField label="Length">
        {() => (
          <Select
            label="Length"
            value={String(length)}
            onValueChange={(value) => setLength(Number(value))}
            options={lengthChoices(initial.durationMinutes).map((m) => ({ value: String(m), label: `${m} minutes` }))}
          />
        )}
      </FormField>
      <FormField label="Starts">
        {() => <RadioGroup label="Starts" value={choice} onValueChange={(value) => setChoice(value as StartChoice)} options={[...START_CHOICES]} />}
      </FormField>
      {choice === 'at' ? (
        <div className="composer-meeting-time" data-slot="composer-meeting-time">
          <Select
            label="Day"
            value={time.day}
            onValueChange={(day) => setTime((t) => ({ ...t, day: day as SpecificTime['day'] }))}
            options={[
              { value: 'today', label: 'Today' },
              { value: 'tomorrow', label: 'Tomorrow' },
            ]}
          />
          <Select label="Hour" value={String(time.hour)} onValueChange={(h) => setTime((t) => ({ ...t, hour: Number(h) }))} options={HOUR_CHOICES.map((h) => ({ value: String(h), label: String(h) }))} />
          <Select label="Minute" value={String(time.minute)} onValueChange={(m) => setTime((t) => ({ ...t, minute: Number(m) }))} options={MINUTE_CHOICES.map((m) => ({ value: String(m), label: pad(m) }))} />
          <Select
            label="AM or PM"
            value={time.meridiem}
            onValueChange={(m) => setTime((t) => ({ ...t, meridiem: m as SpecificTime['meridiem'] }))}
            options={[
              { value: 'AM', label: 'AM' },
              { value: 'PM', label: 'PM' },
            ]}
          />
        </div>
      ) : null}
      {error ? (
        <p role="alert" className="composer-note">
          {error}
        </p>
      ) : choice === 'now' ? (
        <p className="composer-note">Starts now</p>
      ) : null}
    </Dialog>
  );
}
