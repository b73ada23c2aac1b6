// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { parseStartTime, parseVideoLink } from './video.ts';

describe('video links', () => {
  it.each([
    ['https://www.youtube.com/watch?v=dQw4w9WgXcQ', 'youtube', 'dQw4w9WgXcQ', 'https://www.youtube-nocookie.com/embed/dQw4w9WgXcQ?rel=0&modestbranding=1'],
    ['https://m.youtube.com/watch?v=abc_-1&t=1h2m3s', 'youtube', 'abc_-1', 'https://www.youtube-nocookie.com/embed/abc_-1?rel=0&modestbranding=1&start=3723'],
    ['https://youtu.be/abc123?t=90', 'youtube', 'abc123', 'https://www.youtube-nocookie.com/embed/abc123?rel=0&modestbranding=1&start=90'],
    ['https://www.youtube.com/shorts/short1', 'youtube', 'short1', 'https://www.youtube-nocookie.com/embed/short1?rel=0&modestbranding=1'],
    ['https://www.youtube-nocookie.com/embed/emb1?start=5', 'youtube', 'emb1', 'https://www.youtube-nocookie.com/embed/emb1?rel=0&modestbranding=1&start=5'],
    ['https://www.youtube.com/v/old1', 'youtube', 'old1', 'https://www.youtube-nocookie.com/embed/old1?rel=0&modestbranding=1'],
    ['https://vimeo.com/channels/staff/123456', 'vimeo', '123456', 'https://player.vimeo.com/video/123456'],
    ['https://player.vimeo.com/video/777?h=ab12cd', 'vimeo', '777', 'https://player.vimeo.com/video/777?h=ab12cd'],
    ['https://www.loom.com/share/0f1e2d', 'loom', '0f1e2d', 'https://www.loom.com/embed/0f1e2d'],
    ['https://loom.com/embed/a1b2', 'loom', 'a1b2', 'https://www.loom.com/embed/a1b2'],
  ])('%s plays as %s %s', (url, provider, id, embedUrl) => {
    expect(parseVideoLink(url)).toMatchObject({ provider, id, embedUrl, url });
  });

  it.each([
    ['another host', 'https://example.test/watch?v=abc'],
    ['a look-alike host', 'https://youtube.com.evil.test/watch?v=abc'],
    ['an id with markup', 'https://www.youtube.com/watch?v=a"><script>'],
    ['an id with a path break', 'https://www.youtube.com/embed/..%2F..%2Fevil'],
    ['no id', 'https://www.youtube.com/feed/trending'],
    ['a script scheme', 'javascript:alert(1)//youtube.com/watch?v=abc'],
    ['a Loom page that is not a video', 'https://www.loom.com/pricing'],
    ['Vimeo without a numeric id', 'https://vimeo.com/about'],
    ['credentials in the address', 'https://user:pw@www.youtube.com/watch?v=abc'],
    ['not an address', 'youtube watch abc'],
  ])('%s is not a video', (_, url) => {
    expect(parseVideoLink(url)).toBeNull();
  });

  it('never frames the written address, even with extra parameters', () => {
    const video = parseVideoLink('https://www.youtube.com/watch?v=abc&autoplay=1&origin=https://evil.test');
    expect(video?.embedUrl).toBe('https://www.youtube-nocookie.com/embed/abc?rel=0&modestbranding=1');
  });

  it.each([
    ['90', 90],
    ['1h', 3600],
    ['2m5s', 125],
    ['45s', 45],
    ['', null],
    ['abc', null],
    ['1x', null],
  ])('start time %s reads %s', (value, seconds) => {
    expect(parseStartTime(value)).toBe(seconds);
  });
});
