// The tarvel switcher: a popover grid of the viewer's tarvels in sidebar
// order, reordered by dragging or from each entry's menu.
import { webAddress } from '@data/navigation/index.ts';
import { Fragment, useCallback, useEffect, useMemo, useState, type KeyboardEvent, type MouseEvent } from 'react';
import { DndContext, PointerSensor, closestCenter, useSensor, useSensors, type DragEndEvent } from '@dnd-kit/core';
import { SortableContext, rectSortingStrategy, useSortable } from '@dnd-kit/sortable';
import { CSS as DndCSS } from '@dnd-kit/utilities';
import { Check, ChevronDown, MoreHorizontal, Plus, Shield, UserPlus } from 'lucide-react';
import { TarvelAvatar } from '@features/common/avatars/index.ts';
import type { IconReactionLike, LinkedAccount } from '@features/common/avatars/index.ts';
import { Button } from '@ground/kit/index.ts';
import { DropdownMenu, Popover, type MenuEntry } from '@ground/kit/index.ts';
import { useTarvelDropZone } from '@workspace/item-moves/index.ts';
import { moveByOne, moveTo, nameBreakPieces, switcherTriggerLabel } from './rules';
import './topbar.css';

export const SWITCHER_REORDER_FAILED_LOG = 'Failed to reorder Tarvel';
const REORDER_START_DISTANCE = 5;

// One tarvel of the switcher, as the sidebar's tarvel rows carry it.
export interface SwitcherTarvel {
  tarvelId: string;
  title: string;
  // The tarvel's route inside the workspace ("/<workspace>/tarvels/<slug>").
  href: string;
  color?: string | null;
  iconReaction?: IconReactionLike | null;
  isProtected?: boolean | null;
  isPrivate?: boolean | null;
  linkedAccount?: LinkedAccount | null;
  unreadCount?: number | null;
}

export interface TarvelSwitcherProps {
  // The tarvels in sidebar order.
  tarvels: readonly SwitcherTarvel[];
  currentTarvelId: string | null;
  // Opens a tarvel (navigates to its href).
  onOpen: (tarvel: SwitcherTarvel) => void;
  // Sends the new neighbours (`layoutTitlebarReorderTarvelMutation`); a
  // rejection puts the old order back. Without it the grid cannot be reordered.
  onReorder?: (tarvelId: string, afterTarvelId: string | null, beforeTarvelId: string | null) => Promise<void>;
  // "Mark as read"; the entry is left out without it.
  onMarkRead?: (tarvel: SwitcherTarvel) => void;
  // "Tarvel settings"; the entry is left out without it.
  onOpenSettings?: (tarvel: SwitcherTarvel) => void;
  // The tarvel's full link for "Copy share URL"; the page origin and href by default.
  shareUrlOf?: (tarvel: SwitcherTarvel) => string;
  canCreate?: boolean;
  onCreate?: () => void;
  canJoin?: boolean;
  onJoin?: () => void;
  // Workspace admins get the "Administration" link.
  isAdmin?: boolean;
  // Where "Administration" leads; "/account-portal" by default.
  administrationHref?: string;
  // In-app navigation for the link; a plain link is followed without it.
  onNavigate?: (href: string) => void;
  open?: boolean;
  onOpenChange?: (open: boolean) => void;
}

function copy(text: string): void {
  void navigator.clipboard?.writeText(text).catch(() => undefined);
}

function BrokenName({ name }: { name: string }) {
  return (
    <span data-slot="tarvel-switcher-name">
      {nameBreakPieces(name).map((piece, i) => (
        <Fragment key={i}>
          {piece}
          <wbr />
        </Fragment>
      ))}
    </span>
  );
}

interface EntryProps {
  tarvel: SwitcherTarvel;
  current: boolean;
  sortable: boolean;
  menu: MenuEntry[];
  onOpen: () => void;
  onKeyDown: (event: KeyboardEvent<HTMLElement>) => void;
}

function SwitcherEntry({ tarvel, current, sortable, menu, onOpen, onKeyDown }: EntryProps) {
  const sort = useSortable({ id: tarvel.tarvelId, disabled: !sortable });
  const drop = useTarvelDropZone(tarvel.tarvelId);
  const { role: _role, tabIndex: _tabIndex, ...attributes } = sort.attributes;
  const setRef = useCallback(
    (element: HTMLElement | null) => {
      sort.setNodeRef(element);
      drop.ref(element);
    },
    [sort.setNodeRef, drop.ref],
  );
  return (
    <div
      ref={setRef}
      role="listitem"
      data-slot="tarvel-switcher-entry"
      data-tarvel-id={tarvel.tarvelId}
      data-current={current || undefined}
      data-drop-over={drop.isOver || undefined}
      style={{ transform: DndCSS.Transform.toString(sort.transform), transition: sort.transition }}
      {...(sortable ? { ...attributes, ...sort.listeners } : {})}
    >
      <button type="button" data-slot="tarvel-switcher-open" aria-current={current ? 'true' : undefined} onClick={onOpen} onKeyDown={onKeyDown}>
        <TarvelAvatar tarvel={{ name: tarvel.title, color: tarvel.color, iconReaction: tarvel.iconReaction, isProtected: tarvel.isProtected ?? false, visibility: tarvel.isPrivate ? 'PRIVATE' : null }} linkedAccount={tarvel.linkedAccount ?? null} active={current} size="lg" />
        <BrokenName name={tarvel.title} />
        {current ? <Check aria-label="Current" data-slot="tarvel-switcher-current" size={14} /> : null}
      </button>
      <DropdownMenu
        label={`${tarvel.title} actions`}
        entries={menu}
        trigger={
          <Button variant="ghost" size="icon-xs" data-slot="tarvel-switcher-entry-menu" aria-label={`${tarvel.title} actions`}>
            <MoreHorizontal aria-hidden="true" />
          </Button>
        }
      />
    </div>
  );
}

export function TarvelSwitcher(props: TarvelSwitcherProps) {
  const { tarvels, currentTarvelId, onOpen, onReorder, onMarkRead, onOpenSettings, canCreate, onCreate, canJoin, onJoin, isAdmin, onNavigate } = props;
  const administrationHref = props.administrationHref ?? '/account-portal';
  const [ownOpen, setOwnOpen] = useState(false);
  const open = props.open ?? ownOpen;
  const setOpen = (next: boolean) => {
    setOwnOpen(next);
    props.onOpenChange?.(next);
  };
  // The order shown while a reorder is on its way; the props' order otherwise.
  // It gives way when the props bring another order (or other tarvels), not
  // merely a new array of the same one.
  // Only the ids: the entries themselves stay the latest the props hold.
  const [override, setOverride] = useState<string[] | null>(null);
  const propOrder = tarvels.map((t) => t.tarvelId).join('\n');
  useEffect(() => setOverride(null), [propOrder]);
  const order = useMemo(() => {
    if (!override) return tarvels as SwitcherTarvel[];
    const byId = new Map(tarvels.map((t) => [t.tarvelId, t]));
    return override.map((id) => byId.get(id)).filter((t): t is SwitcherTarvel => t !== undefined);
  }, [override, tarvels]);
  const current = useMemo(() => tarvels.find((t) => t.tarvelId === currentTarvelId) ?? null, [tarvels, currentTarvelId]);
  const sensors = useSensors(useSensor(PointerSensor, { activationConstraint: { distance: REORDER_START_DISTANCE } }));
  const shareUrlOf = props.shareUrlOf ?? ((t: SwitcherTarvel) => webAddress(t.href));

  const apply = useCallback(
    (step: ReturnType<typeof moveTo<SwitcherTarvel>>) => {
      if (!step || !onReorder) return;
      const before = order.map((t) => t.tarvelId);
      setOverride(step.order.map((t) => t.tarvelId));
      onReorder(step.tarvelId, step.afterTarvelId, step.beforeTarvelId).catch((failure: unknown) => {
        console.error(SWITCHER_REORDER_FAILED_LOG, failure);
        setOverride(before);
      });
    },
    [onReorder, order],
  );

  const dragEnd = (event: DragEndEvent) => {
    swallowNextClick();
    if (!event.over || event.active.id === event.over.id) return;
    const to = order.findIndex((t) => t.tarvelId === event.over!.id);
    if (to >= 0) apply(moveTo(order, String(event.active.id), to));
  };

  const menuOf = (tarvel: SwitcherTarvel): MenuEntry[] => {
    const index = order.findIndex((t) => t.tarvelId === tarvel.tarvelId);
    const entries: MenuEntry[] = [
      { kind: 'item', id: 'open', label: 'Open', onSelect: () => pick(tarvel) },
      { kind: 'item', id: 'copy-share-url', label: 'Copy share URL', onSelect: () => copy(shareUrlOf(tarvel)) },
      { kind: 'item', id: 'copy-reference', label: 'Copy reference', onSelect: () => copy(tarvel.tarvelId) },
      { kind: 'item', id: 'copy-name', label: 'Copy name', onSelect: () => copy(tarvel.title) },
    ];
    if (onMarkRead) entries.push({ kind: 'item', id: 'mark-read', label: 'Mark as read', disabled: tarvel.unreadCount === 0, onSelect: () => onMarkRead(tarvel) });
    if (onOpenSettings) entries.push({ kind: 'item', id: 'settings', label: 'Tarvel settings', onSelect: () => (setOpen(false), onOpenSettings(tarvel)) });
    if (onReorder) {
      entries.push(
        { kind: 'separator', id: 'sep-move' },
        { kind: 'item', id: 'move-up', label: 'Move up', disabled: index <= 0, onSelect: () => apply(moveByOne(order, tarvel.tarvelId, 'up')) },
        { kind: 'item', id: 'move-down', label: 'Move down', disabled: index < 0 || index >= order.length - 1, onSelect: () => apply(moveByOne(order, tarvel.tarvelId, 'down')) },
      );
    }
    return entries;
  };

  const pick = (tarvel: SwitcherTarvel) => {
    setOpen(false);
    onOpen(tarvel);
  };

  const keyDown = (tarvel: SwitcherTarvel) => (event: KeyboardEvent<HTMLElement>) => {
    if (!event.altKey || (event.key !== 'ArrowUp' && event.key !== 'ArrowDown')) return;
    event.preventDefault();
    apply(moveByOne(order, tarvel.tarvelId, event.key === 'ArrowDown' ? 'down' : 'up'));
  };

  const administration = (event: MouseEvent<HTMLAnchorElement>) => {
    setOpen(false);
    if (onNavigate) {
      event.preventDefault();
      onNavigate(administrationHref);
    }
  };

  const grid = (
    <div data-slot="tarvel-switcher-grid" role="list" aria-label="Tarvels">
      {order.map((tarvel) => (
        <SwitcherEntry
          key={tarvel.tarvelId}
          tarvel={tarvel}
          current={tarvel.tarvelId === currentTarvelId}
          sortable={Boolean(onReorder)}
          menu={menuOf(tarvel)}
          onOpen={() => pick(tarvel)}
          onKeyDown={keyDown(tarvel)}
        />
      ))}
    </div>
  );

  // The tarvel's avatar is drawn over the trigger's start, outside it: its
  // letter is no word of the trigger's name, which holds what it shows.
  return (
    <span data-slot="tarvel-switcher">
      {current ? (
        <span aria-hidden="true" data-slot="tarvel-switcher-trigger-avatar">
          <TarvelAvatar tarvel={{ name: current.title, color: current.color, iconReaction: current.iconReaction, isProtected: current.isProtected ?? false }} size="sm" active />
        </span>
      ) : null}
    <Popover
      open={open}
      onOpenChange={setOpen}
      align="start"
      label="Tarvels"
      className="tarvel-switcher-popover"
      trigger={
        <button type="button" data-slot="tarvel-switcher-trigger" data-protected={current?.isProtected || undefined} data-with-avatar={current ? '' : undefined} aria-label={switcherTriggerLabel(current)}>
          {/* With no tarvel current it shows the first words of its name. */}
          <span data-slot="tarvel-switcher-trigger-name">{current?.title ?? 'Switch Tarvel'}</span>
          {current?.isProtected ? <Shield aria-hidden="true" size={12} /> : null}
          <ChevronDown aria-hidden="true" size={14} />
        </button>
      }
    >
      {onReorder ? (
        <DndContext sensors={sensors} collisionDetection={closestCenter} onDragEnd={dragEnd}>
          <SortableContext items={order.map((t) => t.tarvelId)} strategy={rectSortingStrategy}>
            {grid}
          </SortableContext>
        </DndContext>
      ) : (
        grid
      )}
      {(canCreate && onCreate) || (canJoin && onJoin) || isAdmin ? (
        <div data-slot="tarvel-switcher-footer">
          {canCreate && onCreate ? (
            <Button variant="outline" size="sm" onClick={() => (setOpen(false), onCreate())}>
              <Plus aria-hidden="true" size={14} />
              New
            </Button>
          ) : null}
          {canJoin && onJoin ? (
            <Button variant="outline" size="sm" onClick={() => (setOpen(false), onJoin())}>
              <UserPlus aria-hidden="true" size={14} />
              Join
            </Button>
          ) : null}
          {isAdmin ? (
            <a data-slot="tarvel-switcher-administration" href={administrationHref} onClick={administration}>
              Administration
            </a>
          ) : null}
        </div>
      ) : null}
    </Popover>
    </span>
  );
}

// The click that ends a drag must not also open the entry it started on.
function swallowNextClick(): void {
  const swallow = (event: globalThis.MouseEvent) => {
    event.stopPropagation();
    event.preventDefault();
  };
  window.addEventListener('click', swallow, { capture: true, once: true });
  setTimeout(() => window.removeEventListener('click', swallow, true), 0);
}
