// The lanes' persistent copy, kept by the native side for the sync window
// only (other windows are refused there).
import { invoke } from '@ground/platform/index.ts';

export interface SyncEntry {
  key: string;
  value: string;
}

export interface SyncMetaEntry {
  key: string;
  value: string | null;
}

export interface SyncLaneContents {
  meta: SyncEntry[];
  records: SyncEntry[];
}

export interface SyncLaneChange {
  replace?: boolean;
  put?: SyncEntry[];
  delete?: string[];
  meta?: SyncMetaEntry[];
}

export const syncStorage = {
  load(lane: string, scope: string): Promise<SyncLaneContents> {
    return invoke<SyncLaneContents>('sync_storage_load', { lane, scope });
  },
  apply(lane: string, scope: string, change: SyncLaneChange): Promise<void> {
    return invoke<void>('sync_storage_apply', {
      lane,
      scope,
      change: {
        replace: change.replace ?? false,
        put: change.put ?? [],
        delete: change.delete ?? [],
        meta: change.meta ?? [],
      },
    });
  },
  clear(lane: string, scope: string): Promise<void> {
    return invoke<void>('sync_storage_clear', { lane, scope });
  },
  clearExcept(lane: string, keepScope: string): Promise<void> {
    return invoke<void>('sync_storage_clear_except', { lane, keepScope });
  },
};
