// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { readSidebarOpen, sidebarCookie, writeSidebarOpen, type SidebarStateStores } from './sidebar-state.ts';
import { clampListSize, initialListSize, parseSplitRecord, splitRecorder } from '@ground/kit/index.ts';

function stores(cookie: string, stored: string | null) {
  const data = new Map<string, string>(stored === null ? [] : [['sidebar_state', stored]]);
  const written: string[] = [];
  const s: SidebarStateStores = {
    cookie: () => cookie,
    setCookie: (v) => void written.push(v),
    storage: () => ({ getItem: (k) => data.get(k) ?? null, setItem: (k, v) => void data.set(k, v) }),
  };
  return { s, data, written };
}

describe('sidebar state', () => {
  it.each([
    ['nothing stored: open', '', null, true],
    ['cookie "false" closes', 'a=1; sidebar_state=false', null, false],
    ['local storage "false" closes', '', 'false', false],
    ['"true" in both is open', 'sidebar_state=true', 'true', true],
    ['anything else is open', 'sidebar_state=0', 'no', true],
    ['a cookie with a similar name does not count', 'xsidebar_state=false', null, true],
  ])('%s', (_name, cookie, stored, open) => {
    expect(readSidebarOpen(stores(cookie, stored).s)).toBe(open);
  });

  it('toggling writes the cookie for a year on every path and the storage copy', () => {
    const { s, data, written } = stores('', null);
    writeSidebarOpen(false, s);
    expect(written).toEqual(['sidebar_state=false; path=/; max-age=31536000; SameSite=Lax']);
    expect(data.get('sidebar_state')).toBe('false');
    writeSidebarOpen(true, s);
    expect(data.get('sidebar_state')).toBe('true');
    expect(sidebarCookie(true)).toBe('sidebar_state=true; path=/; max-age=31536000; SameSite=Lax');
  });

  it('a storage that throws leaves the cookie to decide', () => {
    const s: SidebarStateStores = {
      cookie: () => '',
      setCookie: () => {},
      storage: () => ({
        getItem: () => {
          throw new Error('denied');
        },
        setItem: () => {
          throw new Error('denied');
        },
      }),
    };
    expect(readSidebarOpen(s)).toBe(true);
    expect(() => writeSidebarOpen(false, s)).not.toThrow();
  });
});

describe('list-and-detail split', () => {
  it.each([
    ['inside the range', 30, undefined, 30],
    ['under the list minimum', 10, undefined, 22],
    ['over the list maximum', 60, undefined, 46],
    ['detail minimum is tighter than the list maximum', 55, { listMin: 22, listMax: 70, detailMin: 50 }, 50],
    ['the list minimum above the ceiling gives way to it', 10, { listMin: 40, listMax: 46, detailMin: 70 }, 30],
  ])('clamps a list size %s', (_name, size, limits, expected) => {
    expect(clampListSize(size, limits)).toBe(expected);
  });

  it.each([
    ['no record', null, 32],
    ['a version 1 record', '{"version":1,"listSize":40,"detailSize":60}', 40],
    ['a version 1 record out of range', '{"version":1,"listSize":80,"detailSize":20}', 46],
    ['another version', '{"version":2,"listSize":40,"detailSize":60}', 32],
    ['no version', '{"listSize":40,"detailSize":60}', 32],
    ['unreadable text', '{version', 32],
    ['a size that is not a number', '{"version":1,"listSize":"40"}', 32],
  ])('starts from %s', (_name, text, expected) => {
    expect(initialListSize(text)).toBe(expected);
  });

  it('fills a missing detail size from the list size', () => {
    expect(parseSplitRecord('{"version":1,"listSize":30}')).toEqual({ version: 1, listSize: 30, detailSize: 70 });
  });
});

describe('storing the split', () => {
  it('skips the layout that applies the stored one, then stores clamped records', () => {
    const written: string[] = [];
    const record = splitRecorder((t) => void written.push(t));
    record(40);
    expect(written).toEqual([]);
    record(35);
    record(90);
    record(Number.NaN);
    expect(written.map((t) => JSON.parse(t))).toEqual([
      { version: 1, listSize: 35, detailSize: 65 },
      { version: 1, listSize: 46, detailSize: 54 },
    ]);
  });
});
