// "Insert Image": one of the tarvel's images, an upload, or an address.
import { useEffect, useRef, useState } from 'react';
import { Button, Dialog, Input, Spinner } from '@ground/kit/index.ts';
import { useFileUrl } from '@features/conversation/attachments/index.ts';
import { IMAGE_TYPES, fileContentPath, isAllowedImageUrl } from './link-rules.ts';
import type { EditorServices, TarvelImage } from './services.ts';

export const NO_TARVEL_IMAGES = 'This Tarvel has no images yet.';
export const IMAGE_URL_REFUSED = 'Image addresses must start with http:// or https://.';

export interface ImageChoice {
  src: string;
  alt: string | null;
}

function Thumbnail({ image }: { image: TarvelImage }) {
  const url = useFileUrl(fileContentPath(image.fileId));
  return url ? <img src={url} alt="" /> : <span className="document-image-pending" aria-hidden="true" />;
}

export function ImageDialog({ open, onOpenChange, tarvelId, services, onInsert, onUpload }: {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  tarvelId: string | null;
  services: EditorServices | null;
  onInsert: (choice: ImageChoice) => void;
  onUpload: (files: File[]) => void;
}) {
  const [images, setImages] = useState<TarvelImage[] | null>(null);
  const [failed, setFailed] = useState(false);
  const [url, setUrl] = useState('');
  const [alt, setAlt] = useState('');
  const [error, setError] = useState<string | null>(null);
  const fileInput = useRef<HTMLInputElement>(null);

  useEffect(() => {
    if (!open || !tarvelId || !services) return undefined;
    let live = true;
    setImages(null);
    setFailed(false);
    services.tarvelImages(tarvelId).then(
      (list) => live && setImages(list),
      () => live && setFailed(true),
    );
    return () => void (live = false);
  }, [open, tarvelId, services]);

  useEffect(() => {
    if (open) {
      setUrl('');
      setAlt('');
      setError(null);
    }
  }, [open]);

  const insertUrl = () => {
    if (!isAllowedImageUrl(url)) return setError(IMAGE_URL_REFUSED);
    onInsert({ src: url.trim(), alt: alt.trim() || null });
  };

  return (
    <Dialog open={open} onOpenChange={onOpenChange} title="Insert Image" className="document-image-dialog">
      {tarvelId && services && (
        <section aria-label="From this Tarvel">
          <h3>From this Tarvel</h3>
          {failed ? (
            <p>Couldn’t load this Tarvel’s images.</p>
          ) : images === null ? (
            <Spinner />
          ) : images.length === 0 ? (
            <p>{NO_TARVEL_IMAGES}</p>
          ) : (
            <ul className="document-image-choices">
              {images.map((image) => (
                <li key={image.fileId}>
                  <button type="button" onClick={() => onInsert({ src: fileContentPath(image.fileId), alt: image.name })} aria-label={image.name}>
                    <Thumbnail image={image} />
                    <span>{image.name}</span>
                  </button>
                </li>
              ))}
            </ul>
          )}
          <input
            ref={fileInput}
            type="file"
            hidden
            accept={IMAGE_TYPES.join(',')}
            aria-label="Upload an image"
            onChange={(event) => {
              const files = Array.from(event.target.files ?? []);
              event.target.value = '';
              if (files.length > 0) onUpload(files);
            }}
          />
          <Button variant="outline" onClick={() => fileInput.current?.click()}>
            Upload an image
          </Button>
        </section>
      )}
      <form
        onSubmit={(event) => {
          event.preventDefault();
          insertUrl();
        }}
      >
        <label>
          Image URL
          <Input value={url} onChange={(e) => (setUrl(e.target.value), setError(null))} placeholder="https://" />
        </label>
        <label>
          Alt Text (optional)
          <Input value={alt} onChange={(e) => setAlt(e.target.value)} />
        </label>
        {error && <p role="alert">{error}</p>}
        <Button type="submit" disabled={url.trim() === ''}>
          Insert
        </Button>
      </form>
    </Dialog>
  );
}
