// The meeting record of an occurrence (summary, topics, action items and
// the transcript) and, without one, the record of its chat.
import { createColumnHelper, createSortedRowModel, flexRender, rowSortingFeature, sortFns, tableFeatures, useTable, type SortingState } from '@tanstack/react-table';
import { format } from 'date-fns';
import { useEffect, useMemo, useRef, useState } from 'react';
import { MarkdownView } from '@features/conversation/message-content/index.ts';
import { ParticipantName } from '@features/conversation/participants/index.ts';
import { Badge, Button, Collapsible, Popover, Tabs, toast } from '@ground/kit/index.ts';
import { compareOwner, compareType, ITEM_LABELS, ITEM_TEXTS, itemRows, kindsPresent, ownerLabel, visibleRows, type ItemKind, type ItemRow } from './action-items.ts';
import { clockOfSeconds, emptyFilterText, ENTRY_FILTERS, filterEntries, groupChatEntries, groupRecordEntries, recordEntries, shortClockOfSeconds, type Entry, type EntryFilter, type EntryGroup } from './entries.ts';
import { cleanSummaryPreamble } from './preamble.ts';
import { isLive, RECORD_BADGES, recordStatus } from './record-status.ts';
import { enriching, firstTab, summaryFace, summaryText } from './summary-view.ts';
import type { ChatMessage, PersonRef, Reference, Transcript } from './types.ts';

export interface RecordActions {
  // Only the record's owner assigns action items.
  canAssign: boolean;
  assign(itemId: string, owner: { id: string; displayName: string | null } | null, name: string | null): Promise<{ owner: PersonRef | null; ownerName: string | null }>;
  searchPeople(query: string): Promise<PersonRef[]>;
  finalize(): Promise<void>;
}

function Person({ person }: { person: PersonRef }) {
  return (
    <span className="event-person-pill" data-slot="person">
      {person.avatarUrl ? <img src={person.avatarUrl} alt="" width={16} height={16} /> : null}
      {person.displayName || person.handle || 'Unknown'}
    </span>
  );
}

// Entity references in the summary show the titles the summary knows them by.
function withReferenceTitles(text: string, references: readonly Reference[]): string {
  let out = text;
  for (const ref of references) if (ref.token && ref.title) out = out.split(ref.token).join(ref.token.startsWith('@') ? '@' + ref.title : ref.title);
  return out;
}

function FinalizeButton({ actions }: { actions: RecordActions }) {
  const [busy, setBusy] = useState(false);
  return (
    <Button
      size="sm"
      disabled={busy}
      onClick={async () => {
        setBusy(true);
        try {
          await actions.finalize();
          toast.success('Finalizing — the summary will appear shortly.');
        } catch {
          toast.error('Could not finalize the recording');
        } finally {
          setBusy(false);
        }
      }}
    >
      Finalize & summarize now
    </Button>
  );
}

function useNow(until: number | null): number {
  const [now, setNow] = useState(() => Date.now());
  useEffect(() => {
    if (until === null) return;
    const wait = until - Date.now();
    if (wait <= 0) return;
    const timer = setTimeout(() => setNow(Date.now()), wait);
    return () => clearTimeout(timer);
  }, [until]);
  return now;
}

function SummaryTab({ record, title, actions }: { record: Transcript; title: string | null; actions: RecordActions }) {
  const opened = useRef(Date.now());
  const [until, setUntil] = useState<number | null>(null);
  const now = useNow(until);
  const face = summaryFace(record, Math.max(now, Date.now()), opened.current);
  const faceUntil = face.face === 'finishing' ? face.until : null;
  useEffect(() => setUntil(faceUntil), [faceUntil]);
  if (face.face === 'message')
    return (
      <div className="event-record-message">
        <p>{face.text}</p>
        {face.finalize ? <FinalizeButton actions={actions} /> : null}
      </div>
    );
  if (face.face === 'finishing') return <p className="event-record-message">Finishing summary…</p>;
  const summary = record.summary;
  const text = summaryText(record);
  const generated = Date.parse(summary?.generatedAt ?? record.summaryGeneratedAt ?? '');
  return (
    <div className="event-summary">
      {text ? (
        <div className="event-summary-text" data-slot="summary-text">
          <MarkdownView source={withReferenceTitles(cleanSummaryPreamble(text, title), summary?.references ?? [])} />
        </div>
      ) : null}
      {!Number.isNaN(generated) ? <p className="event-muted">{'Last generated ' + format(new Date(generated), 'MMM d, h:mm a')}</p> : null}
      {enriching(record) ? <p className="event-muted">Finding related context…</p> : null}
      <Topics record={record} />
      <ActionItems record={record} actions={actions} />
    </div>
  );
}

function Topics({ record }: { record: Transcript }) {
  const topics = [...(record.summary?.topics ?? [])].sort((a, b) => (a.sequence ?? 0) - (b.sequence ?? 0));
  if (topics.length === 0) return null;
  return (
    <section className="event-topics" aria-label="Topics">
      <h3>Topics</h3>
      {topics.map((topic) => (
        <Collapsible key={topic.id} defaultOpen={false} trigger={<button type="button" className="event-topic-title">{topic.title || 'Topic'}</button>}>
          <div className="event-topic-body">
            <p>{topic.notesEnriched || topic.notes || 'No notes captured for this topic.'}</p>
            {topic.references.length > 0 ? (
              <div className="event-topic-related">
                <span>Related</span>
                {topic.references.map((ref) => (
                  <span key={ref.id} className="event-person-pill" data-kind={ref.token?.startsWith('@') ? 'person' : 'entity'}>
                    {ref.title || ref.token}
                  </span>
                ))}
              </div>
            ) : null}
          </div>
        </Collapsible>
      ))}
    </section>
  );
}

const features = tableFeatures({ rowSortingFeature, sortedRowModel: createSortedRowModel(), sortFns });
const column = createColumnHelper<typeof features, ItemRow>();

function ActionItems({ record, actions }: { record: Transcript; actions: RecordActions }) {
  const [overrides, setOverrides] = useState<Record<string, Pick<ItemRow, 'owner' | 'ownerName'>>>({});
  const rows = useMemo(() => itemRows(record.summary).map((r) => (overrides[r.id] ? { ...r, ...overrides[r.id] } : r)), [record.summary, overrides]);
  const kinds = kindsPresent(rows);
  const [hidden, setHidden] = useState<ReadonlySet<ItemKind>>(new Set());
  const [sorting, setSorting] = useState<SortingState>([]);
  const shown = useMemo(() => visibleRows(rows, hidden), [rows, hidden]);
  const assign = async (row: ItemRow, owner: PersonRef | null, name: string | null) => {
    const before = { owner: row.owner, ownerName: row.ownerName };
    setOverrides((o) => ({ ...o, [row.id]: { owner, ownerName: owner ? null : name } }));
    try {
      const answer = await actions.assign(row.id, owner ? { id: owner.id, displayName: owner.displayName ?? null } : null, owner ? null : name);
      setOverrides((o) => ({ ...o, [row.id]: { owner: answer.owner, ownerName: answer.ownerName } }));
    } catch {
      toast.error(ITEM_TEXTS.failedOwner);
      setOverrides((o) => ({ ...o, [row.id]: before }));
    }
  };
  const columns = useMemo(
    () =>
      column.columns([
      column.accessor((r) => r.kind, { id: 'type', header: 'Type', sortFn: (a, b) => compareType(a.original, b.original), sortDescFirst: false, cell: (c) => ITEM_LABELS[c.row.original.kind] }),
      column.accessor((r) => r.text, { id: 'item', header: 'Item', enableSorting: false, cell: (c) => c.row.original.text }),
      column.accessor((r) => ownerLabel(r), {
        id: 'owner',
        header: 'Owner',
        sortFn: (a, b) => compareOwner(a.original, b.original),
        sortDescFirst: false,
        sortUndefined: false,
        cell: (c) => <OwnerCell row={c.row.original} actions={actions} onAssign={assign} />,
      }),
    ]),
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [actions],
  );
  const table = useTable({ features, data: shown, columns, state: { sorting }, onSortingChange: setSorting, enableSortingRemoval: true, getRowId: (r) => r.id });
  return (
    <section className="event-items" aria-label="Action items & decisions">
      <h3>Action items & decisions</h3>
      {rows.length === 0 ? (
        <p className="event-muted">{ITEM_TEXTS.none}</p>
      ) : (
        <>
          <div className="event-chips" role="group" aria-label="Item kinds">
            {kinds.map((kind) => (
              <Button
                key={kind}
                size="sm"
                variant={hidden.has(kind) ? 'outline' : 'secondary'}
                aria-pressed={!hidden.has(kind)}
                onClick={() =>
                  setHidden((h) => {
                    const next = new Set(h);
                    if (next.has(kind)) next.delete(kind);
                    else next.add(kind);
                    return next;
                  })
                }
              >
                {ITEM_LABELS[kind]}
              </Button>
            ))}
          </div>
          {shown.length === 0 ? (
            <p className="event-muted">{ITEM_TEXTS.filtered}</p>
          ) : (
            <table className="event-items-table">
              <thead>
                {table.getHeaderGroups().map((group) => (
                  <tr key={group.id}>
                    {group.headers.map((header) => {
                      const sorted = header.column.getIsSorted();
                      return (
                        <th key={header.id} aria-sort={sorted === 'asc' ? 'ascending' : sorted === 'desc' ? 'descending' : undefined}>
                          {header.column.getCanSort() ? (
                            <button type="button" onClick={header.column.getToggleSortingHandler()}>
                              {flexRender(header.column.columnDef.header, header.getContext())}
                            </button>
                          ) : (
                            flexRender(header.column.columnDef.header, header.getContext())
                          )}
                        </th>
                      );
                    })}
                  </tr>
                ))}
              </thead>
              <tbody>
                {table.getRowModel().rows.map((row) => (
                  <tr key={row.id} data-item={row.id}>
                    {row.getAllCells().map((cell) => (
                      <td key={cell.id}>{flexRender(cell.column.columnDef.cell, cell.getContext())}</td>
                    ))}
                  </tr>
                ))}
              </tbody>
            </table>
          )}
        </>
      )}
    </section>
  );
}

function OwnerShown({ row }: { row: Pick<ItemRow, 'owner' | 'ownerName'> }) {
  if (row.owner) return <Person person={row.owner} />;
  if (row.ownerName) return <span>{row.ownerName}</span>;
  return <span className="event-muted">—</span>;
}

function OwnerCell({ row, actions, onAssign }: { row: ItemRow; actions: RecordActions; onAssign: (row: ItemRow, owner: PersonRef | null, name: string | null) => void }) {
  const [open, setOpen] = useState(false);
  const [query, setQuery] = useState('');
  const [results, setResults] = useState<PersonRef[] | null>(null);
  const [searching, setSearching] = useState(false);
  const generation = useRef(0);
  useEffect(() => {
    if (!open) return;
    const mine = ++generation.current;
    setSearching(true);
    const timer = setTimeout(() => {
      actions
        .searchPeople(query.trim())
        .then((people) => mine === generation.current && setResults(people.slice(0, 10)))
        .catch(() => mine === generation.current && setResults([]))
        .finally(() => mine === generation.current && setSearching(false));
    }, 200);
    return () => clearTimeout(timer);
  }, [open, query, actions]);
  if (!row.assignable || !actions.canAssign) return <OwnerShown row={row} />;
  const typed = query.trim();
  const exact = (results ?? []).some((p) => (p.displayName ?? '').toLowerCase() === typed.toLowerCase());
  const choose = (owner: PersonRef | null, name: string | null) => {
    setOpen(false);
    setQuery('');
    onAssign(row, owner, name);
  };
  return (
    <Popover
      open={open}
      onOpenChange={setOpen}
      label="Owner"
      trigger={<button type="button" className="event-owner-trigger">{row.owner || row.ownerName ? <OwnerShown row={row} /> : 'Assign'}</button>}
    >
      <div className="event-owner-picker">
        <input autoFocus aria-label="Owner" placeholder="Search people or type a name…" value={query} onChange={(e) => setQuery(e.target.value)} />
        {searching ? <p className="event-muted">Searching…</p> : results && results.length === 0 ? <p className="event-muted">No people found.</p> : null}
        <ul>
          {(results ?? []).map((p) => (
            <li key={p.id}>
              <button type="button" onClick={() => choose(p, null)}>
                {p.displayName}
              </button>
            </li>
          ))}
          {typed !== '' && !exact ? (
            <li>
              <button type="button" onClick={() => choose(null, typed)}>
                {'Use “' + typed + '”'}
              </button>
            </li>
          ) : null}
          {row.owner || row.ownerName ? (
            <li>
              <button type="button" onClick={() => choose(null, null)}>
                Unassign
              </button>
            </li>
          ) : null}
        </ul>
      </div>
    </Popover>
  );
}

function entryTime(entry: Entry, long: boolean): string | null {
  const t = Date.parse(entry.timestamp ?? '');
  if (!Number.isNaN(t)) return format(new Date(t), long ? 'h:mm:ss a' : 'h:mm a');
  if (entry.startSeconds != null) return long ? clockOfSeconds(entry.startSeconds) : shortClockOfSeconds(entry.startSeconds);
  return null;
}

function Filters({ entries, filter, onFilter }: { entries: readonly Entry[]; filter: EntryFilter; onFilter: (f: EntryFilter) => void }) {
  return (
    <div className="event-chips" role="group" aria-label="Entry kinds">
      {ENTRY_FILTERS.map((f) => (
        <Button key={f.value} size="sm" variant={filter === f.value ? 'secondary' : 'outline'} aria-pressed={filter === f.value} onClick={() => onFilter(f.value)}>
          {f.label + ' ' + filterEntries(entries, f.value).length}
        </Button>
      ))}
    </div>
  );
}

function Groups({ groups, chatRecord }: { groups: EntryGroup[]; chatRecord: boolean }) {
  return (
    <ol className="event-entries">
      {groups.map((group) => {
        const e = group.first;
        const fallback = chatRecord ? ({ chat: 'Chat', research: 'Tarvels Research', voice: 'Speaker' } as const)[group.kind] : 'Unknown speaker';
        const name = chatRecord ? e.displayName || e.speaker || e.user?.displayName || fallback : null;
        return (
          <li key={e.id} data-kind={group.kind} data-slot="entry-group">
            <div className="event-entry-head">
              {chatRecord ? (
                <span className="event-avatar" aria-hidden="true">
                  {e.user?.avatarUrl ? <img src={e.user.avatarUrl} alt="" width={20} height={20} /> : ({ chat: 'C', research: 'R', voice: 'V' } as const)[group.kind]}
                </span>
              ) : null}
              {chatRecord ? <span>{name}</span> : e.user ? (
                <ParticipantName id={e.user.id}>
                  <Person person={e.user} />
                </ParticipantName>
              ) : (
                <span>{e.displayName || e.speaker || fallback}</span>
              )}
              {group.kind !== 'voice' ? <Badge variant="outline">{group.kind === 'chat' ? 'Chat' : 'Research'}</Badge> : null}
              {entryTime(e, !chatRecord) ? <time>{entryTime(e, !chatRecord)}</time> : null}
            </div>
            {group.entries.map((entry) => (
              <p key={entry.id} className="event-entry-text">
                {entry.text}
              </p>
            ))}
          </li>
        );
      })}
    </ol>
  );
}

function TranscriptTab({ record, entries }: { record: Transcript; entries: Entry[] }) {
  const [filter, setFilter] = useState<EntryFilter>('all');
  const status = recordStatus(record.status);
  if (entries.length === 0) {
    const text =
      status === 'failed'
        ? 'Transcript generation failed.'
        : status === 'no_content'
          ? 'No transcript content was captured.'
          : status === 'processing'
            ? 'Transcript is being processed.'
            : status === 'recording'
              ? 'Recording in progress — the transcript will appear after the meeting ends.'
              : emptyFilterText('all');
    return <p className="event-record-message">{text}</p>;
  }
  const shown = filterEntries(entries, filter);
  return (
    <div>
      <Filters entries={entries} filter={filter} onFilter={setFilter} />
      {shown.length === 0 ? <p className="event-muted">{emptyFilterText(filter)}</p> : <Groups groups={groupRecordEntries(shown)} chatRecord={false} />}
    </div>
  );
}

export function MeetingRecordView({ record, title, messages, attendees, actions }: { record: Transcript; title: string | null; messages: readonly ChatMessage[]; attendees: readonly PersonRef[]; actions: RecordActions }) {
  const entries = useMemo(() => recordEntries(record, messages, attendees), [record, messages, attendees]);
  const [tab, setTab] = useState(() => firstTab(record));
  const status = recordStatus(record.status);
  const badge = RECORD_BADGES[status];
  return (
    <section className="event-record" aria-label="Meeting record">
      <header className="event-record-head">
        <h2>{title || 'Meeting transcript'}</h2>
        <Badge data-tone={badge.tone} variant="outline">
          {badge.label}
        </Badge>
      </header>
      {isLive(status) ? <p className="event-live-banner">Recording in progress</p> : null}
      <Tabs
        value={tab}
        onValueChange={(v) => setTab(v as 'summary' | 'transcript')}
        label="Meeting record"
        tabs={[
          { value: 'summary', label: 'Summary', content: <SummaryTab record={record} title={title} actions={actions} /> },
          { value: 'transcript', label: 'Transcript ' + entries.length, content: <TranscriptTab record={record} entries={entries} /> },
        ]}
      />
    </section>
  );
}

export function ChatRecordView({ messages, attendees }: { messages: readonly ChatMessage[]; attendees: readonly PersonRef[] }) {
  const entries = useMemo(() => recordEntries(null, messages, attendees), [messages, attendees]);
  const [filter, setFilter] = useState<EntryFilter>('all');
  const shown = filterEntries(entries, filter);
  const count = messages.length;
  return (
    <section className="event-record" aria-label="Meeting record">
      <header className="event-record-head">
        <h2>Meeting record</h2>
        <Badge variant="outline">{count}</Badge>
      </header>
      <p className="event-muted">{count + ' chat ' + (count === 1 ? 'message' : 'messages')}</p>
      <Tabs
        defaultValue="transcript"
        label="Meeting record"
        tabs={[
          { value: 'summary', label: 'AI Summary', content: <p className="event-record-message">No AI summary is available for this occurrence.</p> },
          {
            value: 'transcript',
            label: 'Transcript',
            content: (
              <div>
                <Filters entries={entries} filter={filter} onFilter={setFilter} />
                {shown.length === 0 ? <p className="event-muted">{emptyFilterText(filter)}</p> : <Groups groups={groupChatEntries(shown)} chatRecord />}
              </div>
            ),
          },
        ]}
      />
    </section>
  );
}
