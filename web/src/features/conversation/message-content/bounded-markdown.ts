// Markdown read within bounds. Anyone in a workspace can write markdown that
// others open: a message, an AI answer, a document, a page module. marked
// lexes nested quotes and list items by recursion (a few thousand levels end
// the page's stack, a few hundred take seconds each), and at every emphasis
// delimiter, backtick or "!" of an inline run it may scan the rest of the
// run (pairing emphasis, looking ahead for an e-mail address), so that a
// crafted run of a few dozen kilobytes takes seconds. Past each bound the
// source is kept and shown as the plain text it is.
import { Lexer, Marked, type MarkedOptions, type Token, type TokensList } from 'marked';

export interface MarkdownBounds {
  // Containers (quotes, list items) and inline spans (emphasis, links)
  // nested deeper than this read as plain text.
  depth: number;
  // Characters read as markdown; the rest shows as written.
  length: number;
  // An inline run costs up to (scan points × length), nested runs
  // included; a run that would take the runs read so far past this shows as
  // written.
  inlineWork: number;
}

export const MARKDOWN_BOUNDS: MarkdownBounds = { depth: 16, length: 100_000, inlineWork: 2_000_000 };

// A document is read back into the editor and saved again, so what a bound
// shows as written is written back so: it may be long and formatted
// throughout, and one document is opened at a time.
export const DOCUMENT_MARKDOWN_BOUNDS: MarkdownBounds = { depth: 16, length: 2_000_000, inlineWork: 10_000_000 };

// Source past a bound, as a token of a kind every reader already draws.
export interface BeyondBound {
  beyondBound: true;
}

export function isBeyondBound(token: Token): boolean {
  return (token as Partial<BeyondBound>).beyondBound === true;
}

function plainInline(text: string): Token {
  return { type: 'text', raw: text, text, escaped: false, beyondBound: true };
}

function plainBlock(text: string): Token {
  const kept = text.replace(/\n+$/, '');
  return { type: 'paragraph', raw: text, text: kept, tokens: [plainInline(kept)], beyondBound: true };
}

// The source up to `length` characters, cut after a whole line where one
// ends before the bound, and never inside a surrogate pair.
export function splitAtLength(source: string, length: number): [string, string] {
  if (source.length <= length) return [source, ''];
  const lineEnd = source.lastIndexOf('\n', length - 1);
  let at = lineEnd >= 0 ? lineEnd + 1 : length;
  const before = source.charCodeAt(at - 1);
  if (before >= 0xd800 && before <= 0xdbff) at--;
  return [source.slice(0, at), source.slice(at)];
}

// The most an inline run may cost: each "*", "_", "~", "`" and "!" in it
// may scan to its end.
export function inlineScanWork(run: string): number {
  let points = 0;
  for (let i = 0; i < run.length; i++) {
    const c = run.charCodeAt(i);
    if (c === 42 || c === 95 || c === 126 || c === 96 || c === 33) points++;
  }
  return points * run.length;
}

// One lexer per text read: the depths and the pairing budget are counted
// over everything that text nests.
export class BoundedLexer extends Lexer {
  private blockDepth = 0;
  private inlineDepth = 0;
  private inlineWorkUsed = 0;

  constructor(
    options?: MarkedOptions,
    private readonly bounds: MarkdownBounds = MARKDOWN_BOUNDS,
  ) {
    super(options);
  }

  override lex(src: string): TokensList {
    const [head, rest] = splitAtLength(src, this.bounds.length);
    const tokens = super.lex(head);
    if (rest !== '') tokens.push(plainBlock(rest));
    return tokens;
  }

  override blockTokens(src: string, tokens?: Token[], lastParagraphClipped?: boolean): Token[];
  override blockTokens(src: string, tokens?: TokensList, lastParagraphClipped?: boolean): TokensList;
  override blockTokens(src: string, tokens: Token[] = [], lastParagraphClipped?: boolean): Token[] {
    if (this.blockDepth >= this.bounds.depth) {
      if (src.trim() !== '') tokens.push(plainBlock(src));
      return tokens;
    }
    this.blockDepth++;
    try {
      return super.blockTokens(src, tokens, lastParagraphClipped);
    } finally {
      this.blockDepth--;
    }
  }

  override inlineTokens(src: string, tokens: Token[] = []): Token[] {
    const work = inlineScanWork(src);
    if (this.inlineDepth >= this.bounds.depth || this.inlineWorkUsed + work > this.bounds.inlineWork) {
      if (src !== '') tokens.push(plainInline(src));
      return tokens;
    }
    this.inlineWorkUsed += work;
    this.inlineDepth++;
    try {
      return super.inlineTokens(src, tokens);
    } finally {
      this.inlineDepth--;
    }
  }
}

export function lexBoundedMarkdown(source: string, options: MarkedOptions = { gfm: true, breaks: false }, bounds: MarkdownBounds = MARKDOWN_BOUNDS): Token[] {
  return new BoundedLexer(options, bounds).lex(source);
}

// A marked instance whose every lexer is bounded, for readers that make
// their own lexers from the instance (the document editor's reader).
export function boundedMarked(bounds: MarkdownBounds = MARKDOWN_BOUNDS): Marked {
  const instance = new Marked();
  class InstanceLexer extends BoundedLexer {
    constructor(options?: MarkedOptions) {
      super(options, bounds);
    }
  }
  instance.Lexer = InstanceLexer;
  instance.lexer = (src, options) => new InstanceLexer(options ?? instance.defaults).lex(src);
  return instance;
}
