// What the strip under a message holds, in order: its files first (images,
// video files, other files), then the video links and link cards found in
// a person's message.
import { contentToBlocks, safeLink, type Attachment, type Block, type Message, type Run } from '@features/conversation/message-content/index.ts';
import { parseVideoLink, type VideoLink } from './video.ts';

export interface LinkMetadata {
  url: string;
  title: string | null;
  description: string | null;
  imageUrl: string | null;
  faviconUrl: string | null;
  siteName: string | null;
  // "pending", "failed", or anything else for ready.
  status: string | null;
}

export type StripItem =
  | { kind: 'image'; attachment: Attachment }
  | { kind: 'video-file'; attachment: Attachment }
  | { kind: 'file'; attachment: Attachment }
  | { kind: 'video-link'; video: VideoLink }
  | { kind: 'link-card'; url: string; metadata: LinkMetadata | null };

function attachmentKind(attachment: Attachment): 'image' | 'video-file' | 'file' {
  const type = (attachment.contentType ?? '').toLowerCase();
  if (type.startsWith('image/')) return 'image';
  if (type.startsWith('video/')) return 'video-file';
  return 'file';
}

function collectRuns(blocks: readonly Block[], into: Run[]): void {
  for (const block of blocks) {
    switch (block.type) {
      case 'paragraph':
      case 'heading':
        into.push(...block.runs);
        break;
      case 'list':
        for (const item of block.items) {
          into.push(...item.runs);
          if (item.children) collectRuns(item.children, into);
        }
        break;
      case 'blockquote':
        if (block.runs) into.push(...block.runs);
        if (block.children) collectRuns(block.children, into);
        break;
      default:
        break;
    }
  }
}

// The web addresses of a person's message that may get a preview, each once,
// in the order written.
export function previewLinksOf(message: Pick<Message, 'type' | 'payload'>): string[] {
  if (message.type !== 'user_message') return [];
  const payload = message.payload;
  const dismissed = new Set(Array.isArray(payload.dismissedPreviews) ? payload.dismissedPreviews.filter((u): u is string => typeof u === 'string') : []);
  const runs: Run[] = [];
  collectRuns(contentToBlocks(payload.content as never), runs);
  const seen = new Set<string>();
  const links: string[] = [];
  for (const run of runs) {
    if (run.type !== 'link') continue;
    const link = safeLink(run.url);
    if (!link || link.kind !== 'external' || !/^https?:/.test(link.href)) continue;
    if (dismissed.has(run.url) || dismissed.has(link.href) || seen.has(link.href)) continue;
    seen.add(link.href);
    links.push(link.href);
  }
  return links;
}

export function stripItemsOf(message: Pick<Message, 'type' | 'payload' | 'attachments'>, metadataOf: (url: string) => LinkMetadata | undefined): StripItem[] {
  const files = message.attachments.map((attachment): StripItem => ({ kind: attachmentKind(attachment), attachment }) as StripItem);
  const links: StripItem[] = [];
  for (const url of previewLinksOf(message)) {
    const video = parseVideoLink(url);
    if (video) {
      links.push({ kind: 'video-link', video });
      continue;
    }
    const metadata = metadataOf(url) ?? null;
    if (metadata?.status === 'failed') continue;
    links.push({ kind: 'link-card', url, metadata });
  }
  return [...files, ...links];
}

// "12 B", "3.4 KB", "1.2 MB"…
export function formatFileSize(bytes: number | null | undefined): string {
  if (typeof bytes !== 'number' || !Number.isFinite(bytes) || bytes < 0) return '';
  if (bytes < 1024) return `${bytes} B`;
  const units = ['KB', 'MB', 'GB', 'TB'];
  let value = bytes / 1024;
  let unit = 0;
  while (value >= 1024 && unit < units.length - 1) {
    value /= 1024;
    unit += 1;
  }
  return `${value < 10 ? value.toFixed(1) : Math.round(value)} ${units[unit]}`;
}
