// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { contentPlainText, contentTokenText, contentToBlocks, isObjectId, isPersonId, textToBlocks, tidyBlocks } from './text-content.ts';
import type { Block, Run } from './types.ts';

const runsOf = (text: string, labels: Record<string, string> = {}) => {
  const [block] = textToBlocks(text, { labelFor: (id) => labels[id] });
  return block.type === 'paragraph' ? block.runs : [];
};

describe('text into content', () => {
  it.each<[string, string, Run[]]>([
    ['plain text', 'hello there', [{ type: 'text', text: 'hello there' }]],
    ['line ends of every kind', 'a\r\nb\rc\nd', [
      { type: 'text', text: 'a' }, { type: 'break' }, { type: 'text', text: 'b' }, { type: 'break' }, { type: 'text', text: 'c' }, { type: 'break' }, { type: 'text', text: 'd' },
    ]],
    ['a person mention', 'hi @user_ann!', [{ type: 'text', text: 'hi ' }, { type: 'mention', id: 'user_ann', label: 'Ann' }, { type: 'text', text: '!' }]],
    ['an informal mention', '@agent_7|informal ok', [{ type: 'mention', id: 'agent_7', label: 'agent_7', variant: 'informal' }, { type: 'text', text: ' ok' }]],
    ['an e-mail contact alias', '@econ_1', [{ type: 'mention', id: 'econ_1', label: 'econ_1' }]],
    ['a mention of an object stays text', 'see @doc_1', [{ type: 'text', text: 'see @doc_1' }]],
    ['an embed', 'see #doc_1.', [{ type: 'text', text: 'see ' }, { type: 'embed', id: 'doc_1', label: 'Plan A' }, { type: 'text', text: '.' }]],
    ['an embed of a person stays text', '#user_ann', [{ type: 'text', text: '#user_ann' }]],
    ['an unknown prefix stays text', '@nobody_1 #zz_2', [{ type: 'text', text: '@nobody_1 #zz_2' }]],
    ['a token inside a word stays text', 'mail@user_ann a#doc_1 x@date_2026', [{ type: 'text', text: 'mail@user_ann a#doc_1 x@date_2026' }]],
    ['a date', 'due @date_2026-07-14.', [{ type: 'text', text: 'due ' }, { type: 'date', value: '2026-07-14' }, { type: 'text', text: '.' }]],
    ['a range', '@date_2026-07-14/2026-07-16', [{ type: 'date', value: '2026-07-14/2026-07-16' }]],
    ['a day the calendar lacks', '@date_2026-02-30', [{ type: 'text', text: '@date_2026-02-30' }]],
    ['week 53 of a 52-week year', '@date_2025-W53', [{ type: 'text', text: '@date_2025-W53' }]],
    ['week 53 of a 53-week year', '@date_2026-W53', [{ type: 'date', value: '2026-W53' }]],
    ['a range ending before it starts', '@date_2026-07-14/2026-07-10', [{ type: 'text', text: '@date_2026-07-14/2026-07-10' }]],
    ['a date running on into a word', '@date_2026-07-14x', [{ type: 'text', text: '@date_2026-07-14x' }]],
    ['a date running on into a colon', '@date_2026-07-14:', [{ type: 'text', text: '@date_2026-07-14:' }]],
    ['a date running on into a fraction', '@date_2026-07-14T09:30:00.5x', [{ type: 'text', text: '@date_2026-07-14T09:30:00.5x' }]],
  ])('%s', (_name, text, runs) => {
    expect(runsOf(text, { user_ann: 'Ann', doc_1: 'Plan A' })).toEqual(runs);
  });
});

describe('id types', () => {
  it.each([
    ['user_1', true, false],
    ['euser_1', true, false],
    ['scon_1', true, false],
    ['ca_1', true, false],
    ['cag_1', true, false],
    ['cal_tx_1', false, true],
    ['cal_event_1', false, true],
    ['wsch_1', false, true],
    ['tmsg_1', false, true],
    ['USER_1', false, false],
    ['', false, false],
  ])('%s: person %s, object %s', (id, person, object) => {
    expect(isPersonId(id)).toBe(person);
    expect(isObjectId(id)).toBe(object);
  });
});

describe('block content', () => {
  it('finds dates in text runs but not in code', () => {
    const blocks: Block[] = [
      { type: 'paragraph', runs: [{ type: 'text', text: 'on @date_2026-07-14 ok', marks: ['bold'] }, { type: 'text', text: '@date_2026-07-14', marks: ['code'] }, { type: 'text', text: 'x@date_2026' }] },
      { type: 'list', ordered: false, items: [{ runs: [{ type: 'text', text: '@date_2026-Q3' }], children: [{ type: 'heading', level: 2, runs: [{ type: 'text', text: '@date_2026' }] }] }] },
      { type: 'blockquote', children: [{ type: 'paragraph', runs: [{ type: 'text', text: 'x @date_2026-02-30' }] }] },
      { type: 'code_block', text: '@date_2026-07-14' },
    ];
    expect(tidyBlocks(blocks)).toEqual([
      { type: 'paragraph', runs: [
        { type: 'text', text: 'on ', marks: ['bold'] }, { type: 'date', value: '2026-07-14' }, { type: 'text', text: ' ok', marks: ['bold'] },
        { type: 'text', text: '@date_2026-07-14', marks: ['code'] }, { type: 'text', text: 'x@date_2026' },
      ] },
      { type: 'list', ordered: false, items: [{ runs: [{ type: 'date', value: '2026-Q3' }], children: [{ type: 'heading', level: 2, runs: [{ type: 'date', value: '2026' }] }] }] },
      { type: 'blockquote', children: [{ type: 'paragraph', runs: [{ type: 'text', text: 'x @date_2026-02-30' }] }] },
      { type: 'code_block', text: '@date_2026-07-14' },
    ]);
  });

  it.each<[string, Run[], Run[]]>([
    ['removes the recognised words from the text before', [{ type: 'text', text: 'meet next Tuesday' }, { type: 'date', value: '2026-07-14', originalText: 'next Tuesday' }], [{ type: 'text', text: 'meet ' }, { type: 'date', value: '2026-07-14', originalText: 'next Tuesday' }]],
    ['drops a text run that held only them', [{ type: 'text', text: 'tomorrow' }, { type: 'date', isoDate: '2026-07-15', originalText: 'tomorrow' }], [{ type: 'date', isoDate: '2026-07-15', originalText: 'tomorrow' }]],
    ['leaves text that does not end with them', [{ type: 'text', text: 'soon' }, { type: 'date', value: '2026-07-15', originalText: 'tomorrow' }], [{ type: 'text', text: 'soon' }, { type: 'date', value: '2026-07-15', originalText: 'tomorrow' }]],
  ])('a date run with its original text %s', (_name, runs, tidied) => {
    expect(tidyBlocks([{ type: 'paragraph', runs }])).toEqual([{ type: 'paragraph', runs: tidied }]);
  });

  it('reads either shape of content and nothing else', () => {
    expect(contentToBlocks('a')).toEqual([{ type: 'paragraph', runs: [{ type: 'text', text: 'a' }] }]);
    expect(contentToBlocks(null)).toEqual([]);
    expect(contentToBlocks({ not: 'content' } as never)).toEqual([]);
  });

  it('gives the plain words of content', () => {
    const blocks: Block[] = [
      { type: 'heading', level: 1, runs: [{ type: 'text', text: 'Title' }] },
      { type: 'paragraph', runs: [{ type: 'mention', id: 'user_1', label: 'Ann' }, { type: 'text', text: ' see ' }, { type: 'link', text: 'this', url: 'https://x.test' }, { type: 'break' }, { type: 'date', value: '2026' }] },
      { type: 'hr' },
      { type: 'list', ordered: true, items: [{ runs: [{ type: 'text', text: 'one' }] }, { runs: [{ type: 'text', text: 'two' }] }] },
      { type: 'code_block', text: 'x = 1' },
    ];
    expect(contentPlainText(blocks)).toBe('Title\nAnn see this\n2026\none\ntwo\nx = 1');
  });

  it('writes mentions and references as tokens that read back the same', () => {
    const runs = [
      { type: 'mention', id: 'user_1', label: 'Ann Lee' },
      { type: 'text', text: ' and ' },
      { type: 'mention', id: 'user_2', label: 'Bo', variant: 'informal' },
      { type: 'text', text: ' in ' },
      { type: 'embed', id: 'tarvel_9', label: 'Launch' },
    ] as const;
    const text = contentTokenText([{ type: 'paragraph', runs: [...runs] }]);
    expect(text).toBe('@user_1 and @user_2|informal in #tarvel_9');
    const back = textToBlocks(text)[0] as Extract<Block, { type: 'paragraph' }>;
    expect(back.runs.filter((r) => r.type !== 'text').map((r) => [r.type, 'id' in r ? r.id : null, 'variant' in r ? r.variant : undefined])).toEqual([
      ['mention', 'user_1', undefined],
      ['mention', 'user_2', 'informal'],
      ['embed', 'tarvel_9', undefined],
    ]);
  });
});
