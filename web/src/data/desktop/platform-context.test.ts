// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { createDesktopPlatform, environmentBadgeOf } from './platform-context.ts';
import { wantsWindowChrome } from './window-chrome.ts';

const LINUX = { platform: 'Linux x86_64', userAgent: 'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15' };
const WINDOWS = { platform: 'Linux x86_64', userAgent: 'Mozilla/5.0 (Windows NT 10.0; Win64; x64)' };
const MAC = { platform: 'MacIntel', userAgent: 'Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7)' };

describe('platform context', () => {
  it.each([
    ['Linux', LINUX, false, false],
    ['a Windows user agent', WINDOWS, false, true],
    ['a Mac', MAC, true, false],
  ])('on %s: traffic lights %s, Windows controls %s', (_what, navigator, lights, controls) => {
    const p = createDesktopPlatform({ navigator });
    expect([p.isDesktop, p.titleBarHeight, p.isDraggable, p.hasMacOSTrafficLights, p.hasWindowsControls]).toEqual([true, 36, true, lights, controls]);
  });

  it.each([
    [{ isDevelopment: false }, null],
    [{ isDevelopment: true }, { label: 'DEV', tone: 'development' }],
    [{ isDevelopment: true, environmentBadge: { label: 'STAGING', tone: 'staging' as const } }, { label: 'STAGING', tone: 'staging' }],
  ])('badge of %j', (value, badge) => {
    expect(environmentBadgeOf(value)).toEqual(badge);
  });

  function loader(token: string | null, status: number) {
    const urls: [string, unknown][] = [];
    const p = createDesktopPlatform({
      apiBase: 'http://localhost:7',
      navigator: LINUX,
      token: async () => token,
      fetch: (async (url: string, init: RequestInit) => {
        urls.push([url, (init.headers as Record<string, string>).Authorization]);
        return new Response('bytes', { status });
      }) as unknown as typeof fetch,
    });
    return { p, urls };
  }

  it('loads a file and a transcript with the bearer token', async () => {
    const { p, urls } = loader('tok', 200);
    expect(await (await p.loadFileContent!('file_a/b')).text()).toBe('bytes');
    await p.loadSessionTranscript!('asr 1');
    expect(urls).toEqual([
      ['http://localhost:7/api/files/file_a%2Fb/content?delivery=bytes', 'Bearer tok'],
      ['http://localhost:7/api/ai-session-records/asr%201/transcript', 'Bearer tok'],
    ]);
  });

  it.each([
    [null, 200, 'Sign in again to load this file.', 'Sign in again to download this transcript.'],
    ['tok', 404, 'This file is no longer available.', 'This transcript is no longer available.'],
  ])('token %s and status %i', async (token, status, fileText, transcriptText) => {
    const { p } = loader(token, status);
    await expect(p.loadFileContent!('f')).rejects.toThrow(fileText);
    await expect(p.loadSessionTranscript!('r')).rejects.toThrow(transcriptText);
  });

  it.each([
    ['main', false],
    ['workspace-2', true],
    ['settings', true],
    ['team-setup', true],
    ['meeting', true],
    ['local-ai-settings', false],
    ['sync-host', false],
  ])('window chrome for %s: %s', (label, wanted) => {
    expect(wantsWindowChrome(label)).toBe(wanted);
  });
});
