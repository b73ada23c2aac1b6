// @vitest-environment node
import { describe, expect, it } from 'vitest';
import {
  buildSections,
  fixedEntries,
  localSources,
  matchTier,
  placeholderLine,
  rankByTier,
  resultsOfAnswer,
  type LaneRow,
  type LexicalResults,
  type SearchResult,
  type SectionsInput,
} from './results.ts';

describe('match tiers', () => {
  it.each<[string, string, number | null]>([
    ['design', 'design', 0],
    ['Design', 'design', 0],
    ['design system', 'design', 1],
    ['ux-design', 'des', 2],
    ['Road-map', 'map', 2],
    ['Roadmap', 'map', 3],
    ['redesign', 'des', 3],
    // A later occurrence after a separator still makes a word prefix.
    ['mapmap map', 'map', 1],
    ['xmap map', 'map', 2],
    ['Roadmap', 'plan', null],
  ])('%s against %s', (title, query, tier) => {
    expect(matchTier(title, query)).toBe(tier);
  });

  const titles = ['redesign', 'ux-design', 'design', 'marketing'];
  it.each<[string, string[]]>([
    ['#des', ['design', 'ux-design', 'redesign']],
    ['#design', ['design', 'ux-design', 'redesign']],
    ['  @DES ', ['design', 'ux-design', 'redesign']],
    ['', titles],
    ['zzz', []],
  ])('ranks %j', (query, order) => {
    expect(rankByTier(titles, query, (t) => t)).toEqual(order);
  });
});

describe('the service answer', () => {
  it('keeps the tarvels whose shown name holds the text and links each kind', () => {
    const results = resultsOfAnswer(
      {
        tarvels: [
          { id: 't1', name: 'design', displayName: 'Design Team', visibility: 'PRIVATE', color: 'blue' },
          { id: 't2', name: 'ops', displayName: null },
        ],
        commandPaletteLibrary: [
          { id: 'l1', artifactId: 'tmsg_root', artifactType: 'tarvel_thread', title: 'Kickoff', tarvelName: 'design' },
          { id: 'l2', artifactId: 'tdi_1', artifactType: 'todo_item', title: 'Task', tarvelName: 'design' },
          { id: 'l3', artifactId: 'tdi_2', artifactType: 'todo_item', title: 'Loose task', tarvelName: null },
          { id: 'l4', artifactId: 'doc_1', artifactType: 'document', title: 'Spec', tarvelName: 'design' },
        ],
        tarvelMessageSearch: [
          { id: 'm1', title: 'Plan', snippet: 'we ship', match: 'thread_summary', tarvelName: 'design', threadRootMessageId: 'tmsg_r' },
          { id: 'm2', title: 'Chat', snippet: 'hello', match: 'message', tarvelName: 'design Team' },
          { id: 'm3', title: 'Bare', snippet: null, match: 'message', tarvelName: null },
        ],
        autocompleteUsers: [{ id: 'user_1', displayName: 'Ada', email: 'ada@x.io' }],
      },
      'des',
    );
    expect(results.tarvels.map((t) => [t.title, t.href, t.tarvelAvatar?.isPrivate])).toEqual([['Design Team', '/tarvels/design', true]]);
    expect(results.library.map((r) => r.href)).toEqual(['/tarvels/design/threads/tmsg_root', '/tarvels/design/tasks/tdi_1', '/artifacts/tdi_2', '/artifacts/doc_1']);
    expect(results.messages.map((m) => [m.subtitle, m.href])).toEqual([
      ['AI summary · we ship', '/tarvels/design/threads/tmsg_r'],
      ['Message · hello', '/tarvels/design%20Team'],
      ['Message', '/tarvels'],
    ]);
    expect(results.people).toEqual([expect.objectContaining({ kind: 'user', href: '/account-portal/members?openUser=user_1', email: 'ada@x.io' })]);
  });

  it('lists every tarvel of the answer for an empty text', () => {
    expect(resultsOfAnswer({ tarvels: [{ id: 'a', name: 'a' }, { id: 'b', name: 'b' }] }, '').tarvels).toHaveLength(2);
  });
});

const row = (over: Partial<LaneRow>): LaneRow => ({ kind: 'thread', targetId: 'x', tarvelId: 'tarvel_1', title: 'Row', metadata: {}, rankAt: '2026-01-01T00:00:00Z', deletedAt: null, ...over });

describe('the sidebar lane as a source', () => {
  it('keeps each live tarvel and item once, newest first, with its route name', () => {
    const local = localSources([
      row({ kind: 'tarvel', targetId: 'tarvel_1', title: 'Launch Plan', metadata: { tarvelName: 'launch-plan' } }),
      row({ kind: 'tarvel', targetId: 'tarvel_1', title: 'Launch Plan again' }),
      row({ kind: 'tarvel', targetId: 'tarvel_2', tarvelId: 'tarvel_2', title: 'Ops', metadata: { canonicalTarvelName: 'ops-team' } }),
      row({ kind: 'tarvel', targetId: 'tarvel_3', tarvelId: 'tarvel_3', title: 'Gone', deletedAt: '2026-01-02T00:00:00Z' }),
      row({ kind: 'tarvel', targetId: 'tarvel_4', tarvelId: 'tarvel_4', title: 'plain' }),
      row({ targetId: 'tmsg_old', title: 'Old thread', rankAt: '2026-01-01T00:00:00Z' }),
      row({ targetId: 'tmsg_new', title: 'New thread', rankAt: '2026-02-01T00:00:00Z' }),
      row({ targetId: 'row_doc', title: 'Spec', metadata: { artifactId: 'doc_1', artifactType: 'document' }, rankAt: '2026-01-15T00:00:00Z' }),
      row({ targetId: 'row_doc2', title: 'Spec again', metadata: { artifactId: 'doc_1', artifactType: 'document' }, rankAt: '2026-01-10T00:00:00Z' }),
      row({ targetId: 'tmsg_blank', title: '   ', rankAt: '2026-03-01T00:00:00Z' }),
      row({ targetId: 'tmsg_del', title: 'Deleted', deletedAt: '2026-01-02T00:00:00Z' }),
    ]);
    expect(local.tarvels.map((t) => [t.id, t.href])).toEqual([
      ['tarvel_1', '/tarvels/launch-plan'],
      ['tarvel_2', '/tarvels/ops-team'],
      ['tarvel_4', '/tarvels/plain'],
    ]);
    expect(local.recent.map((r) => [r.kind, r.id, r.href])).toEqual([
      ['thread', 'tmsg_new', '/tarvels/launch-plan/threads/tmsg_new'],
      ['artifact', 'doc_1', '/artifacts/doc_1'],
      ['thread', 'tmsg_old', '/tarvels/launch-plan/threads/tmsg_old'],
    ]);
  });
});

const result = (kind: SearchResult['kind'], id: string, title: string, extra: Partial<SearchResult> = {}): SearchResult => ({ kind, id, title, href: '/' + id, ...extra });
const answerOf = (over: Partial<LexicalResults> = {}): LexicalResults => ({ tarvels: [], people: [], library: [], messages: [], ...over });

function input(over: Partial<SectionsInput>): SectionsInput {
  return {
    text: '',
    local: { tarvels: [], recent: [] },
    laneComplete: true,
    lexical: null,
    lexicalPending: false,
    related: null,
    relatedPending: false,
    relatedFailed: false,
    relatedSlow: false,
    ...over,
  };
}
const shape = (sections: ReturnType<typeof buildSections>) => sections.map((s) => [s.key, s.items.map((i) => i.id), s.pending]);

describe('sections', () => {
  const tarvels = Array.from({ length: 7 }, (_, i) => result('tarvel', 't' + i, 'Tarvel ' + i));
  const recent = Array.from({ length: 7 }, (_, i) => result('thread', 'r' + i, 'Thread ' + i));

  it('shows the first five tarvels and recent items for an empty text', () => {
    expect(shape(buildSections(input({ local: { tarvels, recent } })))).toEqual([
      ['tarvels', ['t0', 't1', 't2', 't3', 't4'], false],
      ['recent', ['r0', 'r1', 'r2', 'r3', 'r4'], false],
    ]);
  });

  it('orders the sections and keeps ids out of Library and Related that Recent or Library show', () => {
    const sections = buildSections(
      input({
        text: 'spec',
        local: { tarvels: [], recent: [result('artifact', 'doc_1', 'Spec')] },
        lexical: {
          text: 'spec',
          results: answerOf({
            people: [result('user', 'user_1', 'Speck')],
            library: [result('artifact', 'doc_1', 'Spec'), result('artifact', 'doc_2', 'Spec two')],
            messages: [result('message', 'm1', 'about spec')],
          }),
        },
        related: { text: 'spec', items: [result('artifact', 'doc_1', 'Spec'), result('artifact', 'doc_2', 'Spec two'), result('artifact', 'doc_3', 'Near spec')] },
      }),
    );
    expect(shape(sections)).toEqual([
      ['tarvels', [], false],
      ['recent', ['doc_1'], false],
      ['people', ['user_1'], false],
      ['library', ['doc_2'], false],
      ['messages', ['m1'], false],
      ['related', ['doc_3'], false],
    ]);
    expect(sections.at(-1)?.qualifier).toBe('by meaning');
  });

  it('narrows an older answer locally while the new one is outstanding', () => {
    const older = answerOf({
      tarvels: [result('tarvel', 'svc', 'Design ops')],
      people: [result('user', 'u1', 'Ada', { email: 'design@x.io' }), result('user', 'u2', 'Bob', { email: 'bob@design.io' })],
      library: [result('artifact', 'a1', 'Design doc'), result('artifact', 'a2', 'Budget')],
      messages: [result('message', 'm1', 'Chat', { subtitle: 'Message · design review' }), result('message', 'm2', 'Chat', { subtitle: 'Message · lunch' })],
    });
    const sections = buildSections(input({ text: 'design', laneComplete: false, lexical: { text: 'des', results: older }, lexicalPending: true }));
    expect(shape(sections)).toEqual([
      ['tarvels', ['svc'], false],
      ['recent', [], false],
      ['people', ['u1'], true],
      ['library', ['a1'], true],
      ['messages', ['m1'], true],
      ['related', [], false],
    ]);
  });

  it('takes the tarvels from the lane alone when its snapshot is complete', () => {
    const lexical = { text: 'des', results: answerOf({ tarvels: [result('tarvel', 'svc', 'Design svc')] }) };
    const local = { tarvels: [result('tarvel', 'lane', 'design')], recent: [] };
    expect(buildSections(input({ text: 'des', local, lexical, laneComplete: true }))[0].items.map((t) => t.id)).toEqual(['lane']);
    expect(buildSections(input({ text: 'des', local, lexical, laneComplete: false }))[0].items.map((t) => t.id)).toEqual(['lane', 'svc']);
  });

  it.each<[string, Partial<SectionsInput>, string]>([
    ['an answer for another text', { related: { text: 'des', items: [result('artifact', 'x', 'X')] } }, ''],
    ['slow', { relatedPending: true, relatedSlow: true }, 'by meaning · still looking…'],
    ['pending, not yet slow', { relatedPending: true }, 'by meaning'],
  ])('Related when %s', (_what, over, qualifier) => {
    const related = buildSections(input({ text: 'design', ...over })).at(-1)!;
    expect(related.items).toEqual([]);
    expect(related.qualifier).toBe(qualifier || 'by meaning');
  });

  it.each<[string, string, boolean, boolean, string | null]>([
    ['empty text', '', false, false, 'Type to search Tarvels, people, Library, and messages.'],
    ['waiting', 'x', true, false, 'Searching…'],
    ['nothing found', 'x', false, false, 'No results.'],
    ['only a failed Related', 'x', false, true, null],
  ])('the line under the field: %s', (_what, text, pending, relatedFailed, line) => {
    const sections = buildSections(input({ text, relatedFailed, lexical: { text, results: answerOf() } }));
    expect(placeholderLine(text, sections, pending)).toBe(line);
  });
});

describe('fixed entries', () => {
  const tarvel = { id: 'tarvel_1', routeName: 'launch' };
  it.each<[string, string[]]>([
    ['', ['All memory', 'Skills']],
    ['al', ['All memory']],
    ['work', ['All memory']],
    ['memo', ['All memory']],
    ['SKI', ['Skills']],
    ['notes', []],
  ])('%j shows %j', (text, labels) => {
    expect(fixedEntries(tarvel, text, 0).map((e) => e.label)).toEqual(labels);
  });

  it('opens the tarvel’s pages and counts its unread items', () => {
    expect(fixedEntries(tarvel, '', 3)).toEqual([
      { id: 'tarvel_1:all-work', label: 'All memory', href: '/tarvels/launch/types/work', unreadLabel: '3 unread' },
      { id: 'tarvel_1:skills', label: 'Skills', href: '/tarvels/launch/types/skill', unreadLabel: null },
    ]);
    expect(fixedEntries(null, '', 3)).toEqual([]);
  });
});
