// The calendar module: a month grid or a week of hours. Times are placed by
// their clock time in the viewer's zone (the calendar itself runs in UTC, so
// no zone library is needed); moving to another range reads its records.
import FullCalendar from '@fullcalendar/react';
import dayGridPlugin from '@fullcalendar/react/daygrid';
import timeGridPlugin from '@fullcalendar/react/timegrid';
import classicThemePlugin from '@fullcalendar/react/themes/classic';
import '@fullcalendar/react/skeleton.css';
import '@fullcalendar/react/themes/classic/theme.css';
import '@fullcalendar/react/themes/classic/palette.css';
import { TZDate } from '@date-fns/tz';
import { addDays, format } from 'date-fns';
import { useMemo, useRef, type ReactNode } from 'react';
import type { PageRecord } from './data.ts';
import { displayValue, fieldValue, readTime, toneOf } from './values.ts';

export type CalendarViewProps = {
  records: readonly PageRecord[];
  map: { title?: string; start?: string; end?: string; tone?: string };
  range: 'week' | 'month';
  now: Date;
  timeZone: string;
  // `start`: the first day (yyyy-MM-dd) of the month or the week (from Monday) moved to.
  onRange(start: string): void;
  onOpen(record: PageRecord): void;
  actions(record: PageRecord): ReactNode;
};

function wallTime(value: unknown, timeZone: string): { at: string; allDay: boolean } | null {
  const time = readTime(value, timeZone);
  if (!time) return null;
  return { at: format(time.at, time.allDay ? 'yyyy-MM-dd' : "yyyy-MM-dd'T'HH:mm:ss"), allDay: time.allDay };
}

export default function CalendarView({ records, map, range, now, timeZone, onRange, onOpen, actions }: CalendarViewProps) {
  const byId = useMemo(() => new Map(records.map((r) => [r.id, r])), [records]);
  const events = useMemo(
    () =>
      records.flatMap((record) => {
        const start = wallTime(fieldValue(record, map.start ?? 'start'), timeZone);
        if (!start) return [];
        const end = map.end ? wallTime(fieldValue(record, map.end), timeZone) : null;
        // A last day is the day itself; the calendar's end is the day after.
        const endAt = end ? (end.allDay ? format(addDays(new Date(`${end.at}T00:00:00`), 1), 'yyyy-MM-dd') : end.at) : undefined;
        const tone = map.tone ? toneOf(fieldValue(record, map.tone), timeZone) : null;
        const title = map.title ? displayValue(fieldValue(record, map.title), timeZone) || record.title : record.title;
        return [{ id: record.id, title, start: start.at, end: endAt, allDay: start.allDay, classNames: tone ? [`pm-tone-${tone}`] : [] }];
      }),
    [records, map.start, map.end, map.tone, map.title, timeZone],
  );
  const today = format(new TZDate(now.getTime(), timeZone), "yyyy-MM-dd'T'HH:mm:ss");
  const first = useRef<string | null>(null);
  return (
    <div className="pm-calendar">
      <FullCalendar
        plugins={[classicThemePlugin, dayGridPlugin, timeGridPlugin]}
        initialView={range === 'week' ? 'timeGridWeek' : 'dayGridMonth'}
        initialDate={today.slice(0, 10)}
        now={today}
        timeZone="UTC"
        firstDay={1}
        height="auto"
        headerToolbar={{ left: 'title', center: '', right: 'today prev,next' }}
        events={events}
        eventClick={(info) => {
          info.jsEvent.preventDefault();
          const record = byId.get(info.event.id);
          if (record) onOpen(record);
        }}
        eventContent={(arg) => {
          const record = byId.get(arg.event.id);
          return (
            <span className="pm-calendar-event">
              {arg.timeText && <b>{arg.timeText} </b>}
              <span>{arg.event.title}</span>
              {record && actions(record)}
            </span>
          );
        }}
        datesSet={(info) => {
          // The first day of the month or week shown (the grid's own days reach beyond it).
          const start = info.view.currentStart.toISOString().slice(0, 10);
          if (first.current === null) first.current = start;
          else onRange(start);
        }}
      />
    </div>
  );
}
