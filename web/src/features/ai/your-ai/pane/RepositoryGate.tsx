// "Choose where your AI runs in this Tarvel": the copy already on this
// computer, a clone, a folder picked elsewhere, or no folder at all.
import { useEffect, useState } from 'react';
import type { CodingFoldersController } from '@features/ai/coding-folders/index.ts';
import { displayPath } from '@features/ai/coding-folders/index.ts';
import { Button } from '@ground/kit/index.ts';
import { usableCloneUrl } from '@features/ai/skills/index.ts';
import type { TarvelCodeSource } from '@workspace/tarvel/index.ts';
import { cloningText, existingCopy, GATE_TEXTS, GATE_TITLE, gateLines, linkingText, primarySource, proposeClonePath, underParent, type GateLinkInput } from './gate.ts';

export interface RepositoryGateProps {
  folders: CodingFoldersController;
  sources: readonly TarvelCodeSource[];
  listingFailed: boolean;
  // What is going on now: linking or cloning, with its path.
  busy: GateLinkInput | null;
  error: string | null;
  // Where a clone went when its link failed afterwards.
  clonedTo: string | null;
  onLink(input: GateLinkInput): void;
  onRunWithout(): void;
}

export function RepositoryGate({ folders, sources, listingFailed, busy, error, clonedTo, onLink, onRunWithout }: RepositoryGateProps) {
  const source = primarySource(sources);
  const [home, setHome] = useState<string | null>(null);
  const [copy, setCopy] = useState<string | null>(null);
  const [clonePath, setClonePath] = useState<string | null>(null);
  const [checked, setChecked] = useState(false);
  const cloneUrl = usableCloneUrl(source?.cloneUrl);
  useEffect(() => {
    let live = true;
    void folders.homeDir().then((h) => live && setHome(h), () => {});
    void (async () => {
      const roots = await folders.requestAgentContext().catch(() => null);
      const found = existingCopy(roots, source);
      if (!live) return;
      setCopy(found);
      if (!found && cloneUrl && source) {
        const proposed = await proposeClonePath(folders, source).catch(() => null);
        if (live) setClonePath(proposed);
      }
      if (live) setChecked(true);
    })();
    return () => {
      live = false;
    };
  }, [folders, source?.id, cloneUrl]);
  if (!source) return null;
  const shown = (path: string) => displayPath(path, home);
  const place = clonedTo ? ({ kind: 'cloned' } as const) : copy ? ({ kind: 'copy', path: shown(copy) } as const) : ({ kind: 'absent' } as const);
  const chooseFolder = async () => {
    const picked = await folders.pickFolder().catch(() => null);
    if (picked) onLink({ kind: 'link', path: picked });
  };
  const chooseCloneParent = async () => {
    const parent = await folders.pickFolder().catch(() => null);
    if (parent) setClonePath(underParent(parent, source));
  };
  const clone = () => {
    if (clonePath && cloneUrl) onLink({ kind: 'clone', path: clonePath, source, cloneUrl, subPath: null });
    else void chooseCloneParent();
  };
  return (
    <section className="your-ai-gate" aria-label={GATE_TITLE}>
      <h3>{GATE_TITLE}</h3>
      {gateLines(source.displayName, place, listingFailed).map((line) => (
        <p key={line}>{line}</p>
      ))}
      {busy ? (
        <p role="status">{busy.kind === 'clone' ? cloningText(source.displayName) : linkingText(shown(busy.path))}</p>
      ) : (
        <ul className="your-ai-gate__offers">
          {clonedTo ? (
            <li>
              <Button onClick={() => onLink({ kind: 'link', path: clonedTo })}>{GATE_TEXTS.retry}</Button>
              <span>{GATE_TEXTS.retryHint(shown(clonedTo))}</span>
            </li>
          ) : copy ? (
            <li>
              <Button onClick={() => onLink({ kind: 'link', path: copy })}>{GATE_TEXTS.use(shown(copy))}</Button>
              <span>{GATE_TEXTS.useHint}</span>
            </li>
          ) : cloneUrl && checked ? (
            <li>
              <Button onClick={clone}>{GATE_TEXTS.clone}</Button>
              <span>{clonePath ? GATE_TEXTS.cloneTo(shown(clonePath)) : GATE_TEXTS.clonePick}</span>
              <Button variant="ghost" size="sm" onClick={() => void chooseCloneParent()}>
                {clonePath ? GATE_TEXTS.change : GATE_TEXTS.chooseWhere}
              </Button>
            </li>
          ) : null}
          <li>
            <Button variant="outline" onClick={() => void chooseFolder()}>
              {GATE_TEXTS.choose}
            </Button>
            <span>{GATE_TEXTS.chooseHint}</span>
          </li>
          <li>
            <Button variant="ghost" onClick={onRunWithout}>
              {GATE_TEXTS.without}
            </Button>
            <span>{GATE_TEXTS.withoutHint}</span>
          </li>
        </ul>
      )}
      {error ? <p role="alert">{error}</p> : null}
    </section>
  );
}
