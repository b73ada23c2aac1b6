// Files waiting to be sent, kept per draft key outside the composer: a
// thread closed and opened again finds its uploads where it left them, still
// running. Each upload can be cancelled.
import type { Notice } from './attachments.ts';

export interface PendingAttachment {
  id: string;
  file: File;
  previewUrl: string | null;
  status: 'uploading' | 'ready' | 'error';
  fileId?: string;
  error?: Notice;
}

const NONE: readonly PendingAttachment[] = Object.freeze([]);

export class AttachmentStore {
  private readonly lists = new Map<string, readonly PendingAttachment[]>();
  private readonly running = new Map<string, AbortController>();
  private readonly listeners = new Set<() => void>();

  list(key: string): readonly PendingAttachment[] {
    return this.lists.get(key) ?? NONE;
  }

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  add(key: string, entries: readonly PendingAttachment[]): void {
    this.write(key, [...this.list(key), ...entries]);
  }

  // False when the entry is gone (removed, or sent with its draft).
  update(key: string, id: string, change: Partial<PendingAttachment>): boolean {
    const list = this.list(key);
    if (!list.some((a) => a.id === id)) return false;
    this.write(
      key,
      list.map((a) => (a.id === id ? { ...a, ...change } : a)),
    );
    return true;
  }

  // A signal that ends when the upload is cancelled or its entry removed.
  begin(id: string): AbortSignal {
    this.running.get(id)?.abort();
    const controller = new AbortController();
    this.running.set(id, controller);
    return controller.signal;
  }

  finish(id: string, signal: AbortSignal): void {
    if (this.running.get(id)?.signal === signal) this.running.delete(id);
  }

  cancel(id: string): void {
    this.running.get(id)?.abort();
    this.running.delete(id);
  }

  remove(key: string, id: string): void {
    this.cancel(id);
    const list = this.list(key);
    const gone = list.find((a) => a.id === id);
    if (!gone) return;
    if (gone.previewUrl) URL.revokeObjectURL(gone.previewUrl);
    this.write(
      key,
      list.filter((a) => a.id !== id),
    );
  }

  clear(key: string): void {
    for (const a of this.list(key)) this.remove(key, a.id);
  }

  private write(key: string, list: readonly PendingAttachment[]): void {
    if (list.length === 0) this.lists.delete(key);
    else this.lists.set(key, list);
    for (const listener of [...this.listeners]) listener();
  }
}

export const pendingAttachments = new AttachmentStore();
