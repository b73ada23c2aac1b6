// "Upload a file": one file by picker or drop, checked before it goes, with
// its progress while it uploads. The dialog stays until the upload ends.
import { useEffect, useId, useMemo, useRef, useState, type DragEvent } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { Alert, Button, Dialog, FormField, Input, ProgressBar } from '@ground/kit/index.ts';
import { uploadToTarvel, type TarvelUploadServices } from './client.ts';
import { formatByteCount, uploadRefusal } from './limits.ts';
import { relayUploadServices } from './tarvelFilesOperations.ts';
import './upload.css';

export const UPLOAD_FAILED_MESSAGE = 'The upload failed. Try again.';

export interface UploadDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  tarvelId: string;
  onUploaded?: (fileId: string) => void;
  // Replaces the service calls (tests).
  services?: TarvelUploadServices;
}

type Phase = { kind: 'choosing' } | { kind: 'uploading'; percent: number } | { kind: 'failed'; message: string };

export function UploadDialog({ open, onOpenChange, tarvelId, onUploaded, services }: UploadDialogProps) {
  const environment = useRelayEnvironment();
  const calls = useMemo(() => services ?? relayUploadServices(environment), [services, environment]);
  const [file, setFile] = useState<File | null>(null);
  const [displayName, setDisplayName] = useState('');
  const [refusal, setRefusal] = useState<string | null>(null);
  const [phase, setPhase] = useState<Phase>({ kind: 'choosing' });
  const input = useRef<HTMLInputElement>(null);
  const pickerId = useId();
  const uploading = phase.kind === 'uploading';

  useEffect(() => {
    if (!open) return;
    setFile(null);
    setDisplayName('');
    setRefusal(null);
    setPhase({ kind: 'choosing' });
  }, [open]);

  const take = (chosen: File | undefined) => {
    if (!chosen || uploading) return;
    setPhase({ kind: 'choosing' });
    const refused = uploadRefusal(chosen);
    setRefusal(refused);
    setFile(refused ? null : chosen);
    if (!refused) setDisplayName(chosen.name);
  };

  const onDrop = (event: DragEvent) => {
    event.preventDefault();
    take(event.dataTransfer.files[0]);
  };

  const start = async () => {
    if (!file || displayName.trim() === '' || uploading) return;
    setPhase({ kind: 'uploading', percent: 0 });
    try {
      const fileId = await uploadToTarvel({ file, tarvelId, displayName }, calls, (percent) => setPhase({ kind: 'uploading', percent }));
      onUploaded?.(fileId);
      onOpenChange(false);
    } catch (error) {
      const message = error instanceof Error && error.message.trim() !== '' ? error.message : UPLOAD_FAILED_MESSAGE;
      setPhase({ kind: 'failed', message });
    }
  };

  return (
    <Dialog
      open={open}
      onOpenChange={(next) => {
        if (!uploading) onOpenChange(next);
      }}
      title="Upload a file"
      description="Add one file to this Tarvel. Images, documents, audio, video, and structured data are supported up to their workspace upload limit."
      className="upload-dialog"
      footer={
        <>
          <Button variant="outline" disabled={uploading} onClick={() => onOpenChange(false)}>
            Cancel
          </Button>
          <Button disabled={!file || displayName.trim() === '' || uploading} onClick={() => void start()}>
            {uploading ? 'Uploading' : 'Upload'}
          </Button>
        </>
      }
    >
      <div className="upload-drop" data-slot="upload-drop" onDragOver={(event) => event.preventDefault()} onDrop={onDrop}>
        <input
          ref={input}
          id={pickerId}
          type="file"
          className="kit-visually-hidden"
          aria-label="Choose a file"
          disabled={uploading}
          onChange={(event) => {
            take(event.target.files?.[0]);
            event.target.value = '';
          }}
        />
        <Button variant="outline" disabled={uploading} onClick={() => input.current?.click()}>
          Choose a file
        </Button>
        <span className="upload-hint">or drop one here</span>
      </div>
      {refusal ? <Alert variant="destructive">{refusal}</Alert> : null}
      {file ? (
        <div className="upload-file" data-slot="upload-file">
          <FormField label="Display name">
            {(ids) => <Input {...ids} value={displayName} disabled={uploading} required onChange={(event) => setDisplayName(event.target.value)} />}
          </FormField>
          <dl className="upload-facts">
            <dt>Type</dt>
            <dd>{file.type || 'Unknown file type'}</dd>
            <dt>Size</dt>
            <dd>{formatByteCount(file.size)}</dd>
          </dl>
        </div>
      ) : null}
      {phase.kind === 'uploading' ? (
        <div className="upload-progress" data-slot="upload-progress">
          <span>Uploading</span> <span>{phase.percent}%</span>
          <ProgressBar value={phase.percent} label="Uploading" />
        </div>
      ) : null}
      {phase.kind === 'failed' ? <Alert variant="destructive">{phase.message}</Alert> : null}
    </Dialog>
  );
}
