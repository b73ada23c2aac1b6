// The crop dialog: the image in a frame of the preset's shape, a zoom
// slider, and "Use image", which exports the crop and hands the file on.
import { useEffect, useState } from 'react';
import Cropper, { type Area } from 'react-easy-crop';
import { Button, Dialog } from '@ground/kit/index.ts';
import { CropExportError, exportCrop, type CropPreset, type ExportDeps } from './export.ts';
// The library's own styles as a file of the bundle, not a <style> it would
// inject, which a page policy with style hashes would refuse.
import 'react-easy-crop/react-easy-crop.css';
import './crop.css';

export interface CropDialogProps {
  file: File;
  preset: CropPreset;
  // Awaited while the dialog says "Processing...".
  onCropped: (file: File) => Promise<void> | void;
  onCancel: () => void;
  deps?: ExportDeps;
}

export default function CropDialog({ file, preset, onCropped, onCancel, deps }: CropDialogProps) {
  const [url, setUrl] = useState<string | null>(null);
  const [crop, setCrop] = useState({ x: 0, y: 0 });
  const [zoom, setZoom] = useState(1);
  const [area, setArea] = useState<Area | null>(null);
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);

  useEffect(() => {
    const objectUrl = URL.createObjectURL(file);
    setUrl(objectUrl);
    return () => URL.revokeObjectURL(objectUrl);
  }, [file]);

  const use = async () => {
    if (!area || busy) return;
    setBusy(true);
    setError(null);
    try {
      const cropped = await exportCrop(file, area, preset, deps);
      await onCropped(cropped);
    } catch (caught) {
      setError(caught instanceof CropExportError || caught instanceof Error ? caught.message : String(caught));
      setBusy(false);
    }
  };

  return (
    <Dialog
      open
      onOpenChange={(open) => !open && !busy && onCancel()}
      title={'Adjust ' + preset.label.toLowerCase()}
      className="image-crop-dialog"
      footer={
        <>
          <Button variant="outline" onClick={onCancel} disabled={busy}>
            Cancel
          </Button>
          <Button onClick={() => void use()} disabled={busy || !area}>
            {busy ? 'Processing...' : 'Use image'}
          </Button>
        </>
      }
    >
      <div className="image-crop-frame">
        {url ? <Cropper disableAutomaticStylesInjection image={url} crop={crop} zoom={zoom} minZoom={1} maxZoom={4} aspect={preset.aspect} onCropChange={setCrop} onZoomChange={setZoom} onCropComplete={(_, pixels) => setArea(pixels)} /> : null}
      </div>
      <label className="image-crop-zoom">
        Zoom
        <input type="range" min={1} max={4} step={0.01} value={zoom} onChange={(e) => setZoom(Number(e.target.value))} />
      </label>
      {error ? <p role="alert">{error}</p> : null}
    </Dialog>
  );
}
