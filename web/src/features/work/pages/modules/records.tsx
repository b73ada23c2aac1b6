// The record modules: list, cards, table and board, with their search,
// chips and "Show more".
import { useEffect, useRef, useState, type FormEvent, type ReactNode } from 'react';
import { useFileUrl } from '@features/conversation/attachments/index.ts';
import { Button, Input } from '@ground/kit/index.ts';
import { readRecords, type PageRecord, type RecordsData } from './data.ts';
import { Empty, LOAD_FAILED_TEXT, LoadFailed, Linked, ModuleActionsBar, NOTHING_TEXT, RecordActions, objectOf, text, textList, type BodyProps } from './common.tsx';
import type { ModuleContext, ModuleDefinition } from './types.ts';
import { displayValue, fieldValue, groupRecords, toneOf, type Bucket } from './values.ts';

type Feed = {
  data: RecordsData;
  search: string;
  chip: string | null;
  busy: boolean;
  failed: boolean;
  more(): void;
  find(search: string): void;
  choose(chip: string | null): void;
};

// The records shown, starting from the page's answer; later reads replace
// them (a search, a chip) or add to them (the next page).
export function useRecordFeed(initial: RecordsData, context: ModuleContext): Feed {
  const [data, setData] = useState(initial);
  const [search, setSearch] = useState('');
  const [chip, setChip] = useState<string | null>(initial.chip ?? null);
  const [busy, setBusy] = useState(false);
  const [failed, setFailed] = useState(false);
  const latest = useRef(0);
  useEffect(() => {
    latest.current += 1;
    setData(initial);
    setChip(initial.chip ?? null);
    setFailed(false);
    setBusy(false);
  }, [initial]);
  const read = (args: { cursor: string | null; search: string; chip: string | null }, append: boolean) => {
    const ticket = ++latest.current;
    setBusy(true);
    setFailed(false);
    context
      .readMore({ cursor: args.cursor, search: args.search === '' ? null : args.search, chip: args.chip })
      .then((answer) => {
        if (ticket !== latest.current) return;
        const next = readRecords(answer);
        if (!next) throw new Error('unexpected answer');
        setData((prev) => (append ? { ...next, records: [...prev.records, ...next.records.filter((r) => !prev.records.some((p) => p.id === r.id))], chips: next.chips ?? prev.chips } : next));
      })
      .catch(() => {
        if (ticket === latest.current) setFailed(true);
      })
      .finally(() => {
        if (ticket === latest.current) setBusy(false);
      });
  };
  return {
    data,
    search,
    chip,
    busy,
    failed,
    more: () => read({ cursor: data.nextCursor ?? null, search, chip }, true),
    find: (next) => {
      setSearch(next);
      read({ cursor: null, search: next, chip }, false);
    },
    choose: (next) => {
      setChip(next);
      read({ cursor: null, search, chip: next }, false);
    },
  };
}

function SearchBox({ feed }: { feed: Feed }) {
  const [value, setValue] = useState(feed.search);
  const submit = (e: FormEvent) => {
    e.preventDefault();
    feed.find(value.trim());
  };
  return (
    <form className="pm-search" role="search" onSubmit={submit}>
      <Input type="search" aria-label="Search" placeholder="Search" value={value} maxLength={200} onChange={(e) => setValue(e.target.value)} />
    </form>
  );
}

// The chips come with the answer: the service knows the choices of the field they narrow by.
function Chips({ feed }: { feed: Feed }) {
  const chips = feed.data.chips ?? [];
  if (chips.length === 0) return null;
  return (
    <div className="pm-chips" role="group" aria-label="Narrow">
      <button type="button" className="pm-chip" aria-pressed={feed.chip === null} onClick={() => feed.choose(null)}>
        All
      </button>
      {chips.map((c) => (
        <button key={c.value} type="button" className="pm-chip" aria-pressed={feed.chip === c.value} onClick={() => feed.choose(c.value)}>
          {c.label}
          {typeof c.count === 'number' && <span className="pm-chip-count">{c.count}</span>}
        </button>
      ))}
    </div>
  );
}

// The frame of a record module: search and chips above, "Show more" below.
function RecordsFrame({ module, context, feed, children }: { module: ModuleDefinition; context: ModuleContext; feed: Feed; children: ReactNode }) {
  const { data } = feed;
  const empty = text(module.empty) ?? NOTHING_TEXT;
  const searchable = module.search !== undefined && module.search !== null && module.search !== false;
  return (
    <div className="pm-records" aria-busy={feed.busy || undefined}>
      <ModuleActionsBar module={module} context={context} />
      {(searchable || (data.chips ?? []).length > 0) && (
        <div className="pm-records-bar">
          {searchable && <SearchBox feed={feed} />}
          <Chips feed={feed} />
        </div>
      )}
      {data.records.length === 0 ? <Empty text={empty} /> : children}
      {feed.failed && <p className="pm-error">{LOAD_FAILED_TEXT}</p>}
      <div className="pm-records-foot">
        {typeof data.total === 'number' && data.total > data.records.length && (
          <span className="pm-hint">
            {data.records.length} of {data.total}
          </span>
        )}
        {data.nextCursor && (
          <Button variant="outline" size="sm" disabled={feed.busy} onClick={feed.more}>
            Show more
          </Button>
        )}
      </div>
    </div>
  );
}

type MapOf = { title?: string; meta: string[]; tone?: string };

function mapOf(module: ModuleDefinition): MapOf & Record<string, unknown> {
  const map = objectOf(module.map);
  return { ...map, title: text(map.title) ?? undefined, meta: textList(map.meta, 3), tone: text(map.tone) ?? undefined };
}

const titleOf = (record: PageRecord, map: MapOf, timeZone: string) => (map.title ? displayValue(fieldValue(record, map.title), timeZone) || record.title : record.title);

function Meta({ record, fields, timeZone }: { record: PageRecord; fields: string[]; timeZone: string }) {
  const shown = fields.map((f) => displayValue(fieldValue(record, f), timeZone)).filter((t) => t !== '');
  return shown.length > 0 ? <span className="pm-meta">{shown.join(' · ')}</span> : null;
}

function RecordLine({ record, module, context, map }: { record: PageRecord; module: ModuleDefinition; context: ModuleContext; map: MapOf }) {
  const tone = map.tone ? toneOf(fieldValue(record, map.tone), context.timeZone) : null;
  return (
    <li className="pm-row" data-record-id={record.id} data-tone={tone ?? undefined}>
      <span className="pm-row-title">
        <Linked href={record.url}>{titleOf(record, map, context.timeZone)}</Linked>
      </span>
      <Meta record={record} fields={map.meta} timeZone={context.timeZone} />
      <RecordActions module={module} record={record} context={context} />
    </li>
  );
}

function withFeed(Body: (props: BodyProps & { feed: Feed }) => ReactNode) {
  return function RecordsBody(props: BodyProps) {
    const data = readRecords(props.data);
    return data ? <Fed {...props} data={data} Body={Body} /> : <LoadFailed />;
  };
}

function Fed({ Body, data, ...props }: BodyProps & { data: RecordsData; Body: (props: BodyProps & { feed: Feed }) => ReactNode }) {
  const feed = useRecordFeed(data, props.context);
  return (
    <RecordsFrame module={props.module} context={props.context} feed={feed}>
      <Body {...props} data={data} feed={feed} />
    </RecordsFrame>
  );
}

export const ListBody = withFeed(({ module, context, feed }) => {
  const map = mapOf(module);
  const groupBy = text(module.groupBy);
  const bucket = module.bucket === 'week' || module.bucket === 'month' ? (module.bucket as Bucket) : null;
  if (!groupBy) {
    return (
      <ul className="pm-list">
        {feed.data.records.map((r) => (
          <RecordLine key={r.id} record={r} module={module} context={context} map={map} />
        ))}
      </ul>
    );
  }
  return (
    <div className="pm-groups">
      {groupRecords(feed.data.records, groupBy, bucket, context.timeZone).map((g) => (
        <section key={g.key} className="pm-group" data-group={g.key}>
          <h4>
            {g.label} <span className="pm-hint">{g.records.length}</span>
          </h4>
          <ul className="pm-list">
            {g.records.map((r) => (
              <RecordLine key={r.id} record={r} module={module} context={context} map={map} />
            ))}
          </ul>
        </section>
      ))}
    </div>
  );
});

function CardImage({ address, alt }: { address: string | null; alt: string }) {
  const url = useFileUrl(address);
  return url ? <img className="pm-card-image" src={url} alt={alt} /> : null;
}

export const CardsBody = withFeed(({ module, context, feed }) => {
  const map = mapOf(module);
  const image = text(map.image);
  const stats = textList(map.stats, 3);
  return (
    <ul className="pm-cards">
      {feed.data.records.map((r) => {
        const tone = map.tone ? toneOf(fieldValue(r, map.tone), context.timeZone) : null;
        const address = image ? fieldValue(r, image) : null;
        return (
          <li key={r.id} className="pm-card" data-record-id={r.id} data-tone={tone ?? undefined}>
            {typeof address === 'string' && <CardImage address={address} alt="" />}
            <strong className="pm-row-title">
              <Linked href={r.url}>{titleOf(r, map, context.timeZone)}</Linked>
            </strong>
            <Meta record={r} fields={map.meta} timeZone={context.timeZone} />
            {stats.length > 0 && (
              <dl className="pm-stats">
                {stats.map((s) => (
                  <div key={s}>
                    <dt>{feed.data.labels?.[s] ?? s}</dt>
                    <dd>{displayValue(fieldValue(r, s), context.timeZone) || '—'}</dd>
                  </div>
                ))}
              </dl>
            )}
            <RecordActions module={module} record={r} context={context} />
          </li>
        );
      })}
    </ul>
  );
});

export const TableBody = withFeed(({ module, context, feed }) => {
  const columns = textList(module.columns, 12);
  const shown = columns.length > 0 ? columns : ['title'];
  const actions = Array.isArray(module.actions) && module.actions.length > 0;
  return (
    <div className="pm-table-scroll">
      <table className="pm-table">
        <thead>
          <tr>
            {shown.map((c) => (
              <th key={c} scope="col">
                {feed.data.labels?.[c] ?? (c === 'title' ? 'Title' : c)}
              </th>
            ))}
            {actions && <th aria-label="Actions" />}
          </tr>
        </thead>
        <tbody>
          {feed.data.records.map((r) => (
            <tr key={r.id} data-record-id={r.id}>
              {shown.map((c, j) => {
                const value = displayValue(fieldValue(r, c), context.timeZone);
                return <td key={c}>{j === 0 ? <Linked href={r.url}>{value}</Linked> : value}</td>;
              })}
              {actions && (
                <td>
                  <RecordActions module={module} record={r} context={context} />
                </td>
              )}
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
});

export const BoardBody = withFeed(({ module, context, feed }) => {
  const map = mapOf(module);
  const column = text(map.column);
  const perColumn = typeof module.perColumn === 'number' ? Math.max(1, Math.min(50, Math.floor(module.perColumn))) : 20;
  if (!column) return <LoadFailed />;
  const valueOf = (r: PageRecord) => displayValue(fieldValue(r, column), context.timeZone);
  const named = textList(module.columns, 20);
  const heads = named.length > 0 ? named : [...new Set(feed.data.records.map(valueOf).filter((v) => v !== ''))];
  return (
    <div className="pm-board" style={{ gridTemplateColumns: `repeat(${Math.max(1, heads.length)}, minmax(12rem, 1fr))` }}>
      {heads.map((head) => {
        const all = feed.data.records.filter((r) => valueOf(r) === head);
        return (
          <section key={head} className="pm-board-column" data-column={head}>
            <h4>
              {head} <span className="pm-hint">{all.length}</span>
            </h4>
            <ul className="pm-list">
              {all.slice(0, perColumn).map((r) => (
                <RecordLine key={r.id} record={r} module={module} context={context} map={map} />
              ))}
            </ul>
            {all.length > perColumn && <p className="pm-hint">{all.length - perColumn} more</p>}
          </section>
        );
      })}
    </div>
  );
});
