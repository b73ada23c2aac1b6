// The modules that show other parts of the tarvel: its Memory board, an
// artifact, a discussion, an App, and the lists of what waits, runs and
// happened.
import { Suspense, lazy } from 'react';
import { MemoryBoard } from '@features/work/memory/index.ts';
import { readDiscussion, readEntries, readItem } from './data.ts';
import { Empty, LoadFailed, Linked, NOTHING_TEXT, text, type BodyProps } from './common.tsx';
import type { ModuleContext, ModuleDefinition } from './types.ts';
import { displayValue } from './values.ts';

export const NO_REPLIES_TEXT = 'No replies yet.';

// At most `limit` entries, should the service answer more.
function shown<T>(entries: T[], module: ModuleDefinition): T[] {
  return typeof module.limit === 'number' && module.limit >= 1 ? entries.slice(0, Math.floor(module.limit)) : entries;
}

const tarvelPath = (context: ModuleContext) => `/${context.workspace}/tarvels/${context.tarvelSlug}`;

export function WorkBody({ context }: BodyProps) {
  return (
    <div className="pm-embed pm-work">
      <MemoryBoard tarvelId={context.tarvelId} tarvelPath={tarvelPath(context)} />
    </div>
  );
}

export function ItemBody({ module, data, context }: BodyProps) {
  // The card needs no answer: the module names the artifact.
  const read = data === undefined || data === null ? { state: 'ready' as const, item: null } : readItem(data);
  const id = text(module.item);
  if (!read || !id) return <LoadFailed />;
  const href = read.item?.url ?? `${tarvelPath(context)}/artifacts/${encodeURIComponent(id)}`;
  return (
    <div className="pm-link-card" data-item-id={id}>
      <Linked href={href}>
        <strong>{read.item?.title ?? 'Open this item'}</strong>
      </Linked>
      {read.item?.kind && <span className="pm-hint">{read.item.kind}</span>}
    </div>
  );
}

export function DiscussionBody({ module, data, context }: BodyProps) {
  const read = data === undefined || data === null ? { state: 'ready' as const, thread: null } : readDiscussion(data);
  if (!read) return <LoadFailed />;
  const thread = read.thread;
  const id = text(module.item);
  const href = thread?.url ?? (id ? `${tarvelPath(context)}/artifacts/${encodeURIComponent(id)}` : null);
  return (
    <div className="pm-discussion">
      {thread && (
        <p className="pm-row-title">
          <Linked href={href}>{thread.title}</Linked>
        </p>
      )}
      {!thread || thread.replies.length === 0 ? (
        <Empty text={NO_REPLIES_TEXT} />
      ) : (
        <ol className="pm-list">
          {thread.replies.map((r) => (
            <li key={r.id} className="pm-row">
              <strong>{r.author}</strong> <span className="pm-meta">{displayValue(r.at, context.timeZone)}</span>
              <p className="pm-reply">{r.text}</p>
            </li>
          ))}
        </ol>
      )}
      {!thread && href && (
        <p>
          <Linked href={href}>Open the discussion</Linked>
        </p>
      )}
    </div>
  );
}

// The App view loads with the first App module shown.
const LazyAppModule = lazy(() => import('@features/work/apps/index.ts').then((m) => ({ default: m.AppPageModule })));

export function AppBody({ module, context }: BodyProps) {
  const appId = text(module.app);
  return (
    <div className="pm-app" data-app-id={appId ?? undefined}>
      <Suspense fallback={null}>
        <LazyAppModule appId={appId} tarvelId={context.tarvelId} workspace={context.workspace} tarvelSlug={context.tarvelSlug} height={module.height} frame={module.frame} load={module.load} />
      </Suspense>
    </div>
  );
}

const SESSION_STATES = { running: 'Running', waiting: 'Waiting', finished: 'Finished' } as const;

export function AttentionBody({ module, data, context }: BodyProps) {
  const read = readEntries(data, 'attention');
  if (!read) return <LoadFailed />;
  const entries = shown(read.entries, module);
  if (entries.length === 0) return <Empty text={NOTHING_TEXT} />;
  return (
    <ul className="pm-list">
      {entries.map((e) => (
        <li key={e.id} className="pm-row">
          <span className="pm-row-title">
            <Linked href={e.url}>{e.title}</Linked>
          </span>
          {(e.reason || e.at) && <span className="pm-meta">{[e.reason, e.at ? displayValue(e.at, context.timeZone) : null].filter(Boolean).join(' · ')}</span>}
        </li>
      ))}
    </ul>
  );
}

export function SessionsBody({ module, data, context }: BodyProps) {
  const read = readEntries(data, 'sessions');
  if (!read) return <LoadFailed />;
  const entries = shown(
    read.entries.filter((e) => typeof module.state !== 'string' || e.state === module.state),
    module,
  );
  if (entries.length === 0) return <Empty text={NOTHING_TEXT} />;
  return (
    <ul className="pm-list">
      {entries.map((e) => (
        <li key={e.id} className="pm-row" data-state={e.state}>
          <span className="pm-row-title">
            <Linked href={e.url}>{e.title}</Linked>
          </span>
          <span className="pm-meta">{[SESSION_STATES[e.state], e.at ? displayValue(e.at, context.timeZone) : null].filter(Boolean).join(' · ')}</span>
        </li>
      ))}
    </ul>
  );
}

export function FeedBody({ module, data, context }: BodyProps) {
  const read = readEntries(data, 'feed');
  if (!read) return <LoadFailed />;
  const entries = shown(read.entries, module);
  if (entries.length === 0) return <Empty text={NOTHING_TEXT} />;
  return (
    <ol className="pm-list">
      {entries.map((e) => (
        <li key={e.id} className="pm-row">
          <span>
            <strong>{e.actor}</strong> <Linked href={e.url}>{e.text}</Linked>
          </span>
          <span className="pm-meta">{displayValue(e.at, context.timeZone)}</span>
        </li>
      ))}
    </ol>
  );
}
