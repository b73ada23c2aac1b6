// The member's last 90 days as a grid of days. The grid takes focus as one
// control and moves a selected day with the arrow keys, so a keyboard does
// not have to step through 90 stops.
import { useId, useMemo, useState, type CSSProperties, type KeyboardEvent } from 'react';
import { dayDetails, dayLabel, heatmapDescription, heatmapOf, heatmapTitle, initialSelection, moveSelection, type HeatmapInputDay, type HeatmapKind } from './heatmap.ts';

const KIND_COLOURS: Readonly<Record<HeatmapKind, string>> = {
  thread: 'var(--entity-thread)',
  channel: 'var(--entity-channel)',
  workstream: 'var(--entity-workstream)',
  artifact: 'var(--entity-document)',
  calendar_event: 'var(--entity-calendar)',
};
const UNTYPED = 'var(--entity-document)';
const MUTED = 'var(--kit-border)';

export function ActivityHeatmap({ days: input, today, zone }: { days: readonly HeatmapInputDay[]; today: string; zone: string }) {
  const map = useMemo(() => heatmapOf(input, today), [input, today]);
  const [selected, setSelected] = useState<number | null>(null);
  const [open, setOpen] = useState(false);
  const base = useId();
  const cellId = (i: number) => base + '-day-' + i;
  const detailsId = base + '-details';
  const descriptionId = base + '-description';
  const onKeyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    const from = selected ?? initialSelection(map.days);
    if (event.key === 'Enter' || event.key === ' ') {
      event.preventDefault();
      setSelected(from);
      setOpen((o) => !o);
      return;
    }
    const next = moveSelection(from, event.key, map.days.length);
    if (next === null) return;
    event.preventDefault();
    setSelected(next);
  };
  const current = selected === null ? null : map.days[selected]!;
  const details = current && open ? dayDetails(current) : null;
  const title = heatmapTitle(zone);
  return (
    <div className="participant-heatmap">
      <div
        role="grid"
        tabIndex={0}
        aria-label={title}
        aria-describedby={descriptionId}
        aria-activedescendant={selected === null ? undefined : cellId(selected)}
        className="participant-heatmap-grid"
        style={{ gridTemplateColumns: `repeat(${map.columns}, var(--heatmap-cell))` }}
        onFocus={() => setSelected((s) => s ?? initialSelection(map.days))}
        onKeyDown={onKeyDown}
      >
        {Array.from({ length: 7 }, (_, row) => (
          <div role="row" key={row} className="participant-heatmap-row">
            {map.days.map((day, i) =>
              day.row !== row ? null : (
                <div
                  key={day.date}
                  id={cellId(i)}
                  role="gridcell"
                  aria-label={dayLabel(day)}
                  aria-selected={selected === i}
                  data-date={day.date}
                  data-intensity={day.intensity}
                  className="participant-heatmap-day"
                  style={{
                    gridColumn: day.column + 1,
                    gridRow: day.row + 1,
                    background: day.intensity > 0 ? `color-mix(in srgb, ${day.kind ? KIND_COLOURS[day.kind] : UNTYPED} ${Math.round(day.intensity * 100)}%, ${MUTED})` : MUTED,
                  } as CSSProperties}
                  onClick={() => {
                    setSelected(i);
                    setOpen((o) => (selected === i ? !o : true));
                  }}
                />
              ),
            )}
          </div>
        ))}
      </div>
      <p id={descriptionId} className="kit-visually-hidden">
        {heatmapDescription(map.activeDays, zone)}
      </p>
      <div className="participant-heatmap-legend" aria-hidden="true">
        <span>Less</span>
        {[0, 0.3, 0.5, 0.7, 1].map((i) => (
          <span key={i} className="participant-heatmap-day" style={{ background: i > 0 ? `color-mix(in srgb, ${UNTYPED} ${i * 100}%, ${MUTED})` : MUTED }} />
        ))}
        <span>More</span>
      </div>
      {details ? (
        <div id={detailsId} className="participant-heatmap-details" role="status">
          <strong>{details[0]}</strong> <span>{details[1]}</span>
        </div>
      ) : null}
    </div>
  );
}
