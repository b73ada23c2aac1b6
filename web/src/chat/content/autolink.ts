// Addresses found in plain text, by the same GFM autolink rules markdown
// uses: web addresses with a scheme or "www.", and e-mail addresses. Every
// other markdown construct is switched off, so the text stays as written.
import { Lexer, Tokenizer, type Tokens } from 'marked';

class AddressesOnly extends Tokenizer {}
for (const rule of ['escape', 'tag', 'link', 'reflink', 'emStrong', 'codespan', 'br', 'del', 'autolink'] as const) {
  (AddressesOnly.prototype as unknown as Record<string, () => undefined>)[rule] = () => undefined;
}

export type TextSegment = { kind: 'text'; text: string } | { kind: 'address'; text: string; href: string };

export function findAddresses(text: string): TextSegment[] {
  if (text === '') return [];
  const tokens = Lexer.lexInline(text, { gfm: true, tokenizer: new AddressesOnly() });
  const segments: TextSegment[] = [];
  let consumed = 0;
  for (const token of tokens) {
    consumed += token.raw.length;
    if (token.type === 'link') {
      const link = token as Tokens.Link;
      segments.push({ kind: 'address', text: link.raw, href: link.href });
    } else {
      const last = segments[segments.length - 1];
      if (last && last.kind === 'text') last.text += token.raw;
      else segments.push({ kind: 'text', text: token.raw });
    }
  }
  // Whatever the lexer left over stays as text, so no character is lost.
  if (consumed < text.length) segments.push({ kind: 'text', text: text.slice(consumed) });
  return segments;
}
