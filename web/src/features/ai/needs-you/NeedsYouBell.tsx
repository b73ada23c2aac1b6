// The bell in the top bar and the notifications popover it opens: the count
// and its label, the three sections, the snoozed section and the states.
import { useCallback, useEffect, useRef, useState, useSyncExternalStore } from 'react';
import { useLocation, useNavigate } from 'react-router';
import { Bell } from 'lucide-react';
import { Button, Popover } from '@ground/kit/index.ts';
import { bellText } from './compose.ts';
import { useNeedsYou } from './context.tsx';
import { peekNeedsYouFocus, subscribeNeedsYouFocus, takeNeedsYouFocus } from './focus-request.ts';
import { isInAppPath } from './problem-filter.ts';
import { RowSkeletons, RowView } from './rows-view.tsx';
import { snoozedFooter } from './snooze.ts';
import type { NeedsYouRow } from './types.ts';
import './needs-you.css';

export const DECISION_QUERY_KEY = 'needsYouDecision';

function Section({ title, children }: { title: string; children: React.ReactNode }) {
  return (
    <section data-slot="needs-you-section" aria-label={title}>
      <h3>{title}</h3>
      <ul>{children}</ul>
    </section>
  );
}

export function NeedsYouBell() {
  const needsYou = useNeedsYou();
  const navigate = useNavigate();
  const location = useLocation();
  const [open, setOpen] = useState(false);
  const [showSnoozed, setShowSnoozed] = useState(false);
  const [focusedId, setFocusedId] = useState<string | null>(null);
  const focusRequest = useSyncExternalStore(subscribeNeedsYouFocus, peekNeedsYouFocus);
  const linkedDecision = new URLSearchParams(location.search).get(DECISION_QUERY_KEY);

  // Every path change closes it.
  const path = location.pathname;
  const firstPath = useRef(path);
  useEffect(() => {
    if (firstPath.current === path) return;
    firstPath.current = path;
    setOpen(false);
  }, [path]);

  const refresh = useRef(needsYou?.refresh);
  refresh.current = needsYou?.refresh;
  // Opening always fetches the record again.
  const openOn = useCallback((rowId: string | null) => {
    setFocusedId(rowId);
    setOpen(true);
    refresh.current?.();
  }, []);

  useEffect(() => {
    if (!focusRequest) return;
    const taken = takeNeedsYouFocus();
    if (taken) openOn(taken.rowId);
  }, [focusRequest, openOn]);

  useEffect(() => {
    if (linkedDecision) openOn(linkedDecision);
  }, [linkedDecision, openOn]);

  // A snoozed row opened on shows the snoozed section.
  const snoozedIds = needsYou?.snoozed.map((r) => r.id).join('\n') ?? '';
  useEffect(() => {
    if (focusedId && snoozedIds.split('\n').includes(focusedId)) setShowSnoozed(true);
  }, [focusedId, snoozedIds]);

  // A row opened through the decision link is marked read while the popover is open.
  const markRead = needsYou?.markRead;
  const unreadLinked = !!linkedDecision && !!needsYou?.items.some((r) => r.id === linkedDecision && r.unread);
  useEffect(() => {
    if (open && linkedDecision && unreadLinked && markRead) void markRead([linkedDecision]).catch(() => {});
  }, [open, linkedDecision, unreadLinked, markRead]);

  if (!needsYou) return null;
  const text = bellText(needsYou.count, needsYou.loading);
  const follow = (to: string) => {
    if (!isInAppPath(to)) return;
    setOpen(false);
    navigate(to);
  };
  const onOpenRow = (row: NeedsYouRow) => {
    if (row.kind !== 'problem' && row.unread) void needsYou.markRead([row.id]).catch(() => {});
    if (row.href) follow(row.href);
    else setOpen(false);
  };
  const unreadFeed = needsYou.attentionFeed.filter((f) => f.unread).map((f) => f.row.sourceId);
  const { waiting, worthALook, recent } = needsYou.sections;
  const nothing = waiting.length === 0 && worthALook.length === 0 && recent.length === 0;
  const rowView = (row: NeedsYouRow) => <RowView key={row.id} row={row} onOpen={onOpenRow} follow={follow} focused={row.id === focusedId} />;

  return (
    <Popover
      open={open}
      onOpenChange={(next) => (next ? openOn(null) : setOpen(false))}
      align="end"
      label="Notifications"
      className="needs-you-popover"
      trigger={
        <button type="button" className="frame-topbar-bell" aria-label={text.label} data-count={needsYou.count ?? 0} data-slot="needs-you-bell">
          <Bell aria-hidden="true" size={16} />
          {text.badge ? <span className="frame-topbar-bell-count">{text.badge}</span> : null}
        </button>
      }
    >
      <div data-slot="needs-you-popover">
        <header data-slot="needs-you-header">
          <h2>Notifications</h2>
          {unreadFeed.length > 0 ? (
            <Button size="xs" variant="ghost" onClick={() => void needsYou.markRead(unreadFeed).catch(() => {})}>
              Mark all as read
            </Button>
          ) : null}
        </header>
        {needsYou.error || needsYou.unavailable ? (
          <p data-slot="needs-you-load-error" role="alert">
            Some items couldn’t load.{' '}
            <Button size="xs" variant="link" onClick={needsYou.refresh}>
              Try again
            </Button>
          </p>
        ) : null}
        {nothing && needsYou.loading && needsYou.count === null ? (
          <RowSkeletons />
        ) : nothing ? (
          <div data-slot="needs-you-empty">
            <p>Nothing new</p>
            <p>{needsYou.snoozed.length > 0 ? 'Snoozed items will return when they’re due.' : 'You’re caught up across every Tarvel.'}</p>
          </div>
        ) : (
          <>
            {waiting.length > 0 ? (
              <Section title="Waiting on you">
                {waiting.map((entry) =>
                  entry.type === 'row' ? (
                    rowView(entry.row)
                  ) : (
                    <li key={entry.key} data-slot="needs-you-group">
                      <h4>{entry.label}</h4>
                      <ul>{entry.rows.map(rowView)}</ul>
                    </li>
                  ),
                )}
              </Section>
            ) : null}
            {worthALook.length > 0 ? <Section title="Worth a look">{worthALook.map(rowView)}</Section> : null}
            {recent.length > 0 ? <Section title="Recent notifications">{recent.map(rowView)}</Section> : null}
          </>
        )}
        {showSnoozed && needsYou.snoozed.length > 0 ? <Section title="Snoozed">{needsYou.snoozed.map(rowView)}</Section> : null}
        {needsYou.snoozed.length > 0 ? (
          <footer data-slot="needs-you-footer">
            <Button size="xs" variant="ghost" onClick={() => setShowSnoozed((v) => !v)}>
              {snoozedFooter(needsYou.snoozed.length, needsYou.untilLabel, showSnoozed)}
            </Button>
          </footer>
        ) : null}
      </div>
    </Popover>
  );
}
