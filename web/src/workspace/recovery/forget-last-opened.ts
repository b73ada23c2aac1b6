// "Go home" from a failed screen: the landing redirect would reopen the item
// that just failed, so it is dropped from both places the list is kept.
import { LAST_OPENED_COOKIE, LAST_OPENED_STORAGE_KEY, lastOpenedCookie, parseLastOpened, serializeLastOpened } from '@data/navigation/index.ts';

// The item an address stands for: a thread named in the query, else the
// address's last segment.
export function itemOfAddress(pathname: string, search: string): string | null {
  const thread = new URLSearchParams(search).get('threadMessage');
  if (thread) return thread;
  const segments = pathname.split('/').filter((s) => s !== '');
  return segments.at(-1) ?? null;
}

// The stored text without the entries of `itemId`; null when nothing changes.
export function withoutItem(text: string | null | undefined, itemId: string): string | null {
  const entries = parseLastOpened(text);
  const kept = entries.filter((e) => e.item.id !== itemId);
  return kept.length === entries.length ? null : serializeLastOpened(kept);
}

function cookieText(cookies: string): string | null {
  for (const part of cookies.split(';')) {
    const [name, ...rest] = part.trim().split('=');
    if (name === LAST_OPENED_COOKIE) return rest.join('=');
  }
  return null;
}

export function forgetLastOpenedItem(itemId: string): void {
  try {
    const stored = withoutItem(localStorage.getItem(LAST_OPENED_STORAGE_KEY), itemId);
    if (stored !== null) localStorage.setItem(LAST_OPENED_STORAGE_KEY, stored);
  } catch {
    // without storage there is nothing the landing could reopen from it
  }
  try {
    const cookie = withoutItem(cookieText(document.cookie), itemId);
    if (cookie !== null) document.cookie = lastOpenedCookie(cookie, window.location);
  } catch {
    // cookies may be unavailable in this context
  }
}
