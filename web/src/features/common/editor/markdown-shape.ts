// Whether text reads as markdown: the block forms (headings, lists, quotes,
// fences, pipe tables) and the inline ones (bold, italic, strike, links, code).
const HEADING = /^ {0,3}#{1,6}[ \t]+\S/m;
const BULLET = /^ {0,3}[-*+][ \t]+\S/m;
const TASK = /^ {0,3}[-*+][ \t]+\[[ xX]\][ \t]/m;
const NUMBERED = /^ {0,3}\d{1,9}[.)][ \t]+\S/m;
const QUOTE = /^ {0,3}>[ \t]?\S/m;
const FENCE = /^ {0,3}(```|~~~)/m;
const PIPE_TABLE = /^ *\|?.*\|.*\n *\|? *:?-{3,}:? *(\| *:?-{3,}:? *)*\|? *$/m;
const BOLD = /(\*\*|__)(?=\S)[^\n]*?\S\1/;
const ITALIC = /(^|[^*\w])\*(?=[^\s*])[^*\n]*[^\s*]\*(?!\*)|(^|[^_\w])_(?=[^\s_])[^_\n]*[^\s_]_(?![_\w])/;
const STRIKE = /~~(?=\S)[^\n]*?\S~~/;
const LINK = /\[[^\]\n]+\]\([^)\s]+\)/;
const CODE = /`[^`\n]+`/;

export function hasMarkdownBlock(text: string): boolean {
  return [HEADING, BULLET, TASK, NUMBERED, QUOTE, FENCE, PIPE_TABLE].some((re) => re.test(text));
}

// What stored plain paragraphs count as markdown: headings, lists, fences,
// bold, italic and code.
export function storedTextLooksLikeMarkdown(text: string): boolean {
  return [HEADING, BULLET, NUMBERED, FENCE, BOLD, ITALIC, CODE].some((re) => re.test(text));
}

// What pasted plain text counts as markdown.
export function pastedTextLooksLikeMarkdown(text: string): boolean {
  return hasMarkdownBlock(text) || [BOLD, STRIKE, LINK, CODE].some((re) => re.test(text));
}
