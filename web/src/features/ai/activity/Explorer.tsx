// The AI Activity explorer: the search, the filter button with its menu, and
// the filtered workstreams grouped by lane, live while shown.
import { useMemo, useState } from 'react';
import { useLocation, useNavigate } from 'react-router';
import { Button, DropdownMenu, EmptyState, Input, Spinner, cx, toast, type MenuEntry } from '@ground/kit/index.ts';
import { filterCounts, filterSummary, laneGroups, type ExplorerFilter } from './filter.ts';
import { useWorkstreamList } from './hooks.ts';
import { activityLabel, activityLevel, rowActions, rowIsDimmed, rowMeta, statusChip, type ListItem } from './list-items.ts';
import { readExplorerQuery, writeFilter, writeSearch } from './query-state.ts';
import { RUNTIMES, RUNTIME_LABELS } from './runtimes.ts';

export interface ExplorerProps {
  tarvelId: string;
  // The address of one workstream's detail.
  workstreamPath: (id: string) => string;
  selectedId?: string | null;
}

function copy(text: string, done: string): void {
  navigator.clipboard.writeText(text).then(
    () => toast.success(done),
    () => toast.error('Could not copy to the clipboard.'),
  );
}

function Row({ item, path, selected }: { item: ListItem; path: string; selected: boolean }) {
  const navigate = useNavigate();
  const chip = statusChip(item);
  const now = Date.now();
  const entries: MenuEntry[] = rowActions(item).map((action) => ({
    kind: 'item',
    id: action,
    label: action,
    onSelect: () => {
      if (action === 'Open AI session') navigate(path);
      else if (action === 'Copy AI session link') copy(new URL(path, location.origin).href, 'Link copied');
      else if (action === 'Copy name') copy(item.name, 'Name copied');
      else copy(item.goal ?? '', 'Goal copied');
    },
  }));
  return (
    <li className={cx('ai-activity-row', rowIsDimmed(item) && 'ai-activity-row--ended', selected && 'ai-activity-row--selected')} data-id={item.id}>
      <button type="button" className="ai-activity-row__open" onClick={() => navigate(path)}>
        <span className="ai-activity-row__level" data-level={activityLevel(item, now)} title={activityLabel(item, now)} aria-hidden="true" />
        <span className="ai-activity-row__name">{item.name}</span>
        <span className="ai-activity-row__chip" data-chip={chip}>
          {chip}
        </span>
        <span className="ai-activity-row__meta">{rowMeta(item).join(' · ')}</span>
      </button>
      <DropdownMenu
        label="AI session actions"
        entries={entries}
        trigger={
          <Button variant="ghost" size="icon-sm" aria-label="AI session actions">
            ⋯
          </Button>
        }
      />
    </li>
  );
}

export function Explorer({ tarvelId, workstreamPath, selectedId = null }: ExplorerProps) {
  const location = useLocation();
  const navigate = useNavigate();
  const query = useMemo(() => readExplorerQuery(location.search), [location.search]);
  const [draft, setDraft] = useState(query.search);
  const [openQuiet, setOpenQuiet] = useState(false);
  const list = useWorkstreamList(tarvelId, query.search, true);
  const items = list.value;
  const groups = laneGroups(items, query.filter, query.search);
  const counts = filterCounts(items);
  const replace = (search: string) => navigate({ pathname: location.pathname, search, hash: location.hash }, { replace: true });
  const setFilter = (next: Partial<ExplorerFilter>) => replace(writeFilter(location.search, { ...query.filter, ...next }));
  const check = (id: string, label: string, checked: boolean, next: Partial<ExplorerFilter>): MenuEntry => ({ kind: 'check', id, label, checked, onSelect: () => setFilter(next) });
  const f = query.filter;
  const menu: MenuEntry[] = [
    check('activity-all', `All (${counts.all})`, f.activity === 'all', { activity: 'all' }),
    check('activity-active', `Active (${counts.active})`, f.activity === 'active', { activity: 'active' }),
    check('activity-idle', `Idle (${counts.idle})`, f.activity === 'idle', { activity: 'idle' }),
    { kind: 'separator', id: 's1' },
    check('quiet-hide', `Not quiet (${counts.nonQuiet})`, f.quiet === 'hide', { quiet: 'hide' }),
    check('quiet-include', `With quiet (${counts.all})`, f.quiet === 'include', { quiet: 'include' }),
    check('quiet-only', `Quiet (${counts.quiet})`, f.quiet === 'only', { quiet: 'only' }),
    { kind: 'separator', id: 's2' },
    check('scope-workstreams', `AI Activity (${counts.workstreams})`, f.scope === 'workstreams', { scope: 'workstreams' }),
    check('scope-suggestions', `Suggestions (${counts.suggestions})`, f.scope === 'suggestions', { scope: 'suggestions' }),
    check('scope-all', `All scopes (${counts.allScopes})`, f.scope === 'all', { scope: 'all' }),
    { kind: 'separator', id: 's3' },
    {
      kind: 'sub',
      id: 'runtime',
      label: 'Runtime',
      entries: [check('runtime-all', 'All runtimes', f.runtime === 'all', { runtime: 'all' }), ...RUNTIMES.map((r) => check('runtime-' + r, RUNTIME_LABELS[r], f.runtime === r, { runtime: r }))],
    },
  ];

  let body;
  if (list.error && items.length === 0) {
    body = (
      <EmptyState
        title="Couldn't load AI activity"
        message="Something went wrong. Refresh the page or try again."
        action={
          <Button variant="outline" onClick={list.reload}>
            Retry
          </Button>
        }
      />
    );
  } else if (list.loading && items.length === 0) {
    body = <Spinner label="Loading AI activity" />;
  } else if (groups.length === 0) {
    if (query.search !== '') {
      body = (
        <EmptyState
          title={`No matches for "${query.search}"`}
          message="Try a shorter query or clear the search."
          action={
            <Button
              variant="outline"
              onClick={() => {
                setDraft('');
                replace(writeSearch(location.search, ''));
              }}
            >
              Clear search
            </Button>
          }
        />
      );
    } else if (items.length > 0) {
      body = <EmptyState title="No AI activity matches this filter" message="Adjust the filter or reset to the default open view." />;
    } else if (query.scope === 'open') {
      body = <EmptyState title="No active AI activity" />;
    } else {
      body = <EmptyState title="No AI activity yet" message="AI activity appears here as you and your agents start work." />;
    }
  } else {
    body = groups.map((group) => {
      const collapsed = group.collapsed && !openQuiet;
      return (
        <section key={group.lane} className="ai-activity-group" data-lane={group.lane} aria-label={group.title}>
          <h3 className="ai-activity-group__title">
            {group.lane === 'quiet' ? (
              <button type="button" aria-expanded={!collapsed} onClick={() => setOpenQuiet(collapsed)}>
                {group.title} ({group.items.length})
              </button>
            ) : (
              group.title
            )}
          </h3>
          {collapsed ? null : (
            <ul className="ai-activity-group__rows">
              {group.items.map((item) => (
                <Row key={item.id} item={item} path={workstreamPath(item.id)} selected={item.id === selectedId} />
              ))}
            </ul>
          )}
        </section>
      );
    });
  }

  return (
    <div className="ai-activity-explorer">
      <div className="ai-activity-explorer__bar">
        <form
          role="search"
          onSubmit={(event) => {
            event.preventDefault();
            replace(writeSearch(location.search, draft));
          }}
        >
          <Input aria-label="Search AI activity" placeholder="Search AI activity" value={draft} onChange={(event) => setDraft(event.target.value)} />
        </form>
        <DropdownMenu
          label="Filter AI activity"
          entries={menu}
          trigger={
            <Button variant="outline" size="sm" className="ai-activity-explorer__filter">
              {filterSummary(query.filter)}
            </Button>
          }
        />
      </div>
      <div className="ai-activity-explorer__list">{body}</div>
    </div>
  );
}
