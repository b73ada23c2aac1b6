import { describe, expect, it } from 'vitest';
import type { JSONContent } from '@tiptap/core';
import { readStoredDocument, splitCollapsedHeading } from './stored-content.ts';

const text = (value: string, marks?: JSONContent['marks']): JSONContent => (marks ? { type: 'text', text: value, marks } : { type: 'text', text: value });
const p = (...content: JSONContent[]): JSONContent => (content.length ? { type: 'paragraph', content } : { type: 'paragraph' });
const h = (level: number, value: string): JSONContent => ({ type: 'heading', attrs: { level }, content: [text(value)] });
const doc = (...content: JSONContent[]): JSONContent => ({ type: 'doc', content });
const json = (value: unknown) => JSON.stringify(value);

const TREE = doc(h(2, 'Goals'), p(text('Ship it', [{ type: 'bold' }])));

// Block types and texts, enough to tell the shapes apart.
function shape(node: JSONContent): unknown {
  if (node.type === 'text') return node.text;
  const children = (node.content ?? []).map(shape);
  const name = node.type === 'heading' ? `h${String(node.attrs?.level)}` : node.type;
  return children.length === 1 && typeof children[0] === 'string' ? [name, children[0]] : [name, ...children];
}

describe('reading stored documents', () => {
  it.each<[string, string | null, unknown]>([
    ['nothing', null, ['doc', ['paragraph']]],
    ['blanks', '  \n ', ['doc', ['paragraph']]],
    ['a tree as it is', json(TREE), ['doc', ['h2', 'Goals'], ['paragraph', 'Ship it']]],
    ['a tree serialised into its first paragraph', json(doc(p(text(json(TREE))))), ['doc', ['h2', 'Goals'], ['paragraph', 'Ship it']]],
    ['a tree serialised twice over', json(doc(p(text(json(doc(p(text(json(TREE))))))))), ['doc', ['h2', 'Goals'], ['paragraph', 'Ship it']]],
    [
      'a lone heading holding collapsed markdown',
      json(doc(h(1, 'Launch plan ## Goals - Ship the beta - Tell the press'), p())),
      ['doc', ['h1', 'Launch plan'], ['h2', 'Goals'], ['bulletList', ['listItem', ['paragraph', 'Ship the beta']], ['listItem', ['paragraph', 'Tell the press']]]],
    ],
    ['a collapsed numbered list', json(doc(h(1, 'Steps 1. Plan 2. Build'))), ['doc', ['h1', 'Steps'], ['orderedList', ['listItem', ['paragraph', 'Plan']], ['listItem', ['paragraph', 'Build']]]]],
    ['a plain lone heading stays', json(doc(h(1, 'Launch plan'))), ['doc', ['h1', 'Launch plan']]],
    ['a heading beside other blocks stays', json(doc(h(1, 'A - b'), p(text('c')))), ['doc', ['h1', 'A - b'], ['paragraph', 'c']]],
    ['plain paragraphs that read as markdown', json(doc(p(text('## Goals')), p(text('- one'), { type: 'hardBreak' }, text('- two')))), ['doc', ['h2', 'Goals'], ['bulletList', ['listItem', ['paragraph', 'one']], ['listItem', ['paragraph', 'two']]]]],
    ['plain paragraphs with inline markdown', json(doc(p(text('Ship **now**')))), ['doc', ['paragraph', 'Ship ', 'now']]],
    ['plain paragraphs of prose stay', json(doc(p(text('Costs 2 * 3 - 1')))), ['doc', ['paragraph', 'Costs 2 * 3 - 1']]],
    ['formatted paragraphs stay even with markers', json(doc(p(text('# not a heading', [{ type: 'italic' }])))), ['doc', ['paragraph', '# not a heading']]],
    ['markdown text', '# Plan\n\n- one\n- two', ['doc', ['h1', 'Plan'], ['bulletList', ['listItem', ['paragraph', 'one']], ['listItem', ['paragraph', 'two']]]]],
    ['markdown text with a collapsed heading', '# Plan ## Goals - one', ['doc', ['h1', 'Plan'], ['h2', 'Goals'], ['bulletList', ['listItem', ['paragraph', 'one']]]]],
    ['JSON that is not an object', '[1,2]', ['doc', ['paragraph', '[1,2]']]],
    ['broken JSON', '{"type":"doc",', ['doc', ['paragraph', '{"type":"doc",']]],
  ])('%s', (_name, stored, expected) => {
    expect(shape(readStoredDocument(stored))).toEqual(expected);
  });

  it('keeps the marks of a tree it reads', () => {
    expect(readStoredDocument(json(TREE)).content?.[1]).toEqual(p(text('Ship it', [{ type: 'bold' }])));
  });

  it.each([
    ['# A ## B - c', '# A\n## B\n- c'],
    ['# A 1. b 2. c', '# A\n1. b\n2. c'],
    ['# A', null],
    ['## A - b', null],
    ['# A -b', null],
  ])('splits %j into %j', (line, split) => {
    expect(splitCollapsedHeading(line)).toBe(split);
  });
});
