// @vitest-environment node
import { describe, expect, it } from 'vitest';
import {
  channelMayPost,
  discordChannelAddition,
  discordChannelChoice,
  discordChannelGroups,
  instructionsView,
  newSenderRule,
  offersThreadCards,
  postingOperations,
  recipientsLine,
  replyRecipients,
  senderRulesNotice,
  storedGuidance,
  type SenderRule,
} from './rule-editors.ts';

const rule = (over: Partial<SenderRule>): SenderRule => ({ ...newSenderRule('allow_only'), value: 'example.test', ...over });

describe('sender rules', () => {
  it('a new rule allows in allow-only mode and blocks otherwise, matching a domain', () => {
    expect(newSenderRule('allow_only')).toEqual({ action: 'allow', senderKind: 'domain', value: '', includeSubdomains: false, enabled: true });
    expect(newSenderRule('accept_all_except_blocks').action).toBe('block');
  });

  it.each([
    ['allow-only without rules', 'allow_only', [], 'No senders allowed yet, so nothing gets through.'],
    ['anyone without rules', 'accept_all_except_blocks', [], 'No blocks. Every sender gets through.'],
    ['allow-only with only blocks', 'allow_only', [rule({ action: 'block' })], 'Add at least one Allow rule, or switch to accepting anyone.'],
    ['allow-only whose allow rule is off', 'allow_only', [rule({ enabled: false })], 'Add at least one Allow rule, or switch to accepting anyone.'],
    ['allow-only with an allow rule', 'allow_only', [rule({})], null],
    ['anyone with a block', 'accept_all_except_blocks', [rule({ action: 'block' })], null],
  ] as const)('%s', (_, mode, rules, notice) => {
    expect(senderRulesNotice(mode, rules)).toBe(notice);
  });
});

describe('channel posting', () => {
  it.each([
    [['post'], true],
    [['reply'], true],
    [['react'], false],
    [[], false],
    [null, false],
  ])('%j may post: %s', (operations, may) => {
    expect(channelMayPost(operations)).toBe(may);
  });

  it('one switch sets posting and replying together; Discord adds read access with posting when on', () => {
    expect([postingOperations(true), postingOperations(false)]).toEqual([['post', 'reply'], []]);
    expect([discordChannelAddition(true), discordChannelAddition(false)]).toEqual([
      { readAccess: true, writeOperations: ['post'] },
      { readAccess: true, writeOperations: [] },
    ]);
    expect([offersThreadCards({ live: true }), offersThreadCards({})]).toEqual([false, true]);
  });

  it('instructions say when none were given, and blank guidance is stored as none', () => {
    expect(instructionsView({ readGuidance: '  Summarise weekly.  ', writeGuidance: ' ' }).map((r) => [r.label, r.text])).toEqual([
      ['Using messages', 'Summarise weekly.'],
      ['Posting', 'No instructions'],
    ]);
    expect([storedGuidance('   '), storedGuidance(null), storedGuidance('Be brief')]).toEqual([null, null, 'Be brief']);
  });
});

describe('Discord channels', () => {
  const channel = (id: string, categoryName: string | null, over: object = {}) => ({ id, name: id, categoryName, eligible: true, connected: false, ...over });

  it('are grouped by category with the uncategorised ones first', () => {
    const groups = discordChannelGroups([channel('a', 'Work'), channel('b', null), channel('c', 'Social'), channel('d', 'Work'), channel('e', ' ')]);
    expect(groups.map((g) => [g.category, g.channels.map((c) => c.id)])).toEqual([
      [null, ['b', 'e']],
      ['Work', ['a', 'd']],
      ['Social', ['c']],
    ]);
  });

  it.each([
    ['an eligible one', channel('a', null), { selectable: true, reason: null }],
    ['a connected one', channel('a', null, { connected: true, eligible: false }), { selectable: false, reason: 'Already connected' }],
    ['one the bot cannot read', channel('a', null, { eligible: false }), { selectable: false, reason: 'The Tarvels bot can\u2019t read this channel.' }],
    ['one with its own reason', channel('a', null, { eligible: false, ineligibleReason: 'Voice channels carry no messages.' }), { selectable: false, reason: 'Voice channels carry no messages.' }],
  ])('%s', (_, c, choice) => {
    expect(discordChannelChoice(c)).toEqual(choice);
  });
});

describe('reply recipients', () => {
  const messages = [
    { direction: 'outbound' as const, from: 'Ops <ops@harbor.example>', to: ['lead@client.test'] },
    { direction: 'inbound' as const, from: 'Lead <Lead@Client.test>', to: ['launch@in.tarvels.test', 'ops@harbor.example', 'ann@partner.test'], cc: ['lead@client.test', 'bo@partner.test', 'cy@other.test', 'team@launch.example'] },
  ];

  it('takes the last email’s people, lower-cased once each, without the tarvel’s own side', () => {
    expect(replyRecipients({ messages, serviceMailDomain: 'in.tarvels.test', tarvelAddresses: ['Launch <hello@launch.example>'] })).toEqual([
      'lead@client.test',
      'ann@partner.test',
      'bo@partner.test',
      'cy@other.test',
    ]);
    expect(replyRecipients({ messages: [], serviceMailDomain: 'in.tarvels.test', tarvelAddresses: [] })).toEqual([]);
  });

  it.each([
    [null, { kind: 'unknown', text: 'Replies here are emailed to everyone on this conversation.' }],
    [[], { kind: 'none', text: 'This conversation has no outside recipients, so replies can\u2019t be emailed.' }],
    [['a@x.test', 'b@x.test'], { kind: 'some', lead: 'Replies are emailed to', shown: ['a@x.test', 'b@x.test'], more: null, hidden: [] }],
    [['a@x.test', 'b@x.test', 'c@x.test', 'd@x.test', 'e@x.test'], { kind: 'some', lead: 'Replies are emailed to', shown: ['a@x.test', 'b@x.test', 'c@x.test'], more: 'and 2 more', hidden: ['d@x.test', 'e@x.test'] }],
  ])('%j', (recipients, line) => {
    expect(recipientsLine(recipients)).toEqual(line);
  });
});
