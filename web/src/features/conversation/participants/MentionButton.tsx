// "Mention to AI" in the drawer copies the person's id itself: a connected
// AI looks people up by id, and a person has no page to link to.
import { createContext, useContext, useId } from 'react';
import { Button, toast } from '@ground/kit/index.ts';

export interface DrawerClipboard {
  writeText(text: string): Promise<void>;
}

const systemClipboard: DrawerClipboard = {
  writeText: (text) => (typeof navigator !== 'undefined' && navigator.clipboard?.writeText ? navigator.clipboard.writeText(text) : Promise.reject(new Error('no clipboard'))),
};

export const DrawerClipboardContext = createContext<DrawerClipboard>(systemClipboard);

export const MENTION_HINT = 'Copies a reference to this person. Paste it into a connected AI so it can look them up.';

export async function copyMention(id: string, clipboard: DrawerClipboard): Promise<boolean> {
  try {
    await clipboard.writeText(id);
  } catch {
    toast.error('Could not copy mention');
    return false;
  }
  toast.success('Mention copied');
  return true;
}

export function MentionButton({ id }: { id: string }) {
  const clipboard = useContext(DrawerClipboardContext);
  const hint = useId();
  return (
    <div className="participant-mention">
      <Button variant="outline" size="sm" aria-describedby={hint} onClick={() => void copyMention(id, clipboard)}>
        Mention to AI
      </Button>
      <p id={hint} className="participant-muted">
        {MENTION_HINT}
      </p>
    </div>
  );
}
