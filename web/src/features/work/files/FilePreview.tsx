// A file drawn on its page by its content type. The bytes come through the
// protected-file loader; what the page shows of them lives in object
// addresses that are given back as soon as the preview goes.
import { useEffect, useRef, useState } from 'react';
import { MarkdownView } from '@features/conversation/message-content/index.ts';
import { Alert, Button, EmptyState, Spinner, toast } from '@ground/kit/index.ts';
import { decodeCapped, readCapped, TEXT_PREVIEW_BYTES, TRUNCATED_NOTE } from './capped-read.ts';
import { downloadFile, fetchFileContent, useFileContentIO, type FileContentIO } from './content.ts';
import { drawPdf, PDF_PAGE_LIMIT } from './pdf.ts';
import { previewKindOf } from './preview-kind.ts';

export const NO_PREVIEW = 'No inline preview';
export const NO_PREVIEW_REASON = 'For safety, this file type is available as a download only.';
export const PDF_FAILED = 'This PDF could not be drawn.';

type Body<T> = { status: 'loading' } | { status: 'failed'; message: string } | { status: 'ready'; value: T };

function messageOf(error: unknown): string {
  return error instanceof Error && error.message !== '' ? error.message : 'This file is no longer available.';
}

// Reads the file once per id with `read`, and lets go of what it made
// (`release`) when the preview goes or shows another file.
function useFileBody<T>(fileId: string, io: FileContentIO, read: (response: Response) => Promise<T>, release: (value: T) => void = () => undefined): Body<T> {
  const [body, setBody] = useState<Body<T> & { fileId?: string }>({ status: 'loading' });
  const readRef = useRef(read);
  readRef.current = read;
  const releaseRef = useRef(release);
  releaseRef.current = release;
  useEffect(() => {
    const abort = new AbortController();
    let made: { value: T } | null = null;
    setBody({ status: 'loading' });
    void (async () => {
      try {
        const value = await readRef.current(await fetchFileContent(fileId, io, abort.signal));
        if (abort.signal.aborted) return releaseRef.current(value);
        made = { value };
        setBody({ status: 'ready', value, fileId });
      } catch (error) {
        if (!abort.signal.aborted) setBody({ status: 'failed', message: messageOf(error), fileId });
      }
    })();
    return () => {
      abort.abort();
      if (made) releaseRef.current(made.value);
    };
  }, [fileId, io]);
  return body.status !== 'loading' && body.fileId !== fileId ? { status: 'loading' } : body;
}

const objectUrl = async (response: Response) => URL.createObjectURL(await response.blob());
const revoke = (url: string) => URL.revokeObjectURL(url);

async function cappedText(response: Response): Promise<{ text: string; truncated: boolean }> {
  const stream = response.body ?? new Response(await response.arrayBuffer()).body!;
  const capped = await readCapped(stream, TEXT_PREVIEW_BYTES);
  return { text: decodeCapped(capped), truncated: capped.truncated };
}

const bytesOf = async (response: Response) => new Uint8Array(await response.arrayBuffer());

function Loading() {
  return (
    <div className="file-preview-loading" data-slot="file-preview-loading">
      <Spinner label="Loading file" />
    </div>
  );
}

function Failed({ message }: { message: string }) {
  return (
    <div data-slot="file-preview-failed">
      <Alert variant="destructive">{message}</Alert>
    </div>
  );
}

function MediaPreview({ fileId, kind, name, io }: { fileId: string; kind: 'image' | 'audio' | 'video'; name: string; io: FileContentIO }) {
  const body = useFileBody(fileId, io, objectUrl, revoke);
  if (body.status === 'loading') return <Loading />;
  if (body.status === 'failed') return <Failed message={body.message} />;
  if (kind === 'image') return <img className="file-preview-image" data-slot="file-preview-image" src={body.value} alt={name} />;
  if (kind === 'audio') return <audio className="file-preview-audio" data-slot="file-preview-audio" src={body.value} controls preload="metadata" aria-label={name} />;
  return <video className="file-preview-video" data-slot="file-preview-video" src={body.value} controls preload="metadata" aria-label={name} />;
}

function TextPreview({ fileId, markdown, io }: { fileId: string; markdown: boolean; io: FileContentIO }) {
  const body = useFileBody(fileId, io, cappedText);
  const [mode, setMode] = useState<'rendered' | 'plain'>('rendered');
  if (body.status === 'loading') return <Loading />;
  if (body.status === 'failed') return <Failed message={body.message} />;
  const { text, truncated } = body.value;
  const rendered = markdown && mode === 'rendered';
  return (
    <div className="file-preview-text" data-slot="file-preview-text">
      {markdown ? (
        <div className="file-preview-modes" role="group" aria-label="Preview mode">
          <Button size="sm" variant={rendered ? 'secondary' : 'ghost'} aria-pressed={rendered} onClick={() => setMode('rendered')}>
            Rendered
          </Button>
          <Button size="sm" variant={rendered ? 'ghost' : 'secondary'} aria-pressed={!rendered} onClick={() => setMode('plain')}>
            Plain text
          </Button>
        </div>
      ) : null}
      {truncated ? (
        <p className="file-preview-note" data-slot="file-preview-truncated">
          {TRUNCATED_NOTE}
        </p>
      ) : null}
      {rendered ? (
        <div className="file-preview-markdown" data-slot="file-preview-markdown">
          <MarkdownView source={text} />
        </div>
      ) : (
        // It scrolls on its own inside the screen, so a keyboard can reach it.
        <pre className="file-preview-plain" data-slot="file-preview-plain" tabIndex={0}>
          {text}
        </pre>
      )}
    </div>
  );
}

function PdfPreview({ fileId, io }: { fileId: string; io: FileContentIO }) {
  const body = useFileBody(fileId, io, bytesOf);
  const pages = useRef<HTMLDivElement>(null);
  const [drawing, setDrawing] = useState<{ drawn: number; pageCount: number } | 'failed' | null>(null);
  const bytes = body.status === 'ready' ? body.value : null;
  useEffect(() => {
    const into = pages.current;
    if (!bytes || !into) return undefined;
    setDrawing(null);
    into.replaceChildren();
    // pdf.js takes the buffer over to its worker: it gets a copy.
    const drawn = drawPdf(bytes.slice(), into, Math.min(960, into.clientWidth || 800), (done, pageCount) => setDrawing({ drawn: done, pageCount }));
    drawn.done.catch(() => setDrawing('failed'));
    return () => {
      drawn.cancel();
      into.replaceChildren();
    };
  }, [bytes]);
  if (body.status === 'loading') return <Loading />;
  if (body.status === 'failed') return <Failed message={body.message} />;
  return (
    <div className="file-preview-pdf" data-slot="file-preview-pdf">
      {drawing === null ? <Loading /> : null}
      {drawing === 'failed' ? <Failed message={PDF_FAILED} /> : null}
      <div ref={pages} className="file-preview-pdf-pages" />
      {drawing !== null && drawing !== 'failed' && drawing.pageCount > PDF_PAGE_LIMIT && drawing.drawn === PDF_PAGE_LIMIT ? (
        <p className="file-preview-note">{`Showing the first ${PDF_PAGE_LIMIT} of ${drawing.pageCount} pages. Download the file to read the rest.`}</p>
      ) : null}
    </div>
  );
}

export function DownloadButton({ fileId, name, variant = 'outline' }: { fileId: string; name: string; variant?: 'outline' | 'default' }) {
  const io = useFileContentIO();
  const [busy, setBusy] = useState(false);
  return (
    <Button
      variant={variant}
      disabled={busy}
      onClick={() => {
        setBusy(true);
        downloadFile(fileId, name, io)
          .catch((error: unknown) => toast.error(messageOf(error)))
          .finally(() => setBusy(false));
      }}
    >
      Download
    </Button>
  );
}

export function FilePreview({ fileId, contentType, name }: { fileId: string; contentType: string; name: string }) {
  const io = useFileContentIO();
  const kind = previewKindOf(contentType);
  switch (kind) {
    case 'image':
    case 'audio':
    case 'video':
      return <MediaPreview key={fileId} fileId={fileId} kind={kind} name={name} io={io} />;
    case 'text':
    case 'markdown':
      return <TextPreview key={fileId} fileId={fileId} markdown={kind === 'markdown'} io={io} />;
    case 'pdf':
      return <PdfPreview key={fileId} fileId={fileId} io={io} />;
    case 'none':
      return (
        <div data-slot="file-preview-none">
          <EmptyState title={NO_PREVIEW} message={NO_PREVIEW_REASON} action={<DownloadButton fileId={fileId} name={name} />} />
        </div>
      );
  }
}
