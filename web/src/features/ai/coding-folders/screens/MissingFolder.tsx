// A linked folder that is no longer on disk: clone it again, point the link
// at where it is now, or disconnect it. Moving a link takes the waiting runs
// along to the new folder.
import { useState } from 'react';
import { Button } from '@ground/kit/index.ts';
import type { TarvelCodeSource } from '@workspace/tarvel/index.ts';
import type { CodingFoldersController, LocalRoot } from '@workspace/local-folders/index.ts';
import { asLinkFailure, cloneMemoryKey, cloneTarget, linkFailureText, MOVE_FAILED, rootRepository } from './missing.ts';
import { normalisePath } from './add-folder.ts';
import type { Notice } from './shared.tsx';
import { displayPath, lastSegment } from './text.ts';

// Clones finished and moves started, per controller, so a retry only does
// what is left.
interface MoveMemory {
  clones: Map<string, string>;
  // Started moves: the folder each one linked.
  moves: Map<string, string>;
}
const memories = new WeakMap<CodingFoldersController, MoveMemory>();
function memoryOf(controller: CodingFoldersController): MoveMemory {
  let m = memories.get(controller);
  if (!m) {
    m = { clones: new Map(), moves: new Map() };
    memories.set(controller, m);
  }
  return m;
}

async function link(controller: CodingFoldersController, root: LocalRoot, rootDir: string, repositoryName: string | null): Promise<string> {
  try {
    const answer = await controller.linkFolder({ rootDir, tarvelId: root.tarvelId!, repository: root.codeSourceId || 'none', tools: root.enabledTools ?? [] });
    return answer.root || rootDir;
  } catch (e) {
    throw new Error(linkFailureText(asLinkFailure(e), repositoryName));
  }
}

// Moves the root's link to the folder `to` and answers the folder linked.
// `linked` when `to` is linked already; a move that was started before and
// failed later does not link again.
export async function moveLink(controller: CodingFoldersController, root: LocalRoot, to: string, repositoryName: string | null, linked: boolean): Promise<string> {
  const memory = memoryOf(controller);
  const from = root.rootDir;
  const key = JSON.stringify([from, to]);
  let target = memory.moves.get(key) ?? to;
  if (!linked && !memory.moves.has(key)) target = await link(controller, root, to, repositoryName);
  memory.moves.set(key, target);
  try {
    const plan = await controller.relocateFolder({ from, to: target, plan: true });
    if (plan.fromFolderKey !== plan.toFolderKey) {
      await controller.relocateWaitingRuns({ tarvelId: plan.tarvelId, fromFolderKey: plan.fromFolderKey, toFolderKey: plan.toFolderKey });
    }
    await controller.relocateFolder({ from, to: target, plan: false });
  } catch (e) {
    if ((e as { code?: unknown })?.code === 'relocate_same_folder') return target;
    if (e instanceof Error && e.message === "This computer isn't known yet.") throw e;
    throw new Error(MOVE_FAILED);
  }
  memory.moves.delete(key);
  return target;
}

export function MissingFolderActions({ controller, root, codeSources, home, onNotice }: {
  controller: CodingFoldersController;
  root: LocalRoot;
  codeSources: TarvelCodeSource[];
  home: string | null;
  onNotice(notice: Notice): void;
}) {
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const memory = memoryOf(controller);
  const name = root.displayName || lastSegment(root.rootDir);
  const repository = rootRepository(root, codeSources);
  const target = repository ? cloneTarget(root) : null;
  const cloneKey = repository && target ? cloneMemoryKey(root.tarvelId ?? '', repository.repositoryFingerprint, target) : null;
  const [cloned, setCloned] = useState(() => (cloneKey ? memory.clones.has(cloneKey) : false));

  async function run(work: () => Promise<void>) {
    setBusy(true);
    setError(null);
    try {
      await work();
    } catch (e) {
      setError(e instanceof Error && e.message ? e.message : MOVE_FAILED);
    } finally {
      setBusy(false);
    }
  }

  const cloneAgain = () =>
    run(async () => {
      if (!repository || !target || !cloneKey) return;
      let rootDir = memory.clones.get(cloneKey);
      if (!rootDir) {
        const prepared = await controller.repositoryClone.prepare({
          destinationDir: target,
          cloneUrl: repository.cloneUrl,
          repositoryFingerprint: repository.repositoryFingerprint,
          repositorySubpath: root.repositorySubpath ?? null,
        });
        rootDir = prepared.rootDir;
        memory.clones.set(cloneKey, rootDir);
        setCloned(true);
      }
      let linked: string;
      try {
        linked = await link(controller, root, rootDir, repository.displayName);
      } catch (e) {
        const reason = linkFailureText(asLinkFailure({ code: 'link', message: (e as Error).message }), repository.displayName, true);
        throw new Error(`Cloned to ${displayPath(rootDir, home)}. Linking failed: ${reason}. Try again`);
      }
      if (normalisePath(linked) !== normalisePath(root.rootDir)) await moveLink(controller, root, linked, repository.displayName, true);
      onNotice({ text: `Cloned ${repository.displayName} to ${displayPath(target, home)} and linked it.` });
    });

  const chooseLocation = () =>
    run(async () => {
      const picked = await controller.pickFolder();
      if (!picked) {
        setError('No folder chosen.');
        return;
      }
      const linked = await moveLink(controller, root, picked, repository?.displayName ?? null, false);
      onNotice({ text: `Linked ${name} at ${displayPath(linked, home)}.` });
    });

  const disconnect = () =>
    run(async () => {
      await controller.applyUninit(root.rootDir);
      if (cloneKey) memory.clones.delete(cloneKey);
      for (const key of memory.moves.keys()) if ((JSON.parse(key) as string[])[0] === root.rootDir) memory.moves.delete(key);
      onNotice({ text: `Disconnected ${name}.` });
    });

  return (
    <div data-slot="missing-folder">
      {repository && target ? (
        <div>
          <Button disabled={busy} onClick={() => void cloneAgain()}>{cloned ? 'Try again' : 'Clone again'}</Button>
          <p>Clones {repository.displayName} to {displayPath(target, home)} and links it to this Tarvel again.</p>
        </div>
      ) : (
        <div>
          <Button disabled={busy} onClick={() => void chooseLocation()}>Choose its location</Button>
          <p>Pick where the folder is now. Tarvels links it there and moves waiting runs to it.</p>
        </div>
      )}
      <div>
        <Button variant="outline" disabled={busy} onClick={() => void disconnect()}>Disconnect</Button>
        <p>Removes this folder's link to the Tarvel. Nothing on disk changes.</p>
      </div>
      {error ? <p role="alert">{error}</p> : null}
    </div>
  );
}
