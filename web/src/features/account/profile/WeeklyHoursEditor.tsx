// One of the profile's weekly hours (working hours, preferred meeting
// hours): its summary with "Edit", and the editor of a day per row.
import { useState } from 'react';
import { Button } from '@ground/kit/index.ts';
import { DAY_TURNED_ON, WEEK_ORDER, addedWindow, dayLabel, hoursProblem, hoursSummary, type HoursWindow } from '@features/calendar/calendar/index.ts';

export interface WeeklyHoursEditorProps {
  label: string;
  description: string;
  windows: readonly HoursWindow[];
  // Days that may be turned on (preferred hours: only working days).
  allowedDays?: ReadonlySet<number>;
  // Rejects with the message to show.
  onSave: (windows: HoursWindow[]) => Promise<void>;
}

export function WeeklyHoursEditor({ label, description, windows, allowedDays, onSave }: WeeklyHoursEditorProps) {
  const [draft, setDraft] = useState<HoursWindow[] | null>(null);
  const [problem, setProblem] = useState<string | null>(null);
  const [saving, setSaving] = useState(false);
  const summary = hoursSummary(windows);

  const edit = (change: (windows: HoursWindow[]) => HoursWindow[]) => {
    setDraft((current) => change(current ?? []));
    setProblem(null);
  };

  const setDay = (day: number, on: boolean) =>
    edit((list) => (on ? [...list, { day, ...DAY_TURNED_ON }] : list.filter((w) => w.day !== day)));

  const setTime = (target: HoursWindow, key: 'start' | 'end', value: string) => edit((list) => list.map((w) => (w === target ? { ...w, [key]: value } : w)));

  const save = async () => {
    if (!draft) return;
    const found = hoursProblem(draft);
    if (found) return setProblem(found);
    setSaving(true);
    try {
      await onSave(draft);
      setDraft(null);
    } catch (error) {
      setProblem(error instanceof Error ? error.message : String(error));
    } finally {
      setSaving(false);
    }
  };

  return (
    <section className="profile-hours" aria-label={label}>
      <div className="profile-row-head">
        <div>
          <h3>{label}</h3>
          <p className="profile-hint">{description}</p>
        </div>
        {draft === null ? (
          <Button variant="outline" size="sm" onClick={() => setDraft(windows.map((w) => ({ ...w })))} aria-label={'Edit ' + label.toLowerCase()}>
            Edit
          </Button>
        ) : null}
      </div>
      {draft === null ? (
        <p className="profile-hours-summary">{summary}</p>
      ) : (
        <div className="profile-hours-editor">
          {WEEK_ORDER.map((day) => {
            const own = draft.filter((w) => w.day === day);
            const name = dayLabel(day);
            const allowed = !allowedDays || allowedDays.has(day);
            return (
              <div key={day} className="profile-hours-day" role="group" aria-label={name}>
                <label>
                  <input type="checkbox" checked={own.length > 0} disabled={!allowed && own.length === 0} onChange={(e) => setDay(day, e.target.checked)} />
                  {name}
                </label>
                <div className="profile-hours-windows">
                  {own.map((w, i) => (
                    <div key={i} className="profile-hours-window">
                      <input type="time" aria-label={`${name} from`} value={w.start} onChange={(e) => setTime(w, 'start', e.target.value)} />
                      <span>to</span>
                      <input type="time" aria-label={`${name} to`} value={w.end} onChange={(e) => setTime(w, 'end', e.target.value)} />
                      {i > 0 ? (
                        <Button variant="ghost" size="xs" onClick={() => edit((list) => list.filter((x) => x !== w))}>
                          Remove
                        </Button>
                      ) : null}
                    </div>
                  ))}
                  {own.length > 0 ? (
                    <Button variant="ghost" size="xs" onClick={() => edit((list) => [...list, addedWindow(list, day)])}>
                      Add hours
                    </Button>
                  ) : null}
                </div>
              </div>
            );
          })}
          {problem ? <p role="alert" className="profile-error">{problem}</p> : null}
          <div className="profile-actions">
            <Button variant="outline" size="sm" onClick={() => (setDraft(null), setProblem(null))} disabled={saving}>
              Cancel
            </Button>
            <Button size="sm" onClick={() => void save()} disabled={saving}>
              {saving ? 'Saving…' : 'Save'}
            </Button>
          </div>
        </div>
      )}
    </section>
  );
}
