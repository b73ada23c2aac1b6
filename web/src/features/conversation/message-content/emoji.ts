// A body of nothing but emoji (and the workspace's reaction tokens) shows
// them large.
import emojiRegex from 'emoji-regex';
import { splitCustomReactionTokens, type CustomReactionIndex } from './tokens.ts';
import type { Block, Content } from './types.ts';

// Flags are any two regional indicators; keycaps with or without the
// presentation selector; the data set covers pictographs with their
// modifiers and joiners.
const EXTRA = /[\u{1F1E6}-\u{1F1FF}]{2}|[0-9#*]\uFE0F?\u20E3/gu;
const EMPTY_INDEX: CustomReactionIndex = new Map();

export function isEmojiOnlyText(text: string, reactions: CustomReactionIndex = EMPTY_INDEX): boolean {
  let found = false;
  let rest = '';
  for (const piece of splitCustomReactionTokens(text, reactions)) {
    if (piece.kind === 'reaction') found = true;
    else rest += ' ' + piece.text;
  }
  const stripped = rest
    .replace(EXTRA, () => {
      found = true;
      return ' ';
    })
    .replace(emojiRegex(), () => {
      found = true;
      return ' ';
    });
  return found && /^[\s\uFE0F\u200D]*$/u.test(stripped);
}

// Only paragraphs of plain text and breaks can be emoji-only.
export function isEmojiOnlyContent(content: Content | null | undefined, reactions: CustomReactionIndex = EMPTY_INDEX): boolean {
  if (typeof content === 'string') return isEmojiOnlyText(content, reactions);
  if (!Array.isArray(content) || content.length === 0) return false;
  let text = '';
  for (const block of content as Block[]) {
    if (block.type !== 'paragraph') return false;
    for (const run of block.runs ?? []) {
      if (run.type === 'break') text += '\n';
      else if (run.type === 'text' && !run.marks?.includes('code')) text += run.text;
      else return false;
    }
    text += '\n';
  }
  return isEmojiOnlyText(text, reactions);
}
