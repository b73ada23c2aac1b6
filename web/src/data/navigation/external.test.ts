import { describe, expect, it, vi } from 'vitest';
import { cutUrl, openExternal } from './external.ts';
import { PendingNavigationStore } from './pending.ts';
import { isFocusInDialog } from './dialog-focus.ts';

describe('opening outside pages', () => {
  it.each([
    ['https://example.com/path?token=secret', 'https://example.com/…'],
    ['http://localhost:9/x', 'http://localhost:9/…'],
    ['mailto:a@b.c', '[unparsed url]'],
    ['not a url', '[unparsed url]'],
  ])('%s is logged as %s', (url, cut) => {
    expect(cutUrl(url)).toBe(cut);
  });

  it('logs the opening with the cut address only', async () => {
    const log = vi.fn();
    await openExternal('https://example.com/p?t=1', { open: async () => {}, log });
    expect(log.mock.calls).toEqual([['debug', '[external-links] Opened URL in browser: https://example.com/…']]);
  });

  it('logs a failure without the full address and passes it on', async () => {
    const log = vi.fn();
    const error = new Error('could not open https://example.com/p?t=1');
    await expect(openExternal('https://example.com/p?t=1', { open: async () => Promise.reject(error), log })).rejects.toBe(error);
    expect(log.mock.calls).toEqual([['error', '[external-links] Failed to open URL: https://example.com/… could not open https://example.com/…']]);
  });
});

describe('the pending navigation', () => {
  it('counts up, drops query and fragment, clears on arrival and expires', () => {
    let expire: (() => void) | undefined;
    const store = new PendingNavigationStore((run) => {
      expire = run;
      return 0 as unknown as ReturnType<typeof setTimeout>;
    }, () => {});
    const seen: unknown[] = [];
    store.subscribe(() => seen.push(store.get()));
    expect(store.note('/alpha/calendar?x=1#y')).toEqual({ id: 1, path: '/alpha/calendar' });
    store.arrived('/alpha/other');
    expect(store.get()).toEqual({ id: 1, path: '/alpha/calendar' });
    store.arrived('/alpha/calendar');
    expect(store.get()).toBeNull();
    store.note('/alpha/b');
    expire?.();
    expect(store.get()).toBeNull();
    expect(seen).toEqual([{ id: 1, path: '/alpha/calendar' }, null, { id: 2, path: '/alpha/b' }, null]);
  });

  it('an earlier expiry leaves a newer pending navigation alone', () => {
    const runs: (() => void)[] = [];
    const store = new PendingNavigationStore((run) => {
      runs.push(run);
      return 0 as unknown as ReturnType<typeof setTimeout>;
    }, () => {});
    store.note('/a');
    store.note('/b');
    runs[0]();
    expect(store.get()?.path).toBe('/b');
  });
});

describe('focus in dialogs', () => {
  it.each([
    ['<div role="dialog" aria-modal="true"><input id="f"></div>', true],
    ['<div data-modal-surface><input id="f"></div>', true],
    ['<div role="dialog"><input id="f"></div>', false],
    ['<div role="alertdialog"><div><button id="f">x</button></div></div>', true],
    ['<div><input id="f"></div>', false],
  ])('%s → %s', (html, expected) => {
    document.body.innerHTML = html;
    (document.getElementById('f') as HTMLElement).focus();
    expect(isFocusInDialog()).toBe(expected);
  });
});
