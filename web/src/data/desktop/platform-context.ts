// What the screens know about where they run. They read this instead of
// testing for the desktop themselves.
import { createContext, useContext } from 'react';
import { currentWindowLabel, invoke, isDesktop } from '@ground/platform/index.ts';
import { getDesktopAccessToken, getGraphQLApiUrl } from '@data/transport/index.ts';

export const TITLE_BAR_HEIGHT = 36;
export const FILE_SIGN_IN_AGAIN = 'Sign in again to load this file.';
export const FILE_GONE = 'This file is no longer available.';
export const TRANSCRIPT_SIGN_IN_AGAIN = 'Sign in again to download this transcript.';
export const TRANSCRIPT_GONE = 'This transcript is no longer available.';

export interface EnvironmentBadge {
  label: string;
  tone: 'development' | 'staging';
}

export interface FullscreenControl {
  supported: boolean;
  getFullscreen(): Promise<boolean>;
  setFullscreen(on: boolean): Promise<void>;
  subscribe(callback: (on: boolean) => void): () => void;
}

export interface PlatformContextValue {
  isDesktop: boolean;
  titleBarHeight: number;
  hasMacOSTrafficLights: boolean;
  hasWindowsControls: boolean;
  isDraggable: boolean;
  isDevelopment: boolean;
  environmentBadge?: EnvironmentBadge;
  loadFileContent?: (fileId: string, signal?: AbortSignal) => Promise<Blob>;
  loadSessionTranscript?: (recordId: string) => Promise<Blob>;
  fullscreen?: FullscreenControl;
}

export const BROWSER_PLATFORM: PlatformContextValue = {
  isDesktop: false,
  titleBarHeight: TITLE_BAR_HEIGHT,
  hasMacOSTrafficLights: false,
  hasWindowsControls: false,
  isDraggable: false,
  isDevelopment: false,
};

export interface NavigatorLike {
  platform?: string;
  userAgent?: string;
}

export function hasMacOSTrafficLights(nav: NavigatorLike): boolean {
  return (nav.platform ?? '').startsWith('Mac') || (nav.userAgent ?? '').includes('Macintosh');
}

export function hasWindowsControls(nav: NavigatorLike): boolean {
  return (nav.platform ?? '').startsWith('Win') || (nav.userAgent ?? '').includes('Windows');
}

// The badge the title bar shows, if any.
export function environmentBadgeOf(value: Pick<PlatformContextValue, 'environmentBadge' | 'isDevelopment'>): EnvironmentBadge | null {
  if (value.environmentBadge) return value.environmentBadge;
  if (value.isDevelopment) return { label: 'DEV', tone: 'development' };
  return null;
}

type Fetch = typeof fetch;

async function authorizedBlob(
  url: string,
  texts: { signIn: string; gone: string },
  deps: { token: () => Promise<string | null>; fetch: Fetch },
  signal?: AbortSignal,
): Promise<Blob> {
  const token = await deps.token();
  if (!token) throw new Error(texts.signIn);
  const response = await deps.fetch(url, { headers: { Authorization: 'Bearer ' + token }, signal });
  if (!response.ok) throw new Error(texts.gone);
  return response.blob();
}

export interface DesktopPlatformDeps {
  apiBase?: string;
  token?: () => Promise<string | null>;
  fetch?: Fetch;
  navigator?: NavigatorLike;
  label?: string;
}

export function createDesktopPlatform(deps: DesktopPlatformDeps = {}): PlatformContextValue {
  const nav = deps.navigator ?? globalThis.navigator ?? {};
  const io = { token: deps.token ?? getDesktopAccessToken, fetch: deps.fetch ?? ((...a: Parameters<Fetch>) => globalThis.fetch(...a)) };
  const base = () => deps.apiBase ?? getGraphQLApiUrl();
  const label = () => deps.label ?? currentWindowLabel();
  const fullscreen: FullscreenControl = {
    supported: true,
    getFullscreen: () => invoke<boolean>('plugin:window|is_fullscreen', { label: label() }).then((v) => v === true),
    setFullscreen: (on) => invoke<void>('plugin:window|set_fullscreen', { label: label(), value: on }),
    subscribe(callback) {
      // The shell tells of no change itself; a resize or a focus change is
      // when it may have happened.
      let last: boolean | null = null;
      const probe = () =>
        void fullscreen
          .getFullscreen()
          .then((on) => {
            if (on !== last) {
              last = on;
              callback(on);
            }
          })
          .catch(() => {});
      for (const e of ['resize', 'focus', 'blur']) window.addEventListener(e, probe);
      return () => {
        for (const e of ['resize', 'focus', 'blur']) window.removeEventListener(e, probe);
      };
    },
  };
  return {
    isDesktop: true,
    titleBarHeight: TITLE_BAR_HEIGHT,
    hasMacOSTrafficLights: hasMacOSTrafficLights(nav),
    hasWindowsControls: hasWindowsControls(nav),
    isDraggable: true,
    isDevelopment: false,
    loadFileContent: (fileId, signal) =>
      authorizedBlob(
        base() + '/api/files/' + encodeURIComponent(fileId) + '/content?delivery=bytes',
        { signIn: FILE_SIGN_IN_AGAIN, gone: FILE_GONE },
        io,
        signal,
      ),
    loadSessionTranscript: (recordId) =>
      authorizedBlob(
        base() + '/api/ai-session-records/' + encodeURIComponent(recordId) + '/transcript',
        { signIn: TRANSCRIPT_SIGN_IN_AGAIN, gone: TRANSCRIPT_GONE },
        io,
      ),
    fullscreen,
  };
}

export function currentPlatform(): PlatformContextValue {
  return isDesktop() ? createDesktopPlatform() : BROWSER_PLATFORM;
}

export const PlatformContext = createContext<PlatformContextValue>(BROWSER_PLATFORM);

export function usePlatform(): PlatformContextValue {
  return useContext(PlatformContext);
}
