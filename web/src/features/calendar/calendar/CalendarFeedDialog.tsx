// "Subscribe to your calendar": the user's feed link, the tarvels in it
// (each change saved at once, one save after another) and resetting the link.
import { useEffect, useMemo, useRef, useState } from 'react';
import { openExternal } from '@data/navigation/index.ts';
import { Button, Checkbox, Dialog, Input, Switch } from '@ground/kit/index.ts';
import { feedSaveQueue, type FeedSaveQueue, type FeedSelection, type SaveStatus } from './feed-saves.ts';
import { webAddress, webcalAddress } from './links.ts';
import type { CalendarFeed, CalendarServices, CalendarTarvel } from './services.ts';

const GOOGLE_ADD_BY_URL = 'https://calendar.google.com/calendar/u/0/r/settings/addbyurl';
const OUTLOOK_ADD_CALENDAR = 'https://outlook.live.com/calendar/0/addcalendar';

const STATUS_TEXT: Record<SaveStatus, string> = { idle: '', saving: 'Saving…', saved: 'Saved', failed: "Couldn't save" };

function openOutside(url: string) {
  void openExternal(url).catch(() => undefined);
}

export function CalendarFeedDialog({ open, onOpenChange, services }: { open: boolean; onOpenChange: (open: boolean) => void; services: CalendarServices }) {
  const [feed, setFeed] = useState<CalendarFeed | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [tarvels, setTarvels] = useState<CalendarTarvel[] | null>(null);
  const [selection, setSelection] = useState<FeedSelection>({ tarvelIds: [], includeNewTarvels: false });
  const [status, setStatus] = useState<SaveStatus>('idle');
  const [copied, setCopied] = useState(false);
  const [confirmReset, setConfirmReset] = useState(false);
  const [resetError, setResetError] = useState<string | null>(null);
  const linkField = useRef<HTMLInputElement>(null);
  const queue = useRef<FeedSaveQueue | null>(null);

  useEffect(() => {
    if (!open) return;
    let live = true;
    setFeed(null);
    setError(null);
    setStatus('idle');
    services.feed().then(
      (answer) => {
        if (!live) return;
        if (!answer) return setError('Could not load your calendar feed');
        setFeed(answer);
        setSelection({ tarvelIds: answer.tarvelIds, includeNewTarvels: answer.includeNewTarvels });
      },
      (e: unknown) => live && setError(e instanceof Error && e.message ? e.message : 'Could not load feed'),
    );
    services.tarvels().then(
      (list) => live && setTarvels(list),
      () => live && setTarvels([]),
    );
    return () => {
      live = false;
    };
  }, [open, services]);

  useEffect(() => {
    if (!feed) return;
    queue.current = feedSaveQueue({
      saved: { tarvelIds: feed.tarvelIds, includeNewTarvels: feed.includeNewTarvels },
      save: async (next) => {
        const saved = await services.saveFeed(next);
        return { tarvelIds: saved.tarvelIds, includeNewTarvels: saved.includeNewTarvels };
      },
      show: (shown, state) => {
        setSelection(shown);
        setStatus(state);
      },
    });
    // A new queue only for a new feed link, not for every saved selection.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [feed?.url, services]);

  const change = (next: FeedSelection) => queue.current?.change(next);
  const toggle = (id: string, on: boolean) => change({ ...selection, tarvelIds: on ? [...selection.tarvelIds, id] : selection.tarvelIds.filter((t) => t !== id) });
  const allIds = useMemo(() => (tarvels ?? []).map((t) => t.id), [tarvels]);

  const copy = async () => {
    if (!feed) return;
    try {
      await navigator.clipboard.writeText(feed.url);
      setCopied(true);
      window.setTimeout(() => setCopied(false), 1500);
    } catch {
      linkField.current?.select();
    }
  };

  const reset = () => {
    setResetError(null);
    services.resetFeed().then(
      (answer) => {
        setFeed(answer);
        setConfirmReset(false);
      },
      () => setResetError("Couldn't reset the link."),
    );
  };

  return (
    <Dialog
      open={open}
      onOpenChange={onOpenChange}
      title="Subscribe to your calendar"
      description="Add events from your Tarvels to Apple Calendar, Google Calendar, or Outlook. Your calendar app keeps it up to date."
    >
      {error ? (
        <p role="alert">{error}</p>
      ) : !feed ? (
        <p role="status">Loading your feed…</p>
      ) : (
        <div className="cal-feed">
          <label className="cal-field">
            <span>Calendar feed link</span>
            <Input ref={linkField} readOnly value={feed.url} aria-label="Calendar feed link" />
          </label>
          <div className="cal-actions">
            <Button size="sm" onClick={() => void copy()}>
              {copied ? 'Copied' : 'Copy link'}
            </Button>
            <Button
              size="sm"
              variant="outline"
              onClick={() => {
                const url = webcalAddress(feed.webcalUrl);
                if (url) openOutside(url);
              }}
            >
              Open in Apple Calendar
            </Button>
          </div>
          <p className="cal-muted">Anyone with this link can see these events.</p>
          <section aria-label="Tarvels in this feed">
            <h3>Tarvels in this feed</h3>
            {tarvels === null ? (
              <p role="status">Loading Tarvels…</p>
            ) : tarvels.length === 0 ? (
              <p>You aren't in any Tarvels yet.</p>
            ) : (
              <>
                {tarvels.length > 1 ? (
                  <div className="cal-actions">
                    <Button size="xs" variant="ghost" onClick={() => change({ ...selection, tarvelIds: allIds })}>
                      Select all
                    </Button>
                    <Button size="xs" variant="ghost" onClick={() => change({ ...selection, tarvelIds: [] })}>
                      Clear all
                    </Button>
                  </div>
                ) : null}
                <ul className="cal-feed-tarvels">
                  {tarvels.map((t) => (
                    <li key={t.id}>
                      <label>
                        <Checkbox checked={selection.tarvelIds.includes(t.id)} onCheckedChange={(on) => toggle(t.id, on)} label={t.displayName ?? t.name} />
                        {t.displayName ?? t.name}
                      </label>
                    </li>
                  ))}
                </ul>
              </>
            )}
            <label className="cal-switch">
              <Switch checked={selection.includeNewTarvels} onCheckedChange={(on) => change({ ...selection, includeNewTarvels: on })} label="Add Tarvels I join later" />
              <span>
                Add Tarvels I join later <span className="cal-muted">New Tarvels appear in the feed automatically.</span>
              </span>
            </label>
            <p role="status" className="cal-muted">
              {STATUS_TEXT[status]}
            </p>
          </section>
          <section aria-label="Other apps">
            <h3>Other apps</h3>
            <p>
              Google Calendar: copy the link, then{' '}
              <a href={GOOGLE_ADD_BY_URL} onClick={(e) => (e.preventDefault(), openOutside(webAddress(GOOGLE_ADD_BY_URL)!))}>
                Add calendar › From URL
              </a>{' '}
              and paste it. Google refreshes subscriptions every few hours.
            </p>
            <p>
              Outlook: copy the link, then{' '}
              <a href={OUTLOOK_ADD_CALENDAR} onClick={(e) => (e.preventDefault(), openOutside(webAddress(OUTLOOK_ADD_CALENDAR)!))}>
                Add calendar › Subscribe from web
              </a>
              .
            </p>
          </section>
          <section aria-label="Link shared by mistake?">
            <h3>Link shared by mistake?</h3>
            {confirmReset ? (
              <div>
                <p>Calendars using the old link will stop updating.</p>
                <div className="cal-actions">
                  <Button size="sm" variant="destructive" onClick={reset}>
                    Reset link
                  </Button>
                  <Button size="sm" variant="outline" onClick={() => setConfirmReset(false)}>
                    Cancel
                  </Button>
                </div>
              </div>
            ) : (
              <Button size="sm" variant="outline" onClick={() => setConfirmReset(true)}>
                Reset link
              </Button>
            )}
            {resetError ? <p role="alert">{resetError}</p> : null}
          </section>
        </div>
      )}
    </Dialog>
  );
}
