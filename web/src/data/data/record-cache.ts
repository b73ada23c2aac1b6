// The saved snapshot of a window's record store: written by the main window,
// read by every window at start, so a restart shows the workspace before the
// network answers. Nothing transient, nothing a mutation wrote and nothing
// keyed by a secret-like argument reaches the disk.
import type { Environment, LogEvent } from 'relay-runtime';
import { MUTATION_FIELDS } from '@data/graphql/index.ts';

export const RECORD_CACHE_FILE = 'tarvels-relay-cache.json';
export const RECORD_CACHE_KEY = 'snapshot';
export const CACHE_VERSION = 2;
export const DEBOUNCE_MS = 2_500;
export const MIN_WRITE_INTERVAL_MS = 10_000;
export const MAX_SNAPSHOT_CHARS = 10 * 1024 * 1024;
export const MAX_AGE_MS = 7 * 24 * 60 * 60 * 1000;
export const PRELOAD_LIMIT_MS = 500;

export type RecordMap = Record<string, Record<string, unknown> | null | undefined>;

export interface SnapshotMeta {
  cacheVersion: number;
  appVersion: string;
  schemaHash: string;
  workspace: string;
  accountId: string | null;
  userId: string;
}

export interface RecordCacheSnapshot {
  meta: SnapshotMeta & { savedAt: number };
  records: RecordMap;
}

export interface CacheIdentity {
  workspace: string | null;
  accountId: string | null;
  userId: string | null;
}

// ---- sanitizing ---------------------------------------------------------------

function isObject(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

export function isTransient(value: unknown): boolean {
  if (!isObject(value)) return false;
  if (value.transient === true) return true;
  const metadata = value.metadata;
  if (isObject(metadata)) return metadata.transient === true;
  if (typeof metadata === 'string') {
    try {
      const parsed: unknown = JSON.parse(metadata);
      return isObject(parsed) && parsed.transient === true;
    } catch {
      return false;
    }
  }
  return false;
}

const SECRET_ARGUMENT = /["{(,]\s*"?([A-Za-z_][A-Za-z0-9_]*)"?\s*:/g;
const SECRET_WORDS = ['password', 'token', 'secret', 'code'];

// Whether a storage key or a record id carries an argument named like a secret.
export function carriesSecretArgument(key: string): boolean {
  const open = key.indexOf('(');
  if (open < 0) return false;
  for (const match of key.slice(open).matchAll(SECRET_ARGUMENT)) {
    const name = match[1].toLowerCase();
    if (SECRET_WORDS.some((word) => name.includes(word))) return true;
  }
  return false;
}

function fieldName(storageKey: string): string {
  const end = storageKey.search(/[(:]/);
  return end < 0 ? storageKey : storageKey.slice(0, end);
}

function isMutationField(storageKey: string): boolean {
  return MUTATION_FIELDS.has(fieldName(storageKey));
}

// A client-made record id is its parent's id and the storage key that leads
// to it; one below a mutation field is that mutation's output.
function isBelowMutation(id: string): boolean {
  if (!id.startsWith('client:')) return false;
  for (const field of MUTATION_FIELDS) {
    if (id.includes(':' + field + '(') || id.endsWith(':' + field) || id.includes(':' + field + ':')) return true;
  }
  return false;
}

function droppedField(key: string): boolean {
  return isMutationField(key) || carriesSecretArgument(key);
}

function cleanValue(value: unknown, kept: Set<string>): { keep: boolean; value?: unknown } {
  if (Array.isArray(value)) {
    const out: unknown[] = [];
    for (const item of value) {
      const cleaned = cleanValue(item, kept);
      if (cleaned.keep) out.push(cleaned.value);
    }
    return { keep: true, value: out };
  }
  if (!isObject(value)) return { keep: true, value };
  if (isTransient(value)) return { keep: false };
  if (typeof value.__ref === 'string') return kept.has(value.__ref) ? { keep: true, value } : { keep: false };
  if (Array.isArray(value.__refs)) {
    return { keep: true, value: { ...value, __refs: value.__refs.filter((id) => typeof id === 'string' && kept.has(id)) } };
  }
  const out: Record<string, unknown> = {};
  for (const [key, inner] of Object.entries(value)) {
    const cleaned = cleanValue(inner, kept);
    if (cleaned.keep) out[key] = cleaned.value;
  }
  return { keep: true, value: out };
}

export function sanitizeRecords(records: RecordMap): RecordMap {
  const kept = new Set<string>();
  for (const [id, record] of Object.entries(records)) {
    if (record === null || record === undefined || !isObject(record) || isTransient(record)) continue;
    if (isBelowMutation(id) || carriesSecretArgument(id)) continue;
    kept.add(id);
  }
  const out: RecordMap = {};
  for (const id of kept) {
    const record = records[id] as Record<string, unknown>;
    const clean: Record<string, unknown> = {};
    for (const [key, value] of Object.entries(record)) {
      if (droppedField(key)) continue;
      const cleaned = cleanValue(value, kept);
      if (cleaned.keep) clean[key] = cleaned.value;
    }
    out[id] = clean;
  }
  return out;
}

// ---- the oversize warning -----------------------------------------------------

function groupsOf(records: RecordMap): Map<string, { bytes: number; count: number }> {
  const groups = new Map<string, { bytes: number; count: number }>();
  const add = (name: string, bytes: number) => {
    const group = groups.get(name) ?? { bytes: 0, count: 0 };
    group.bytes += bytes;
    group.count += 1;
    groups.set(name, group);
  };
  for (const [id, record] of Object.entries(records)) {
    if (!record) continue;
    if (id === 'client:root') {
      for (const [field, value] of Object.entries(record)) {
        if (field.startsWith('__')) continue;
        add('root.' + fieldName(field), field.length + (JSON.stringify(value) ?? '').length);
      }
      continue;
    }
    const size = id.length + JSON.stringify(record).length;
    if (id.startsWith('client:root:')) add('root.' + fieldName(id.slice('client:root:'.length)), size);
    else if (id.startsWith('client:local:')) add('local.' + (Object.keys(record).find((k) => !k.startsWith('__')) ?? 'record'), size);
    else add('type.' + (typeof record.__typename === 'string' ? record.__typename : 'unknown'), size);
  }
  return groups;
}

export function largestRecordGroups(records: RecordMap, count = 5): string {
  return [...groupsOf(records).entries()]
    .sort((a, b) => b[1].bytes - a[1].bytes)
    .slice(0, count)
    .map(([name, g]) => name + '=' + g.bytes + 'B/' + g.count)
    .join(', ');
}

// ---- validation ---------------------------------------------------------------

export interface SnapshotExpectation {
  appVersion: string;
  schemaHash: string;
  workspace: string | null;
  now: number;
}

export function isValidSnapshot(snapshot: unknown, expected: SnapshotExpectation): snapshot is RecordCacheSnapshot {
  if (!isObject(snapshot) || !isObject(snapshot.meta) || !isObject(snapshot.records)) return false;
  const meta = snapshot.meta;
  if (meta.cacheVersion !== CACHE_VERSION || meta.appVersion !== expected.appVersion || meta.schemaHash !== expected.schemaHash) return false;
  if (!expected.workspace || meta.workspace !== expected.workspace) return false;
  const savedAt = meta.savedAt;
  return typeof savedAt === 'number' && Number.isFinite(savedAt) && expected.now - savedAt <= MAX_AGE_MS;
}

// ---- the adapter --------------------------------------------------------------

export interface KeyValueStore {
  get(key: string): Promise<unknown>;
  set(key: string, value: unknown): Promise<void>;
  delete(key: string): Promise<void>;
  reset(): Promise<void>;
}

export interface RecordCacheAdapter {
  load(): Promise<unknown | null>;
  save(snapshot: RecordCacheSnapshot | null): Promise<void>;
}

export function createRecordCacheStore(store: KeyValueStore): RecordCacheAdapter {
  return {
    async load() {
      try {
        const value = await store.get(RECORD_CACHE_KEY);
        return isObject(value) ? value : null;
      } catch {
        await store.reset().catch(() => {});
        return null;
      }
    },
    async save(snapshot) {
      try {
        if (snapshot === null) await store.delete(RECORD_CACHE_KEY);
        else await store.set(RECORD_CACHE_KEY, snapshot);
      } catch {
        // A full or unavailable store leaves the previous snapshot.
      }
    },
  };
}

// ---- the persister ------------------------------------------------------------

export interface PersisterOptions {
  adapter: RecordCacheAdapter;
  buildMeta: () => SnapshotMeta | null;
  shouldPersist: () => boolean;
  onWarn: (message: string, detail?: unknown) => void;
  debounceMs?: number;
  minWriteIntervalMs?: number;
  maxBytes?: number;
  gcBeforeWrite?: (environment: Environment) => void;
  now?: () => number;
}

export interface RecordCachePersister {
  log(event: LogEvent): void;
  attach(environment: Environment): void;
  flushNow(): Promise<void>;
  disable(): void;
  enable(): void;
  purge(): Promise<void>;
}

function changedCount(event: LogEvent): number {
  if (event.name !== 'store.notify.complete') return 0;
  const updated = event.updatedRecordIDs as unknown;
  const invalidated = event.invalidatedRecordIDs as unknown;
  const size = (ids: unknown) =>
    ids instanceof Set ? ids.size : isObject(ids) ? Object.keys(ids).length : 0;
  return size(updated) + size(invalidated);
}

function collectGarbage(environment: Environment): void {
  const store = environment.getStore() as unknown as { __gc?: () => void };
  store.__gc?.();
}

export function createRecordCachePersister(options: PersisterOptions): RecordCachePersister {
  const now = options.now ?? Date.now;
  const debounceMs = options.debounceMs ?? DEBOUNCE_MS;
  const spacing = options.minWriteIntervalMs ?? MIN_WRITE_INTERVAL_MS;
  const maxBytes = options.maxBytes ?? MAX_SNAPSHOT_CHARS;
  const gc = options.gcBeforeWrite ?? collectGarbage;
  let enabled = true;
  let dirty = false;
  let writing = false;
  let timer: ReturnType<typeof setTimeout> | undefined;
  let lastWriteAt: number | undefined;
  let environment: Environment | undefined;

  function schedule(): void {
    if (!enabled || timer !== undefined) return;
    const sinceLast = lastWriteAt === undefined ? Number.POSITIVE_INFINITY : now() - lastWriteAt;
    timer = setTimeout(() => {
      timer = undefined;
      void write();
    }, Math.max(debounceMs, spacing - sinceLast));
  }

  async function write(): Promise<void> {
    if (!enabled || !environment || !dirty || writing) return;
    writing = true;
    try {
      try {
        gc(environment);
      } catch (error) {
        options.onWarn('garbage collection before write failed', error);
      }
      if (!options.shouldPersist()) {
        dirty = false;
        return;
      }
      const meta = options.buildMeta();
      if (!meta) return;
      dirty = false;
      const records = sanitizeRecords(environment.getStore().getSource().toJSON() as RecordMap);
      const snapshot: RecordCacheSnapshot = { meta: { ...meta, savedAt: now() }, records };
      const text = JSON.stringify(snapshot);
      lastWriteAt = now();
      if (text.length > maxBytes) {
        options.onWarn(
          'snapshot of ' + text.length + ' characters is over the cap of ' + maxBytes + '; not written; largest groups: ' + largestRecordGroups(records),
        );
        return;
      }
      await options.adapter.save(snapshot);
    } catch (error) {
      options.onWarn('write failed', error);
    } finally {
      writing = false;
      if (dirty) schedule();
    }
  }

  return {
    log(event) {
      if (changedCount(event) === 0) return;
      dirty = true;
      schedule();
    },
    attach(env) {
      environment = env;
    },
    async flushNow() {
      clearTimeout(timer);
      timer = undefined;
      await write();
    },
    disable() {
      enabled = false;
      dirty = false;
      clearTimeout(timer);
      timer = undefined;
    },
    // A sign-in fills the store while writing is still off (it purges
    // first); those records are written once it is enabled again.
    enable() {
      enabled = true;
      if (dirty) schedule();
    },
    async purge() {
      this.disable();
      try {
        await options.adapter.save(null);
      } catch (error) {
        options.onWarn('failed to delete the snapshot', error);
      }
    },
  };
}

// ---- the preload --------------------------------------------------------------

export interface PreloadOptions {
  adapter: RecordCacheAdapter;
  getStoredWorkspace: () => Promise<string | null>;
  appVersion: () => Promise<string>;
  schemaHash: string;
  now?: () => number;
  limitMs?: number;
  onInfo?: (message: string) => void;
  onWarn?: (message: string, detail?: unknown) => void;
}

export interface Hydrated {
  records: RecordMap;
  identity: CacheIdentity;
}

// Never fails and never waits longer than its limit; a refused snapshot is
// deleted even when the read finishes after the limit.
export function preloadSnapshot(options: PreloadOptions): Promise<Hydrated | null> {
  const now = options.now ?? Date.now;
  const started = now();
  const task = (async (): Promise<Hydrated | null> => {
    const [snapshot, workspace, appVersion] = await Promise.all([
      options.adapter.load(),
      options.getStoredWorkspace().catch(() => null),
      options.appVersion(),
    ]);
    if (snapshot === null || snapshot === undefined) return null;
    if (!isValidSnapshot(snapshot, { appVersion, schemaHash: options.schemaHash, workspace, now: now() })) {
      await options.adapter.save(null);
      return null;
    }
    const records = sanitizeRecords(snapshot.records);
    const { userId, accountId, workspace: owner } = snapshot.meta;
    options.onInfo?.('hydrated ' + Object.keys(records).length + ' records in ' + (now() - started) + ' ms');
    return { records, identity: { userId: userId ?? null, accountId: accountId ?? null, workspace: owner ?? null } };
  })().catch((error: unknown) => {
    options.onWarn?.('preload failed', error);
    return null;
  });
  return new Promise((resolve) => {
    const timer = setTimeout(() => resolve(null), options.limitMs ?? PRELOAD_LIMIT_MS);
    void task.then((value) => {
      clearTimeout(timer);
      resolve(value);
    });
  });
}
