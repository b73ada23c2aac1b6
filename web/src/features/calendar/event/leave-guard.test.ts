import { describe, expect, it } from 'vitest';
import { clickLeaves, type ClickFacts, type LinkFacts } from './leave-guard.ts';

const HERE = 'https://app.example/alpha/tarvels/General/events/cal_1?edit=1';
const plain: ClickFacts = { button: 0, metaKey: false, ctrlKey: false, shiftKey: false, altKey: false, defaultPrevented: false };
const link: LinkFacts = { href: '/alpha/calendar', download: false, target: null };

describe('clickLeaves', () => {
  it.each([
    ['a plain click elsewhere', plain, link, true],
    ['a target of the same frame', plain, { ...link, target: '_self' }, true],
    ['the current address', plain, { ...link, href: HERE }, false],
    ['a middle click', { ...plain, button: 1 }, link, false],
    ['with a modifier key', { ...plain, metaKey: true }, link, false],
    ['already handled', { ...plain, defaultPrevented: true }, link, false],
    ['a download', plain, { ...link, download: true }, false],
    ['another window', plain, { ...link, target: '_blank' }, false],
    ['no address', plain, { ...link, href: null }, false],
  ])('%s', (_n, click, facts, expected) => expect(clickLeaves(click, facts, HERE)).toBe(expected));
});
