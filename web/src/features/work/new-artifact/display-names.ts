// Names for things made without one: a mood or colour word and a noun. A
// seed gives the same name every time (two windows name a draft alike).
import { fnv1a32 } from '@ground/item-types/index.ts';

export const NAME_ADJECTIVES: readonly string[] = [
  'Amber',
  'Azure',
  'Bold',
  'Bright',
  'Calm',
  'Coral',
  'Crimson',
  'Eager',
  'Gentle',
  'Golden',
  'Happy',
  'Indigo',
  'Jolly',
  'Lively',
  'Mellow',
  'Quiet',
  'Scarlet',
  'Silver',
  'Sunny',
  'Violet',
];

export const NAME_NOUNS: readonly string[] = [
  'Badger',
  'Beacon',
  'Canyon',
  'Cedar',
  'Compass',
  'Falcon',
  'Fern',
  'Harbor',
  'Heron',
  'Lantern',
  'Maple',
  'Meadow',
  'Otter',
  'Pebble',
  'Sparrow',
  'Summit',
  'Thistle',
  'Tulip',
  'Valley',
  'Willow',
];

function indexOf(list: readonly string[], seed: string | null | undefined, part: 'adjective' | 'noun', random: () => number): number {
  if (seed === null || seed === undefined) return Math.min(list.length - 1, Math.floor(random() * list.length));
  return fnv1a32(part + ':' + seed) % list.length;
}

export function generatedDisplayName(seed?: string | null, random: () => number = Math.random): string {
  return NAME_ADJECTIVES[indexOf(NAME_ADJECTIVES, seed, 'adjective', random)] + ' ' + NAME_NOUNS[indexOf(NAME_NOUNS, seed, 'noun', random)];
}
