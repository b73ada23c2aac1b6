// One list as the editor shows it: the service's copy with the local patches
// and the one running move laid over it, re-sorted when a deferral ends.
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { toast } from '@ground/kit/index.ts';
import { filterItems, groupItems, resortDelay, sortSections, type StatusFilter } from './order.ts';
import {
  applyPatches,
  conflictText,
  MOVE_FAILED,
  OneAtATime,
  projectionHolds,
  projectMove,
  REMOVE_FAILED,
  reorderSections,
  SECTION_REORDER_FAILED,
  togglePatch,
  withPatch,
  type MoveProjection,
  type MoveRequest,
  type TaskPatch,
} from './patches.ts';
import type { TasksService, TodoListWithDiscussion } from './services.ts';
import type { TodoItem } from './types.ts';

export const LIST_TEXTS = {
  loadFailed: 'Couldn’t load this list.',
  retry: 'Retry',
  updateFailed: 'Couldn’t update this task.',
  addFailed: 'Could not add this task.',
  sectionAddFailed: 'Could not add this section.',
  sectionRenameFailed: 'Could not rename this section.',
  sectionDeleteFailed: 'Could not delete this section.',
} as const;

export type ListLoad = 'loading' | 'ready' | 'failed';

export function useTodoList(listId: string, service: TasksService) {
  const [list, setList] = useState<TodoListWithDiscussion | null>(null);
  const [load, setLoad] = useState<ListLoad>('loading');
  const [patches, setPatches] = useState<TaskPatch[]>([]);
  const [projection, setProjection] = useState<MoveProjection | null>(null);
  const [sectionOrder, setSectionOrder] = useState<string[] | null>(null);
  const [filter, setFilter] = useState<StatusFilter>('open');
  const [, setTick] = useState(0);
  const moves = useRef(new OneAtATime());
  const reorders = useRef(new OneAtATime());
  const current = useRef(listId);
  current.current = listId;

  const reload = useCallback(async () => {
    try {
      const answer = await service.loadList(listId);
      if (current.current !== listId) return;
      setList(answer);
      setLoad('ready');
    } catch {
      if (current.current === listId) setLoad((was) => (was === 'ready' ? 'ready' : 'failed'));
    }
  }, [listId, service]);

  useEffect(() => {
    setLoad('loading');
    void reload();
  }, [reload]);

  const items = useMemo(() => list?.items ?? [], [list]);
  const now = Date.now();
  // Deferred tasks come back into place when their deferral ends, without a reload.
  useEffect(() => {
    const delay = resortDelay(items, Date.now());
    if (delay === null) return;
    const timer = setTimeout(() => setTick((n) => n + 1), delay);
    return () => clearTimeout(timer);
  });

  let shown = applyPatches(items, patches);
  if (projectionHolds(items, projection)) shown = projectMove(shown, projection);
  const sections = sortSections(sectionOrder && list ? reorderSections(list.sections, sectionOrder) : (list?.sections ?? []));
  const groups = groupItems(sections, filterItems(shown, filter), now);

  const dropPatch = (itemId: string) => setPatches((all) => all.filter((p) => p.itemId !== itemId));

  async function toggle(item: TodoItem) {
    const patch = togglePatch(item);
    setPatches((all) => withPatch(all, patch));
    try {
      const answer = await service.updateItem(item.id, { expectedVersion: item.version, status: patch.fields!.status });
      if (answer.item) setPatches((all) => all.map((p) => (p === patch ? { ...p, confirmedVersion: answer.item!.version } : p)));
      else {
        dropPatch(item.id);
        toast.error(conflictText(answer.conflict.message));
      }
    } catch {
      dropPatch(item.id);
      toast.error(LIST_TEXTS.updateFailed);
    }
    await reload();
  }

  async function remove(item: TodoItem) {
    setPatches((all) => withPatch(all, { itemId: item.id, baseVersion: item.version, confirmedVersion: null, removed: true }));
    try {
      await service.removeItem(item.id);
    } catch {
      dropPatch(item.id);
      toast.error(REMOVE_FAILED);
    }
    await reload();
  }

  async function move(request: MoveRequest) {
    const item = items.find((i) => i.id === request.itemId);
    if (!item) return;
    await moves.current.run(async () => {
      setProjection({ ...request, baseVersion: item.version });
      try {
        const answer = await service.moveItem(item.id, { sectionId: request.sectionId, itemIndex: request.itemIndex, expectedVersion: item.version });
        if (!answer.item) {
          setProjection(null);
          toast.error(conflictText(answer.conflict.message));
        }
      } catch {
        setProjection(null);
        toast.error(MOVE_FAILED);
      }
      await reload();
    });
  }

  async function reorder(ids: string[]) {
    await reorders.current.run(async () => {
      setSectionOrder(ids);
      try {
        await service.reorderSections(listId, ids);
        await reload();
      } catch {
        toast.error(SECTION_REORDER_FAILED);
      }
      setSectionOrder(null);
    });
  }

  async function add(title: string, sectionId: string | null): Promise<boolean> {
    try {
      const item = await service.addItem(listId, title, sectionId);
      if (!item) throw new Error('Not added');
      await reload();
      return true;
    } catch {
      toast.error(LIST_TEXTS.addFailed);
      return false;
    }
  }

  async function sectionWrite(work: () => Promise<unknown>, failure: string): Promise<boolean> {
    try {
      if ((await work()) === null) throw new Error(failure);
      await reload();
      return true;
    } catch {
      toast.error(failure);
      return false;
    }
  }

  return {
    list,
    load,
    reload,
    filter,
    setFilter,
    items: shown,
    groups,
    sections,
    toggle,
    remove,
    move,
    reorder,
    add,
    addSection: (title: string) => sectionWrite(() => service.createSection(listId, title), LIST_TEXTS.sectionAddFailed),
    renameSection: (id: string, title: string) => sectionWrite(() => service.renameSection(id, title), LIST_TEXTS.sectionRenameFailed),
    deleteSection: (id: string) => sectionWrite(() => service.deleteSection(id).then(() => true), LIST_TEXTS.sectionDeleteFailed),
  };
}

export type TodoListController = ReturnType<typeof useTodoList>;
