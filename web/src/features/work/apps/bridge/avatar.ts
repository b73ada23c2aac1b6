// The host, not the App, loads a person's avatar: the App gets a drawn
// data URL and never the image's address or the viewer's credentials.
import type { BridgeClock } from './types.ts';

export const AVATAR_TIMEOUT_MS = 10_000;
export const AVATAR_TIMEOUT_MESSAGE = 'Avatar resolution timed out';
export const AVATAR_MAX_URL_LENGTH = 49_152;
export const AVATAR_WIDTH = 96;
export const AVATAR_HEIGHT = 128;

const SIZED_PATH = /^(\/api\/images\/[^/?#]+\/user-)(?:xs|sm|md|lg|xl)(?=$|[?#])/;

// An avatar address asks for the largest variant the service keeps.
export function largestAvatarUrl(url: string): string {
  const match = /^([a-z][a-z0-9+.-]*:\/\/[^/?#]*)?(.*)$/i.exec(url)!;
  const origin = match[1] ?? '';
  return origin + match[2]!.replace(SIZED_PATH, '$1xxl');
}

const DATA_URL = /^data:image\/(?:webp|png|jpeg);base64,[A-Za-z0-9+/]+={0,2}$/;

export function isAvatarDataUrl(url: unknown): url is string {
  return typeof url === 'string' && url.length <= AVATAR_MAX_URL_LENGTH && DATA_URL.test(url);
}

// The avatar's data URL, or null once 10 s passed or anything failed.
export function resolveAvatarWithin(resolve: () => Promise<string | null>, clock: BridgeClock, ms = AVATAR_TIMEOUT_MS): Promise<string | null> {
  return new Promise((done) => {
    let settled = false;
    const finish = (url: string | null) => {
      if (settled) return;
      settled = true;
      clock.clearTimeout(timer);
      done(isAvatarDataUrl(url) ? url : null);
    };
    const timer = clock.setTimeout(() => finish(null), ms);
    let pending: Promise<string | null>;
    try {
      pending = resolve();
    } catch {
      finish(null);
      return;
    }
    pending.then(finish, () => finish(null));
  });
}
