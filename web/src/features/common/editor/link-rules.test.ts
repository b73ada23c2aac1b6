import { describe, expect, it } from 'vitest';
import { imageFileRefusal, isAllowedImageUrl, isAllowedLink, MAX_IMAGE_BYTES } from './link-rules.ts';

describe('document links', () => {
  it.each([
    ['https://a.test/x', true],
    ['HTTP://a.test', true],
    ['mailto:ann@a.test', true],
    ['tel:+15551234', true],
    ['/harbor-lab/tarvels/launch-plan', true],
    ['notes/plan', true],
    ['#section', true],
    ['javascript:alert(1)', false],
    [' JavaScript:alert(1)', false],
    ['java\tscript:alert(1)', false],
    ['data:text/html,x', false],
    ['vbscript:x', false],
    ['file:///etc/passwd', false],
    ['ftp://a.test', false],
    ['//evil.test/x', false],
    ['/\\evil.test', false],
    ['mailto:', false],
    ['https://', false],
    ['', false],
  ])('%j allowed: %s', (address, allowed) => {
    expect(isAllowedLink(address)).toBe(allowed);
  });

  it.each([
    ['https://a.test/cat.png', true],
    ['http://a.test/cat.png', true],
    ['/api/files/f1/content', false],
    ['data:image/png;base64,AAAA', false],
    ['javascript:alert(1)', false],
    ['blob:https://a.test/1', false],
  ])('image address %j allowed: %s', (address, allowed) => {
    expect(isAllowedImageUrl(address)).toBe(allowed);
  });

  it.each([
    [{ type: 'image/png', size: 10 }, null],
    [{ type: 'image/AVIF', size: MAX_IMAGE_BYTES }, null],
    [{ type: 'image/webp', size: MAX_IMAGE_BYTES + 1 }, 'size'],
    [{ type: 'image/svg+xml', size: 10 }, 'type'],
    [{ type: '', size: 10 }, 'type'],
  ])('image file %j refused for %s', (file, refusal) => {
    expect(imageFileRefusal(file)).toBe(refusal);
  });
});
