import { describe, expect, it } from 'vitest';
import { aliasesLine, addressState, canHandOn, checkReactionDraft, groupAdapters, libraryCount, orderedAddresses, policyOf, reactionTypeImageUrl, readableReason, sortedLibrary, workspaceEmailStatus, type DataAdapterRow } from './rules.ts';

const PNG = { type: 'image/png', size: 2048 };

describe('a reaction draft', () => {
  it.each([
    ['colons and capitals are dropped from the name', { name: ':Party_Parrot:', aliasesText: 'parrot, party_parrot, Parrot', image: PNG, hasSavedImage: false }, { ok: true, name: 'party_parrot', aliases: ['parrot'] }],
    ['aliases drop empties, repeats and the name', { name: 'thumbs-up', aliasesText: ',thumbs-up, +1 , +1', image: PNG, hasSavedImage: false }, { ok: true, name: 'thumbs-up', aliases: ['+1'] }],
    ['an edit keeps the saved image', { name: 'wave', aliasesText: '', image: null, hasSavedImage: true }, { ok: true, name: 'wave', aliases: [] }],
    ['an empty name', { name: ' :: ', aliasesText: '', image: PNG, hasSavedImage: false }, { ok: false, error: 'Reaction type name is required.' }],
    ['a name with a blank', { name: 'Thumbs Up', aliasesText: '', image: PNG, hasSavedImage: false }, { ok: false, error: 'Use 1-64 lowercase letters, numbers, underscores, plus, or hyphen.' }],
    ['a name of 65 characters', { name: 'a'.repeat(65), aliasesText: '', image: PNG, hasSavedImage: false }, { ok: false, error: 'Use 1-64 lowercase letters, numbers, underscores, plus, or hyphen.' }],
    ['a new type without an image', { name: 'wave', aliasesText: '', image: null, hasSavedImage: false }, { ok: false, error: 'A reaction image is required.' }],
    ['an SVG', { name: 'wave', aliasesText: '', image: { type: 'image/svg+xml', size: 100 }, hasSavedImage: true }, { ok: false, error: 'Use a PNG, JPEG, GIF, or WebP image.' }],
    ['600 KB', { name: 'wave', aliasesText: '', image: { type: 'image/png', size: 600 * 1024 }, hasSavedImage: false }, { ok: false, error: 'Reaction images must be 512KB or smaller.' }],
    ['exactly 512 KB', { name: 'wave', aliasesText: '', image: { type: 'image/webp', size: 524288 }, hasSavedImage: false }, { ok: true, name: 'wave', aliases: [] }],
  ])('%s', (_, draft, expected) => {
    expect(checkReactionDraft(draft)).toEqual(expected);
  });
});

describe('the library', () => {
  it('is sorted by name and counted in words', () => {
    expect(sortedLibrary([{ id: '1', name: 'zebra', aliases: [] }, { id: '2', name: 'ant', aliases: [] }]).map((t) => t.name)).toEqual(['ant', 'zebra']);
    expect([libraryCount(0), libraryCount(1), libraryCount(2)]).toEqual(['0 custom reactions', '1 custom reaction', '2 custom reactions']);
    expect([aliasesLine([]), aliasesLine(['a', 'b'])]).toEqual(['No aliases', ':a: :b:']);
  });

  it.each([
    ['its own address', { imageUrl: 'https://cdn.test/x.png', fileId: 'file_1' }, 'https://cdn.test/x.png'],
    ['a file only', { imageUrl: null, fileId: 'file_1' }, 'https://web.test/api/images/file_1/reaction-md'],
    ['neither', { imageUrl: null, fileId: null }, null],
  ])('an image from %s', (_, type, expected) => {
    expect(reactionTypeImageUrl(type, 'https://web.test/')).toBe(expected);
  });

  it('reads an unknown creation policy as admins only', () => {
    expect([policyOf('all_members'), policyOf('admins_only'), policyOf('everyone'), policyOf(null)]).toEqual(['all_members', 'admins_only', 'admins_only', 'admins_only']);
  });
});

describe('Tarvel email addresses', () => {
  const at = (address: string, paused: boolean, tarvelArchived = false) => ({ id: address, address, paused, tarvelArchived });

  it('list paused, then active, then archived Tarvels, each by address', () => {
    const shown = orderedAddresses([at('b@t', false), at('z@t', true, true), at('c@t', true), at('a@t', false), at('a2@t', true)]);
    expect(shown.map((a) => a.address)).toEqual(['a2@t', 'c@t', 'a@t', 'b@t', 'z@t']);
  });

  it.each([
    ['none', [], true, 'No Tarvel addresses yet'],
    ['some receiving', [at('a', false), at('b', true)], true, '1 receiving'],
    ['all paused', [at('a', true), at('b', false, true)], true, '2 paused'],
    ['the workspace off', [at('a', false), at('b', false)], false, 'Off · 2 paused'],
  ])('sum up as a status with %s', (_, addresses, enabled, expected) => {
    expect(workspaceEmailStatus(addresses, enabled)).toBe(expected);
  });

  it('read as paused while the workspace has email off', () => {
    expect([addressState(at('a', false), true), addressState(at('a', true), true), addressState(at('a', false), false), addressState(at('a', false, true), true)]).toEqual([
      'Receiving and sending', 'Paused', 'Paused for the workspace', 'Tarvel archived',
    ]);
  });
});

describe('Data adapters', () => {
  const adapter = (over: Partial<DataAdapterRow>): DataAdapterRow => ({ id: 'a', title: 'A', tarvelId: 't1', tarvelName: 'Ops', tarvelArchived: false, ownerUserId: 'user_ana', ownerName: 'Ana', secretsNeedingValue: 0, ...over });

  it('need you without an owner or with a secret to set, in live Tarvels only; groups by Tarvel name, adapters by title', () => {
    const groups = groupAdapters([
      adapter({ id: 'crm', title: 'CRM', ownerUserId: null }),
      adapter({ id: 'billing', title: 'Billing', secretsNeedingValue: 1 }),
      adapter({ id: 'old', title: 'Old', tarvelId: 't2', tarvelName: 'Archive', tarvelArchived: true, ownerUserId: null }),
      adapter({ id: 'fine', title: 'Atlas' }),
    ]);
    expect(groups.needsYou.map((a) => a.id)).toEqual(['billing', 'crm']);
    expect(groups.tarvels.map((g) => [g.tarvelName, g.adapters.map((a) => a.id)])).toEqual([['Archive', ['old']], ['Ops', ['fine', 'billing', 'crm']]]);
  });

  it.each([
    ['the owner', 'user_ana', 'user_ana', true],
    ['another member', 'user_ana', 'user_bo', false],
    ['anyone when ownerless', null, 'user_bo', true],
  ])('can be handed on by %s', (_, ownerUserId, viewer, expected) => {
    expect(canHandOn({ ownerUserId }, viewer)).toBe(expected);
  });

  it('read reasons with blanks', () => {
    expect(readableReason('owner_left_workspace')).toBe('owner left workspace');
  });
});
