// A tarvel's Memory board: the Inbox and its groups as columns, one at a
// time ("Board") or all together ("List"), with type filters, drags between
// groups, the group menu, pins and "Organize Inbox".
import { DndContext, PointerSensor, closestCenter, useSensor, useSensors, type DragEndEvent } from '@dnd-kit/core';
import { SortableContext, useSortable, verticalListSortingStrategy } from '@dnd-kit/sortable';
import { CSS as DndCSS } from '@dnd-kit/utilities';
import { useCallback, useEffect, useMemo, useState, type DragEvent, type FormEvent, type ReactNode } from 'react';
import { useSearchParams } from 'react-router';
import { entityTokens, kindIcon } from '@ground/item-types/index.ts';
import { Button, DropdownMenu, Input, Select, toast, type MenuEntry } from '@ground/kit/index.ts';
import { useOptionalTarvelRoute } from '@workspace/tarvel/index.ts';
import { MOVABLE_ARTIFACT_TYPES, MOVE_TITLE, dispatchMoveTarvelItem } from '@features/conversation/move/index.ts';
import { addTaskTo, TASKS_LOAD_FAILED_TEXT } from './add-task.ts';
import { FILTER_EXPIRED_TEXT } from './board-load.ts';
import { canPin, columnsOf, emptyText, groupNameProblem, movedOrder, neighbourKey, PIN_LIMIT_TEXT, pinnedIds, shownColumnKey, TYPE_FILTERS, withoutDone } from './columns.ts';
import { dragPayload, dropMove, WORK_ITEM_TYPE } from './drag.ts';
import { DeleteGroupDialog } from './DeleteGroupDialog.tsx';
import { itemTypeLabel } from './item-types.ts';
import { OrganizeDialog, OrganizeProgress } from './OrganizeDialog.tsx';
import { realClock, type Clock } from './organize.ts';
import { useMemoryService, type MemoryService, type TaskListView } from './services.ts';
import type { Column, ItemRow, Row } from './types.ts';
import { useBoardLoader } from './useBoard.ts';
import './memory.css';

export interface MemoryBoardProps {
  tarvelId: string;
  // The tarvel's own path ("/<workspace>/tarvels/<name>"); read from the
  // tarvel page's route value when left out.
  tarvelPath?: string;
  // Changing it refreshes the board (activity notices, a selected item).
  refreshKey?: unknown;
  // The item open beside the board; its group shows it, marked.
  selectedItemId?: string | null;
  clock?: Clock;
}

const ALL_TYPES = 'all';

export function MemoryBoard({ tarvelId, tarvelPath, refreshKey, selectedItemId = null, clock = realClock }: MemoryBoardProps) {
  const route = useOptionalTarvelRoute();
  const path = tarvelPath ?? (route ? `/${route.workspace}/tarvels/${route.tarvel.routeName}` : '');
  const service = useMemoryService();
  const loader = useBoardLoader(tarvelId, service, refreshKey, selectedItemId);
  const state = loader.snapshot();
  const [params, setParams] = useSearchParams();
  const view = params.get('view') === 'list' ? 'list' : 'board';
  const [hideDone, setHideDone] = useState(false);
  const [order, setOrder] = useState<string[] | null>(null);
  const [names, setNames] = useState<ReadonlyMap<string, string>>(new Map());
  const [organizing, setOrganizing] = useState(false);
  const [deleting, setDeleting] = useState<Column | null>(null);
  const [renamingId, setRenamingId] = useState<string | null>(null);

  const columns = useMemo(() => {
    if (!state.board) return [];
    const all = columnsOf(state.board, path, Date.now()).map((c) => (c.workGroupId && names.has(c.workGroupId) ? { ...c, name: names.get(c.workGroupId)! } : c));
    if (!order) return all;
    const named = order.map((id) => all.find((c) => c.workGroupId === id)).filter((c): c is Column => c !== undefined);
    return [...all.filter((c) => c.workGroupId === null), ...named, ...all.filter((c) => c.workGroupId !== null && !order.includes(c.workGroupId))];
  }, [state.board, path, names, order]);

  if (!state.board) {
    if (state.error)
      return (
        <section className="memory-board" aria-label="Memory">
          <div role="alert" className="memory-load-error">
            <h2>Couldn’t load Memory</h2>
            <p>Check your connection and try again.</p>
            <Button onClick={() => void loader.refresh()}>Retry</Button>
          </div>
        </section>
      );
    return <section className="memory-board" aria-label="Memory" aria-busy="true" />;
  }

  const listId = params.get('list');
  const selectedKey = shownColumnKey(columns, { group: params.get('group'), list: listId });
  const listColumn = listId ? (columns.find((c) => c.todoListId === listId) ?? null) : null;
  const shown = view === 'board' ? columns.filter((c) => c.key === selectedKey) : columns;
  const setParam = (key: string, value: string | null, drop: string[] = []) =>
    setParams((p) => {
      const next = new URLSearchParams(p);
      if (value === null) next.delete(key);
      else next.set(key, value);
      for (const k of drop) next.delete(k);
      return next;
    });
  // Moving to another group leaves the list the address named.
  const showGroup = (key: string | null) => setParam('group', key, ['list']);
  const pinned = pinnedIds(columns);
  const namedIds = columns.flatMap((c) => (c.workGroupId ? [c.workGroupId] : []));

  const reorder = async (next: string[]) => {
    setOrder(next);
    try {
      await service.reorderGroups(tarvelId, next);
      await loader.refresh();
      setOrder(null);
    } catch {
      setOrder(null);
      toast.error('Couldn’t reorder groups');
    }
  };
  const rename = async (id: string, name: string) => {
    setNames((m) => new Map(m).set(id, name.trim()));
    try {
      await service.renameGroup(id, name.trim());
      await loader.refresh();
    } catch (error) {
      toast.error(error instanceof Error ? error.message : 'Couldn’t rename the group');
    } finally {
      setNames((m) => {
        const next = new Map(m);
        next.delete(id);
        return next;
      });
    }
  };
  const togglePin = async (row: Row) => {
    if (row.kind !== 'item') return;
    if (!row.pinned && !canPin(pinned, row.id)) return void toast.error(PIN_LIMIT_TEXT);
    try {
      await (row.pinned ? service.unpin(tarvelId, row.id) : service.pin(tarvelId, row.id));
      await loader.refresh();
    } catch (error) {
      toast.error(error instanceof Error && error.message === PIN_LIMIT_TEXT ? PIN_LIMIT_TEXT : 'Couldn’t change the pin');
    }
  };
  const markRead = async (column: Column) => {
    try {
      await service.markRead(tarvelId, column.workGroupId);
      await loader.refresh();
    } catch {
      toast.error('Couldn’t mark the group as read');
    }
  };
  const deleteGroup = async (column: Column) => {
    try {
      if (await service.deleteEmptyGroup(column.workGroupId!)) {
        toast.success(`Deleted ${column.name}.`);
        await loader.refresh();
      } else setDeleting(column);
    } catch {
      toast.error(`Couldn’t delete ${column.name}`);
    }
  };
  const moveAll = async (from: Column, to: Column) => {
    try {
      const moved = await service.moveGroupContents(from.workGroupId!, to.workGroupId);
      toast.success(`Moved ${moved} ${moved === 1 ? 'item' : 'items'} to ${to.name}.`);
    } catch {
      toast.error(`Couldn’t move everything from ${from.name}`);
    } finally {
      await loader.refresh();
    }
  };
  const drop = async (event: DragEvent, column: Column) => {
    event.preventDefault();
    const move = dropMove(columns, event.dataTransfer.getData(WORK_ITEM_TYPE), column.workGroupId);
    if (!move) return;
    try {
      await service.moveItemsFrom(tarvelId, move.fromWorkGroupId, move.toWorkGroupId, [move.item]);
    } finally {
      await loader.refresh();
    }
  };

  const columnProps = (column: Column): ColumnViewProps => ({
    column: hideDone ? withoutDone(column) : column,
    view,
    menu: groupMenu(column),
    filterError: state.filterErrors.get(column.key) ?? null,
    filtering: state.filtering.has(column.key),
    onFilter: (typeKey) => void loader.setFilter(column.workGroupId, typeKey === ALL_TYPES ? null : typeKey),
    onLoadMore: (section, typeKey) => void loader.loadMore(column.workGroupId, section, typeKey),
    onDrop: (event) => void drop(event, column),
    dragData: (rowId) => dragPayload(columns, rowId),
    onPin: (row) => void togglePin(row),
    onMove: (row) =>
      void dispatchMoveTarvelItem(
        row.itemKind === 'THREAD'
          ? { kind: 'thread', id: row.id, label: row.title, tarvelId }
          : { kind: 'artifact', id: row.id, artifactType: row.itemType, label: row.title, tarvelId },
      ),
    renaming: renamingId !== null && renamingId === column.workGroupId,
    onRename: (name) => {
      setRenamingId(null);
      if (name.trim() !== column.name) void rename(column.workGroupId!, name);
    },
    renameProblem: (name) => groupNameProblem(name, columns, column.workGroupId),
    onAddTask: (title) => addTask(column, title),
    listed: listColumn?.key === column.key,
    selectedItemId,
  });
  const addTask = async (column: Pick<Column, 'todoListId'>, title: string): Promise<string | null> => {
    const answer = await addTaskTo(service, tarvelId, column, title);
    if (!answer) return null;
    if (!answer.ok) return answer.error;
    await loader.refresh();
    return null;
  };

  function groupMenu(column: Column): MenuEntry[] {
    const read: MenuEntry = { kind: 'item', id: 'mark-read', label: 'Mark all read', disabled: column.unreadCount === 0, onSelect: () => void markRead(column) };
    if (column.workGroupId === null) return [read];
    const id = column.workGroupId;
    const before = movedOrder(namedIds, id, -1);
    const after = movedOrder(namedIds, id, 1);
    return [
      { kind: 'item', id: 'rename', label: 'Rename group', onSelect: () => setRenamingId(id) },
      { kind: 'item', id: 'move-before', label: view === 'board' ? 'Move left' : 'Move up', disabled: !before, onSelect: () => before && void reorder(before) },
      { kind: 'item', id: 'move-after', label: view === 'board' ? 'Move right' : 'Move down', disabled: !after, onSelect: () => after && void reorder(after) },
      {
        kind: 'sub',
        id: 'move-all',
        label: 'Move all to…',
        entries: columns
          .filter((c) => c.workGroupId !== id)
          .map((c): MenuEntry => ({ kind: 'item', id: 'move-all-' + c.key, label: c.name, onSelect: () => void moveAll(column, c) })),
      },
      { kind: 'item', id: 'delete', label: 'Delete group…', destructive: true, onSelect: () => void deleteGroup(column) },
      read,
    ];
  }

  return (
    <section className="memory-board" aria-label="Memory" data-view={view}>
      <header className="memory-toolbar">
        <div role="group" aria-label="View">
          <Button size="sm" variant={view === 'board' ? 'secondary' : 'ghost'} aria-pressed={view === 'board'} onClick={() => setParam('view', 'board')}>
            Board
          </Button>
          <Button size="sm" variant={view === 'list' ? 'secondary' : 'ghost'} aria-pressed={view === 'list'} onClick={() => setParam('view', 'list')}>
            List
          </Button>
        </div>
        {view === 'board' ? (
          <div role="group" aria-label="Groups">
            <Button size="sm" variant="ghost" onClick={() => showGroup(neighbourKey(columns, selectedKey, -1))}>
              Previous group
            </Button>
            <Button size="sm" variant="ghost" onClick={() => showGroup(neighbourKey(columns, selectedKey, 1))}>
              Next group
            </Button>
          </div>
        ) : null}
        <label className="memory-hide-done">
          <input type="checkbox" checked={hideDone} onChange={(e) => setHideDone(e.target.checked)} /> Hide done
        </label>
        <NewGroup columns={columns} service={service} tarvelId={tarvelId} onCreated={() => void loader.refresh()} />
        <Button size="sm" variant="outline" title="Suggest groups for what’s in Inbox and file it" onClick={() => setOrganizing(true)}>
          Organize Inbox
        </Button>
        <OrganizeProgress tarvelId={tarvelId} />
        {state.error ? (
          <p role="alert" className="memory-refresh-error">
            {state.error}{' '}
            <Button size="xs" variant="link" onClick={() => void loader.refresh()}>
              Retry
            </Button>
          </p>
        ) : null}
      </header>
      {listId && !listColumn ? <TaskListPanel key={listId} listId={listId} path={path} service={service} onAdd={(title) => addTask({ todoListId: listId }, title)} onClose={() => setParam('list', null)} /> : null}
      {view === 'list' ? (
        <SortableGroups ids={namedIds} onReorder={(next) => void reorder(next)}>
          {shown.map((column) => (
            <ColumnView key={column.key} {...columnProps(column)} sortable={column.workGroupId !== null} />
          ))}
        </SortableGroups>
      ) : (
        <div className="memory-columns">
          {shown.map((column) => (
            <ColumnView key={column.key} {...columnProps(column)} />
          ))}
        </div>
      )}
      {organizing ? <OrganizeDialog tarvelId={tarvelId} open onOpenChange={setOrganizing} service={service} loader={loader} clock={clock} /> : null}
      {deleting ? (
        <DeleteGroupDialog
          column={deleting}
          columns={columns}
          service={service}
          onClose={() => setDeleting(null)}
          onDone={() => {
            setDeleting(null);
            void loader.refresh();
          }}
        />
      ) : null}
    </section>
  );
}

function NewGroup({ columns, service, tarvelId, onCreated }: { columns: readonly Column[]; service: MemoryService; tarvelId: string; onCreated: () => void }) {
  const [open, setOpen] = useState(false);
  const [name, setName] = useState('');
  const [problem, setProblem] = useState<string | null>(null);
  const first = !columns.some((c) => c.workGroupId !== null);
  if (!open)
    return (
      <Button size="sm" variant="outline" onClick={() => setOpen(true)}>
        {first ? 'Start the first group' : 'New group'}
      </Button>
    );
  const submit = async (event: FormEvent) => {
    event.preventDefault();
    const wrong = groupNameProblem(name, columns);
    setProblem(wrong);
    if (wrong) return;
    try {
      await service.createGroup(tarvelId, name.trim());
      setOpen(false);
      setName('');
      onCreated();
    } catch {
      setProblem('Couldn’t create the group');
    }
  };
  return (
    <form className="memory-new-group" onSubmit={(e) => void submit(e)}>
      <Input aria-label="Group name" autoFocus value={name} onChange={(e) => setName(e.target.value)} />
      <Button size="sm" type="submit">
        Create
      </Button>
      <Button size="sm" type="button" variant="ghost" onClick={() => setOpen(false)}>
        Cancel
      </Button>
      {problem ? <p role="alert">{problem}</p> : null}
    </form>
  );
}

function SortableGroups({ ids, onReorder, children }: { ids: string[]; onReorder: (ids: string[]) => void; children: ReactNode }) {
  const sensors = useSensors(useSensor(PointerSensor, { activationConstraint: { distance: 4 } }));
  const end = (event: DragEndEvent) => {
    const from = ids.indexOf(String(event.active.id));
    const to = event.over ? ids.indexOf(String(event.over.id)) : -1;
    if (from < 0 || to < 0 || from === to) return;
    const next = movedOrder(ids, ids[from]!, to - from);
    if (next) onReorder(next);
  };
  return (
    <DndContext sensors={sensors} collisionDetection={closestCenter} onDragEnd={end}>
      <SortableContext items={ids} strategy={verticalListSortingStrategy}>
        <div className="memory-columns memory-list">{children}</div>
      </SortableContext>
    </DndContext>
  );
}

interface ColumnViewProps {
  column: Column;
  view: 'board' | 'list';
  menu: MenuEntry[];
  filterError: string | null;
  filtering: boolean;
  onFilter: (typeKey: string) => void;
  onLoadMore: (section: string, typeKey: string) => void;
  onDrop: (event: DragEvent) => void;
  dragData: (rowId: string) => unknown;
  onPin: (row: Row) => void;
  onMove: (row: ItemRow) => void;
  renaming: boolean;
  onRename: (name: string) => void;
  renameProblem: (name: string) => string | null;
  // Answers the failure's text, or null once the task is on the board.
  onAddTask: (title: string) => Promise<string | null>;
  // The column holds the task list the address names.
  listed: boolean;
  selectedItemId: string | null;
  sortable?: boolean;
}

function ColumnView(props: ColumnViewProps) {
  const { column } = props;
  const sort = useSortable({ id: column.workGroupId ?? 'inbox', disabled: !props.sortable });
  const [over, setOver] = useState(false);
  const rows = column.sections.reduce((n, s) => n + s.rows.length + s.doneRows.length, 0);
  return (
    <section
      ref={props.sortable ? sort.setNodeRef : undefined}
      style={props.sortable ? { transform: DndCSS.Transform.toString(sort.transform), transition: sort.transition } : undefined}
      className="memory-column"
      aria-label={column.name}
      aria-current={props.listed || undefined}
      data-group-id={column.workGroupId ?? 'inbox'}
      data-drop-target={over || undefined}
      onDragOver={(e) => {
        if (!e.dataTransfer.types.includes(WORK_ITEM_TYPE)) return;
        e.preventDefault();
        setOver(true);
      }}
      onDragLeave={() => setOver(false)}
      onDrop={(e) => {
        setOver(false);
        props.onDrop(e);
      }}
    >
      <header className="memory-column-header">
        {props.sortable ? (
          <button type="button" className="memory-group-handle" aria-label="Drag to reorder group" {...sort.attributes} {...sort.listeners}>
            ⋮⋮
          </button>
        ) : null}
        {props.renaming ? <RenameField name={column.name} onDone={props.onRename} problem={props.renameProblem} /> : <h3>{column.name}</h3>}
        {column.unreadCount > 0 ? <span className="memory-unread">{column.unreadCount}</span> : null}
        <Select
          label="Filter by type"
          value={column.typeFilter ?? ALL_TYPES}
          onValueChange={props.onFilter}
          options={[{ value: ALL_TYPES, label: 'All types' }, ...TYPE_FILTERS.map((t) => ({ value: t.key, label: t.label }))]}
        />
        <DropdownMenu
          label={`${column.name} actions`}
          entries={props.menu}
          trigger={
            <Button size="icon-sm" variant="ghost" aria-label={`${column.name} actions`}>
              ⋯
            </Button>
          }
        />
      </header>
      {props.filterError ? (
        <p role="alert" className="memory-filter-error" data-expired={props.filterError === FILTER_EXPIRED_TEXT || undefined}>
          {props.filterError}
        </p>
      ) : null}
      {rows === 0 ? <p className="memory-empty">{emptyText(column)}</p> : null}
      {column.sections.map((section) => (
        <section key={section.key} aria-label={section.label} className="memory-section">
          {section.rows.length + section.doneRows.length > 0 ? <h4>{section.label}</h4> : null}
          <ul>
            {[...section.rows, ...section.doneRows].map((row) => (
              <RowView key={row.kind + row.id} row={row} selected={row.kind === 'item' && row.id === props.selectedItemId} dragData={props.dragData} onPin={props.onPin} onMove={props.onMove} />
            ))}
          </ul>
          {section.types
            .filter((t) => t.hasNextPage)
            .map((t) => (
              <Button key={t.typeKey} size="xs" variant="link" onClick={() => props.onLoadMore(section.key, t.typeKey)}>
                Load more
              </Button>
            ))}
        </section>
      ))}
      <AddTask onAdd={props.onAddTask} />
    </section>
  );
}

// The field under a column (or a task list) that adds one task.
function AddTask({ onAdd }: { onAdd: (title: string) => Promise<string | null> }) {
  const [title, setTitle] = useState('');
  const [busy, setBusy] = useState(false);
  const [problem, setProblem] = useState<string | null>(null);
  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (busy || title.trim() === '') return;
    setBusy(true);
    const failure = await onAdd(title);
    setBusy(false);
    setProblem(failure);
    // A failed task keeps its words, so trying again needs no retyping.
    if (!failure) setTitle('');
  };
  return (
    <form className="memory-add-task" onSubmit={(e) => void submit(e)}>
      <Input aria-label="New task" placeholder="Add a task" value={title} disabled={busy} onChange={(e) => setTitle(e.target.value)} />
      <Button size="xs" type="submit" variant="ghost" disabled={busy || title.trim() === ''}>
        Add task
      </Button>
      {problem ? <p role="alert">{problem}</p> : null}
    </form>
  );
}

// A task list that no column holds (the address named it): its tasks, read
// on their own, and the field that adds one.
function TaskListPanel({ listId, path, service, onAdd, onClose }: { listId: string; path: string; service: MemoryService; onAdd: (title: string) => Promise<string | null>; onClose: () => void }) {
  const [state, setState] = useState<{ list: TaskListView | null; failed: boolean }>({ list: null, failed: false });
  const load = useCallback(async () => {
    setState({ list: null, failed: false });
    try {
      const list = await service.loadTaskList(listId);
      setState({ list, failed: list === null });
    } catch {
      setState({ list: null, failed: true });
    }
  }, [service, listId]);
  useEffect(() => void load(), [load]);
  const add = async (title: string) => {
    const failure = await onAdd(title);
    if (!failure) await load();
    return failure;
  };
  return (
    <section className="memory-column memory-task-list" aria-label={state.list?.title ?? 'Tasks'}>
      <header className="memory-column-header">
        <h3>{state.list?.title ?? 'Tasks'}</h3>
        <Button size="xs" variant="ghost" onClick={onClose}>
          Close
        </Button>
      </header>
      {state.failed ? (
        <p role="alert">
          {TASKS_LOAD_FAILED_TEXT}{' '}
          <Button size="xs" variant="link" onClick={() => void load()}>
            Retry
          </Button>
        </p>
      ) : state.list ? (
        <>
          <ul>
            {state.list.tasks.map((task) => (
              <li key={task.id} className="memory-row" data-row-id={task.id} data-done={task.done || undefined}>
                <TypeIcon kind="todolist" />
                <a href={`${path}/tasks/${task.id}`}>{task.title}</a>
              </li>
            ))}
          </ul>
          <AddTask onAdd={add} />
        </>
      ) : null}
    </section>
  );
}

function TypeIcon({ kind }: { kind: string }) {
  const Icon = kindIcon(kind);
  return <Icon className="memory-row-icon" aria-hidden="true" size={14} style={{ color: entityTokens(kind).color }} data-kind={kind} />;
}

function RenameField({ name, onDone, problem }: { name: string; onDone: (name: string) => void; problem: (name: string) => string | null }) {
  const [value, setValue] = useState(name);
  const [shown, setShown] = useState<string | null>(null);
  return (
    <form
      onSubmit={(e) => {
        e.preventDefault();
        const wrong = problem(value);
        setShown(wrong);
        if (!wrong) onDone(value);
      }}
    >
      <Input aria-label="Group name" autoFocus value={value} onChange={(e) => setValue(e.target.value)} onKeyDown={(e) => e.key === 'Escape' && onDone(name)} />
      {shown ? <p role="alert">{shown}</p> : null}
    </form>
  );
}

// A coloured dot, so it is named as a picture and says its name on hover.
const markName = (mark: 'decision' | 'review') => (mark === 'decision' ? 'Decision' : 'Review');

// Threads and the artifact kinds that can change tarvels; files stay.
function movable(row: ItemRow): boolean {
  return row.itemKind === 'THREAD' || (row.itemKind === 'ARTIFACT' && MOVABLE_ARTIFACT_TYPES.has(row.itemType));
}

function RowView({ row, selected, dragData, onPin, onMove }: { row: Row; selected: boolean; dragData: (rowId: string) => unknown; onPin: (row: Row) => void; onMove: (row: ItemRow) => void }) {
  if (row.kind === 'task')
    return (
      <li className="memory-row" data-row-id={row.id} data-done={row.done || undefined} data-deferred={row.deferred || undefined}>
        <TypeIcon kind={row.icon} />
        <a href={row.link}>{row.title}</a>
      </li>
    );
  const start = (event: DragEvent) => {
    const payload = dragData(row.id);
    if (!payload) return event.preventDefault();
    event.dataTransfer.setData(WORK_ITEM_TYPE, JSON.stringify(payload));
    event.dataTransfer.effectAllowed = 'move';
  };
  return (
    <li className="memory-row" data-row-id={row.id} data-type={row.presentation ?? row.itemType} data-icon={row.icon} aria-current={selected || undefined} draggable onDragStart={start}>
      <TypeIcon kind={row.icon} />
      <span className="memory-row-type">{itemTypeLabel(row.presentation ?? row.itemType)}</span>
      <a href={row.link}>{row.title}</a>
      {row.mark ? <span className="memory-mark" data-mark={row.mark} role="img" aria-label={markName(row.mark)} title={markName(row.mark)} /> : null}
      {row.unreadCount > 0 ? <span className="memory-unread">{row.unreadCount}</span> : null}
      {row.itemKind === 'ARTIFACT' ? (
        <Button size="xs" variant="ghost" aria-pressed={row.pinned} onClick={() => onPin(row)}>
          {row.pinned ? 'Unpin' : 'Pin'}
        </Button>
      ) : null}
      {movable(row) ? (
        <DropdownMenu
          label={`${row.title} actions`}
          entries={[{ kind: 'item', id: 'move', label: MOVE_TITLE, onSelect: () => onMove(row) }]}
          trigger={
            <Button size="icon-xs" variant="ghost" aria-label={`${row.title} actions`}>
              ⋯
            </Button>
          }
        />
      ) : null}
    </li>
  );
}
