// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { AVATAR_MAX_CHARS, avatarUrlOf, coverRect, largestAvatarUrl, pickEncoding } from './avatar.ts';

describe('avatar addresses', () => {
  it.each([
    ['https://api.example/api/images/img_1/user-sm', 'https://api.example/api/images/img_1/user-xxl'],
    ['https://api.example/api/images/img_1/user-xl?v=2', 'https://api.example/api/images/img_1/user-xxl?v=2'],
    ['https://api.example/api/images/img_1/user-xxl', 'https://api.example/api/images/img_1/user-xxl'],
    ['https://api.example/api/images/img_1/reaction-sm', 'https://api.example/api/images/img_1/reaction-sm'],
  ])('%s loads as %s', (url, largest) => expect(largestAvatarUrl(url)).toBe(largest));

  it.each([
    ['user_abcd', 'http://localhost:1/api/images/user_abcd/user-xxl'],
    ['user_ab', null],
    ['user_../../x', null],
    ['doc_abcd', null],
  ])('%s: %s', (id, url) => expect(avatarUrlOf('http://localhost:1/', id)).toBe(url));
});

describe('avatar encoding', () => {
  const sized = (type: string, chars: number) => `data:${type};base64,` + 'A'.repeat(chars);
  it.each<[string, Record<string, number>, string | null]>([
    ['WebP when it fits', { 'image/webp': 100, 'image/png': 50 }, 'image/webp'],
    ['PNG when WebP cannot be written', { 'image/png': 100 }, 'image/png'],
    ['PNG when WebP is too large', { 'image/webp': AVATAR_MAX_CHARS, 'image/png': 100 }, 'image/png'],
    ['JPEG when both are too large', { 'image/webp': AVATAR_MAX_CHARS, 'image/png': AVATAR_MAX_CHARS, 'image/jpeg': 100 }, 'image/jpeg'],
    ['nothing fits', { 'image/png': AVATAR_MAX_CHARS }, null],
  ])('%s', (_name, sizes, wanted) => {
    // A browser without an encoder for a type answers PNG instead.
    const result = pickEncoding((type) => (sizes[type] !== undefined ? sized(type, sizes[type]) : sized('image/png', sizes['image/png'] ?? AVATAR_MAX_CHARS)));
    expect(result === null ? null : result.slice(5, result.indexOf(';'))).toBe(wanted);
    if (result) expect(result.length).toBeLessThanOrEqual(AVATAR_MAX_CHARS);
  });

  it.each([
    [200, 200, { sx: 25, sy: 0, sw: 150, sh: 200 }],
    [96, 256, { sx: 0, sy: 64, sw: 96, sh: 128 }],
  ])('a %s × %s picture covers the 3:4 box', (w, h, rect) => expect(coverRect(w, h)).toEqual(rect));
});
