// A person's picture for an App: loaded with the bearer as a blob (so the
// canvas it is drawn on stays readable), drawn at 96 × 128 and handed over
// as a small data URL.

export const AVATAR_WIDTH = 96;
export const AVATAR_HEIGHT = 128;
export const AVATAR_MAX_CHARS = 49_152;
export const AVATAR_TIMEOUT_MS = 10_000;

const USER_ID = /^user_[A-Za-z0-9_-]{4,128}$/;
const SMALL_VARIANT = /^(.*\/api\/images\/[^/?#]+\/user-)(xs|sm|md|lg|xl)([?#].*)?$/;

// The largest variant of an avatar address of the image store.
export function largestAvatarUrl(url: string): string {
  const m = SMALL_VARIANT.exec(url);
  return m ? m[1] + 'xxl' + (m[3] ?? '') : url;
}

export function avatarUrlOf(apiBase: string, userId: string): string | null {
  if (!USER_ID.test(userId)) return null;
  return `${apiBase.replace(/\/+$/, '')}/api/images/${encodeURIComponent(userId)}/user-xxl`;
}

// The first encoding that is what it claims and small enough: WebP, then
// PNG, then JPEG at falling qualities. A browser that cannot write WebP
// answers PNG for it, which is why the type is checked.
export function pickEncoding(encode: (type: string, quality?: number) => string): string | null {
  const attempts: [string, number | undefined][] = [
    ['image/webp', 0.9],
    ['image/webp', 0.75],
    ['image/png', undefined],
    ['image/jpeg', 0.9],
    ['image/jpeg', 0.75],
    ['image/jpeg', 0.6],
    ['image/jpeg', 0.45],
  ];
  for (const [type, quality] of attempts) {
    const url = encode(type, quality);
    if (url.startsWith(`data:${type};base64,`) && url.length <= AVATAR_MAX_CHARS) return url;
  }
  return null;
}

// Where the picture sits in the 3:4 box: centred, covering it.
export function coverRect(width: number, height: number): { sx: number; sy: number; sw: number; sh: number } {
  const target = AVATAR_WIDTH / AVATAR_HEIGHT;
  if (width / height > target) {
    const sw = height * target;
    return { sx: (width - sw) / 2, sy: 0, sw, sh: height };
  }
  const sh = width / target;
  return { sx: 0, sy: (height - sh) / 2, sw: width, sh };
}

export interface AvatarSource {
  apiBase(): string;
  getAccessToken(): Promise<string | null>;
}

export async function resolveAvatar(source: AvatarSource, userId: string): Promise<string | null> {
  const url = avatarUrlOf(source.apiBase(), userId);
  if (!url) return null;
  try {
    const token = await source.getAccessToken().catch(() => null);
    const response = await fetch(largestAvatarUrl(url), {
      headers: token ? { Authorization: 'Bearer ' + token } : {},
      credentials: 'omit',
      signal: AbortSignal.timeout(AVATAR_TIMEOUT_MS),
    });
    if (!response.ok) return null;
    const bitmap = await createImageBitmap(await response.blob());
    const canvas = document.createElement('canvas');
    canvas.width = AVATAR_WIDTH;
    canvas.height = AVATAR_HEIGHT;
    const context = canvas.getContext('2d');
    if (!context) return null;
    // JPEG has no transparency: a clear corner would turn black.
    context.fillStyle = '#ffffff';
    context.fillRect(0, 0, AVATAR_WIDTH, AVATAR_HEIGHT);
    const { sx, sy, sw, sh } = coverRect(bitmap.width, bitmap.height);
    context.drawImage(bitmap, sx, sy, sw, sh, 0, 0, AVATAR_WIDTH, AVATAR_HEIGHT);
    bitmap.close();
    return pickEncoding((type, quality) => canvas.toDataURL(type, quality));
  } catch {
    return null;
  }
}
