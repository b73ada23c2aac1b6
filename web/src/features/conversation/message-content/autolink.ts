// Addresses found in plain text, by the same GFM autolink rules markdown
// uses: web addresses with a scheme or "www.", and e-mail addresses. Every
// other markdown construct is switched off, so the text stays as written.
import { Lexer, Tokenizer, type Tokens } from 'marked';
import { inlineScanWork, MARKDOWN_BOUNDS } from './bounded-markdown.ts';

class AddressesOnly extends Tokenizer {}
for (const rule of ['escape', 'tag', 'link', 'reflink', 'emStrong', 'codespan', 'br', 'del', 'autolink'] as const) {
  (AddressesOnly.prototype as unknown as Record<string, () => undefined>)[rule] = () => undefined;
}

export type TextSegment = { kind: 'text'; text: string } | { kind: 'address'; text: string; href: string };

function push(segments: TextSegment[], text: string): void {
  const last = segments[segments.length - 1];
  if (last && last.kind === 'text') last.text += text;
  else segments.push({ kind: 'text', text });
}

// No address spans a line, so each line is read alone; the lexer's scans
// ahead cost as much here as in markdown, and a line that does not fit in
// what is left of the same budget shows as written.
export function findAddresses(text: string, budget: number = MARKDOWN_BOUNDS.inlineWork): TextSegment[] {
  if (text === '') return [];
  const segments: TextSegment[] = [];
  let left = budget;
  for (const line of text.split(/(?<=\n)/)) {
    const work = inlineScanWork(line);
    if (work > left) {
      push(segments, line);
      continue;
    }
    left -= work;
    const tokens = Lexer.lexInline(line, { gfm: true, tokenizer: new AddressesOnly() });
    let consumed = 0;
    for (const token of tokens) {
      consumed += token.raw.length;
      if (token.type === 'link') {
        const link = token as Tokens.Link;
        segments.push({ kind: 'address', text: link.raw, href: link.href });
      } else push(segments, token.raw);
    }
    // Whatever the lexer left over stays as text, so no character is lost.
    if (consumed < line.length) push(segments, line.slice(consumed));
  }
  return segments;
}
