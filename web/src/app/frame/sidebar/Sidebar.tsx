// The sidebar's list: each tarvel, its destinations and its threads, with
// unread marks and "show more"/"show less".
import { useState, type ComponentType, type ReactNode } from 'react';
import { Link as RouterLink, useLocation } from 'react-router';
import { useOptionalNavigation } from '@data/navigation/index.ts';
import { visibleGroups, type TarvelGroup, type ThreadRowModel } from './groups.ts';
import './sidebar.css';

// What a sidebar item is when it is dragged somewhere (onto a tarvel).
export interface SidebarDragItem {
  kind: 'thread';
  id: string;
  tarvelId: string;
  title: string;
  artifactId: string | null;
}

export interface SidebarItemWrapperProps {
  item: SidebarDragItem;
  // The row's link as drawn; the wrapper returns it, decorated as it needs.
  children: ReactNode;
}

export interface WorkspaceSidebarProps {
  groups: readonly TarvelGroup[];
  onShowMoreThreads: (tarvelId: string) => void;
  onShowLessThreads: (tarvelId: string) => void;
  // How many tarvels show before "Show more"; unread and attention ones always show.
  tarvelLimit?: number;
  // Wraps every thread row; the drag source of sidebar items attaches here.
  ItemWrapper?: ComponentType<SidebarItemWrapperProps>;
  // Drawn as icons only (the collapsed sidebar).
  collapsed?: boolean;
}

export const DEFAULT_TARVEL_LIMIT = 10;

function SidebarLink({ to, children, className, label }: { to: string; children: ReactNode; className?: string; label?: string }) {
  const navigation = useOptionalNavigation();
  const location = useLocation();
  const Link = navigation?.Link ?? RouterLink;
  const current = location.pathname === to;
  return (
    <Link to={to} className={className} aria-current={current ? 'page' : undefined} aria-label={label}>
      {children}
    </Link>
  );
}

function UnreadMark({ count }: { count: number }) {
  if (count <= 0) return null;
  return (
    <span className="frame-sidebar-unread" data-unread={count} aria-label={count + ' unread'}>
      {count > 99 ? '99+' : count}
    </span>
  );
}

function ThreadRow({ thread, Wrapper }: { thread: ThreadRowModel; Wrapper?: ComponentType<SidebarItemWrapperProps> }) {
  const link = (
    <SidebarLink to={thread.href} className="frame-sidebar-link">
      <span className="frame-sidebar-title">{thread.title}</span>
      {thread.ctas.length > 0 ? <span className="frame-sidebar-attention" aria-label="Needs attention" /> : null}
      <UnreadMark count={thread.unreadCount} />
    </SidebarLink>
  );
  // The wrapper goes inside the list item: a list holds only its items.
  return (
    <li data-sidebar-row="thread" data-target-id={thread.threadId} data-unread={thread.unread || undefined} data-attention={thread.ctas.length > 0 || undefined}>
      {Wrapper ? (
        <Wrapper item={{ kind: 'thread', id: thread.threadId, tarvelId: thread.tarvelId, title: thread.title, artifactId: thread.artifactId }}>{link}</Wrapper>
      ) : (
        link
      )}
    </li>
  );
}

function GroupView({ group, collapsed, onShowMore, onShowLess, ItemWrapper }: {
  group: TarvelGroup;
  collapsed: boolean;
  onShowMore: () => void;
  onShowLess: () => void;
  ItemWrapper?: ComponentType<SidebarItemWrapperProps>;
}) {
  const { tarvel } = group;
  const attention = tarvel.ctas.length > 0;
  return (
    <li data-sidebar-group={tarvel.tarvelId} data-unread={group.unreadCount > 0 || undefined} data-attention={attention || undefined}>
      <SidebarLink to={tarvel.href} className="frame-sidebar-link frame-sidebar-tarvel" label={collapsed ? tarvel.title : undefined}>
        <span className="frame-sidebar-title">{collapsed ? Array.from(tarvel.title)[0] ?? '#' : tarvel.title}</span>
        {attention ? <span className="frame-sidebar-attention" aria-label="Needs attention" /> : null}
        <UnreadMark count={group.unreadCount} />
      </SidebarLink>
      {collapsed ? null : (
        <>
          <ul className="frame-sidebar-destinations" aria-label={tarvel.title + ' destinations'}>
            {group.itemTypes.map((d) => (
              <li key={d.key} data-sidebar-row="destination">
                <SidebarLink to={d.href} className="frame-sidebar-link">
                  <span className="frame-sidebar-title">{d.label}</span>
                  <UnreadMark count={d.unreadCount} />
                </SidebarLink>
              </li>
            ))}
          </ul>
          {group.threads.length > 0 ? (
            <ul className="frame-sidebar-threads" aria-label={tarvel.title + ' threads'}>
              {group.threads.map((t) => (
                <ThreadRow key={t.threadId} thread={t} Wrapper={ItemWrapper} />
              ))}
            </ul>
          ) : null}
          {group.canShowMoreThreads || group.canShowLessThreads ? (
            <div className="frame-sidebar-more">
              {group.canShowMoreThreads ? (
                <button type="button" onClick={onShowMore}>
                  Show more
                </button>
              ) : null}
              {group.canShowLessThreads ? (
                <button type="button" onClick={onShowLess}>
                  Show less
                </button>
              ) : null}
            </div>
          ) : null}
        </>
      )}
    </li>
  );
}

export function WorkspaceSidebar({ groups, onShowMoreThreads, onShowLessThreads, tarvelLimit = DEFAULT_TARVEL_LIMIT, ItemWrapper, collapsed = false }: WorkspaceSidebarProps) {
  const [expanded, setExpanded] = useState(false);
  const shown = expanded ? groups : visibleGroups(groups, tarvelLimit);
  return (
    <nav className="frame-sidebar-list" aria-label="Tarvels" data-collapsed={collapsed || undefined}>
      <ul>
        {shown.map((group) => (
          <GroupView
            key={group.tarvel.tarvelId}
            group={group}
            collapsed={collapsed}
            onShowMore={() => onShowMoreThreads(group.tarvel.tarvelId)}
            onShowLess={() => onShowLessThreads(group.tarvel.tarvelId)}
            ItemWrapper={ItemWrapper}
          />
        ))}
      </ul>
      {!collapsed && (shown.length < groups.length || expanded) ? (
        <button type="button" className="frame-sidebar-more" onClick={() => setExpanded((e) => !e)}>
          {expanded ? 'Show fewer tarvels' : 'Show all tarvels'}
        </button>
      ) : null}
    </nav>
  );
}
