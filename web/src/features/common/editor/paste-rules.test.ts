import { describe, expect, it } from 'vitest';
import { bulletBlocks, hasRichHtml, readPaste, stripPastedColours, type PasteInput } from './paste-rules.ts';

const paste = (text: string, extra: Partial<PasteInput> = {}): PasteInput => ({ text, html: null, hasFiles: false, inCode: false, ...extra });

describe('reading a paste', () => {
  it.each<[string, PasteInput, string]>([
    ['a heading', paste('# Plan'), 'markdown'],
    ['a level-six heading', paste('###### Small'), 'markdown'],
    ['bullets', paste('- one\n- two'), 'markdown'],
    ['a task item', paste('- [ ] call Ann'), 'markdown'],
    ['a numbered item', paste('1. first'), 'markdown'],
    ['a quote', paste('> said'), 'markdown'],
    ['a fence', paste('```\ncode\n```'), 'markdown'],
    ['a pipe table', paste('| a | b |\n| --- | --- |\n| 1 | 2 |'), 'markdown'],
    ['pipes without a separator row', paste('a | b\nc | d'), 'as-is'],
    ['inline bold', paste('this is **big**'), 'markdown'],
    ['inline strike', paste('was ~~here~~'), 'markdown'],
    ['an inline link', paste('see [docs](https://a.test)'), 'markdown'],
    ['inline code', paste('run `make`'), 'markdown'],
    ['prose', paste('Just words, 3 - 2 = 1.'), 'as-is'],
    ['seven hashes', paste('####### no'), 'as-is'],
    ['markdown beside rich HTML', paste('**big**', { html: '<p><strong>big</strong></p>' }), 'as-is'],
    ['markdown beside rich HTML with attributes', paste('# a', { html: '<h1 class="x">a</h1>' }), 'as-is'],
    ['markdown beside bare HTML', paste('# Plan', { html: '<meta charset="utf-8"><span># Plan</span>' }), 'markdown'],
    ['markdown inside code', paste('# Plan', { inCode: true }), 'as-is'],
    ['markdown with files', paste('# Plan', { hasFiles: true }), 'as-is'],
    ['bullet characters', paste('• one\n◦ two'), 'bullets'],
    ['bullet characters beside a markdown block', paste('• one\n- two'), 'markdown'],
    ['bullet characters beside a markdown block and rich HTML', paste('• one\n- two', { html: '<ul><li>one</li></ul>' }), 'as-is'],
    ['bullet characters inside code', paste('• one', { inCode: true }), 'as-is'],
  ])('%s', (_name, input, reading) => {
    expect(readPaste(input)).toBe(reading);
  });

  it.each([
    ['<p>a</p>', true],
    ['<B>a</B>', true],
    ['<img src="x">', true],
    ['<br/>', false],
    ['<span style="x">a</span>', false],
    ['<pre>a</pre>', false],
    ['', false],
  ])('%j is rich HTML: %s', (html, rich) => {
    expect(hasRichHtml(html)).toBe(rich);
  });
});

describe('pasted colours', () => {
  it.each([
    ['<p style="color: red">a</p>', '<p>a</p>'],
    ['<span style="background-color: yellow; font-weight: bold">a</span>', '<span style="font-weight: bold;">a</span>'],
    ['<span style="background: url(x.png)">a</span>', '<span>a</span>'],
    ['<mark style="background-color: #fef08a" data-pm-slice="1 1 []">a</mark>', '<mark style="background-color: #fef08a" data-pm-slice="1 1 []">a</mark>'],
    ['<p>plain</p>', '<p>plain</p>'],
  ])('%j becomes %j', (html, cleaned) => {
    expect(stripPastedColours(html)).toBe(cleaned);
  });
});

describe('bullet lines', () => {
  const item = (text: string, ...nested: unknown[]) => ({ type: 'listItem', content: [{ type: 'paragraph', content: [{ type: 'text', text }] }, ...nested] });
  const list = (...items: unknown[]) => ({ type: 'bulletList', content: items });

  it.each<[string, string, unknown[]]>([
    ['one level', '• a\n• b', [list(item('a'), item('b'))]],
    ['a nested item', '• one\n◦ two', [list(item('one', list(item('two'))))]],
    ['three levels and back', '• a\n◦ b\n▪ c\n▫ d\n• e', [list(item('a', list(item('b', list(item('c'), item('d'))))), item('e'))]],
    ['a level skipped', '• a\n▪ b', [list(item('a', list(item('b'))))]],
    ['a first line deeper than the top', '◦ a', [list(item('a'))]],
    ['text between lists', 'Intro\n• a\n\nThen\n• b', [{ type: 'paragraph', content: [{ type: 'text', text: 'Intro' }] }, list(item('a')), { type: 'paragraph', content: [{ type: 'text', text: 'Then' }] }, list(item('b'))]],
  ])('%s', (_name, text, blocks) => {
    expect(bulletBlocks(text)).toEqual(blocks);
  });
});
