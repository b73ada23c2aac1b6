// Attachments and link previews under a message, as one horizontal strip.
import './attachments.css';
import { lazy, Suspense, useEffect, useMemo, useState } from 'react';
import { Download, ExternalLink, FileText, Play, X } from 'lucide-react';
import { Button } from '@ground/kit/index.ts';
import { safeLinkHref, useContentEnvironment, type Attachment, type Message } from '@features/conversation/message-content/index.ts';
import type { LinkMetadataStore } from './link-metadata.ts';
import { useFileUrl, type TokenSource } from './protected-file.ts';
import { formatFileSize, previewLinksOf, stripItemsOf, type LinkMetadata, type StripItem } from './strip.ts';
import { parseVideoLink, type VideoLink } from './video.ts';

const ImageViewer = lazy(() => import('./ImageViewer.tsx'));

export const DISMISS_VIDEO = 'Dismiss video preview';
export const DISMISS_LINK = 'Dismiss link preview';

export interface AttachmentStripProps {
  message: Pick<Message, 'id' | 'type' | 'payload' | 'attachments'>;
  // Shared by every row of the window, so links are asked for in batches.
  linkMetadata?: LinkMetadataStore | null;
  // Stores the dismissed address on the message; absent, previews cannot be dismissed.
  onDismissPreview?(url: string): void;
  getAccessToken?: TokenSource;
}

// Re-renders the row whenever the shared store learns an answer.
function useMetadata(store: LinkMetadataStore | null | undefined, urls: readonly string[]): (url: string) => LinkMetadata | undefined {
  const [, setVersion] = useState(0);
  const key = urls.join('\n');
  useEffect(() => (store ? store.subscribe(() => setVersion((v) => v + 1)) : undefined), [store]);
  useEffect(() => {
    if (store && key) store.request(key.split('\n'));
  }, [store, key]);
  return (url) => store?.get(url);
}

function ImageTile({ attachment, getAccessToken, onOpen, onLoaded }: { attachment: Attachment; getAccessToken?: TokenSource; onOpen: () => void; onLoaded: (src: string | null) => void }) {
  const src = useFileUrl(attachment.url, getAccessToken);
  useEffect(() => onLoaded(src), [src, onLoaded]);
  return (
    <button type="button" data-slot="strip-image" className="strip-tile strip-image" onClick={onOpen} aria-label={`Open ${attachment.filename || 'image'}`} disabled={!src}>
      {src ? <img src={src} alt={attachment.filename} referrerPolicy="no-referrer" loading="lazy" /> : null}
    </button>
  );
}

function VideoFileTile({ attachment, getAccessToken }: { attachment: Attachment; getAccessToken?: TokenSource }) {
  const src = useFileUrl(attachment.url, getAccessToken);
  return (
    <div data-slot="strip-video-file" className="strip-tile">
      {src ? <video src={src} controls preload="metadata" aria-label={attachment.filename} /> : <span>{attachment.filename}</span>}
    </div>
  );
}

function FileTile({ attachment, getAccessToken }: { attachment: Attachment; getAccessToken?: TokenSource }) {
  const src = useFileUrl(attachment.url, getAccessToken);
  return (
    <div data-slot="strip-file" className="strip-tile strip-file">
      <FileText aria-hidden="true" />
      <span data-slot="strip-file-name">{attachment.filename}</span>
      <span data-slot="strip-file-size">{formatFileSize(attachment.sizeBytes)}</span>
      {src ? (
        <a href={src} download={attachment.filename} aria-label={`Download ${attachment.filename}`} rel="noreferrer">
          <Download aria-hidden="true" />
        </a>
      ) : null}
    </div>
  );
}

function VideoLinkTile({ video, onDismiss }: { video: VideoLink; onDismiss?: () => void }) {
  const env = useContentEnvironment();
  const [playing, setPlaying] = useState(false);
  return (
    <div data-slot="strip-video-link" data-provider={video.provider} className="strip-tile strip-video">
      {playing ? (
        <iframe
          src={video.embedUrl}
          title={`${video.provider} video`}
          sandbox="allow-scripts allow-same-origin allow-presentation"
          referrerPolicy="no-referrer"
          allow="fullscreen; picture-in-picture"
          allowFullScreen
        />
      ) : (
        <button type="button" data-slot="strip-video-play" onClick={() => setPlaying(true)} aria-label="Play video">
          {video.posterUrl ? <img src={video.posterUrl} alt="" referrerPolicy="no-referrer" loading="lazy" /> : null}
          <Play aria-hidden="true" />
        </button>
      )}
      <div data-slot="strip-tile-actions">
        <Button variant="ghost" size="icon-xs" aria-label="Open in new tab" onClick={() => env.openExternal(video.url)}>
          <ExternalLink aria-hidden="true" />
        </Button>
        {onDismiss ? (
          <Button variant="ghost" size="icon-xs" aria-label={DISMISS_VIDEO} onClick={onDismiss}>
            <X aria-hidden="true" />
          </Button>
        ) : null}
      </div>
    </div>
  );
}

function LinkCard({ url, metadata, onDismiss }: { url: string; metadata: LinkMetadata | null; onDismiss?: () => void }) {
  const env = useContentEnvironment();
  const image = metadata?.imageUrl ? safeLinkHref(metadata.imageUrl) : null;
  const favicon = metadata?.faviconUrl ? safeLinkHref(metadata.faviconUrl) : null;
  const host = (() => {
    try {
      return new URL(url).hostname;
    } catch {
      return url;
    }
  })();
  return (
    <div data-slot="strip-link-card" data-status={metadata?.status ?? (metadata ? 'ready' : 'pending')} className="strip-tile strip-link">
      <a
        href={url}
        rel="noreferrer noopener"
        onClick={(event) => {
          event.preventDefault();
          env.openExternal(url);
        }}
      >
        {image && /^https?:/.test(image) ? <img src={image} alt="" referrerPolicy="no-referrer" loading="lazy" /> : null}
        <span data-slot="strip-link-site">
          {favicon && /^https?:/.test(favicon) ? <img src={favicon} alt="" referrerPolicy="no-referrer" width={16} height={16} /> : null}
          {metadata?.siteName ?? host}
        </span>
        <span data-slot="strip-link-title">{metadata?.title ?? url}</span>
        {metadata?.description ? <span data-slot="strip-link-description">{metadata.description}</span> : null}
      </a>
      {onDismiss ? (
        <Button variant="ghost" size="icon-xs" aria-label={DISMISS_LINK} onClick={onDismiss}>
          <X aria-hidden="true" />
        </Button>
      ) : null}
    </div>
  );
}

export function AttachmentStrip({ message, linkMetadata, onDismissPreview, getAccessToken }: AttachmentStripProps) {
  // Video links play from their parsed id and need no metadata.
  const urls = useMemo(() => previewLinksOf(message).filter((url) => !parseVideoLink(url)), [message]);
  const metadataOf = useMetadata(linkMetadata, urls);
  const items = stripItemsOf(message, metadataOf);
  const images = items.filter((i): i is Extract<StripItem, { kind: 'image' }> => i.kind === 'image');
  const [sources, setSources] = useState<Record<string, string | null>>({});
  const [viewing, setViewing] = useState<number | null>(null);
  if (items.length === 0) return null;
  const viewerImages = images.flatMap((i) => (sources[i.attachment.id] ? [{ id: i.attachment.id, src: sources[i.attachment.id]!, alt: i.attachment.filename }] : []));
  const dismiss = (url: string) => (onDismissPreview ? () => onDismissPreview(url) : undefined);
  return (
    <div data-slot="attachment-strip" className="attachment-strip" role="list" aria-label="Attachments">
      {items.map((item) => {
        const key = item.kind === 'video-link' ? 'v:' + item.video.url : item.kind === 'link-card' ? 'l:' + item.url : item.attachment.id;
        return (
          <div role="listitem" key={key}>
            {item.kind === 'image' ? (
              <ImageTile
                attachment={item.attachment}
                getAccessToken={getAccessToken}
                onLoaded={(src) => setSources((s) => (s[item.attachment.id] === src ? s : { ...s, [item.attachment.id]: src }))}
                onOpen={() => setViewing(Math.max(0, viewerImages.findIndex((v) => v.id === item.attachment.id)))}
              />
            ) : item.kind === 'video-file' ? (
              <VideoFileTile attachment={item.attachment} getAccessToken={getAccessToken} />
            ) : item.kind === 'file' ? (
              <FileTile attachment={item.attachment} getAccessToken={getAccessToken} />
            ) : item.kind === 'video-link' ? (
              <VideoLinkTile video={item.video} onDismiss={dismiss(item.video.url)} />
            ) : (
              <LinkCard url={item.url} metadata={item.metadata} onDismiss={dismiss(item.url)} />
            )}
          </div>
        );
      })}
      {viewing !== null && viewerImages.length > 0 ? (
        <Suspense fallback={null}>
          <ImageViewer images={viewerImages} index={Math.min(viewing, viewerImages.length - 1)} onClose={() => setViewing(null)} />
        </Suspense>
      ) : null}
    </div>
  );
}
