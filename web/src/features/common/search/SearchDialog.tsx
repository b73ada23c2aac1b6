// The workspace search dialog: one field, the fixed entries of the open
// tarvel, then the sections in their order. The list never filters by
// itself (the rules in results.ts decide what shows).
import { Command } from 'cmdk';
import { useEffect, useRef, type CSSProperties } from 'react';
import { Button, Dialog, SMALL_SCREEN_QUERY, Spinner, useMediaQuery } from '@ground/kit/index.ts';
import { useBackCloses, useOnScreenKeyboard } from './small-screen.ts';
import { useAnimatedHeight, useLingeringRows } from './motion.ts';
import { fixedEntries, type FixedEntry, type LocalSources, type SearchResult, type SearchSection } from './results.ts';
import { useWorkspaceSearch, type SearchFetchers } from './useWorkspaceSearch.ts';
import './search.css';

export interface SearchDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  accountId: string | null;
  local: LocalSources;
  laneComplete: boolean;
  // The open tarvel, for the fixed entries.
  tarvel: { id: string; routeName: string; label: string; unreadCount: number } | null;
  fetchers: SearchFetchers;
  // A row was chosen; `href` is inside the workspace.
  onChoose: (href: string, result: SearchResult | FixedEntry) => void;
}

const FOCUS_AGAIN_MS = [180, 400];
const ROW_DELAY_MS = 22;
const ROW_DELAY_STEPS = 8;

function rowStyle(position: number): CSSProperties {
  return { animationDelay: `${Math.min(position, ROW_DELAY_STEPS) * ROW_DELAY_MS}ms` };
}

function ResultRow({ result, position, leaving, onChoose }: { result: SearchResult; position: number; leaving: boolean; onChoose: () => void }) {
  return (
    <Command.Item
      value={result.kind + ':' + result.id + (leaving ? ':leaving' : '')}
      onSelect={onChoose}
      disabled={leaving}
      className="search-row"
      style={rowStyle(position)}
      data-kind={result.kind}
      data-leaving={leaving || undefined}
    >
      <span className="search-row-title">{result.title}</span>
      {result.subtitle ? <span className="search-row-subtitle">{result.subtitle}</span> : null}
      {result.kind === 'user' && result.email ? <span className="search-row-subtitle">{result.email}</span> : null}
    </Command.Item>
  );
}

const resultKey = (r: SearchResult) => r.kind + ':' + r.id;

function Section({ section, onChoose, onRetryRelated, offset }: { section: SearchSection; onChoose: (r: SearchResult) => void; onRetryRelated: () => void; offset: number }) {
  const rows = useLingeringRows(section.items, resultKey);
  const { outer, inner } = useAnimatedHeight();
  if (rows.length === 0 && !section.pending && !section.failed) return null;
  const heading = (
    <span className="search-heading">
      {section.heading}
      {section.qualifier ? <span className="search-qualifier"> {section.qualifier}</span> : null}
    </span>
  );
  return (
    <Command.Group heading={heading} data-section={section.key}>
      <div style={outer}>
        <div ref={inner}>
          {rows.map(({ item, leaving }, i) => (
            <ResultRow key={resultKey(item) + (leaving ? ':leaving' : '')} result={item} position={offset + i} leaving={leaving} onChoose={() => onChoose(item)} />
          ))}
          {section.pending && section.items.length === 0 ? <Spinner label={'Searching ' + section.heading} /> : null}
          {section.failed ? (
            <div className="search-retry" role="status">
              {`Couldn't load ${section.heading.toLowerCase()} items`}
              <Button variant="link" size="xs" onClick={onRetryRelated}>
                Retry
              </Button>
            </div>
          ) : null}
        </div>
      </div>
    </Command.Group>
  );
}

export function SearchDialog({ open, onOpenChange, accountId, local, laneComplete, tarvel, fetchers, onChoose }: SearchDialogProps) {
  const search = useWorkspaceSearch({ open, accountId, local, laneComplete, fetchers });
  const input = useRef<HTMLInputElement | null>(null);

  // Focus lands a frame later, and again if the dialog's own focus moved it.
  useEffect(() => {
    if (!open) return undefined;
    const focus = () => {
      if (input.current && document.activeElement !== input.current) input.current.focus();
    };
    const frame = requestAnimationFrame(focus);
    const timers = FOCUS_AGAIN_MS.map((ms) => setTimeout(focus, ms));
    return () => {
      cancelAnimationFrame(frame);
      timers.forEach(clearTimeout);
    };
  }, [open]);

  // Small screens: Back closes the dialog, and it grows over the keyboard.
  const small = useMediaQuery(SMALL_SCREEN_QUERY);
  const leave = useBackCloses(open && small, () => onOpenChange(false));
  const keyboard = useOnScreenKeyboard(open && small);

  const choose = (href: string, row: SearchResult | FixedEntry) =>
    leave(() => {
      onOpenChange(false);
      onChoose(href, row);
    });
  const fixed = fixedEntries(tarvel, search.text, tarvel?.unreadCount ?? 0);
  let offset = fixed.length;

  return (
    <Dialog
      open={open}
      onOpenChange={onOpenChange}
      title="Search"
      description="Find Tarvels, people, Library items, and messages."
      className={'search-dialog' + (small ? ' search-dialog-small' : '') + (keyboard.open ? ' search-dialog-keyboard' : '')}
    >
      {/* The list's own Ctrl+J/K/N/P moves are off: Ctrl+K closes the dialog. */}
      <Command
        shouldFilter={false}
        vimBindings={false}
        label="Search"
        loop
        style={keyboard.height === null ? undefined : ({ '--search-visible-height': keyboard.height + 'px' } as CSSProperties)}
      >
        <div className="search-field">
          <Command.Input ref={input} value={search.text} onValueChange={search.setText} placeholder="Search Tarvels, people, Library, and messages" autoFocus />
          {search.text !== '' ? (
            <Button variant="ghost" size="xs" className="search-clear" onClick={() => search.setText('')}>
              Clear search
            </Button>
          ) : null}
          {small ? (
            <Button variant="ghost" size="xs" className="search-close" onClick={() => onOpenChange(false)}>
              Close
            </Button>
          ) : null}
        </div>
        {search.failed ? (
          <div className="search-banner" role="alert">
            Search unavailable
            <Button variant="outline" size="xs" onClick={search.retry}>
              Retry
            </Button>
          </div>
        ) : null}
        <Command.List>
          {fixed.length > 0 && tarvel ? (
            <Command.Group heading={tarvel.label} data-section="tarvel">
              {fixed.map((entry, i) => (
                <Command.Item key={entry.id} value={entry.id} onSelect={() => choose(entry.href, entry)} className="search-row" style={rowStyle(i)}>
                  <span className="search-row-title">{entry.label}</span>
                  {entry.unreadLabel ? <span className="search-unread" aria-label={entry.unreadLabel} title={entry.unreadLabel} /> : null}
                </Command.Item>
              ))}
            </Command.Group>
          ) : null}
          {search.sections.map((section) => {
            const at = offset;
            offset += section.items.length;
            return <Section key={section.key} section={section} offset={at} onChoose={(r) => choose(r.href, r)} onRetryRelated={search.retryRelated} />;
          })}
          {search.line ? <div className="search-line">{search.line}</div> : null}
        </Command.List>
      </Command>
    </Dialog>
  );
}
