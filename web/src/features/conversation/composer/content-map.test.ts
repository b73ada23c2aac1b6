// @vitest-environment node
import { describe, expect, test } from 'vitest';
import type { Block } from '@features/conversation/message-content/index.ts';
import { contentToEditor, editorToContent, hasLineBreak, type EditorNode } from './content-map.ts';

const doc = (...content: EditorNode[]): EditorNode => ({ type: 'doc', content });
const p = (...content: EditorNode[]): EditorNode => ({ type: 'paragraph', content });
const t = (text: string, ...marks: string[]): EditorNode => ({ type: 'text', text, ...(marks.length ? { marks: marks.map((type) => ({ type })) } : {}) });

describe('editor document to content', () => {
  test.each<[string, EditorNode, Block[]]>([
    ['marks, in one order, strike as strikethrough', doc(p(t('a', 'strike', 'bold'), t('b', 'italic'), t('c', 'code'))), [
      { type: 'paragraph', runs: [{ type: 'text', text: 'a', marks: ['bold', 'strikethrough'] }, { type: 'text', text: 'b', marks: ['italic'] }, { type: 'text', text: 'c', marks: ['code'] }] },
    ]],
    ['neighbouring runs with the same marks join', doc(p(t('a', 'bold'), t('b', 'bold'))), [{ type: 'paragraph', runs: [{ type: 'text', text: 'ab', marks: ['bold'] }] }]],
    ['links keep their other marks', doc(p({ type: 'text', text: 'site', marks: [{ type: 'bold' }, { type: 'link', attrs: { href: 'https://a.example' } }] })), [
      { type: 'paragraph', runs: [{ type: 'link', text: 'site', url: 'https://a.example', marks: ['bold'] }] },
    ]],
    ['a hard break', doc(p(t('a'), { type: 'hardBreak' }, t('b'))), [{ type: 'paragraph', runs: [{ type: 'text', text: 'a' }, { type: 'break' }, { type: 'text', text: 'b' }] }]],
    ['mentions; a tarvel mention is an embed', doc(p(
      { type: 'mention', attrs: { id: 'user_1', label: 'Ada', type: 'user', variant: 'informal' } },
      { type: 'mention', attrs: { id: 'ext_1', label: 'Eve', type: 'externalTarvelUser' } },
      { type: 'mention', attrs: { id: 'tarvel_1', label: 'Launch', type: 'tarvel' } },
    )), [{ type: 'paragraph', runs: [
      { type: 'mention', id: 'user_1', label: 'Ada', variant: 'informal' },
      { type: 'mention', id: 'ext_1', label: 'Eve', kind: 'externalTarvelUser' },
      { type: 'embed', id: 'tarvel_1', label: 'Launch' },
    ] }]],
    ['references, dates and custom reactions', doc(p(
      { type: 'documentReference', attrs: { documentId: 'doc_1', documentTitle: 'Spec' } },
      { type: 'calendarEventReference', attrs: { eventId: '', eventTitle: 'Standup' } },
      { type: 'dateMention', attrs: { value: '2026-12-17', originalText: 'tomorrow' } },
      { type: 'customReaction', attrs: { id: 'r1', name: 'shipit', imageUrl: 'x' } },
    )), [{ type: 'paragraph', runs: [
      { type: 'embed', id: 'doc_1', label: 'Spec' },
      { type: 'text', text: '#Standup' },
      { type: 'date', value: '2026-12-17', originalText: 'tomorrow' },
      { type: 'text', text: ':shipit:' },
    ] }]],
    ['blocks, with blank paragraphs at the ends dropped', doc(
      p(),
      { type: 'heading', attrs: { level: 2 }, content: [t('H')] },
      { type: 'codeBlock', attrs: { language: 'ts' }, content: [t('let a\nlet b')] },
      { type: 'codeBlock', attrs: { language: null }, content: [t('x')] },
      { type: 'blockquote', content: [p(t('q'))] },
      { type: 'horizontalRule' },
      { type: 'image', attrs: { src: 'https://a.example/i.png', alt: 'pic' } },
      p(t(' ')),
    ), [
      { type: 'heading', level: 2, runs: [{ type: 'text', text: 'H' }] },
      { type: 'code_block', text: 'let a\nlet b', language: 'ts' },
      { type: 'code_block', text: 'x' },
      { type: 'blockquote', children: [{ type: 'paragraph', runs: [{ type: 'text', text: 'q' }] }] },
      { type: 'hr' },
      { type: 'image', src: 'https://a.example/i.png', alt: 'pic' },
    ]],
    ['lists: ordered, nested bullets and tasks', doc(
      { type: 'orderedList', attrs: { start: 1 }, content: [{ type: 'listItem', content: [p(t('one')), { type: 'bulletList', content: [{ type: 'listItem', content: [p(t('inner'))] }] }] }] },
      { type: 'taskList', content: [{ type: 'taskItem', attrs: { checked: true }, content: [p(t('done'))] }] },
    ), [
      { type: 'list', ordered: true, items: [{ runs: [{ type: 'text', text: 'one' }], children: [{ type: 'list', ordered: false, items: [{ runs: [{ type: 'text', text: 'inner' }] }] }] }] },
      { type: 'list', ordered: false, task: true, items: [{ runs: [{ type: 'text', text: 'done' }], checked: true }] },
    ]],
  ])('%s', (_name, input, expected) => {
    expect(editorToContent(input)).toEqual(expected);
  });
});

describe('content to editor document and back', () => {
  const blocks: Block[] = [
    { type: 'paragraph', runs: [{ type: 'text', text: 'Hi ', marks: ['bold'] }, { type: 'mention', id: 'user_1', label: 'Ada' }, { type: 'break' }, { type: 'link', text: 'x', url: 'https://x.example' }] },
    { type: 'list', ordered: true, items: [{ runs: [{ type: 'text', text: 'a' }] }] },
    { type: 'code_block', text: 'code', language: 'ts' },
    { type: 'paragraph', runs: [{ type: 'embed', id: 'tarvel_1', label: 'Launch' }, { type: 'embed', id: 'doc_2', label: 'Notes' }] },
  ];

  test('keeps blocks, marks, mentions, links and embeds', () => {
    const back = editorToContent(contentToEditor(blocks));
    expect(back).toEqual(blocks);
  });

  test.each<[string, Parameters<typeof contentToEditor>[0], Block[]]>([
    ['text content reads as paragraphs', 'one\ntwo', [{ type: 'paragraph', runs: [{ type: 'text', text: 'one' }, { type: 'break' }, { type: 'text', text: 'two' }] }]],
    ['an image becomes its alt text', [{ type: 'image', src: 'https://a.example/i.png', alt: 'chart' }], [{ type: 'paragraph', runs: [{ type: 'text', text: 'chart' }] }]],
    ['an embed of an unknown kind becomes its id as text', [{ type: 'paragraph', runs: [{ type: 'embed', id: 'zz_9', label: 'Odd' }] }], [{ type: 'paragraph', runs: [{ type: 'text', text: '#zz_9' }] }]],
    ['nothing is one empty paragraph', null, []],
  ])('%s', (_name, content, expected) => {
    expect(editorToContent(contentToEditor(content))).toEqual(expected);
  });
});

test.each<[string, Block[], boolean]>([
  ['one line', [{ type: 'paragraph', runs: [{ type: 'text', text: 'a' }] }], false],
  ['a break', [{ type: 'paragraph', runs: [{ type: 'text', text: 'a' }, { type: 'break' }] }], true],
  ['two paragraphs', [{ type: 'paragraph', runs: [] }, { type: 'paragraph', runs: [] }], true],
])('line break in %s: %s', (_name, blocks, expected) => {
  expect(hasLineBreak(blocks)).toBe(expected);
});

test('spaces at the ends of the message are dropped, the space after a last pill too', () => {
  const written = doc(p(t('  hi ')), p({ type: 'mention', attrs: { id: 'user_1', label: 'A', type: 'user' } }, t(' ')));
  expect(editorToContent(written)).toEqual([
    { type: 'paragraph', runs: [{ type: 'text', text: 'hi ' }] },
    { type: 'paragraph', runs: [{ type: 'mention', id: 'user_1', label: 'A' }] },
  ]);
});
