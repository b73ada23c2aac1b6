// Build › Pages: the bar (dragged into order), the pages out of it, what
// each record type opens as, open drafts, and pages whose run buttons wait.
import { useState } from 'react';
import { closestCenter, DndContext, KeyboardSensor, PointerSensor, useSensor, useSensors, type DragEndEvent } from '@dnd-kit/core';
import { SortableContext, sortableKeyboardCoordinates, useSortable, verticalListSortingStrategy } from '@dnd-kit/sortable';
import { CSS } from '@dnd-kit/utilities';
import { Alert, Badge, Button, EmptyState, Select } from '@ground/kit/index.ts';
import { failureMessage } from './creation.ts';
import { barSections, builtInNote, movedEntries, removable, withEntry, withoutEntry, type BarItem } from './bar.ts';
import type { BuildData, BuildPage, RecordType } from './types.ts';
import { draftLines, waitingText } from './wording.ts';

export const PAGES_EMPTY_TITLE = 'No pages of its own yet';
export const PAGES_EMPTY_TEXT = "Pages show this Tarvel's records your way: a board, a calendar, a dashboard.";
export const BAR_FAILED = 'Couldn’t change the bar.';
export const VIEW_FAILED = 'Couldn’t change the view.';
export const KEPT = 'Kept. The run buttons work again.';

type Outcome = { kind: 'failed'; text: string; retry: () => void } | { kind: 'done'; text: string } | null;

export interface PagesActions {
  setBar(entries: string[]): Promise<BuildData>;
  setRecordTypeView(recordTypeId: string, pageId: string | null): Promise<RecordType>;
  keepAuthority(pageId: string): Promise<BuildPage>;
}

function itemTitle(item: BarItem): string {
  return item.kind === 'page' ? item.page.title : item.builtIn.title;
}

function itemNote(item: BarItem, inBar: boolean): string | null {
  return item.kind === 'builtIn' ? builtInNote(item.builtIn, inBar) : null;
}

function BarRow({ item, onRemove }: { item: BarItem; onRemove: (() => void) | null }) {
  const { attributes, listeners, setNodeRef, transform, transition, isDragging } = useSortable({ id: item.entry });
  const note = itemNote(item, true);
  return (
    <li
      ref={setNodeRef}
      style={{ transform: CSS.Transform.toString(transform), transition }}
      className="build-item build-bar-row"
      data-dragging={isDragging || undefined}
      aria-label={itemTitle(item)}
    >
      <button type="button" className="build-drag-handle" aria-label={'Drag ' + itemTitle(item)} {...attributes} {...listeners}>
        ⋮⋮
      </button>
      <span>{itemTitle(item)}</span>
      {note ? <span className="build-note">{note}</span> : null}
      {onRemove ? (
        <Button variant="ghost" size="sm" onClick={onRemove}>
          Remove from the bar
        </Button>
      ) : null}
    </li>
  );
}

export function PagesSection({ data, actions, onOpenBuild, onChanged }: {
  data: BuildData;
  actions: PagesActions;
  onOpenBuild(): void;
  // The service's answer to a write, to show from now on.
  onChanged(update: (data: BuildData) => BuildData): void;
}) {
  const [barOutcome, setBarOutcome] = useState<Outcome>(null);
  const [viewOutcome, setViewOutcome] = useState<Outcome>(null);
  const [keepOutcome, setKeepOutcome] = useState<Record<string, Outcome>>({});
  // The bar as last asked for, shown until the service answers.
  const [pendingBar, setPendingBar] = useState<string[] | null>(null);
  const sensors = useSensors(useSensor(PointerSensor, { activationConstraint: { distance: 4 } }), useSensor(KeyboardSensor, { coordinateGetter: sortableKeyboardCoordinates }));

  if (data.pages.length === 0) {
    return <EmptyState title={PAGES_EMPTY_TITLE} message={PAGES_EMPTY_TEXT} action={<Button onClick={onOpenBuild}>Open Build</Button>} />;
  }

  const shown = pendingBar ? { ...data, bar: pendingBar } : data;
  const { inBar, notInBar } = barSections(shown);
  const barEntries = inBar.map((i) => i.entry);

  const changeBar = (entries: string[]) => {
    setPendingBar(entries);
    setBarOutcome(null);
    actions.setBar(entries).then(
      (answer) => {
        setPendingBar(null);
        onChanged(() => answer);
      },
      () => {
        setPendingBar(null);
        setBarOutcome({ kind: 'failed', text: BAR_FAILED, retry: () => changeBar(entries) });
      },
    );
  };

  const onDragEnd = ({ active, over }: DragEndEvent) => {
    if (!over) return;
    const next = movedEntries(barEntries, String(active.id), String(over.id));
    if (next.join('\n') !== barEntries.join('\n')) changeBar(next);
  };

  const changeView = (recordTypeId: string, pageId: string | null) => {
    setViewOutcome(null);
    actions.setRecordTypeView(recordTypeId, pageId).then(
      (type) => onChanged((d) => ({ ...d, recordTypes: d.recordTypes.map((t) => (t.id === type.id ? type : t)) })),
      () => setViewOutcome({ kind: 'failed', text: VIEW_FAILED, retry: () => changeView(recordTypeId, pageId) }),
    );
  };

  const keep = (pageId: string) => {
    setKeepOutcome((o) => ({ ...o, [pageId]: null }));
    actions.keepAuthority(pageId).then(
      (page) => {
        onChanged((d) => ({ ...d, pages: d.pages.map((p) => (p.id === page.id ? page : p)) }));
        setKeepOutcome((o) => ({ ...o, [pageId]: { kind: 'done', text: KEPT } }));
      },
      (error: unknown) =>
        setKeepOutcome((o) => ({
          ...o,
          [pageId]: { kind: 'failed', text: failureMessage(error), retry: () => keep(pageId) },
        })),
    );
  };

  const published = data.pages.filter((p) => p.published);
  const drafts = data.pages.filter((p) => p.draft);
  const waiting = data.pages.filter((p) => p.waitingActions.length > 0);
  const keptNotes = Object.entries(keepOutcome).filter(([id, o]) => o?.kind === 'done' && !waiting.some((p) => p.id === id));

  return (
    <div className="build-pages">
      <section aria-label="In the bar">
        <h3>In the bar</h3>
        <OutcomeLine outcome={barOutcome} />
        <DndContext sensors={sensors} collisionDetection={closestCenter} onDragEnd={onDragEnd}>
          <SortableContext items={barEntries} strategy={verticalListSortingStrategy}>
            <ul className="build-list">
              {inBar.map((item) => (
                <BarRow key={item.entry} item={item} onRemove={removable(item) ? () => changeBar(withoutEntry(barEntries, item.entry)) : null} />
              ))}
            </ul>
          </SortableContext>
        </DndContext>
      </section>
      {notInBar.length > 0 ? (
        <section aria-label="Not in the bar">
          <h3>Not in the bar</h3>
          <ul className="build-list">
            {notInBar.map((item) => (
              <li key={item.entry} className="build-item" aria-label={itemTitle(item)}>
                <span>{itemTitle(item)}</span>
                {itemNote(item, false) ? <span className="build-note">{itemNote(item, false)}</span> : null}
                <Button variant="ghost" size="sm" onClick={() => changeBar(withEntry(barEntries, item.entry))}>
                  Add to the bar
                </Button>
              </li>
            ))}
          </ul>
        </section>
      ) : null}
      {data.recordTypes.length > 0 ? (
        <section aria-label="Record views">
          <h3>Record views</h3>
          <OutcomeLine outcome={viewOutcome} />
          <ul className="build-list">
            {data.recordTypes.map((type) => {
              const custom = type.viewPageId !== null && published.some((p) => p.id === type.viewPageId);
              return (
                <li key={type.id} className="build-item" aria-label={type.name}>
                  <span>{type.name}</span>
                  <label>
                    opens as{' '}
                    <Select
                      label={type.name + ' opens as'}
                      value={custom ? type.viewPageId! : ''}
                      onValueChange={(view) => changeView(type.id, view === '' ? null : view)}
                      options={[{ value: '', label: 'Standard view' }, ...published.map((p) => ({ value: p.id, label: p.title }))]}
                    />
                  </label>
                  <span className="build-note">{custom ? 'Custom record view' : 'Every field, generated from this type'}</span>
                </li>
              );
            })}
          </ul>
        </section>
      ) : null}
      {drafts.length > 0 ? (
        <section aria-label="Drafts">
          <h3>Drafts</h3>
          <ul className="build-list">
            {drafts.map((page) => {
              const lines = draftLines(page)!;
              return (
                <li key={page.id} className="build-item" aria-label={page.title}>
                  <span>{page.title}</span>
                  <span>{lines.heading}</span>
                  {lines.byline ? <span>{lines.byline}</span> : null}
                  {lines.stale ? <Badge variant="outline">out of date</Badge> : null}
                  {lines.notApplied ? <Badge variant="secondary">Not applied yet</Badge> : null}
                  <p className="build-note">{lines.advice}</p>
                </li>
              );
            })}
          </ul>
        </section>
      ) : null}
      {waiting.length > 0 || keptNotes.length > 0 ? (
        <section aria-label="Run buttons">
          {keptNotes.map(([id, o]) => (
            <OutcomeLine key={id} outcome={o} />
          ))}
          <ul className="build-list">
            {waiting.map((page) => {
              const reasons = page.waitingActions.map((a) => ({ id: a.id, ...waitingText(a.label, a.reason) })).filter((r) => r.text);
              const canKeep = reasons.some((r) => r.canKeep);
              return (
                <li key={page.id} className="build-item" aria-label={page.title}>
                  <span>{page.title}</span>
                  {reasons.map((r) => (
                    <p key={r.id}>{r.text}</p>
                  ))}
                  <OutcomeLine outcome={keepOutcome[page.id] ?? null} />
                  {canKeep ? (
                    <Button variant="outline" size="sm" onClick={() => keep(page.id)}>
                      Review and keep
                    </Button>
                  ) : null}
                </li>
              );
            })}
          </ul>
        </section>
      ) : null}
    </div>
  );
}

function OutcomeLine({ outcome }: { outcome: Outcome }) {
  if (!outcome) return null;
  if (outcome.kind === 'done') return <p role="status">{outcome.text}</p>;
  return (
    <Alert variant="destructive" title={outcome.text}>
      <Button variant="link" size="sm" onClick={outcome.retry}>
        Try again.
      </Button>
    </Alert>
  );
}
