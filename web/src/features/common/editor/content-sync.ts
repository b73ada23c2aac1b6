// Putting content into the editor without telling anyone, and the rules for
// when a value from outside replaces what the editor holds.
import type { Editor, JSONContent } from '@tiptap/core';

export const RECOVERY_FAILED = '[DocumentEditor] Content recovery failed';

function trySet(editor: Editor, content: JSONContent): boolean {
  try {
    return editor.commands.setContent(content, { emitUpdate: false, errorOnInvalidContent: true });
  } catch {
    return false;
  }
}

// A failed set clears the editor and tries once more.
export function setEditorContent(editor: Editor, content: JSONContent): boolean {
  if (trySet(editor, content)) return true;
  try {
    editor.commands.clearContent(false);
  } catch {
    // the retry below says whether the editor recovered
  }
  if (trySet(editor, content)) return true;
  console.error(RECOVERY_FAILED);
  return false;
}

// The tree as the editor would hold it, defaults filled in, for comparing.
export function normalisedTree(editor: Editor, content: JSONContent): string | null {
  try {
    return JSON.stringify(editor.schema.nodeFromJSON(content).toJSON());
  } catch {
    return null;
  }
}

export function holdsTree(editor: Editor, content: JSONContent): boolean {
  const next = normalisedTree(editor, content);
  return next !== null && next === JSON.stringify(editor.getJSON());
}
