import { describe, expect, it, vi } from 'vitest';
import { linkPolicy } from './classifier.ts';
import { decideLinkClick, installLinkInterception, isOpenInNewWindowClick } from './intercept.ts';

const plain = { button: 0, metaKey: false, ctrlKey: false, altKey: false, shiftKey: false, defaultPrevented: false, rel: null as string | null };
const policy = linkPolicy('https://tarvels.app');
const decide = (click: Partial<typeof plain> & { href: string | null; rel?: string | null }, mac = false) =>
  decideLinkClick({ ...plain, ...click }, { workspace: 'alpha', policy, mac });

describe('the open-in-new-window click', () => {
  it.each([
    [{ ctrlKey: true }, false, true],
    [{ metaKey: true }, false, false],
    [{ metaKey: true }, true, true],
    [{ ctrlKey: true }, true, false],
    [{ ctrlKey: true, metaKey: true }, false, false],
    [{ ctrlKey: true, shiftKey: true }, false, false],
    [{ metaKey: true, altKey: true }, true, false],
  ])('%j on a Mac %s → %s', (mods, mac, expected) => {
    expect(isOpenInNewWindowClick({ ...plain, ...mods }, mac)).toBe(expected);
  });
});

describe('link clicks', () => {
  it.each([
    ['a workspace path', { href: '/alpha/calendar' }, { action: 'navigate', path: '/alpha/calendar' }],
    ['a workspace segment', { href: '/calendar?x=1' }, { action: 'navigate', path: '/alpha/calendar?x=1' }],
    ['a global route', { href: '/connect/accept?token=t' }, { action: 'navigate', path: '/connect/accept?token=t' }],
    ['an unknown first segment', { href: '/pricing' }, { action: 'none' }],
    ['a protocol-relative link', { href: '//example.com/alpha' }, { action: 'none' }],
    ['a first-party URL by path', { href: 'https://tarvels.app/alpha/tarvels/x' }, { action: 'navigate', path: '/alpha/tarvels/x' }],
    ['a first-party URL by host', { href: 'https://alpha.tarvels.app/calendar' }, { action: 'navigate', path: '/alpha/calendar' }],
    ['another workspace', { href: 'https://tarvels.app/beta/x' }, { action: 'none' }],
    ['an outside page', { href: 'https://example.com/' }, { action: 'none' }],
    ['rel external', { href: '/alpha/calendar', rel: 'noopener external' }, { action: 'none' }],
    ['a prevented click', { href: '/alpha/calendar', defaultPrevented: true }, { action: 'none' }],
    ['the middle button', { href: '/alpha/calendar', button: 1 }, { action: 'none' }],
    ['a Control click', { href: '/calendar', ctrlKey: true }, { action: 'newWindow', path: '/alpha/calendar' }],
    ['a Shift click', { href: '/calendar', shiftKey: true }, { action: 'none' }],
    ['an Alt click', { href: '/calendar', altKey: true }, { action: 'none' }],
  ] as const)('%s', (_name, click, expected) => {
    expect(decide(click)).toEqual(expected);
  });

  it('intercepts in the capture phase, stopping the page only for new windows', () => {
    document.body.innerHTML = '<a id="l" href="/calendar"><span id="inner">go</span></a>';
    const navigate = vi.fn();
    const openInNewWindow = vi.fn();
    const stop = installLinkInterception(window, { workspace: 'alpha', policy, mac: false, navigate, openInNewWindow });
    const seen: boolean[] = [];
    const onPage = (e: Event) => {
      seen.push(e.defaultPrevented);
      e.preventDefault();
    };
    document.body.addEventListener('click', onPage);
    const inner = document.getElementById('inner')!;
    inner.dispatchEvent(new MouseEvent('click', { bubbles: true, cancelable: true, button: 0 }));
    inner.dispatchEvent(new MouseEvent('click', { bubbles: true, cancelable: true, button: 0, ctrlKey: true }));
    inner.dispatchEvent(new MouseEvent('click', { bubbles: true, cancelable: true, button: 0, shiftKey: true }));
    stop();
    inner.dispatchEvent(new MouseEvent('click', { bubbles: true, cancelable: true, button: 0 }));
    document.body.removeEventListener('click', onPage);
    expect(navigate.mock.calls).toEqual([['/alpha/calendar']]);
    expect(openInNewWindow.mock.calls).toEqual([['/alpha/calendar']]);
    // plain: prevented but seen by the page; Control: never reaches it; Shift and after uninstall: untouched
    expect(seen).toEqual([true, false, false]);
  });
});
