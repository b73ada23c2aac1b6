// @vitest-environment node
import type { Token, Tokens } from 'marked';
import { describe, expect, it } from 'vitest';
import { inlineScanWork, isBeyondBound, lexBoundedMarkdown, MARKDOWN_BOUNDS, splitAtLength, type MarkdownBounds } from './bounded-markdown.ts';

const children = (token: Token): Token[] => [...((token as Tokens.Generic).tokens ?? []), ...((token as { items?: Token[] }).items ?? [])];

// How deep tokens of `type` nest, and the texts shown as written.
function deepest(tokens: readonly Token[], type: string): number {
  return Math.max(0, ...tokens.map((t) => (t.type === type ? 1 : 0) + deepest(children(t), type)));
}
function plainTexts(tokens: readonly Token[]): string[] {
  return tokens.flatMap((t) => (isBeyondBound(t) ? [String((t as Tokens.Generic).text)] : plainTexts(children(t))));
}

const N = 100_000;
const indentedList = (levels: number) => Array.from({ length: levels }, (_, i) => '  '.repeat(i) + '- item ' + i).join('\n');

describe('nesting past the bound reads as plain text, the text kept', () => {
  // What shows as written, joined: a message longer than the length bound
  // also has its tail shown so.
  it.each<[string, string, string, number, RegExp | null]>([
    ['100,000 nested quotes', '>'.repeat(N) + ' deep', 'blockquote', 16, new RegExp(`^>{${N - 16}}\n? deep$`)],
    ['100,000 quotes with blanks', '> '.repeat(N) + 'deep', 'blockquote', 16, /^(> ?\n?)+deep$/],
    ['100,000 nested list levels', '- * '.repeat(N / 2) + 'deep', 'list', 16, /^(\* )?(- \* ?\n?)+deep$/],
    ['nested ordered lists', '1. '.repeat(N / 4) + 'deep', 'list', 16, /^(1\. )+deep$/],
    ['quotes and lists in turn', '> - '.repeat(N / 4) + 'deep', 'blockquote', 8, /^(> ?-? ?\n?)+deep$/],
    ['40 indented list levels', indentedList(40), 'list', 16, /^item 15\n- item 16\n {2}- item 17\n(.|\n)* {46}- item 39$/],
    ['nested emphasis', '*a '.repeat(40) + 'x' + ' a*'.repeat(40), 'em', 16, /^a (\*a )+x( a\*)+ a$/],
    ['15 quotes, within the bound', '>'.repeat(15) + ' deep', 'blockquote', 15, null],
    ['16 quotes: the innermost text as written', '>'.repeat(16) + ' deep', 'blockquote', 16, /^deep$/],
    ['15 list levels, within the bound', indentedList(15), 'list', 15, null],
  ])('%s', (_, source, type, depth, kept) => {
    const tokens = lexBoundedMarkdown(source);
    expect(deepest(tokens, type)).toBe(depth);
    const plain = plainTexts(tokens).join('\n');
    if (kept === null) expect(plain).toBe('');
    else expect(plain).toMatch(kept);
  });
});

describe('size', () => {
  const small = (bounds: Partial<MarkdownBounds>) => ({ ...MARKDOWN_BOUNDS, ...bounds });

  it.each<[string, string, number, [string, string]]>([
    ['a short text whole', 'a\nb', 10, ['a\nb', '']],
    ['cut after the last whole line', 'one\ntwo\nthree', 10, ['one\ntwo\n', 'three']],
    ['a line longer than the bound cut at the bound', 'abcdefghijkl', 5, ['abcde', 'fghijkl']],
    ['never inside a surrogate pair', 'abcd😀x', 5, ['abcd', '😀x']],
  ])('%s', (_, source, length, parts) => {
    expect(splitAtLength(source, length)).toEqual(parts);
  });

  it('reads the head as markdown and shows the rest as written', () => {
    const tokens = lexBoundedMarkdown('**one**\n\n**two**\n**three**', undefined, small({ length: 20 }));
    expect(tokens.filter((t) => t.type === 'paragraph' && !isBeyondBound(t)).map((t) => deepest([t], 'strong'))).toEqual([1, 1]);
    expect(plainTexts(tokens)).toEqual(['**three**']);
  });

  it.each<[string, string, number]>([
    ['a run of unmatched delimiters', '*a_'.repeat(10), 30 * 20],
    ['backticks and exclamation marks', '`a!'.repeat(10), 30 * 20],
    ['plain words', 'no marks here', 0],
  ])('counts the scan work of %s', (_, run, work) => {
    expect(inlineScanWork(run)).toBe(work);
  });

  it('shows runs past the pairing budget as written, those before it formatted', () => {
    const runs = ['**a** b', '**c** d', '**e** f'];
    const budget = inlineScanWork(runs[0]) + inlineScanWork(runs[1]);
    const tokens = lexBoundedMarkdown(runs.join('\n\n'), undefined, small({ inlineWork: budget }));
    const paragraphs = tokens.filter((t) => t.type === 'paragraph');
    expect(paragraphs.map((t) => deepest([t], 'strong'))).toEqual([1, 1, 0]);
    expect(plainTexts(tokens)).toEqual(['**e** f']);
  });

  it.each(['*a_', '!a', '_a_b'])('a crafted run of %j the size of a message is shown as written', (unit) => {
    const run = unit.repeat(N / unit.length);
    expect(plainTexts(lexBoundedMarkdown(run))).toEqual([run]);
  });
});
