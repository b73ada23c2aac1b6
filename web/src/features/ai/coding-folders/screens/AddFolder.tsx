// Adding a folder: pick it, check it, and either open its settings or offer
// to clone the tarvel's repository into it.
import { useEffect, useRef, useState } from 'react';
import { Button, Dialog, RadioGroup } from '@ground/kit/index.ts';
import type { TarvelCodeSource } from '@workspace/tarvel/index.ts';
import type { CodingFoldersController, LocalRoot } from '@workspace/local-folders/index.ts';
import {
  cloneableSources,
  cloneFailure,
  cloneOfferTitle,
  CLONED_NOTICE_MS,
  distinctFingerprints,
  foreignRootRefusal,
  shownRootFor,
  type Cloneable,
  type CloneFailure,
} from './add-folder.ts';
import type { SettingsSubject } from './settings.ts';
import { ErrorLine } from './shared.tsx';
import { displayPath, errorText } from './text.ts';

export interface AddFolderScope {
  tarvelId: string | null;
  codeSources: TarvelCodeSource[];
  shownRoots: LocalRoot[];
}

export type AddFolderStep =
  | { kind: 'refused'; message: string }
  | { kind: 'settings'; subject: SettingsSubject }
  | { kind: 'offer'; folder: LocalRoot; sources: Cloneable[] };

// Everything that happens between the pick and either the settings or the
// clone offer; null when no folder was chosen.
export async function checkPickedFolder(controller: CodingFoldersController, scope: AddFolderScope): Promise<AddFolderStep | null> {
  const picked = await controller.pickFolder();
  if (!picked) return null;
  const inspected = await controller.inspectFolder(picked);
  const { roots, tarvels } = controller.getState();
  const known = inspected.tarvelId ? [...roots, inspected] : roots;
  const refusal = foreignRootRefusal(picked, known, scope.tarvelId, tarvels);
  if (refusal) return { kind: 'refused', message: refusal };
  const shown = shownRootFor(picked, scope.shownRoots);
  if (shown?.kind === 'same') return { kind: 'settings', subject: { kind: 'existing', root: shown.root } };
  const folder: LocalRoot = { ...inspected, rootDir: inspected.rootDir || picked };
  if (shown?.kind === 'inside') return { kind: 'settings', subject: { kind: 'new', root: folder } };
  const sources = cloneableSources(scope.codeSources);
  if (!sources.length) return { kind: 'settings', subject: { kind: 'new', root: folder } };
  for (const fingerprint of distinctFingerprints(sources)) {
    const status = await controller.repositoryClone.inspect({ destinationDir: folder.rootDir, repositoryFingerprint: fingerprint });
    if (status === 'matches') return { kind: 'settings', subject: { kind: 'new', root: folder } };
  }
  return { kind: 'offer', folder, sources };
}

type Phase = { kind: 'offer' } | { kind: 'cloning' } | { kind: 'cloned'; path: string } | { kind: 'failed'; failure: CloneFailure };

export function CloneOffer({ controller, folder, sources, home, onSettings, onClose }: {
  controller: CodingFoldersController;
  folder: LocalRoot;
  sources: Cloneable[];
  home: string | null;
  onSettings(subject: SettingsSubject): void;
  onClose(): void;
}) {
  const [phase, setPhase] = useState<Phase>({ kind: 'offer' });
  const [chosen, setChosen] = useState(sources[0]!.id);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  useEffect(() => () => void (timer.current && clearTimeout(timer.current)), []);
  const source = sources.find((s) => s.id === chosen) ?? sources[0]!;

  const clone = async () => {
    setPhase({ kind: 'cloning' });
    try {
      const prepared = await controller.repositoryClone.prepare({
        destinationDir: folder.rootDir,
        cloneUrl: source.cloneUrl,
        repositoryFingerprint: source.repositoryFingerprint,
        repositorySubpath: null,
      });
      setPhase({ kind: 'cloned', path: prepared.rootDir });
      timer.current = setTimeout(() => {
        onSettings({ kind: 'cloned', root: { ...folder, rootDir: prepared.rootDir, codeSourceId: source.id }, remoteName: prepared.remoteName });
      }, CLONED_NOTICE_MS);
    } catch (e) {
      const err = e && typeof e === 'object' ? (e as { code?: string; message?: string; cleanedUp?: boolean }) : {};
      setPhase({ kind: 'failed', failure: cloneFailure(err, source.cloneUrl, displayPath(folder.rootDir, home)) });
    }
  };

  const cloning = phase.kind === 'cloning';
  return (
    <Dialog open onOpenChange={(open) => !open && !cloning && onClose()} title={cloneOfferTitle(sources)} footer={
      phase.kind === 'offer' || phase.kind === 'failed' ? (
        <>
          <Button variant="outline" onClick={() => onSettings({ kind: 'new', root: folder })}>Connect without cloning</Button>
          <Button onClick={() => void clone()}>{phase.kind === 'failed' ? 'Try again' : 'Clone'}</Button>
        </>
      ) : null
    }>
      <p><code>{displayPath(folder.rootDir, home)}</code></p>
      {sources.length > 1 && (phase.kind === 'offer' || phase.kind === 'failed') ? (
        <div data-slot="clone-repository">
          <p>Repository to clone</p>
          <RadioGroup label="Repository to clone" value={chosen} onValueChange={setChosen} options={sources.map((s) => ({ value: s.id, label: s.displayName }))} />
        </div>
      ) : null}
      {phase.kind === 'offer' ? <p>Choose an empty folder to clone into, or connect this one without cloning.</p> : null}
      {cloning ? (
        <div role="status">
          <p>Cloning {source.displayName}…</p>
          <p>Cloning can’t be cancelled. Keep this window open until it finishes.</p>
        </div>
      ) : null}
      {phase.kind === 'cloned' ? <p role="status">Cloned into {displayPath(phase.path, home)} and connected</p> : null}
      {phase.kind === 'failed' ? (
        <div role="alert">
          <p>{phase.failure.message}</p>
          <p>{phase.failure.cleanup}</p>
        </div>
      ) : null}
    </Dialog>
  );
}

// The "Add folder" button and what follows it.
export function AddFolderButton({ controller, scope, home, onSettings, label = 'Add folder', request = null }: {
  controller: CodingFoldersController;
  scope: AddFolderScope;
  home: string | null;
  onSettings(subject: SettingsSubject): void;
  label?: string;
  // A request from the address to add a folder: taken once, as a press would be.
  request?: { requestId: string } | null;
}) {
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const [offer, setOffer] = useState<{ folder: LocalRoot; sources: Cloneable[] } | null>(null);

  const add = async () => {
    setBusy(true);
    setError(null);
    try {
      const step = await checkPickedFolder(controller, scope);
      if (!step) return;
      if (step.kind === 'refused') setError(step.message);
      else if (step.kind === 'settings') onSettings(step.subject);
      else setOffer({ folder: step.folder, sources: step.sources });
    } catch (e) {
      setError(errorText(e, 'The bundled CLI could not inspect this folder.'));
    } finally {
      setBusy(false);
    }
  };

  const addRef = useRef(add);
  addRef.current = add;
  useEffect(() => {
    if (!request) return;
    controller.clearAddRequest?.(request.requestId);
    void addRef.current();
  }, [controller, request]);

  return (
    <div data-slot="add-folder">
      <Button disabled={busy} onClick={() => void add()}>{label}</Button>
      <ErrorLine text={error} />
      {offer ? (
        <CloneOffer controller={controller} folder={offer.folder} sources={offer.sources} home={home} onClose={() => setOffer(null)} onSettings={(subject) => {
          setOffer(null);
          onSettings(subject);
        }} />
      ) : null}
    </div>
  );
}
