// A tarvel's todo lists, in their stored order: each collapsible with its
// editor, renamed, moved, deleted, discussed and mentioned to an AI.
import { useEffect, useState } from 'react';
import { useNavigate } from 'react-router';
import { publicOrigin } from '@features/ai/skills/index.ts';
import { useTarvelRoute } from '@workspace/tarvel/index.ts';
import { AlertDialog, Button, DropdownMenu, toast, type MenuEntry } from '@ground/kit/index.ts';
import { movedList, readCollapsed, writeCollapsed } from './collapsed.ts';
import { useTasksService, type TodoListSummary } from './services.ts';
import { TextEntry, TodoListEditor } from './TodoListEditor.tsx';

export const LISTS_TEXTS = {
  newList: 'New todo list',
  listName: 'List name',
  listNameHint: 'Press Enter to create, Esc to cancel.',
  createFailed: 'Couldn’t create this list.',
  renameFailed: 'Couldn’t rename this list.',
  deleteFailed: 'Couldn’t delete this list.',
  deleteBody: 'This deletes the list and every task in it for everyone in this Tarvel. This cannot be undone.',
  mentionHint: 'Mention to AI: copies a link to this list to paste into a connected AI.',
} as const;

const storage = (): Storage | null => (typeof localStorage === 'undefined' ? null : localStorage);

export function TodoListsPage() {
  const route = useTarvelRoute();
  const service = useTasksService();
  const navigate = useNavigate();
  const base = `/${route.workspace}/tarvels/${route.tarvel.routeName}`;
  const [lists, setLists] = useState<TodoListSummary[] | null>(null);
  const [failed, setFailed] = useState(false);
  const [collapsed, setCollapsed] = useState(() => readCollapsed(storage()));
  const [creating, setCreating] = useState(false);
  const [renaming, setRenaming] = useState<string | null>(null);
  const [deleting, setDeleting] = useState<TodoListSummary | null>(null);

  const load = () =>
    service.loadLists(route.tarvel.id).then(
      (l) => {
        setLists(l);
        setFailed(false);
      },
      () => setFailed(true),
    );
  useEffect(() => void load(), [route.tarvel.id, service]); // eslint-disable-line react-hooks/exhaustive-deps

  const toggleCollapsed = (id: string) => {
    const next = new Set(collapsed);
    if (next.has(id)) next.delete(id);
    else next.add(id);
    setCollapsed(next);
    writeCollapsed(storage(), next);
  };

  async function rename(list: TodoListSummary, title: string) {
    const before = lists;
    setLists((all) => all?.map((l) => (l.id === list.id ? { ...l, title } : l)) ?? null);
    try {
      await service.renameList(list.id, title);
    } catch {
      setLists(before);
      toast.error(LISTS_TEXTS.renameFailed);
    }
  }

  async function move(id: string, by: -1 | 1) {
    if (!lists) return;
    const ids = movedList(lists.map((l) => l.id), id, by);
    if (!ids) return;
    const before = lists;
    setLists(ids.map((i) => lists.find((l) => l.id === i)!));
    try {
      await service.reorderLists(route.tarvel.id, ids);
    } catch {
      setLists(before);
    }
  }

  async function create(title: string) {
    try {
      const list = await service.createList(route.tarvel.id, title);
      if (!list) throw new Error('Not created');
      await load();
    } catch {
      toast.error(LISTS_TEXTS.createFailed);
    }
  }

  async function remove(list: TodoListSummary) {
    try {
      await service.deleteList(list.id);
      await load();
    } catch {
      toast.error(LISTS_TEXTS.deleteFailed);
    }
  }

  async function mention(list: TodoListSummary) {
    const link = `${publicOrigin().origin}${base}/types/todolist#${encodeURIComponent(list.id)}`;
    try {
      await navigator.clipboard.writeText(link);
      toast.success('Link copied');
    } catch {
      toast.error("Couldn't copy the link");
    }
  }

  async function chat(list: TodoListSummary) {
    const full = await service.loadList(list.id).catch(() => null);
    if (full?.discussion) void navigate(`${base}/threads/${encodeURIComponent(full.discussion.rootMessageId)}`);
    else void navigate(base);
  }

  if (failed && !lists)
    return (
      <div role="alert" className="todo-lists__state">
        Couldn’t load this list.{' '}
        <Button variant="outline" size="sm" onClick={() => void load()}>
          Retry
        </Button>
      </div>
    );
  if (!lists) return <p className="todo-lists__state">Loading…</p>;
  return (
    <div className="todo-lists">
      <header className="todo-lists__header">
        <h2>Todo lists</h2>
        {creating ? (
          <TextEntry
            label={LISTS_TEXTS.listName}
            hint={LISTS_TEXTS.listNameHint}
            onDone={(title) => {
              setCreating(false);
              if (title) void create(title);
            }}
          />
        ) : (
          <Button size="sm" onClick={() => setCreating(true)}>
            {LISTS_TEXTS.newList}
          </Button>
        )}
      </header>
      {lists.map((list, index) => {
        const isCollapsed = collapsed.has(list.id);
        const entries: MenuEntry[] = [
          { kind: 'item', id: 'rename', label: 'Rename', disabled: !list.canEdit, onSelect: () => setRenaming(list.id) },
          { kind: 'item', id: 'up', label: 'Move up', disabled: index === 0, onSelect: () => void move(list.id, -1) },
          { kind: 'item', id: 'down', label: 'Move down', disabled: index === lists.length - 1, onSelect: () => void move(list.id, 1) },
          { kind: 'item', id: 'chat', label: 'Chat about this', onSelect: () => void chat(list) },
          { kind: 'item', id: 'mention', label: 'Mention to AI', onSelect: () => void mention(list) },
          { kind: 'separator', id: 'sep' },
          { kind: 'item', id: 'delete', label: 'Delete list', destructive: true, disabled: !list.canEdit, onSelect: () => setDeleting(list) },
        ];
        return (
          <section key={list.id} id={list.id} className="todo-lists__list" aria-label={list.title}>
            <header className="todo-lists__list-header">
              <Button size="xs" variant="ghost" aria-expanded={!isCollapsed} onClick={() => toggleCollapsed(list.id)}>
                {isCollapsed ? 'Expand' : 'Collapse'}
              </Button>
              {renaming === list.id ? (
                <TextEntry
                  label={LISTS_TEXTS.listName}
                  initial={list.title}
                  onDone={(title) => {
                    setRenaming(null);
                    if (title && title !== list.title) void rename(list, title);
                  }}
                />
              ) : (
                <h3>{list.title}</h3>
              )}
              <DropdownMenu label={'List ' + list.title} trigger={<Button size="icon-xs" variant="ghost" aria-label={'List actions: ' + list.title} title={LISTS_TEXTS.mentionHint}>⋯</Button>} entries={entries} />
            </header>
            {!isCollapsed && <TodoListEditor listId={list.id} taskHref={(id) => `${base}/tasks/${encodeURIComponent(id)}`} />}
          </section>
        );
      })}
      <AlertDialog
        open={deleting !== null}
        onOpenChange={(open) => !open && setDeleting(null)}
        title={`Delete “${deleting?.title ?? ''}”?`}
        description={LISTS_TEXTS.deleteBody}
        confirmLabel="Delete list"
        destructive
        onConfirm={() => deleting && void remove(deleting)}
      />
    </div>
  );
}
