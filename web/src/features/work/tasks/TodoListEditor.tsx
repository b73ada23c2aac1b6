// A todo list: the status filter, the unnamed "Tasks" and the named
// sections, tasks that toggle, move and drag, and adding tasks and sections.
import { DndContext, PointerSensor, TouchSensor, useDroppable, useSensor, useSensors, type DragEndEvent } from '@dnd-kit/core';
import { SortableContext, useSortable, verticalListSortingStrategy } from '@dnd-kit/sortable';
import { CSS } from '@dnd-kit/utilities';
import { useState, type KeyboardEvent, type PointerEvent as ReactPointerEvent } from 'react';
import { Link } from 'react-router';
import { AlertDialog, Badge, Button, DropdownMenu, Input, type MenuEntry } from '@ground/kit/index.ts';
import { DRAG_DISTANCE_PX, dragMayStart, TOUCH_HOLD_MS, TOUCH_TOLERANCE_PX } from './drag.ts';
import { filterAllowsChanges, filterOptions, isDeferred, STATUS_FILTER_LABEL, type SectionGroup } from './order.ts';
import { moveToSection, neighbourMove } from './patches.ts';
import { useTasksService } from './services.ts';
import { LIST_TEXTS, useTodoList, type TodoListController } from './useTodoList.ts';
import type { TodoItem } from './types.ts';

// Presses on fields, editable text and menu items never start a drag.
class TaskPointerSensor extends PointerSensor {
  static activators = [
    {
      eventName: 'onPointerDown' as const,
      handler: ({ nativeEvent }: ReactPointerEvent) => nativeEvent.isPrimary && nativeEvent.button === 0 && dragMayStart(nativeEvent.target as Element | null),
    },
  ];
}

class TaskTouchSensor extends TouchSensor {
  static activators = [
    {
      eventName: 'onTouchStart' as const,
      handler: ({ nativeEvent }: { nativeEvent: TouchEvent }) => dragMayStart(nativeEvent.target as Element | null),
    },
  ];
}

const SECTION_DROP = 'section:';

export interface TodoListEditorProps {
  listId: string;
  // Where a task's page is.
  taskHref(itemId: string): string;
}

export function TodoListEditor({ listId, taskHref }: TodoListEditorProps) {
  const service = useTasksService();
  const controller = useTodoList(listId, service);
  const sensors = useSensors(
    useSensor(TaskPointerSensor, { activationConstraint: { distance: DRAG_DISTANCE_PX } }),
    useSensor(TaskTouchSensor, { activationConstraint: { delay: TOUCH_HOLD_MS, tolerance: TOUCH_TOLERANCE_PX } }),
  );
  const { list, load, groups, filter } = controller;
  if (load === 'loading') return <p className="todo-list__state">Loading…</p>;
  if (load === 'failed' || !list)
    return (
      <div className="todo-list__state" role="alert">
        {LIST_TEXTS.loadFailed}{' '}
        <Button variant="outline" size="sm" onClick={() => void controller.reload()}>
          {LIST_TEXTS.retry}
        </Button>
      </div>
    );
  const changes = list.canEdit && filterAllowsChanges(filter);

  function onDragEnd({ active, over }: DragEndEvent) {
    if (!over || active.id === over.id || !changes) return;
    const overId = String(over.id);
    if (overId.startsWith(SECTION_DROP)) {
      const sectionId = overId.slice(SECTION_DROP.length) || null;
      const group = groups.find((g) => g.id === sectionId);
      void controller.move(moveToSection(group?.items ?? [], String(active.id), sectionId));
      return;
    }
    const target = controller.items.find((i) => i.id === overId);
    if (target) void controller.move({ itemId: String(active.id), sectionId: target.sectionId, itemIndex: target.itemIndex });
  }

  return (
    <div className="todo-list" data-list-id={list.id}>
      <div role="group" aria-label={STATUS_FILTER_LABEL} className="todo-list__filter">
        {filterOptions(list.items).map((o) => (
          <Button key={o.filter} size="xs" variant={o.filter === filter ? 'secondary' : 'ghost'} aria-pressed={o.filter === filter} onClick={() => controller.setFilter(o.filter)}>
            {o.label}
          </Button>
        ))}
      </div>
      <DndContext sensors={sensors} onDragEnd={onDragEnd}>
        {groups.map((group, index) => (
          <TodoSection key={group.id ?? ''} group={group} position={index} controller={controller} changes={changes} taskHref={taskHref} />
        ))}
      </DndContext>
      {changes && <AddSection onAdd={controller.addSection} />}
    </div>
  );
}

function TodoSection({ group, position, controller, changes, taskHref }: { group: SectionGroup; position: number; controller: TodoListController; changes: boolean; taskHref(id: string): string }) {
  const [renaming, setRenaming] = useState(false);
  const [confirmDelete, setConfirmDelete] = useState(false);
  const { setNodeRef } = useDroppable({ id: SECTION_DROP + (group.id ?? ''), disabled: !changes });
  const named = controller.sections;
  const sectionIds = named.map((s) => s.id);
  const swap = (by: number) => {
    const at = position - 1;
    const ids = [...sectionIds];
    [ids[at], ids[at + by]] = [ids[at + by], ids[at]];
    void controller.reorder(ids);
  };
  const entries: MenuEntry[] =
    group.id === null
      ? []
      : [
          { kind: 'item', id: 'rename', label: 'Rename section', onSelect: () => setRenaming(true) },
          { kind: 'item', id: 'up', label: 'Move up', disabled: position <= 1, onSelect: () => swap(-1) },
          { kind: 'item', id: 'down', label: 'Move down', disabled: position >= named.length, onSelect: () => swap(1) },
          { kind: 'item', id: 'delete', label: 'Delete section', destructive: true, onSelect: () => setConfirmDelete(true) },
        ];
  return (
    <section className="todo-section" aria-label={group.title} data-section-id={group.id ?? ''}>
      <header className="todo-section__header">
        {renaming && group.id ? (
          <TextEntry
            label="Section name"
            initial={group.title}
            onDone={async (title) => {
              setRenaming(false);
              if (title && title !== group.title) await controller.renameSection(group.id!, title);
            }}
          />
        ) : (
          <h3 className="todo-section__title">{group.title}</h3>
        )}
        {changes && entries.length > 0 && <DropdownMenu label={'Section ' + group.title} trigger={<Button size="icon-xs" variant="ghost" aria-label={'Section actions: ' + group.title}>⋯</Button>} entries={entries} />}
      </header>
      <SortableContext items={group.items.map((i) => i.id)} strategy={verticalListSortingStrategy} disabled={!changes}>
        <ul ref={setNodeRef} className="todo-section__items">
          {group.items.map((item, index) => (
            <TodoRow key={item.id} item={item} group={group} index={index} controller={controller} changes={changes} href={taskHref(item.id)} />
          ))}
        </ul>
      </SortableContext>
      {changes && <AddTask sectionTitle={group.title} onAdd={(title) => controller.add(title, group.id)} />}
      {group.id && (
        <AlertDialog
          open={confirmDelete}
          onOpenChange={setConfirmDelete}
          title="Delete this section?"
          description={`Tasks in ${group.title} will move to Tasks. No tasks will be deleted.`}
          confirmLabel="Delete section"
          destructive
          onConfirm={() => void controller.deleteSection(group.id!)}
        />
      )}
    </section>
  );
}

function TodoRow({ item, group, index, controller, changes, href }: { item: TodoItem; group: SectionGroup; index: number; controller: TodoListController; changes: boolean; href: string }) {
  // The row is dragged by pointer and moved by its menu from the keyboard, so
  // it takes the drag's listeners but not its button role: a row that is a
  // button would hold its checkbox and menu inside another control, and would
  // be no item of its list.
  const { listeners, setNodeRef, transform, transition } = useSortable({ id: item.id, disabled: !changes });
  const now = Date.now();
  const others = [{ id: null as string | null, title: 'Tasks' }, ...controller.sections].filter((s) => s.id !== item.sectionId);
  const entries: MenuEntry[] = [
    { kind: 'item', id: 'up', label: 'Move up', disabled: !changes || index === 0, onSelect: () => { const m = neighbourMove(group.items, item.id, 'up'); if (m) void controller.move(m); } },
    { kind: 'item', id: 'down', label: 'Move down', disabled: !changes || index === group.items.length - 1, onSelect: () => { const m = neighbourMove(group.items, item.id, 'down'); if (m) void controller.move(m); } },
    {
      kind: 'sub',
      id: 'section',
      label: 'Move to section',
      entries: others.map((s) => ({
        kind: 'item' as const,
        id: s.id ?? 'tasks',
        label: s.title,
        disabled: !changes,
        onSelect: () => void controller.move(moveToSection(controller.groups.find((g) => g.id === s.id)?.items ?? [], item.id, s.id)),
      })),
    },
    { kind: 'separator', id: 'sep' },
    { kind: 'item', id: 'remove', label: 'Remove task', destructive: true, onSelect: () => void controller.remove(item) },
  ];
  return (
    <li
      ref={setNodeRef}
      className="todo-row"
      data-item-id={item.id}
      data-deferred={isDeferred(item, now) ? 'true' : undefined}
      style={{ transform: CSS.Transform.toString(transform), transition }}
      {...listeners}
    >
      <input type="checkbox" checked={item.completed} aria-label={item.completed ? 'Reopen' : 'Complete'} onChange={() => void controller.toggle(item)} />
      <Link to={href} className="todo-row__title">
        {item.title}
      </Link>
      {isDeferred(item, now) && <Badge variant="outline">Deferred</Badge>}
      <DropdownMenu label={'Task ' + item.title} trigger={<Button size="icon-xs" variant="ghost" aria-label={'Task actions: ' + item.title}>⋯</Button>} entries={entries} />
    </li>
  );
}

// A one-line field: Enter or leaving it submits, Escape cancels; an empty
// name cancels too.
export function TextEntry({ label, initial = '', hint, onDone }: { label: string; initial?: string; hint?: string; onDone(value: string | null): void }) {
  const [value, setValue] = useState(initial);
  const [done, setDone] = useState(false);
  const finish = (v: string | null) => {
    if (done) return;
    setDone(true);
    onDone(v === null || v.trim() === '' ? null : v.trim());
  };
  const onKeyDown = (e: KeyboardEvent<HTMLInputElement>) => {
    if (e.key === 'Enter') finish(value);
    else if (e.key === 'Escape') finish(null);
  };
  return (
    <span className="todo-entry">
      <Input autoFocus aria-label={label} placeholder={label} value={value} onChange={(e) => setValue(e.target.value)} onKeyDown={onKeyDown} onBlur={() => finish(value)} />
      {hint && <small>{hint}</small>}
    </span>
  );
}

function AddTask({ sectionTitle, onAdd }: { sectionTitle: string; onAdd(title: string): Promise<boolean> }) {
  const [title, setTitle] = useState('');
  return (
    <form
      className="todo-add"
      onSubmit={(e) => {
        e.preventDefault();
        const text = title.trim();
        if (text === '') return;
        void onAdd(text).then((ok) => ok && setTitle(''));
      }}
    >
      <Input aria-label={'Add a task to ' + sectionTitle} placeholder="Add a task" value={title} onChange={(e) => setTitle(e.target.value)} />
    </form>
  );
}

function AddSection({ onAdd }: { onAdd(title: string): Promise<boolean> }) {
  const [open, setOpen] = useState(false);
  if (!open)
    return (
      <Button variant="ghost" size="sm" onClick={() => setOpen(true)}>
        Add section
      </Button>
    );
  return (
    <TextEntry
      label="Section name"
      onDone={(title) => {
        setOpen(false);
        if (title) void onAdd(title);
      }}
    />
  );
}
