// "Move AI session": choosing a tarvel previews the move and then makes it,
// with the preview's token and, when the destination's audience grows, the
// destination's name as the confirmation. While moving it cannot be closed.
import { useState } from 'react';
import { Alert, Button, Dialog } from '@ground/kit/index.ts';
import type { AiActivityServices, MoveRequest } from './services.ts';

export interface MoveDestination {
  id: string;
  name: string;
}

export interface MoveDialogProps {
  open: boolean;
  onOpenChange(open: boolean): void;
  services: AiActivityServices;
  request: Omit<MoveRequest, 'destinationTarvelId'>;
  destinations: readonly MoveDestination[];
  onMoved(result: { slug: string; name: string }): void;
}

export function MoveDialog({ open, onOpenChange, services, request, destinations, onMoved }: MoveDialogProps) {
  const [moving, setMoving] = useState(false);
  const [error, setError] = useState<string | null>(null);

  async function choose(destination: MoveDestination) {
    setMoving(true);
    setError(null);
    try {
      const preview = await services.previewMove(request.workstreamId, destination.id);
      const { slug } = await services.move({ ...request, destinationTarvelId: destination.id }, preview);
      onMoved({ slug, name: preview.destinationTarvelName });
    } catch (failure) {
      setError(failure instanceof Error ? failure.message : String(failure));
    } finally {
      setMoving(false);
    }
  }

  return (
    <Dialog
      open={open}
      onOpenChange={(next) => {
        if (moving) return;
        if (!next) setError(null);
        onOpenChange(next);
      }}
      title="Move AI session"
      description="Choose the Tarvel this AI session moves to."
    >
      {error ? <Alert variant="destructive">{error}</Alert> : null}
      <ul className="ai-activity-move__list">
        {destinations.map((destination) => (
          <li key={destination.id}>
            <Button variant="ghost" disabled={moving} onClick={() => void choose(destination)}>
              {destination.name}
            </Button>
          </li>
        ))}
      </ul>
    </Dialog>
  );
}
