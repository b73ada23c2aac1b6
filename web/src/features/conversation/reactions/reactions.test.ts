// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { ReactionGroup } from '@features/conversation/message-content/index.ts';
import { reactionImageUrl, loadableImageUrl } from '@features/conversation/message-content/index.ts';
import { normalizeReactionName, reactionKey, reactionLabel } from '@features/conversation/message-content/index.ts';
import { canonicalEmoji, categoryEmoji, HEARTS_AND_LOVE, loadEmojiData, pickerView, searchEmoji } from './picker.ts';
import { quickReactions, reactionPills, toggleReactionInput } from './quick.ts';
import { rankCustomReactions, reactionNameScore } from './ranking.ts';
import { indexCustomReactions, splitCustomReactionTokens } from '@features/conversation/message-content/index.ts';
import { IMAGE_REQUIRED, IMAGE_TOO_LARGE, IMAGE_TYPE_INVALID, NAME_INVALID, NAME_REQUIRED, parseAliasesInput, validateReactionImage, validateReactionTypeName } from './validators.ts';

const group = (over: Partial<ReactionGroup>): ReactionGroup => ({
  key: 'unicode:👍',
  kind: 'unicode',
  emojiNative: '👍',
  customReactionName: null,
  customReactionFileId: null,
  customReactionImageUrl: null,
  count: 1,
  users: [],
  hasReacted: false,
  ...over,
});

describe('reaction keys', () => {
  it.each([
    [{ kind: 'custom', customReactionName: 'Party_Parrot' }, 'custom:party_parrot'],
    [{ kind: 'custom', customReactionName: ' :party_parrot: ' }, 'custom:party_parrot'],
    [{ kind: 'custom', customReactionName: '::' }, null],
    [{ kind: 'custom', customReactionName: null }, null],
    [{ kind: 'unicode', emojiNative: ' 🎉 ' }, 'unicode:🎉'],
    [{ kind: 'unicode', emojiNative: '' }, null],
  ])('%o has the key %s', (reaction, key) => {
    expect(reactionKey(reaction)).toBe(key);
  });

  it('labels reactions for where no image shows', () => {
    expect(reactionLabel({ kind: 'custom', customReactionName: ':Parrot:' })).toBe(':parrot:');
    expect(reactionLabel({ kind: 'custom', customReactionName: '' })).toBe(':custom:');
    expect(reactionLabel({ kind: 'unicode', emojiNative: '👀' })).toBe('👀');
    expect(normalizeReactionName('  ::A:: ')).toBe('a');
  });
});

describe('the quick bar', () => {
  const emojiOf = (list: ReturnType<typeof quickReactions>) => list.map((q) => q.emojiNative ?? ':' + q.customReactionName + ':');
  it('offers the defaults without shortcuts', () => {
    expect(emojiOf(quickReactions([]))).toEqual(['👍', '👀', '✅', '❤️', '🎉']);
  });

  it('offers shortcuts first, skipping keys already offered and kinds it does not know', () => {
    const bar = quickReactions([
      { kind: 'unicode', emojiNative: '👍' },
      { kind: 'sticker', emojiNative: '🦜' },
      { kind: 'custom', customReactionName: 'Party_Parrot', customReactionImageUrl: 'https://cdn.test/p.png' },
      { kind: 'custom', customReactionName: ':party_parrot:' },
    ]);
    expect(emojiOf(bar)).toEqual(['👍', ':party_parrot:', '👀', '✅', '❤️']);
    expect(bar[1]).toMatchObject({ key: 'custom:party_parrot', label: 'React with :party_parrot:', customReactionImageUrl: 'https://cdn.test/p.png' });
    expect(bar[0].label).toBe('React with 👍');
  });

  it('highlights what the viewer reacted with', () => {
    const bar = quickReactions([], [group({ key: 'unicode:👀', emojiNative: '👀', hasReacted: true }), group({ hasReacted: false })]);
    expect(bar.map((q) => q.active)).toEqual([false, true, false, false, false]);
  });
});

describe('pills and toggling', () => {
  it('shows counts, the viewer mark and the names', () => {
    const pills = reactionPills(
      [
        group({ count: 2, users: [{ id: 'user_a', displayName: 'Ann' }, { id: 'user_me', displayName: null, handle: 'me' }] }),
        group({ key: 'custom:party_parrot', kind: 'custom', emojiNative: null, customReactionName: 'party_parrot', count: 1, users: [] }),
        group({ key: 'unicode:👀', count: 0, users: [] }),
      ],
      'user_me',
    );
    expect(pills.map((p) => [p.key, p.count, p.highlighted, p.people])).toEqual([
      ['unicode:👍', 2, true, 'Ann, me'],
      ['custom:party_parrot', 1, false, 'No reactions yet'],
    ]);
  });

  it.each([
    [{ kind: 'custom', customReactionName: 'party_parrot', emojiNative: '🦜' }, { messageId: 'tmsg_1', kind: 'custom', emojiNative: null, customReactionName: 'party_parrot' }],
    [{ kind: 'unicode', emojiNative: '👍', customReactionName: 'x' }, { messageId: 'tmsg_1', kind: 'unicode', emojiNative: '👍', customReactionName: null }],
    [{ kind: 'custom', customReactionName: ' : ' }, null],
    [{ kind: 'unicode', emojiNative: null }, null],
  ])('toggling %o sends %o', (reaction, input) => {
    expect(toggleReactionInput('tmsg_1', reaction)).toEqual(input);
  });
});

describe('custom ranking', () => {
  it.each([
    ['party_parrot', 'party_parrot', 100],
    [':Party_Parrot:', 'party_parrot', 100],
    ['partyparrot', 'party_parrot', 95],
    ['party', 'party_parrot', 80],
    ['party-par', 'party_parrot', 70],
    ['parrot', 'party_parrot', 60],
    ['typar', 'party_parrot', 50],
    ['owl', 'party_parrot', 0],
    ['', 'party_parrot', 0],
    ['_', 'party_parrot', 60],
    ['-', 'party_parrot', 0],
  ])('%j against %s scores %d', (query, name, score) => {
    expect(reactionNameScore(query, name)).toBe(score);
  });

  it('takes the best of name and aliases, best first, ties in workspace order', () => {
    const types = [
      { id: '1', name: 'parrot_party', aliases: [] },
      { id: '2', name: 'birb', aliases: ['party'] },
      { id: '3', name: 'party_time', aliases: [] },
      { id: '4', name: 'owl', aliases: ['hoot'] },
    ];
    expect(rankCustomReactions('party', types).map((r) => [r.type.id, r.score])).toEqual([
      ['2', 100],
      ['3', 80],
      ['1', 60],
    ]);
  });
});

describe('custom reaction tokens', () => {
  const index = indexCustomReactions([
    { id: '1', name: 'Party_Parrot', imageUrl: 'a' },
    { id: '2', name: ':party_parrot:', imageUrl: 'b' },
    { id: '3', name: '+1', imageUrl: 'c' },
  ]);
  it.each([
    ['hi :party_parrot: there', ['hi ', '1', ' there']],
    [':PARTY_PARROT::+1:', ['1', '3']],
    [':unknown: :+1', [':unknown: :+1']],
    ['at 10:30:party_parrot:', ['at 10:30', '1']],
    [`:${'a'.repeat(65)}:`, [`:${'a'.repeat(65)}:`]],
    ['::', ['::']],
  ])('%j', (text, pieces) => {
    expect(splitCustomReactionTokens(text, index).map((p) => (p.kind === 'text' ? p.text : p.type.id))).toEqual(pieces);
  });
});

describe('name and aliases', () => {
  it.each([
    ['Thumbs Up', NAME_INVALID],
    ['thumbs-up', null],
    [':Thumbs-Up:', null],
    ['+1', null],
    ['a'.repeat(64), null],
    ['a'.repeat(65), NAME_INVALID],
    ['emoji!', NAME_INVALID],
    ['   ', NAME_REQUIRED],
    ['::', NAME_REQUIRED],
  ])('%j: %s', (name, error) => {
    expect(validateReactionTypeName(name)).toBe(error);
  });

  it.each([
    [',thumbs-up, +1 , +1', 'thumbs-up', ['+1']],
    ['Yes, :OK:, ok,,', 'approve', ['yes', 'ok']],
    ['', 'x', []],
  ])('aliases %j for %s', (input, name, aliases) => {
    expect(parseAliasesInput(input, name)).toEqual(aliases);
  });

  it.each([
    [null, IMAGE_REQUIRED],
    [{ type: 'image/svg+xml', size: 10 }, IMAGE_TYPE_INVALID],
    [{ type: 'image/webp', size: 524_288 }, null],
    [{ type: 'image/PNG', size: 524_289 }, IMAGE_TOO_LARGE],
  ])('image %o: %s', (file, error) => {
    expect(validateReactionImage(file)).toBe(error);
  });
});

describe('reaction images', () => {
  it.each([
    ['https://api.test/api/images/img_1/original', 'https://api.test/api/images/img_1/reaction-sm'],
    ['/api/images/img_1/original?v=2', '/api/images/img_1/reaction-sm?v=2'],
    ['/api/images/legacy/img_1', '/api/images/legacy/img_1'],
    ['https://cdn.test/p.png', 'https://cdn.test/p.png'],
  ])('%s at the small size is %s', (url, sized) => {
    expect(reactionImageUrl(url, 'reaction-sm')).toBe(sized);
  });

  it.each([
    ['javascript:alert(1)', null],
    ['data:image/png;base64,AAAA', null],
    ['//cdn.test/p.png', null],
    ['/api/images/1/x', '/api/images/1/x'],
  ])('%s loads as %s', (url, loaded) => {
    expect(loadableImageUrl(url)).toBe(loaded);
  });
});

describe('the picker', () => {
  it('reads the data set with the keys keyboards send', async () => {
    const entries = await loadEmojiData();
    expect(canonicalEmoji('👍\uFE0F')).toBe('👍');
    expect(canonicalEmoji('❤️')).toBe('❤️');
    expect(categoryEmoji('smileys-emotion', entries)[0].emoji).toBe('😀');
    expect(categoryEmoji('people-body', entries).some((e) => e.emoji === '👍')).toBe(true);
    expect(categoryEmoji('hearts-love', entries).map((e) => e.emoji)).toEqual(HEARTS_AND_LOVE);
    // Every hand-picked heart is one the data set knows, so it has a name.
    expect(categoryEmoji('hearts-love', entries).filter((e) => e.label === e.emoji)).toEqual([]);
    expect(searchEmoji('thumbs up', entries)[0].emoji).toBe('👍');
    expect(searchEmoji('face', entries)).toHaveLength(64);
  });

  it('searches both grids and says when nothing matched', async () => {
    const entries = await loadEmojiData();
    const customTypes = [{ id: '1', name: 'party_parrot' }, { id: '2', name: 'owl' }];
    const browsing = pickerView({ query: '', category: 'symbols', customTypes, entries });
    expect(browsing.custom.map((t) => t.id)).toEqual(['1', '2']);
    expect(browsing.emoji.some((e) => e.emoji === '✅')).toBe(true);
    const searching = pickerView({ query: 'partyparrot', category: 'symbols', customTypes, entries });
    expect([searching.custom.map((t) => t.id), searching.emoji, searching.empty]).toEqual([['1'], [], false]);
    expect(pickerView({ query: 'zzqx', category: 'symbols', customTypes, entries }).empty).toBe(true);
  });
});
