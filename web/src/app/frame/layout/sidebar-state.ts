// Whether the sidebar is open, kept both in a cookie (so the first paint of
// any surface knows) and in local storage. Only "false" closes it.
export const SIDEBAR_STATE_KEY = 'sidebar_state';
export const SIDEBAR_COOKIE_MAX_AGE_S = 31_536_000;
export const SIDEBAR_WIDTH_OPEN = '9rem';
export const SIDEBAR_WIDTH_ICONS = '3rem';
export const TOGGLE_SIDEBAR_EVENT = 'tarvels:toggle-sidebar';

export interface SidebarStateStores {
  cookie: () => string;
  setCookie: (value: string) => void;
  storage: () => Pick<Storage, 'getItem' | 'setItem'> | undefined;
}

export function cookieValue(cookies: string, name: string): string | null {
  for (const part of cookies.split(';')) {
    const eq = part.indexOf('=');
    if (eq < 0) continue;
    if (part.slice(0, eq).trim() !== name) continue;
    try {
      return decodeURIComponent(part.slice(eq + 1).trim());
    } catch {
      return null;
    }
  }
  return null;
}

export function sidebarCookie(open: boolean): string {
  return `${SIDEBAR_STATE_KEY}=${open ? 'true' : 'false'}; path=/; max-age=${SIDEBAR_COOKIE_MAX_AGE_S}; SameSite=Lax`;
}

export const documentStores: SidebarStateStores = {
  cookie: () => {
    try {
      return document.cookie;
    } catch {
      return '';
    }
  },
  setCookie: (value) => {
    try {
      document.cookie = value;
    } catch {
      // cookies may be unavailable in this context
    }
  },
  storage: () => {
    try {
      return typeof localStorage === 'undefined' ? undefined : localStorage;
    } catch {
      return undefined;
    }
  },
};

export function readSidebarOpen(stores: SidebarStateStores = documentStores): boolean {
  if (cookieValue(stores.cookie(), SIDEBAR_STATE_KEY) === 'false') return false;
  try {
    if (stores.storage()?.getItem(SIDEBAR_STATE_KEY) === 'false') return false;
  } catch {
    // unreadable storage: the cookie alone decides
  }
  return true;
}

export function writeSidebarOpen(open: boolean, stores: SidebarStateStores = documentStores): void {
  stores.setCookie(sidebarCookie(open));
  try {
    stores.storage()?.setItem(SIDEBAR_STATE_KEY, open ? 'true' : 'false');
  } catch {
    // a full storage keeps the cookie's copy
  }
}
