// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { isAvatarDataUrl, largestAvatarUrl } from './avatar.ts';

describe('largestAvatarUrl', () => {
  it.each([
    ['/api/images/img_1/user-sm', '/api/images/img_1/user-xxl'],
    ['http://localhost:4000/api/images/img_1/user-xs?v=3', 'http://localhost:4000/api/images/img_1/user-xxl?v=3'],
    ['/api/images/img_1/user-xl', '/api/images/img_1/user-xxl'],
    ['/api/images/img_1/user-xxl', '/api/images/img_1/user-xxl'],
    ['/api/images/img_1/user-smx', '/api/images/img_1/user-smx'],
    ['/other/img_1/user-sm', '/other/img_1/user-sm'],
  ])('%s → %s', (url, expected) => {
    expect(largestAvatarUrl(url)).toBe(expected);
  });
});

describe('isAvatarDataUrl', () => {
  it.each([
    ['data:image/webp;base64,UklGRg==', true],
    ['data:image/jpeg;base64,/9j/', true],
    ['data:image/svg+xml;base64,PHN2Zz4=', false],
    ['data:image/png;base64,' + 'A'.repeat(49_152), false],
    ['data:image/png;base64,not base64!', false],
  ])('%s', (url, ok) => {
    expect(isAvatarDataUrl(url)).toBe(ok);
  });
});
