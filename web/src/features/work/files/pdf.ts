/// <reference types="vite/client" />
// Drawing a PDF's pages as canvases in the page itself: the application's
// policy allows no object address in a frame, so no built-in viewer can show
// one. The library and its worker load with the first PDF opened; the worker
// is a script of the application's own origin. Nothing of the PDF's own
// runs: no evaluated strings, no scripting, no forms.
import workerUrl from 'pdfjs-dist/build/pdf.worker.min.mjs?url';

export const PDF_PAGE_LIMIT = 10;

type PdfJs = typeof import('pdfjs-dist');

let library: Promise<PdfJs> | null = null;

function loadLibrary(): Promise<PdfJs> {
  library ??= import('pdfjs-dist').then((pdfjs) => {
    pdfjs.GlobalWorkerOptions.workerSrc = workerUrl;
    return pdfjs;
  });
  library.catch(() => {
    library = null;
  });
  return library;
}

export interface PdfDrawing {
  // Settles once the pages are drawn (or drawing was cancelled).
  done: Promise<{ pageCount: number; drawn: number }>;
  // Stops drawing and lets the document and its worker go.
  cancel(): void;
}

// Draws up to `limit` pages into `into`, one canvas each, at `width` CSS
// pixels; `onPage` hears of each page once it is drawn.
export function drawPdf(bytes: Uint8Array, into: HTMLElement, width: number, onPage: (drawn: number, pageCount: number) => void, limit = PDF_PAGE_LIMIT): PdfDrawing {
  let stopped = false;
  let destroy: (() => Promise<void>) | null = null;
  const done = (async () => {
    const pdfjs = await loadLibrary();
    if (stopped) return { pageCount: 0, drawn: 0 };
    const task = pdfjs.getDocument({
      data: bytes,
      isEvalSupported: false,
      enableXfa: false,
      useWorkerFetch: false,
    });
    destroy = () => task.destroy();
    const document = await task.promise;
    const pageCount = document.numPages;
    let drawn = 0;
    const ratio = globalThis.devicePixelRatio || 1;
    for (let number = 1; number <= Math.min(pageCount, limit) && !stopped; number++) {
      const page = await document.getPage(number);
      const base = page.getViewport({ scale: 1 });
      const viewport = page.getViewport({ scale: Math.max(0.1, width / base.width) * ratio });
      const canvas = into.ownerDocument.createElement('canvas');
      canvas.width = Math.floor(viewport.width);
      canvas.height = Math.floor(viewport.height);
      canvas.style.width = Math.floor(viewport.width / ratio) + 'px';
      canvas.style.height = Math.floor(viewport.height / ratio) + 'px';
      canvas.dataset.slot = 'pdf-page';
      canvas.setAttribute('role', 'img');
      canvas.setAttribute('aria-label', `Page ${number} of ${pageCount}`);
      into.append(canvas);
      await page.render({ canvas, viewport, annotationMode: pdfjs.AnnotationMode.DISABLE }).promise;
      page.cleanup();
      drawn = number;
      if (!stopped) onPage(drawn, pageCount);
    }
    return { pageCount, drawn };
  })();
  return {
    done,
    cancel() {
      stopped = true;
      void destroy?.().catch(() => undefined);
    },
  };
}
