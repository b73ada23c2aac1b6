// The tarvels directory list: search, filter, sections, states and reorder.
import { useCallback, useEffect, useMemo, useRef, useState, type KeyboardEvent, type ReactNode } from 'react';
import { DndContext, PointerSensor, closestCenter, useSensor, useSensors, type DragEndEvent } from '@dnd-kit/core';
import { SortableContext, useSortable, verticalListSortingStrategy } from '@dnd-kit/sortable';
import { CSS as DndCSS } from '@dnd-kit/utilities';
import { Filter, Search } from 'lucide-react';
import { Button } from '@ground/kit/index.ts';
import { EmptyState } from '@ground/kit/index.ts';
import { Skeleton } from '@ground/kit/index.ts';
import { Input, InputGroup } from '@ground/kit/index.ts';
import { DropdownMenu, type MenuEntry } from '@ground/kit/index.ts';
import { DirectoryEntryView, type EntryCallbacks } from './DirectoryEntryView';
import './directory.css';
import {
  ACTIVITY_LABELS, DEFAULT_FILTER, VIEW_LABELS, directoryList, filterButtonLabel, filterCounts, isDefaultFilter, moveEntry,
  type DirectoryActivity, type DirectoryEntry, type DirectoryFilter, type DirectoryView,
} from './rules';

export const REORDER_FAILED_LOG = 'Failed to reorder tarvel';
const FLASH_MS = 300;

export interface TarvelsDirectoryProps extends EntryCallbacks {
  entries: DirectoryEntry[] | null;
  loading?: boolean;
  error?: string | null;
  onRetry?: () => void;
  variant?: 'row' | 'card';
  initialFilter?: DirectoryFilter;
  // Both off in the "Join existing tarvel" sheet.
  showJoin?: boolean;
  onCreate?: () => void;
  onReorder?: (tarvelId: string, afterTarvelId: string | null, beforeTarvelId: string | null) => Promise<void>;
  viewerWorkspaceId?: string | null;
  now?: () => number;
}

function SortableEntry({ id, disabled, render }: { id: string; disabled: boolean; render: (drag: { ref: (el: HTMLElement | null) => void; style: React.CSSProperties; props: Record<string, unknown> }) => ReactNode }) {
  const sortable = useSortable({ id, disabled });
  const { role: _role, tabIndex: _tabIndex, ...attributes } = sortable.attributes;
  return render({
    ref: sortable.setNodeRef,
    style: { transform: DndCSS.Transform.toString(sortable.transform), transition: sortable.transition },
    props: disabled ? {} : { ...attributes, ...sortable.listeners },
  });
}

// While dragging, files dropped on the page are refused, and the click that
// ends the drag does nothing.
function useDragGuards() {
  const [dragging, setDragging] = useState(false);
  useEffect(() => {
    if (!dragging) return;
    const refuse = (event: DragEvent) => {
      event.preventDefault();
      if (event.dataTransfer) event.dataTransfer.dropEffect = 'none';
    };
    window.addEventListener('dragover', refuse, true);
    window.addEventListener('drop', refuse, true);
    return () => {
      window.removeEventListener('dragover', refuse, true);
      window.removeEventListener('drop', refuse, true);
    };
  }, [dragging]);
  const swallowNextClick = useCallback(() => {
    const swallow = (event: MouseEvent) => {
      event.stopPropagation();
      event.preventDefault();
    };
    window.addEventListener('click', swallow, { capture: true, once: true });
    setTimeout(() => window.removeEventListener('click', swallow, true), 0);
  }, []);
  return { dragging, setDragging, swallowNextClick };
}

export function TarvelsDirectory(props: TarvelsDirectoryProps) {
  const { entries, loading, error, onRetry, variant = 'row', initialFilter = DEFAULT_FILTER, showJoin = true, onCreate, onReorder, viewerWorkspaceId } = props;
  const clock = props.now ?? Date.now;
  const [filter, setFilter] = useState<DirectoryFilter>(initialFilter);
  const [search, setSearch] = useState('');
  const [override, setOverride] = useState<DirectoryEntry[] | null>(null);
  const [flash, setFlash] = useState<string | null>(null);
  const searchField = useRef<HTMLInputElement>(null);
  const list = useRef<HTMLDivElement>(null);
  const guards = useDragGuards();
  const sensors = useSensors(useSensor(PointerSensor, { activationConstraint: { distance: 5 } }));
  const now = clock();

  useEffect(() => setOverride(null), [entries]);

  useEffect(() => {
    const focusSearch = (event: globalThis.KeyboardEvent) => {
      if (event.key === '/' && (event.metaKey || event.ctrlKey) && !event.altKey) {
        event.preventDefault();
        searchField.current?.focus();
      }
    };
    window.addEventListener('keydown', focusSearch);
    return () => window.removeEventListener('keydown', focusSearch);
  }, []);

  const shown = useMemo(() => directoryList(entries ?? [], filter, search, now), [entries, filter, search, now]);
  const counts = useMemo(() => filterCounts(entries ?? [], filter, now), [entries, filter, now]);
  const order = override ?? shown.sections[0]?.entries ?? [];

  const reorder = useCallback(
    (tarvelId: string, toIndex: number) => {
      if (!shown.canReorder || !onReorder) return false;
      const before = order;
      const move = moveEntry(before, tarvelId, toIndex);
      if (!move) return false;
      setOverride(move.order);
      onReorder(move.tarvelId, move.afterTarvelId, move.beforeTarvelId).catch((failure: unknown) => {
        console.error(REORDER_FAILED_LOG, failure);
        setOverride(before);
      });
      return true;
    },
    [shown.canReorder, onReorder, order],
  );

  const keyDown = (entry: DirectoryEntry) => (event: KeyboardEvent<HTMLElement>) => {
    if (!event.altKey || (event.key !== 'ArrowUp' && event.key !== 'ArrowDown')) return;
    const index = order.findIndex((e) => e.id === entry.id);
    if (index < 0) return;
    event.preventDefault();
    if (reorder(entry.id, index + (event.key === 'ArrowDown' ? 1 : -1))) {
      setFlash(entry.id);
      setTimeout(() => setFlash((id) => (id === entry.id ? null : id)), FLASH_MS);
      setTimeout(() => Array.from(list.current?.querySelectorAll<HTMLElement>('[data-tarvel-id]') ?? []).find((el) => el.dataset.tarvelId === entry.id)?.focus(), 0);
    }
  };

  const dragEnd = (event: DragEndEvent) => {
    guards.setDragging(false);
    guards.swallowNextClick();
    if (!event.over || event.active.id === event.over.id) return;
    const to = order.findIndex((e) => e.id === event.over!.id);
    if (to >= 0) reorder(String(event.active.id), to);
  };

  const menu: MenuEntry[] = [
    { kind: 'label', id: 'view-label', label: 'View' },
    ...(Object.keys(VIEW_LABELS) as DirectoryView[]).map((view): MenuEntry => ({
      kind: 'check', id: `view-${view}`, label: `${VIEW_LABELS[view]} (${counts.view[view]})`, checked: filter.view === view,
      onSelect: () => setFilter((f) => ({ ...f, view })),
    })),
    { kind: 'separator', id: 'sep-1' },
    { kind: 'label', id: 'activity-label', label: 'Activity' },
    ...(Object.keys(ACTIVITY_LABELS) as DirectoryActivity[]).map((activity): MenuEntry => ({
      kind: 'check', id: `activity-${activity}`, label: `${ACTIVITY_LABELS[activity]} (${counts.activity[activity]})`, checked: filter.activity === activity,
      onSelect: () => setFilter((f) => ({ ...f, activity })),
    })),
    ...(isDefaultFilter(filter)
      ? []
      : ([{ kind: 'separator', id: 'sep-2' }, { kind: 'item', id: 'reset', label: 'Reset to Joined', onSelect: () => setFilter(DEFAULT_FILTER) }] as MenuEntry[])),
  ];

  const renderEntry = (entry: DirectoryEntry) => (
    <SortableEntry
      key={entry.id}
      id={entry.id}
      disabled={!shown.canReorder || !onReorder}
      render={(drag) => (
        <DirectoryEntryView
          entry={entry}
          variant={variant}
          now={now}
          viewerWorkspaceId={viewerWorkspaceId}
          showJoin={showJoin}
          flashing={flash === entry.id}
          onKeyDown={keyDown(entry)}
          dragRef={drag.ref}
          dragStyle={drag.style}
          dragProps={drag.props}
          onOpen={props.onOpen}
          onJoin={props.onJoin}
          onMarkRead={props.onMarkRead}
          shareUrlOf={props.shareUrlOf}
        />
      )}
    />
  );

  let body: ReactNode;
  if (loading && !entries) {
    body = (
      <div data-slot="tarvels-loading" aria-busy="true">
        {Array.from({ length: 6 }, (_, i) => (
          <Skeleton key={i} data-slot="tarvel-entry-placeholder" />
        ))}
      </div>
    );
  } else if (error && !entries) {
    body = <EmptyState title={error} action={onRetry ? <Button onClick={onRetry}>Retry</Button> : undefined} />;
  } else if ((entries ?? []).length === 0) {
    body = onCreate ? (
      <EmptyState title="No tarvels yet" message="Tarvels are topic-rooms where your team and AI agents collaborate. Create your first one." action={<Button onClick={onCreate}>Create Tarvel</Button>} />
    ) : (
      <EmptyState title="No tarvels available" message="There aren't any existing tarvels to browse yet." />
    );
  } else if (shown.count === 0) {
    body = search.trim() ? (
      <EmptyState title={`No tarvels match "${search.trim()}"`} action={<Button variant="outline" onClick={() => setSearch('')}>Clear search</Button>} />
    ) : (
      <EmptyState title="No tarvels match this filter" action={<Button variant="outline" onClick={() => setFilter(DEFAULT_FILTER)}>Show joined</Button>} />
    );
  } else if (shown.canReorder && onReorder) {
    body = (
      <DndContext sensors={sensors} collisionDetection={closestCenter} onDragStart={() => guards.setDragging(true)} onDragCancel={() => guards.setDragging(false)} onDragEnd={dragEnd}>
        <SortableContext items={order.map((e) => e.id)} strategy={verticalListSortingStrategy}>
          <div data-slot="tarvels-section" role="list">{order.map(renderEntry)}</div>
        </SortableContext>
      </DndContext>
    );
  } else {
    body = shown.sections.map((section) => (
      <section key={section.key} data-slot="tarvels-section" data-section={section.key} aria-label={section.label ?? undefined}>
        {section.label ? <h3 data-slot="tarvels-section-title">{section.label}</h3> : null}
        <div role="list">{section.entries.map(renderEntry)}</div>
      </section>
    ));
  }

  return (
    <div data-slot="tarvels-directory" data-variant={variant} data-dragging={guards.dragging || undefined}>
      <div data-slot="tarvels-toolbar">
        <InputGroup start={<Search aria-hidden="true" size={14} />}>
          <Input ref={searchField} type="search" placeholder="Search tarvels..." aria-label="Search tarvels..." value={search} onChange={(e) => setSearch(e.target.value)} />
        </InputGroup>
        <DropdownMenu
          label="Filter tarvels"
          entries={menu}
          trigger={
            <Button variant="outline" size="sm" data-slot="tarvels-filter">
              <Filter aria-hidden="true" size={14} />
              {filterButtonLabel(filter)}
            </Button>
          }
        />
      </div>
      <div data-slot="tarvels-list" ref={list}>
        {body}
      </div>
    </div>
  );
}
