// @vitest-environment node
import { wcagContrast } from 'culori';
import { readableInk } from '@ground/theme/index.ts';
import { AVATAR_COLOURS } from './PersonAvatar.tsx';
import { describe, expect, it } from 'vitest';
import { avatarLabel, avatarMenuActions, hashIndex, hashText, initialsOf, personColourOf, agentIconOf, agentColourOf, avatarBox } from './person';
import {
  CUSTOM_REACTION_NAME_ERROR,
  decodeTarvelIcon,
  encodeTarvelIcon,
  linkedAccountOf,
  statusMarkSize,
  tarvelColourOf,
  tarvelFrame,
  tarvelHueOf,
  tarvelMarkOf,
} from './tarvel';
import { workstreamAvatarSummary } from './workstream';

describe('person avatar', () => {
  it.each([
    ['Ada Lovelace', 'AL'],
    ['Jean Luc Picard', 'JL'],
    ['ada', 'A'],
    ['  grace   hopper ', 'GH'],
    ['élodie durand', 'ÉD'],
    ['', '?'],
    ['   ', '?'],
  ])('initials of %j are %s', (name, initials) => {
    expect(initialsOf(name)).toBe(initials);
  });

  it.each([
    // h = h*31 + code, 32-bit signed; index = |h| mod 8
    ['a', 97, 1],
    ['ab', 97 * 31 + 98, (97 * 31 + 98) % 8],
    // wraps past 2^31: the signed value, not the float, decides
    ['user_0123456789', -1374948615, 7],
  ])('hash of %j', (text, hash, index) => {
    expect(hashText(text)).toBe(hash);
    expect(hashIndex(text, 8)).toBe(index);
  });

  it('colours by id, else by name', () => {
    expect(personColourOf({ id: 'a', displayName: 'Zed' })).toBe('emerald');
    expect(personColourOf({ displayName: 'a' })).toBe('emerald');
  });

  it('labels people and agents', () => {
    expect(avatarLabel({ id: 'user_1', displayName: 'Ada' }, null)).toBe('Avatar for Ada');
    expect(avatarLabel({ id: 'user_1', displayName: 'Ada' }, 'away')).toBe('Avatar for Ada, status: away');
    expect(avatarLabel({ id: 'agent_1', name: 'Helper' }, 'online')).toBe('AI avatar for Helper');
    expect(avatarLabel({ email: 'x@example.com' }, null)).toBe('Avatar for x@example.com');
    expect(avatarLabel({}, null)).toBe('Avatar for Unknown');
  });

  it('defaults unknown agent icons and colours', () => {
    expect([agentIconOf('rocket'), agentIconOf('unicorn'), agentIconOf(null)]).toEqual(['rocket', 'bot', 'bot']);
    expect([agentColourOf('red'), agentColourOf('mauve')]).toEqual(['red', 'gray']);
  });

  it('sizes portrait and square outlines', () => {
    expect(avatarBox('lg', 'portrait')).toEqual({ width: 36, height: 48, radius: 6.5 });
    expect(avatarBox('md', 'square')).toEqual({ width: 32, height: 32, radius: 5.8 });
  });

  it('offers profile actions to members and contact actions to others', () => {
    const member = avatarMenuActions({ id: 'user_1', displayName: 'Ada', email: 'ada@example.com' }, 'https://app.example', 'alpha');
    expect(member.map((a) => a.label)).toEqual(['Open profile', 'Copy name', 'Copy email', 'Copy profile link']);
    expect(member[3].value).toBe('https://app.example/alpha/users/user_1');
    const slack = avatarMenuActions({ id: 'suser_1', displayName: 'Bo', handle: 'bo' }, 'https://app.example', 'alpha');
    expect(slack.map((a) => a.label)).toEqual(['Open contact', 'Copy name', 'Copy Slack name']);
  });
});

describe('tarvel avatar', () => {
  it.each([
    ['blue', 'x', 'blue'],
    ['denim', 'x', 'indigo'],
    [' Steel ', 'x', 'blue'],
    ['aqua', 'x', 'cyan'],
    ['sea', 'x', 'teal'],
    ['sage', 'x', 'emerald'],
    ['ochre', 'x', 'amber'],
    ['clay', 'x', 'orange'],
    ['coral', 'x', 'rose'],
    ['mauve', 'x', 'pink'],
    ['iris', 'x', 'violet'],
    // unknown colours fall back to the name's hash: |hash("a")| mod 10 = 7 → pink
    ['chartreuse', 'a', 'pink'],
    [null, 'a', 'pink'],
    ['constructor', 'a', 'pink'],
  ])('colour %j for %j draws %s', (colour, name, drawn) => {
    expect(tarvelColourOf(colour, name)).toBe(drawn);
  });

  it('draws "denim" at the hue of indigo', () => {
    expect(tarvelHueOf('denim', 'x')).toBe(255);
  });

  it.each([
    [{ emojiNative: '🚀' }, 'x', { kind: 'emoji', emoji: '🚀' }],
    [{ customReactionName: 'parrot', customReactionImageUrl: null }, 'x', { kind: 'custom', name: 'parrot', imageUrl: null }],
    [null, 'design', { kind: 'letter', letter: 'D' }],
    [null, '', { kind: 'letter', letter: '#' }],
  ])('mark %#', (reaction, name, mark) => {
    expect(tarvelMarkOf(reaction, name)).toEqual(mark);
  });

  it('stores icons as text', () => {
    expect(encodeTarvelIcon({ kind: 'custom', name: ':Party_Parrot:' })).toBe('custom:party_parrot');
    expect(encodeTarvelIcon({ kind: 'unicode', emoji: '🎯' })).toBe('unicode:🎯');
    expect(encodeTarvelIcon({ kind: 'unicode', emoji: '' })).toBeNull();
    expect(() => encodeTarvelIcon({ kind: 'custom', name: 'no spaces' })).toThrow(CUSTOM_REACTION_NAME_ERROR);
    expect(() => encodeTarvelIcon({ kind: 'custom', name: '::' })).toThrow(CUSTOM_REACTION_NAME_ERROR);
    expect(() => encodeTarvelIcon({ kind: 'custom', name: 'a'.repeat(65) })).toThrow(CUSTOM_REACTION_NAME_ERROR);
  });

  it.each([
    ['custom::Party_Parrot:', { kind: 'custom', name: 'party_parrot' }],
    ['unicode:🎯', { kind: 'unicode', emoji: '🎯' }],
    ['rocket', { kind: 'unicode', emoji: '🚀' }],
    ['hash', { kind: 'unicode', emoji: '#️⃣' }],
    ['toString', null],
    ['unicode:', null],
    ['', null],
  ])('reads the stored icon %j', (stored, icon) => {
    expect(decodeTarvelIcon(stored)).toEqual(icon);
  });

  it('frames protected and active tarvels', () => {
    expect(tarvelFrame(16, {})).toEqual({ stroke: 1.5, radius: 1.92, closed: false, fillOpacity: 0 });
    expect(tarvelFrame(48, { active: true })).toMatchObject({ stroke: 48 * 0.085, closed: false, fillOpacity: 0.16 });
    expect(tarvelFrame(48, { protected: true, active: true })).toMatchObject({ stroke: 48 * 0.085 * 1.5, closed: true, fillOpacity: 0.3 });
    expect(tarvelFrame(48, { protected: true })).toMatchObject({ fillOpacity: 0.2 });
    expect([statusMarkSize(48, true), statusMarkSize(48, false), statusMarkSize(8, false)]).toEqual([20, 16, 5]);
  });

  it('finds the linked account among the other workspaces', () => {
    const workspaces = [
      { workspaceId: 'me', slug: 'mine', businessName: 'Mine' },
      { workspaceId: 'w2', slug: 'acme', businessName: null, logoUrl: 'https://logo' },
    ];
    expect(linkedAccountOf(workspaces, 'me')).toEqual({ name: 'acme', logoUrl: 'https://logo' });
    expect(linkedAccountOf([workspaces[0]], 'me')).toBeNull();
  });
});

describe('workstream avatar', () => {
  const now = Date.parse('2026-03-01T12:00:00Z');
  it.each([
    [{}, { workstreamClass: 'session', countBucket: 0, originatingAi: 'other', originLabel: null, liveness: 'active', majorityItemKind: null }],
    [{ workstreamClass: 'feature', touchedItemCount: 2 }, { workstreamClass: 'feature', countBucket: 1 }],
    [{ workstreamClass: 'party', touchedItemCount: -4 }, { workstreamClass: 'session', touchedItemCount: 0, countBucket: 0 }],
    [{ touchedItemCount: 3 }, { countBucket: 2 }],
    [{ touchedItemCount: 15 }, { countBucket: 3 }],
    [{ touchedItemCount: 16 }, { countBucket: 4 }],
    [{ originatingAi: 'claude' }, { originatingAi: 'claude_code', originLabel: 'Claude Code' }],
    [{ originatingAi: 'gemini' }, { originLabel: 'Antigravity' }],
    [{ originatingAi: 'scheduled' }, { originatingAi: 'scheduled', originLabel: null }],
    [{ majorityItemKind: 'plan' }, { majorityItemKind: 'plan' }],
    [{ majorityItemKind: 'poem' }, { majorityItemKind: null }],
    [{ liveness: 'active', activeUntil: '2026-03-01T11:00:00Z' }, { liveness: 'idle', reevaluateAt: null }],
    [{ liveness: 'active', activeUntil: '2026-03-01T13:00:00Z' }, { liveness: 'active', reevaluateAt: now + 3_600_000 }],
    [{ liveness: 'closed' }, { liveness: 'closed' }],
  ])('summary %#', (input, expected) => {
    expect(workstreamAvatarSummary(input, now)).toMatchObject(expected);
  });
});

describe('avatar colours', () => {
  it.each(Object.entries(AVATAR_COLOURS))('%s carries its initials at 4.5:1 or more', (_name, colour) => {
    expect(wcagContrast(colour, readableInk(colour, '#ffffff', '#111827'))).toBeGreaterThanOrEqual(4.5);
  });
});
