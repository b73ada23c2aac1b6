// "Pick your AI": hands a prompt to an AI app outside the pane. Choosing an
// app copies the prompt, then opens it there as a draft; when that cannot
// be done, the prompt stays copied and the dialog says why.
import { useState } from 'react';
import { Button, Dialog } from '../../kit/index.ts';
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

export function RunDialog({ open, onOpenChange, prompt, folder, surface, openNative, copy = defaultCopy, allowUnverified = false, rememberKey, storage = localStorage }: RunDialogProps) {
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

  return (
    <Dialog open={open} onOpenChange={onOpenChange} title="Pick your AI" description="Paste the prompt">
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
