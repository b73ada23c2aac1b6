// "Mention to AI" in a workspace window: screens register the object under
// the pointer, the command copies its link (or the page's), toasts, and
// explains once what the copied mention is for.
import { webAddress } from '@data/navigation/index.ts';
import { createContext, useCallback, useContext, useEffect, useMemo, useRef, useState, type ReactNode } from 'react';
import { Button, Dialog, toast } from '@ground/kit/index.ts';
import { currentPlatformIsApple, shortcutLabel } from './labels.ts';
import { copiedMessage, createPointerObjectRegistry, MENTION_EXPLAINER_KEY, mentionOf, type PointerObject, type PointerObjectRegistry } from './mention.ts';

export interface MentionClipboard {
  writeText(text: string): Promise<void>;
}

interface MentionContextValue {
  registry: PointerObjectRegistry;
  mention: (chosen?: PointerObject) => Promise<boolean>;
}

const MentionContext = createContext<MentionContextValue | null>(null);

function explainerOff(): boolean {
  try {
    return globalThis.localStorage?.getItem(MENTION_EXPLAINER_KEY) === 'off';
  } catch {
    return false;
  }
}

function turnExplainerOff(): void {
  try {
    globalThis.localStorage?.setItem(MENTION_EXPLAINER_KEY, 'off');
  } catch {
    // Storage refused: the explainer shows again next time.
  }
}

const defaultClipboard = (): MentionClipboard | null =>
  typeof navigator !== 'undefined' && navigator.clipboard?.writeText ? { writeText: (t) => navigator.clipboard.writeText(t) } : null;

export interface MentionToAiProviderProps {
  // The tarvel open in the window (its route name), if any.
  tarvel: string | null;
  workspace: string | null;
  // The current path with its query.
  location: string;
  origin?: string;
  clipboard?: MentionClipboard | null;
  children?: ReactNode;
}

export function MentionToAiProvider({ tarvel, workspace, location, origin, clipboard, children }: MentionToAiProviderProps) {
  const registry = useMemo(() => createPointerObjectRegistry(), []);
  const [explained, setExplained] = useState<string | null>(null);
  const [dontShow, setDontShow] = useState(false);
  const latest = useRef({ tarvel, workspace, location, origin, clipboard });
  latest.current = { tarvel, workspace, location, origin, clipboard };

  const mention = useCallback(
    async (chosen?: PointerObject) => {
      const now = latest.current;
      const { text, label } = mentionOf({
        registered: chosen ?? registry.current(),
        tarvel: now.tarvel,
        workspace: now.workspace,
        origin: now.origin ?? webAddress(''),
        location: now.location,
      });
      const board = now.clipboard === undefined ? defaultClipboard() : now.clipboard;
      try {
        if (!board) throw new Error('no clipboard');
        await board.writeText(text);
      } catch {
        toast.error('Could not copy mention');
        return false;
      }
      toast.success(copiedMessage(label));
      if (!explainerOff()) {
        setDontShow(false);
        setExplained(label);
      }
      return true;
    },
    [registry],
  );

  const close = () => {
    if (dontShow) turnExplainerOff();
    setExplained(null);
  };
  const value = useMemo(() => ({ registry, mention }), [registry, mention]);
  const shortcut = shortcutLabel('mentionToAi', currentPlatformIsApple());
  return (
    <MentionContext.Provider value={value}>
      {children}
      <Dialog
        open={explained !== null}
        onOpenChange={(open) => !open && close()}
        title="Mention copied"
        description={`A link to ${explained ?? ''} is on your clipboard.`}
        footer={<Button onClick={close}>Got it</Button>}
      >
        <p>
          Paste it into an AI connected to Tarvels, like Claude Code, Codex, or ChatGPT, and ask about it. The AI opens this exact item through Tarvels, so you can talk about it
          without explaining where it is.
        </p>
        <p>{`Next time, press ${shortcut} over anything to copy its mention.`}</p>
        <label className="mention-dont-show">
          <input type="checkbox" checked={dontShow} onChange={(e) => setDontShow(e.target.checked)} /> Don’t show this again
        </label>
      </Dialog>
    </MentionContext.Provider>
  );
}

// The command itself, for the dispatcher.
export function useMentionToAi(): (chosen?: PointerObject) => Promise<boolean> {
  const value = useContext(MentionContext);
  return value?.mention ?? (async () => false);
}

// Pointer handlers for a row or card that can be mentioned.
export function useMentionTarget(object: PointerObject | null): { onPointerEnter: () => void; onPointerLeave: () => void } {
  const registry = useContext(MentionContext)?.registry;
  const leave = useRef<(() => void) | null>(null);
  const latest = useRef(object);
  latest.current = object;
  // A row that goes while under the pointer takes its registration along.
  useEffect(() => () => leave.current?.(), []);
  return useMemo(
    () => ({
      onPointerEnter: () => {
        leave.current?.();
        leave.current = registry && latest.current ? registry.register(latest.current) : null;
      },
      onPointerLeave: () => {
        leave.current?.();
        leave.current = null;
      },
    }),
    [registry],
  );
}

// The "Mention to AI" entry of an object's actions menu.
export function useMentionToAiAction(object: PointerObject): { label: string; shortcut: string; onSelect: () => void } {
  const mention = useMentionToAi();
  return { label: 'Mention to AI', shortcut: shortcutLabel('mentionToAi', currentPlatformIsApple()), onSelect: () => void mention(object) };
}
