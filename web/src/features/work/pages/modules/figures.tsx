// The modules of figures and time: numbers, periods, chart, calendar,
// timeline and schedule.
import { lazy, Suspense, useEffect, useMemo, useState, type ReactNode } from 'react';
import { safeLink, useContentEnvironment } from '@features/conversation/message-content/index.ts';
import { Spinner } from '@ground/kit/index.ts';
import { chartSpec } from './chart-spec.ts';
import { readChart, readNumbers, readPeriods, readRecords, readTimeline, type PageRecord, type RecordsData } from './data.ts';
import { Empty, LOAD_FAILED_TEXT, LoadFailed, Linked, ModuleActionsBar, NOTHING_TEXT, RecordActions, objectOf, text, type BodyProps } from './common.tsx';
import type { ModuleContext, ModuleDefinition } from './types.ts';
import { dayLabel, daySpan, displayValue, fieldValue, rangeDays, toneOf } from './values.ts';

const ChartView = lazy(() => import('./ChartView.tsx'));
const CalendarView = lazy(() => import('./CalendarView.tsx'));

const loading = (
  <div className="pm-loading">
    <Spinner />
  </div>
);

export function NumbersBody({ module, data, context }: BodyProps) {
  const read = readNumbers(data);
  if (!read) return <LoadFailed />;
  return (
    <>
      <ModuleActionsBar module={module} context={context} />
      <dl className="pm-numbers">
        {read.metrics.map((m, i) => (
          <div key={i} className="pm-metric">
            <dt>{m.label}</dt>
            <dd>{m.display ?? (typeof m.value === 'number' ? m.value.toLocaleString('en') : (m.value ?? '—'))}</dd>
          </div>
        ))}
      </dl>
    </>
  );
}

export function PeriodsBody({ module, data }: BodyProps) {
  const read = readPeriods(data);
  if (!read) return <LoadFailed />;
  const signs = (Array.isArray(module.rows) ? module.rows : []).map((r) => (objectOf(r).sign === -1 ? -1 : 1));
  const netLabel = text(module.net);
  const net =
    read.net ??
    (netLabel && read.rows.length > 0 ? { label: netLabel, values: read.periods.map((_, p) => read.rows.reduce((sum, row, i) => sum + (signs[i] ?? 1) * (row.values[p] ?? 0), 0)) } : null);
  const cell = (v: number) => v.toLocaleString('en');
  return (
    <div className="pm-table-scroll">
      <table className="pm-table pm-periods">
        <thead>
          <tr>
            <th scope="col" />
            {read.periods.map((p) => (
              <th key={p.start} scope="col">
                {p.label}
              </th>
            ))}
          </tr>
        </thead>
        <tbody>
          {read.rows.map((row, i) => (
            <tr key={i}>
              <th scope="row">{row.label}</th>
              {row.values.map((v, p) => (
                <td key={p}>{cell(v)}</td>
              ))}
            </tr>
          ))}
        </tbody>
        {net && (
          <tfoot>
            <tr className="pm-net">
              <th scope="row">{net.label}</th>
              {net.values.map((v, p) => (
                <td key={p} data-negative={v < 0 || undefined}>
                  {cell(v)}
                </td>
              ))}
            </tr>
          </tfoot>
        )}
      </table>
    </div>
  );
}

export function ChartBody({ module, data, context }: BodyProps) {
  const read = readChart(data);
  const spec = useMemo(() => (read ? chartSpec(module, read.points, context.timeZone) : null), [read, module, context.timeZone]);
  if (!read || !spec) return <LoadFailed />;
  if (read.points.length === 0) return <Empty text={text(module.empty) ?? NOTHING_TEXT} />;
  return (
    <div className="pm-chart">
      <Suspense fallback={loading}>
        <ChartView spec={spec} label={text(module.title) ?? 'Chart'} />
      </Suspense>
    </div>
  );
}

// Records that a later read replaces (another date range).
function useRangeRecords(initial: RecordsData | null, context: ModuleContext) {
  const [records, setRecords] = useState(initial?.records ?? []);
  const [failed, setFailed] = useState(false);
  useEffect(() => setRecords(initial?.records ?? []), [initial]);
  const readRange = (rangeStart: string) => {
    setFailed(false);
    context
      .readMore({ rangeStart })
      .then((answer) => {
        const next = readRecords(answer);
        if (!next) throw new Error('unexpected answer');
        setRecords(next.records);
      })
      .catch(() => setFailed(true));
  };
  return { records, failed, readRange };
}

export function CalendarBody({ module, data, context }: BodyProps) {
  const read = readRecords(data);
  const { records, failed, readRange } = useRangeRecords(read, context);
  const env = useContentEnvironment();
  if (!read) return <LoadFailed />;
  const map = objectOf(module.map) as { title?: string; start?: string; end?: string; tone?: string };
  const open = (record: PageRecord) => {
    const link = safeLink(record.url);
    if (link?.kind === 'external') env.openExternal(link.href);
    else if (link) env.openInPage(link.href);
  };
  return (
    <>
      <ModuleActionsBar module={module} context={context} />
      {failed && <p className="pm-error">{LOAD_FAILED_TEXT}</p>}
      <Suspense fallback={loading}>
        <CalendarView
          records={records}
          map={map}
          range={module.range === 'week' ? 'week' : 'month'}
          now={context.now()}
          timeZone={context.timeZone}
          onRange={readRange}
          onOpen={open}
          actions={(record) => <RecordActions module={module} record={record} context={context} />}
        />
      </Suspense>
    </>
  );
}

function DayHeads({ days }: { days: string[] }) {
  return (
    <>
      {days.map((d, i) => (
        <div key={d} className="pm-lane-day" style={{ gridColumn: i + 2, gridRow: 1 }}>
          {dayLabel(d)}
        </div>
      ))}
    </>
  );
}

function Bar({ record, map, module, context, row, span }: { record: PageRecord; map: Record<string, unknown>; module: ModuleDefinition; context: ModuleContext; row: number; span: { from: number; to: number } }) {
  const toneField = text(map.tone);
  const titleField = text(map.title);
  const tone = toneField ? toneOf(fieldValue(record, toneField), context.timeZone) : null;
  return (
    <div className="pm-bar" data-record-id={record.id} data-tone={tone ?? undefined} style={{ gridColumn: `${span.from + 2} / ${span.to + 3}`, gridRow: row }}>
      <Linked href={record.url}>{titleField ? displayValue(fieldValue(record, titleField), context.timeZone) || record.title : record.title}</Linked>
      <RecordActions module={module} record={record} context={context} />
    </div>
  );
}

export function TimelineBody({ module, data, context }: BodyProps) {
  const read = readTimeline(data);
  if (!read) return <LoadFailed />;
  const days = rangeDays(module.range === 'month' ? 'month' : 'week', context.now(), context.timeZone);
  const lanes = Array.isArray(module.lanes) ? module.lanes.map(objectOf) : [];
  let row = 2;
  const cells: ReactNode[] = [];
  read.lanes.forEach((lane, i) => {
    const def = lanes[i] ?? {};
    const map = objectOf(def.map);
    const placed = lane.records.flatMap((r) => {
      const span = daySpan(fieldValue(r, text(map.start) ?? 'start'), text(map.end) ? fieldValue(r, text(map.end)!) : null, days, context.timeZone);
      return span ? [{ r, span }] : [];
    });
    const rows = Math.max(1, placed.length);
    cells.push(
      <div key={`lane-${i}`} className="pm-lane-label" style={{ gridColumn: 1, gridRow: `${row} / span ${rows}` }}>
        {text(def.label) ?? lane.label ?? ''}
      </div>,
    );
    placed.forEach(({ r, span }, j) => cells.push(<Bar key={`${i}-${r.id}`} record={r} map={map} module={module} context={context} row={row + j} span={span} />));
    row += rows;
  });
  return (
    <>
      <ModuleActionsBar module={module} context={context} />
      <div className="pm-lanes" style={{ gridTemplateColumns: `minmax(6rem, 10rem) repeat(${days.length}, minmax(1.75rem, 1fr))` }}>
        <DayHeads days={days} />
        {cells}
      </div>
    </>
  );
}

export function ScheduleBody({ module, data, context }: BodyProps) {
  const read = readRecords(data);
  if (!read) return <LoadFailed />;
  const count = typeof module.days === 'number' ? Math.max(7, Math.min(31, Math.floor(module.days))) : 7;
  const days = rangeDays({ days: count }, context.now(), context.timeZone);
  const map = objectOf(module.map);
  const laneField = text(map.lane);
  const laneOf = (r: PageRecord) => (laneField ? displayValue(fieldValue(r, laneField), context.timeZone) : '') || '—';
  const lanes = [...new Set(read.records.map(laneOf))];
  if (read.records.length === 0) return <Empty text={NOTHING_TEXT} />;
  return (
    <>
      <ModuleActionsBar module={module} context={context} />
      <div className="pm-lanes pm-schedule" style={{ gridTemplateColumns: `minmax(6rem, 10rem) repeat(${days.length}, minmax(4rem, 1fr))` }}>
        <DayHeads days={days} />
        {lanes.map((lane, i) => (
          <div key={`l-${lane}`} className="pm-lane-label" style={{ gridColumn: 1, gridRow: i + 2 }}>
            {lane}
          </div>
        ))}
        {days.map((day, d) =>
          lanes.map((lane, i) => {
            const here = read.records.filter((r) => {
              if (laneOf(r) !== lane) return false;
              const span = daySpan(fieldValue(r, text(map.start) ?? 'start'), text(map.end) ? fieldValue(r, text(map.end)!) : null, days, context.timeZone);
              return span !== null && span.from <= d && d <= span.to;
            });
            return (
              <div key={`${day}-${lane}`} className="pm-slot" data-day={day} data-lane={lane} style={{ gridColumn: d + 2, gridRow: i + 2 }}>
                {here.map((r) => {
                  const tone = text(map.tone) ? toneOf(fieldValue(r, text(map.tone)!), context.timeZone) : null;
                  return (
                    <div key={r.id} className="pm-slot-item" data-record-id={r.id} data-tone={tone ?? undefined}>
                      <Linked href={r.url}>{text(map.title) ? displayValue(fieldValue(r, text(map.title)!), context.timeZone) || r.title : r.title}</Linked>
                      <RecordActions module={module} record={r} context={context} />
                    </div>
                  );
                })}
              </div>
            );
          }),
        )}
      </div>
    </>
  );
}
