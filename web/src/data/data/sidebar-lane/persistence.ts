// The lane's copy in the native sync cache: one record per row, six meta
// entries for the rest. Saves send only what changed since the last one, so
// a stream of small changes stays a stream of small transactions.
import { z } from 'zod';
import type { SyncEntry, SyncLaneChange, SyncLaneContents, SyncMetaEntry } from '@data/boot/index.ts';

// The page policy forbids eval, which zod's compiled checks would use.
z.config({ jitless: true });

export const SIDEBAR_LANE = 'sidebar';
export const SIDEBAR_SCHEMA_VERSION = 9;
// Known versions share one meta value with the native 4 MiB cap; half of it
// leaves room however the row keys grow.
export const KNOWN_VERSIONS_BUDGET_BYTES = 2 * 1024 * 1024;

export interface SidebarLaneStorage {
  load(lane: string, scope: string): Promise<SyncLaneContents>;
  apply(lane: string, scope: string, change: SyncLaneChange): Promise<void>;
  clear(lane: string, scope: string): Promise<void>;
  clearExcept?(lane: string, keepScope: string): Promise<void>;
}

export interface PersistedHistory {
  scope: unknown;
  asOf: string;
  cursor: string | null;
  hasMore: boolean;
  rowKeys: string[];
}

export interface PersistedSnapshot {
  schemaVersion: number;
  accountId: string;
  revision: string;
  rows: unknown[];
  knownVersions: [string, number][];
  histories: PersistedHistory[];
  memberships: unknown[];
}

// The shape a saved snapshot must have before its rows are looked at; the
// rows and facts themselves go through the lane's own checks.
export const persistedSnapshotSchema = z.object({
  schemaVersion: z.literal(SIDEBAR_SCHEMA_VERSION),
  accountId: z.string().min(1),
  revision: z.string().regex(/^\d+$/),
  rows: z.array(z.unknown()),
  knownVersions: z.array(z.tuple([z.string(), z.number().int().nonnegative()])),
  histories: z.array(
    z.object({
      scope: z.unknown(),
      asOf: z.string(),
      cursor: z.string().nullable(),
      hasMore: z.boolean(),
      rowKeys: z.array(z.string()),
    }),
  ),
  memberships: z.array(z.unknown()),
});

const META_KEYS = ['schemaVersion', 'accountId', 'revision', 'knownVersions', 'histories', 'memberships'] as const;
type MetaKey = (typeof META_KEYS)[number];

function metaTexts(snapshot: PersistedSnapshot): Record<MetaKey, string> {
  return {
    schemaVersion: String(snapshot.schemaVersion),
    accountId: snapshot.accountId,
    revision: snapshot.revision,
    knownVersions: JSON.stringify(snapshot.knownVersions),
    histories: JSON.stringify(snapshot.histories),
    memberships: JSON.stringify(snapshot.memberships),
  };
}

function utf8Length(text: string): number {
  let bytes = 0;
  for (let i = 0; i < text.length; i += 1) {
    const c = text.charCodeAt(i);
    if (c < 0x80) bytes += 1;
    else if (c < 0x800) bytes += 2;
    else if (c >= 0xd800 && c <= 0xdbff) {
      bytes += 4;
      i += 1;
    } else bytes += 3;
  }
  return bytes;
}

// Every present row's version, then the absent keys' from the most recently
// changed back, while the list fits the budget. `versions` iterates oldest
// change first. Changes since the lane's revision never resend a dropped
// tombstone, so forgetting old ones is safe.
export function boundKnownVersions(
  versions: Map<string, number>,
  present: (key: string) => boolean,
  budgetBytes = KNOWN_VERSIONS_BUDGET_BYTES,
): [string, number][] {
  const kept: [string, number][] = [];
  let used = 2;
  // Plain printable ASCII needs no escapes: its JSON text is the key and two quotes.
  const plain = /^[ !#-[\]-~]*$/;
  const cost = (key: string, version: number) => (plain.test(key) ? key.length + 2 : utf8Length(JSON.stringify(key))) + String(version).length + 4;
  for (const [key, version] of versions) {
    if (!present(key)) continue;
    kept.push([key, version]);
    used += cost(key, version);
  }
  const absent = [...versions].filter(([key]) => !present(key));
  for (let i = absent.length - 1; i >= 0; i -= 1) {
    const [key, version] = absent[i];
    const next = cost(key, version);
    if (used + next > budgetBytes) break;
    kept.push([key, version]);
    used += next;
  }
  return kept;
}

export interface SidebarLanePersistence {
  load(): Promise<unknown | undefined>;
  save(snapshot: PersistedSnapshot, rowObjects?: Map<string, object>): Promise<void>;
  remove(): Promise<void>;
  idle(): Promise<void>;
}

export function createSidebarLanePersistence(storage: SidebarLaneStorage, scope: string): SidebarLanePersistence {
  // What the storage holds as far as this lane knows: record texts by key,
  // the row objects they came from, and the meta texts.
  let savedTexts = new Map<string, string>();
  let savedObjects = new Map<string, object>();
  let savedMeta = new Map<string, string>();
  let fullReplacement = false;
  let chain: Promise<void> = Promise.resolve();

  const queue = <T>(task: () => Promise<T>): Promise<T> => {
    const run = chain.then(task, task);
    chain = run.then(
      () => undefined,
      () => undefined,
    );
    return run;
  };

  const forget = () => {
    savedTexts = new Map();
    savedObjects = new Map();
    savedMeta = new Map();
  };

  return {
    idle: () => chain,

    load: () =>
      queue(async () => {
        const contents = await storage.load(SIDEBAR_LANE, scope);
        const meta = new Map(contents.meta.map((e) => [e.key, e.value]));
        const schemaVersion = meta.get('schemaVersion');
        if (schemaVersion === undefined) {
          if (contents.records.length > 0 || contents.meta.length > 0) {
            try {
              await storage.clear(SIDEBAR_LANE, scope);
              forget();
            } catch {
              fullReplacement = true;
            }
          }
          return undefined;
        }
        try {
          const rows: unknown[] = [];
          const texts = new Map<string, string>();
          for (const record of contents.records) {
            rows.push(JSON.parse(record.value));
            texts.set(record.key, record.value);
          }
          const parseList = (key: string) => {
            const text = meta.get(key);
            return text === undefined ? [] : (JSON.parse(text) as unknown);
          };
          const snapshot = {
            schemaVersion: /^\d+$/.test(schemaVersion) ? Number(schemaVersion) : schemaVersion,
            accountId: meta.get('accountId'),
            revision: meta.get('revision') ?? '0',
            rows,
            knownVersions: parseList('knownVersions'),
            histories: parseList('histories'),
            memberships: parseList('memberships'),
          };
          savedTexts = texts;
          savedObjects = new Map();
          savedMeta = new Map(contents.meta.map((e) => [e.key, e.value]));
          return snapshot;
        } catch {
          try {
            await storage.clear(SIDEBAR_LANE, scope);
            forget();
          } catch {
            fullReplacement = true;
          }
          return undefined;
        }
      }),

    save: (snapshot, rowObjects) =>
      queue(async () => {
        const put: SyncEntry[] = [];
        const nextTexts = new Map<string, string>();
        const nextObjects = new Map<string, object>();
        const replace = fullReplacement;
        for (const row of snapshot.rows) {
          const r = row as { kind: string; targetId: string };
          const key = r.kind + ':' + r.targetId;
          const object = rowObjects?.get(key) ?? (row as object);
          const text = !replace && savedObjects.get(key) === object ? savedTexts.get(key)! : JSON.stringify(row);
          nextTexts.set(key, text);
          nextObjects.set(key, object);
          if (replace || savedTexts.get(key) !== text) put.push({ key, value: text });
        }
        const del = replace ? [] : [...savedTexts.keys()].filter((key) => !nextTexts.has(key));
        const metaNow = metaTexts(snapshot);
        const meta: SyncMetaEntry[] = [];
        for (const key of META_KEYS) {
          if (replace || savedMeta.get(key) !== metaNow[key]) meta.push({ key, value: metaNow[key] });
        }
        if (!replace && put.length === 0 && del.length === 0 && meta.length === 0) return;
        try {
          await storage.apply(SIDEBAR_LANE, scope, { replace, put, delete: del, meta });
        } catch (error) {
          // What the storage holds is unknown now; the next save rewrites it.
          fullReplacement = true;
          throw error;
        }
        fullReplacement = false;
        savedTexts = nextTexts;
        savedObjects = nextObjects;
        savedMeta = new Map(Object.entries(metaNow));
      }),

    remove: () =>
      queue(async () => {
        forget();
        await storage.clear(SIDEBAR_LANE, scope);
      }),
  };
}
