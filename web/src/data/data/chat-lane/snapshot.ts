// The chat lane's saved copy of one topic, in the page's local storage.
import { z } from '../lane-common/zod.ts';
import { isIsoTime, SNAPSHOT_MAX_AGE_MS, timeOf } from '../lane-common/clock.ts';
import type { ChatRow } from './rows.ts';

export const CHAT_SNAPSHOT_VERSION = 3;
export const CHAT_KEY_PREFIX = 'tarvels.chat-sync.';

export function chatSnapshotKey(userId: string, tarvelId: string): string {
  return CHAT_KEY_PREFIX + userId + '.' + tarvelId;
}

const envelope = z.object({
  schemaVersion: z.number(),
  tarvelId: z.string(),
  watermark: z.string().nullable().optional(),
  rows: z.array(z.unknown()),
});

export interface ChatSnapshot {
  schemaVersion: 3;
  tarvelId: string;
  watermark: string | null;
  rows: ChatRow[];
}

export type ChatSnapshotRead = { ok: true; watermark: string | null; rows: unknown[] } | { ok: false; reason: string };

// Rows are checked one by one by the caller; this only decides whether the
// snapshot as a whole can be used.
export function readChatSnapshot(text: string, tarvelId: string, now: number): ChatSnapshotRead {
  let parsed: unknown;
  try {
    parsed = JSON.parse(text);
  } catch {
    return { ok: false, reason: 'not JSON' };
  }
  const result = envelope.safeParse(parsed);
  if (!result.success) return { ok: false, reason: 'not a snapshot' };
  const snapshot = result.data;
  if (snapshot.tarvelId !== tarvelId) return { ok: false, reason: 'another topic' };
  if (snapshot.schemaVersion !== CHAT_SNAPSHOT_VERSION) return { ok: false, reason: 'schema version ' + snapshot.schemaVersion };
  const watermark = snapshot.watermark ?? null;
  if (watermark !== null && !isIsoTime(watermark)) return { ok: false, reason: 'invalid watermark' };
  if (watermark !== null && now - timeOf(watermark) > SNAPSHOT_MAX_AGE_MS) return { ok: false, reason: 'too old' };
  return { ok: true, watermark, rows: snapshot.rows };
}
