// Video links that may play in the chat. The player is always built from the
// parsed id on the provider's own embed host: the address a message carries
// never becomes a frame's source, so a crafted link cannot frame anything else.

export type VideoProvider = 'youtube' | 'vimeo' | 'loom';

export interface VideoLink {
  provider: VideoProvider;
  id: string;
  // The address as written, for "open in a new tab".
  url: string;
  embedUrl: string;
  posterUrl: string | null;
  startSeconds: number | null;
}

const YOUTUBE_HOSTS = new Set(['youtube.com', 'www.youtube.com', 'm.youtube.com', 'youtube-nocookie.com', 'www.youtube-nocookie.com']);
const YOUTUBE_SHORT_HOSTS = new Set(['youtu.be', 'www.youtu.be']);
const VIMEO_HOSTS = new Set(['vimeo.com', 'www.vimeo.com', 'player.vimeo.com']);
const LOOM_HOSTS = new Set(['loom.com', 'www.loom.com']);

const VIDEO_ID = /^[A-Za-z0-9_-]+$/;
const DIGITS = /^[0-9]+$/;

// "90", "90s" or "1h2m3s" (any part may be left out).
export function parseStartTime(value: string | null): number | null {
  if (value === null || value === '') return null;
  if (DIGITS.test(value)) return Number(value);
  const match = /^(?:(\d+)h)?(?:(\d+)m)?(?:(\d+)s)?$/.exec(value);
  if (!match || (!match[1] && !match[2] && !match[3])) return null;
  return Number(match[1] ?? 0) * 3600 + Number(match[2] ?? 0) * 60 + Number(match[3] ?? 0);
}

function segments(url: URL): string[] {
  return url.pathname.split('/').filter((s) => s !== '');
}

function youtubeId(url: URL, short: boolean): string | null {
  const parts = segments(url);
  if (short) return parts[0] ?? null;
  if (parts[0] === 'watch') return url.searchParams.get('v');
  if ((parts[0] === 'shorts' || parts[0] === 'embed' || parts[0] === 'v') && parts[1]) return parts[1];
  return null;
}

function youtube(url: URL, short: boolean, written: string): VideoLink | null {
  const id = youtubeId(url, short);
  if (!id || !VIDEO_ID.test(id)) return null;
  const start = parseStartTime(url.searchParams.get('t') ?? url.searchParams.get('start'));
  const params = new URLSearchParams({ rel: '0', modestbranding: '1' });
  if (start !== null) params.set('start', String(start));
  return {
    provider: 'youtube',
    id,
    url: written,
    embedUrl: `https://www.youtube-nocookie.com/embed/${id}?${params.toString()}`,
    posterUrl: `https://i.ytimg.com/vi/${id}/hqdefault.jpg`,
    startSeconds: start,
  };
}

function vimeo(url: URL, written: string): VideoLink | null {
  const parts = segments(url);
  const at = parts.indexOf('video');
  const id = at >= 0 && parts[at + 1] && DIGITS.test(parts[at + 1]!) ? parts[at + 1]! : [...parts].reverse().find((s) => DIGITS.test(s));
  if (!id) return null;
  const hash = url.searchParams.get('h');
  const params = hash && VIDEO_ID.test(hash) ? `?h=${hash}` : '';
  return { provider: 'vimeo', id, url: written, embedUrl: `https://player.vimeo.com/video/${id}${params}`, posterUrl: null, startSeconds: null };
}

function loom(url: URL, written: string): VideoLink | null {
  const parts = segments(url);
  if ((parts[0] !== 'share' && parts[0] !== 'embed') || !parts[1] || !VIDEO_ID.test(parts[1])) return null;
  const id = parts[1];
  return {
    provider: 'loom',
    id,
    url: written,
    embedUrl: `https://www.loom.com/embed/${id}`,
    posterUrl: `https://cdn.loom.com/sessions/thumbnails/${id}-with-play.gif`,
    startSeconds: null,
  };
}

// The playable video behind an address, or null when it is not one of a
// recognised provider.
export function parseVideoLink(address: string): VideoLink | null {
  let url: URL;
  try {
    url = new URL(address.trim());
  } catch {
    return null;
  }
  if (url.protocol !== 'https:' && url.protocol !== 'http:') return null;
  if (url.username || url.password || url.port) return null;
  const host = url.hostname.toLowerCase();
  if (YOUTUBE_HOSTS.has(host)) return youtube(url, false, address);
  if (YOUTUBE_SHORT_HOSTS.has(host)) return youtube(url, true, address);
  if (VIMEO_HOSTS.has(host)) return vimeo(url, address);
  if (LOOM_HOSTS.has(host)) return loom(url, address);
  return null;
}
