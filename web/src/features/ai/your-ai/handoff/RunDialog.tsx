// "Pick your AI": hands a prompt to an AI app outside the pane. Choosing an
// app copies the prompt, then opens it there as a draft; when that cannot
// be done, the prompt stays copied and the dialog says why.
import { useState } from 'react';
import { Button, Dialog } from '@ground/kit/index.ts';
import { cdCommand } from './apps.ts';
import { COPY_FAILED, handOff, type HandoffOutcome, type Surface } from './launch.ts';
import { HANDOFF_TARGETS, offeredTargets, type HandoffTarget } from './links.ts';

export const RUN_CHOICE_KEY = 'tarvels.ai-run-choice';
export const RUN_FOLDERS_KEY = 'tarvels.ai-run-folders';

export interface RunDialogProps {
  open: boolean;
  onOpenChange(open: boolean): void;
  prompt: string;
  folder?: string | null;
  surface: Surface;
  // `open_ai_tool_url` on the desktop.
  openNative(url: string): Promise<unknown>;
  copy?(text: string): Promise<void>;
  allowUnverified?: boolean;
  // Remembers the chosen folder under this key when "Remember my choice" is on.
  rememberKey?: string;
  storage?: Pick<Storage, 'getItem' | 'setItem'>;
  // "Where it runs": the folders to offer, and the folder picker when there is one.
  folders?: readonly string[];
  pickFolder?(): Promise<string | null>;
}

const defaultCopy = (text: string) => (navigator.clipboard ? navigator.clipboard.writeText(text) : Promise.reject(new Error('no clipboard')));

function remember(storage: Pick<Storage, 'getItem' | 'setItem'>, choice: string, folder: string | null | undefined, key: string | undefined): void {
  try {
    storage.setItem(RUN_CHOICE_KEY, choice);
    if (key && folder) {
      const folders = JSON.parse(storage.getItem(RUN_FOLDERS_KEY) ?? '{}') as Record<string, string>;
      storage.setItem(RUN_FOLDERS_KEY, JSON.stringify({ ...(typeof folders === 'object' && folders ? folders : {}), [key]: folder }));
    }
  } catch {
    // Only the remembered choice is lost.
  }
}

function rememberedFolder(storage: Pick<Storage, 'getItem'>, key: string | undefined): string | null {
  if (!key) return null;
  try {
    const value = (JSON.parse(storage.getItem(RUN_FOLDERS_KEY) ?? '{}') as Record<string, unknown>)[key];
    return typeof value === 'string' ? value : null;
  } catch {
    return null;
  }
}

export function RunDialog({ open, onOpenChange, prompt, folder: initialFolder, surface, openNative, copy = defaultCopy, allowUnverified = false, rememberKey, storage = localStorage, folders = [], pickFolder }: RunDialogProps) {
  const lastUsed = rememberedFolder(storage, rememberKey);
  const [folder, setFolder] = useState<string | null>(initialFolder ?? lastUsed);
  const [picked, setPicked] = useState<string | null>(null);
  const [pickError, setPickError] = useState(false);
  const [outcome, setOutcome] = useState<HandoffOutcome | { kind: 'copied'; title: string; description?: string } | null>(null);
  const [keep, setKeep] = useState(false);
  const [busy, setBusy] = useState(false);
  // The desktop's opener verifies only some links; Cursor is never offered there.
  const targets = offeredTargets({ allowUnverified: allowUnverified && surface === 'web' });

  const choose = async (target: HandoffTarget) => {
    setBusy(true);
    try {
      if (keep) remember(storage, target, folder, rememberKey);
      setOutcome(await handOff(target, { prompt, folder }, { surface, openNative, copy }));
    } finally {
      setBusy(false);
    }
  };
  const copyOnly = async () => {
    if (keep) remember(storage, 'copy', folder, rememberKey);
    await copy(prompt.trim()).then(
      () => setOutcome({ kind: 'copied', title: 'Prompt copied' }),
      () => setOutcome({ kind: 'copied', title: COPY_FAILED }),
    );
  };

  const choices = [...new Set([...(lastUsed ? [lastUsed] : []), ...folders, ...(picked ? [picked] : [])])];
  const chooseFolder = async () => {
    setPickError(false);
    try {
      const path = await pickFolder?.();
      if (path) {
        setPicked(path);
        setFolder(path);
      }
    } catch {
      setPickError(true);
    }
  };

  return (
    <Dialog open={open} onOpenChange={onOpenChange} title="Pick your AI" description="Paste the prompt">
      <section data-slot="run-dialog-where" aria-label="Where it runs">
        <h3>Where it runs</h3>
        {pickFolder ? (
          <>
            {choices.map((path) => (
              <label key={path}>
                <input type="radio" name="run-folder" checked={folder === path} onChange={() => setFolder(path)} /> {path}
                {path === lastUsed ? <span> Last used</span> : null}
                {path === picked ? <span> Chosen</span> : null}
              </label>
            ))}
            <Button variant="link" onClick={() => void chooseFolder()}>
              {choices.length ? 'Choose another folder…' : 'Choose a folder…'}
            </Button>
            {pickError ? <p role="alert">Couldn't open the folder picker</p> : null}
          </>
        ) : folder ? (
          <>
            <p>Open your terminal in that folder first, then paste the prompt:</p>
            <pre data-slot="run-dialog-cd">{cdCommand(folder)}</pre>
            <Button variant="secondary" onClick={() => void copy(cdCommand(folder)).catch(() => setOutcome({ kind: 'copied', title: COPY_FAILED }))}>
              Copy cd command
            </Button>
          </>
        ) : (
          <p>Open your terminal in the folder you want it to work in, then paste the prompt.</p>
        )}
      </section>
      <div data-slot="run-dialog-targets">
        {targets.map((t) => (
          <Button key={t} variant="outline" disabled={busy} onClick={() => void choose(t)}>
            {HANDOFF_TARGETS[t].label}
          </Button>
        ))}
      </div>
      <Button variant="secondary" onClick={() => void copyOnly()}>
        Copy prompt
      </Button>
      <p>Copy the prompt and paste it into any AI</p>
      <label>
        <input type="checkbox" checked={keep} onChange={(e) => setKeep(e.target.checked)} /> Remember my choice
      </label>
      <pre data-slot="run-dialog-prompt">{prompt}</pre>
      {outcome ? (
        <div role="status" data-slot="run-dialog-outcome" data-kind={outcome.kind}>
          <strong>{outcome.title}</strong>
          {'description' in outcome && outcome.description ? <p>{outcome.description}</p> : null}
        </div>
      ) : null}
    </Dialog>
  );
}
