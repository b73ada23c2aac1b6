// One entry of the directory: a compact row in panels, a card on the page.
import type { CSSProperties, KeyboardEvent, Ref } from 'react';
import { MoreHorizontal } from 'lucide-react';
import { Badge, Button } from '@ground/kit/index.ts';
import { ObjectActionsButton, ObjectActionsMenu, type ObjectAction } from '@ground/kit/index.ts';
import { PersonAvatar } from '@features/common/avatars/index.ts';
import { TarvelAvatar } from '@features/common/avatars/index.ts';
import { linkedAccountOf } from '@features/common/avatars/index.ts';
import {
  bucketOf, entryAccessibleName, entryActions, entryName, membersLabel, sharedMarks, sparklinePoints, type DirectoryEntry,
} from './rules';

const BUCKET_COLOURS = { new: '#3b82f6', active: '#22c55e', quiet: '#f59e0b', dead: '#9ca3af', archived: '#9ca3af' } as const;

function Sparkline({ counts, colour }: { counts: readonly number[]; colour: string }) {
  const width = 48;
  const height = 16;
  const points = sparklinePoints(counts, width, height);
  if (points.length === 0) return null;
  const line = points.map(([x, y]) => `${x},${y}`).join(' ');
  return (
    <svg data-slot="tarvel-sparkline" className="tarvel-sparkline" width={width} height={height} viewBox={`0 0 ${width} ${height}`} aria-hidden="true">
      <polygon points={`0,${height} ${line} ${width},${height}`} fill={colour} fillOpacity={0.18} />
      <polyline points={line} fill="none" stroke={colour} strokeWidth={1.5} />
    </svg>
  );
}

export interface EntryCallbacks {
  onOpen: (entry: DirectoryEntry) => void;
  onJoin?: (entry: DirectoryEntry) => void;
  onMarkRead?: (entry: DirectoryEntry) => void;
  shareUrlOf: (entry: DirectoryEntry) => string;
}

export interface DirectoryEntryViewProps extends EntryCallbacks {
  entry: DirectoryEntry;
  variant: 'row' | 'card';
  now: number;
  viewerWorkspaceId?: string | null;
  showJoin: boolean;
  flashing?: boolean;
  onKeyDown?: (event: KeyboardEvent<HTMLElement>) => void;
  dragRef?: Ref<HTMLElement>;
  dragStyle?: CSSProperties;
  dragProps?: Record<string, unknown>;
}

function copy(text: string) {
  void navigator.clipboard?.writeText(text).catch(() => undefined);
}

export function DirectoryEntryView({ entry, variant, now, viewerWorkspaceId, showJoin, flashing, onKeyDown, dragRef, dragStyle, dragProps, onOpen, onJoin, onMarkRead, shareUrlOf }: DirectoryEntryViewProps) {
  const name = entryName(entry);
  const bucket = bucketOf(entry, now);
  const archived = bucket === 'archived';
  const shared = sharedMarks(entry);
  const actions: ObjectAction[] = entryActions(entry, { canMarkRead: Boolean(onMarkRead) })
    .filter((a) => a.id !== 'join' || (showJoin && onJoin))
    .map((a) => ({
      id: a.id,
      label: a.label,
      onSelect: () => {
        if (a.id === 'open') onOpen(entry);
        else if (a.id === 'copy-share-url') copy(shareUrlOf(entry));
        else if (a.id === 'copy-reference') copy(entry.id);
        else if (a.id === 'copy-name') copy(name);
        else if (a.id === 'join') onJoin?.(entry);
        else if (a.id === 'mark-read') onMarkRead?.(entry);
      },
    }));
  const unread = entry.unreadCount ?? 0;
  const members = entry.memberPreview ?? [];
  const Tag = variant === 'card' ? 'article' : 'div';
  return (
    <ObjectActionsMenu name={name} actions={actions}>
      <Tag
        ref={dragRef as never}
        data-slot="tarvel-entry"
        data-variant={variant}
        data-tarvel-id={entry.id}
        data-bucket={bucket}
        data-flash={flashing || undefined}
        tabIndex={0}
        aria-label={entryAccessibleName(entry, now)}
        onKeyDown={onKeyDown}
        onDoubleClick={() => onOpen(entry)}
        style={dragStyle}
        className={`tarvel-entry tarvel-entry-${variant}`}
        {...dragProps}
      >
        <button type="button" data-slot="tarvel-entry-open" aria-label={name} onClick={() => onOpen(entry)}>
          <TarvelAvatar tarvel={{ name, color: entry.displayColor ?? entry.color, iconReaction: entry.iconReaction, isProtected: Boolean(entry.isProtected), visibility: entry.visibility }} size={variant === 'card' ? 'xl' : 'md'} linkedAccount={entry.shareMode === 'shared' ? linkedAccountOf(entry.participatingWorkspaces, viewerWorkspaceId) : null} />
        </button>
        <span data-slot="tarvel-entry-name" style={archived ? { textDecoration: 'line-through' } : undefined}>
          {name}
        </span>
        {shared ? (
          <span data-slot="tarvel-entry-shared" aria-label={shared.label} title={shared.label}>
            {shared.logos.map((w, i) =>
              w.logoUrl ? <img key={i} src={w.logoUrl} alt="" width={14} height={14} /> : <span key={i}>{(w.businessName || w.slug || '?').slice(0, 1).toUpperCase()}</span>,
            )}
            {shared.more > 0 ? <span>{`+${shared.more}`}</span> : null}
          </span>
        ) : null}
        {archived ? <Badge variant="secondary">Archived</Badge> : null}
        {!archived && !entry.isMember && showJoin && onJoin ? (
          <Button size="xs" variant="outline" aria-label={`Join ${name}`} onClick={() => onJoin(entry)}>
            Join
          </Button>
        ) : null}
        {unread > 0 ? <Badge data-slot="tarvel-entry-unread">{variant === 'card' ? `${unread} new` : String(unread)}</Badge> : null}
        {bucket === 'new' || bucket === 'quiet' || bucket === 'dead' ? (
          <Badge data-slot="tarvel-entry-activity" variant="outline">
            {bucket === 'new' ? 'New' : bucket === 'quiet' ? 'Quiet' : 'Dead'}
          </Badge>
        ) : bucket === 'active' ? (
          <Sparkline counts={entry.recentActivity ?? []} colour={BUCKET_COLOURS[bucket]} />
        ) : null}
        {variant === 'card' ? (
          <span data-slot="tarvel-entry-members">
            {members.slice(0, 4).map((m) => (
              <PersonAvatar key={m.userId} entity={{ id: m.userId, displayName: m.displayName, avatarUrl: m.avatarUrl }} size="xs" shape="square" />
            ))}
            {members.length > 4 ? <span data-slot="tarvel-entry-more-members">{`+${members.length - 4}`}</span> : null}
            <span>{membersLabel(entry.memberCount)}</span>
          </span>
        ) : null}
        <ObjectActionsButton
          name={name}
          actions={actions}
          trigger={
            <Button variant="ghost" size="icon-xs" aria-label={`${name} actions`}>
              <MoreHorizontal aria-hidden="true" />
            </Button>
          }
        />
      </Tag>
    </ObjectActionsMenu>
  );
}
