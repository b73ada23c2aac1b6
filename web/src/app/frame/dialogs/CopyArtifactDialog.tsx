// "Make a copy": copies a document, table or web search into a tarvel,
// opened by the page event "tarvels:copy-artifact".
import { useEffect, useMemo, useRef, useState } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { toast as sonnerToast } from 'sonner';
import { Badge, Button } from '@ground/kit/index.ts';
import { Input } from '@ground/kit/index.ts';
import { Dialog } from '@ground/kit/index.ts';
import { TarvelAvatar } from '@features/common/avatars/index.ts';
import { COPY_ARTIFACT_EVENT, copyDetailOf, copyDialogMounted, type CopyArtifactDetail } from '@workspace/dialogs/index.ts';
import { COPY_FAILED_LOG, CopyRefused, copyArtifact, type CopiedItem } from './requests';
import {
  COPY_NAME_LIMIT, COPY_SHOWN_FAILED, CopyRequestIds, SEARCH_DESTINATIONS_ABOVE, canCopy, copiedArtifactRoute, copyDescription, copyDestinations,
  avatarOf, cutCopyName, initialCopyName, noDestinationMatch, tarvelLabel, visibleDestinations, type FrameTarvel,
} from './rules';

export interface CopyArtifactDialogProps {
  // Where a copy may go: the viewer's joined tarvels, in sidebar order.
  destinations: readonly FrameTarvel[];
  // The tarvel the page shows; the source when the event names none.
  currentTarvelId: string | null;
  // After a copy landed (the host reconciles the sidebar lane here).
  onCopied?: (copy: CopiedItem) => void;
  // Opens a workspace path ("/tarvels/<name>/artifacts/<id>").
  navigate: (workspacePath: string) => void;
  makeId?: () => string;
}

interface Session {
  detail: CopyArtifactDetail;
  sourceId: string | null;
  ids: CopyRequestIds;
}

export function CopyArtifactDialog({ destinations, currentTarvelId, onCopied, navigate, makeId }: CopyArtifactDialogProps) {
  const environment = useRelayEnvironment();
  const [session, setSession] = useState<Session | null>(null);
  const [name, setName] = useState('');
  const [destinationId, setDestinationId] = useState<string | null>(null);
  const [search, setSearch] = useState('');
  const [copying, setCopying] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const latest = useRef({ currentTarvelId, makeId });
  latest.current = { currentTarvelId, makeId };

  useEffect(() => {
    const release = copyDialogMounted();
    const listen = (event: Event) => {
      const detail = copyDetailOf(event);
      if (!detail) return;
      const sourceId = detail.sourceTarvelId ?? latest.current.currentTarvelId;
      setSession({ detail, sourceId, ids: new CopyRequestIds(latest.current.makeId) });
      setName(initialCopyName(detail.title));
      setDestinationId(sourceId);
      setSearch('');
      setError(null);
      setCopying(false);
    };
    window.addEventListener(COPY_ARTIFACT_EVENT, listen);
    return () => {
      window.removeEventListener(COPY_ARTIFACT_EVENT, listen);
      release();
    };
  }, []);

  const all = useMemo(() => {
    const source = destinations.find((t) => t.id === session?.sourceId) ?? null;
    return copyDestinations(source, destinations);
  }, [destinations, session?.sourceId]);
  const shown = visibleDestinations(all, search, destinationId);
  const matched = search.trim() === '' || visibleDestinations(all, search, null).length > 0;
  const chosen = all.find((t) => t.id === destinationId) ?? null;

  const close = () => {
    if (!copying) setSession(null);
  };

  const submit = async () => {
    if (!session || !chosen || !canCopy(name, chosen.id, copying)) return;
    const title = name.trim();
    setCopying(true);
    setError(null);
    try {
      const copy = await copyArtifact(environment, {
        artifactId: session.detail.artifactId,
        artifactType: session.detail.artifactType,
        tarvelId: chosen.id,
        title,
        requestId: session.ids.idFor(title, chosen.id),
      });
      onCopied?.(copy);
      const route = copiedArtifactRoute(chosen, copy.artifactId);
      sonnerToast.success(`Copied to ${tarvelLabel(chosen)}`, { action: { label: 'Open', onClick: () => navigate(route) } });
      setCopying(false);
      setSession(null);
    } catch (failure) {
      console.error(COPY_FAILED_LOG, failure);
      // Only the service's own refusal is worth showing; a lost request is retried as is.
      setError(failure instanceof CopyRefused ? failure.message : COPY_SHOWN_FAILED);
      setCopying(false);
    }
  };

  if (!session) return null;
  return (
    <Dialog
      open
      onOpenChange={(open) => !open && close()}
      title="Make a copy"
      description={copyDescription(session.detail.title)}
      footer={
        <>
          <Button variant="outline" onClick={close} disabled={copying}>
            Cancel
          </Button>
          <Button data-action="make-copy" onClick={() => void submit()} disabled={!canCopy(name, destinationId, copying)}>
            {copying ? 'Copying…' : 'Make a copy'}
          </Button>
        </>
      }
    >
      <form
        data-slot="copy-artifact-form"
        onSubmit={(event) => {
          event.preventDefault();
          void submit();
        }}
      >
        <label data-slot="field">
          <span>Name</span>
          <Input
            name="copy-name"
            value={name}
            maxLength={COPY_NAME_LIMIT}
            onChange={(event) => setName(cutCopyName(event.target.value))}
            onFocus={(event) => event.currentTarget.select()}
            disabled={copying}
            autoFocus
          />
        </label>
        <fieldset data-slot="copy-destinations" disabled={copying}>
          <legend>Tarvel</legend>
          {all.length > SEARCH_DESTINATIONS_ABOVE ? (
            <Input type="search" placeholder="Search Tarvels" aria-label="Search Tarvels" value={search} onChange={(event) => setSearch(event.target.value)} />
          ) : null}
          <div role="radiogroup" aria-label="Tarvel">
            {shown.map((tarvel) => (
              <button
                key={tarvel.id}
                type="button"
                role="radio"
                aria-checked={tarvel.id === destinationId}
                data-tarvel-id={tarvel.id}
                data-slot="copy-destination"
                onClick={() => setDestinationId(tarvel.id)}
              >
                <TarvelAvatar tarvel={avatarOf(tarvel)} size="sm" />
                <span>{tarvelLabel(tarvel)}</span>
                {tarvel.current ? <Badge variant="outline">Current</Badge> : null}
              </button>
            ))}
          </div>
          {!matched ? <p data-slot="copy-no-match">{noDestinationMatch(search)}</p> : null}
        </fieldset>
        {error ? (
          <p data-slot="copy-error" role="alert">
            {error}
          </p>
        ) : null}
      </form>
    </Dialog>
  );
}
