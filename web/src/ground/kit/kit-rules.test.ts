import { describe, expect, it } from 'vitest';
import { greeting } from './greeting';
import { commitTitle } from './title-edit';
import { isFocusInDialog } from './surfaces';

describe('greeting', () => {
  it.each([
    ['2026-03-02T11:59:00Z', 'UTC', 'Ada', 'Good morning, Ada'],
    ['2026-03-02T12:00:00Z', 'UTC', 'Ada', 'Good afternoon, Ada'],
    ['2026-03-02T17:00:00Z', 'UTC', null, 'Good evening'],
    // 17:30 UTC is 12:30 in New York
    ['2026-03-02T17:30:00Z', 'America/New_York', '', 'Good afternoon'],
  ])('%s in %s', (at, zone, name, text) => {
    expect(greeting(name, zone, new Date(at))).toBe(text);
  });

  it('reads an invalid zone as the local clock', () => {
    const now = new Date(2026, 2, 2, 8, 0);
    expect(greeting('Ada', 'Mars/Olympus', now)).toBe('Good morning, Ada');
    expect(greeting('Ada', null, now)).toBe('Good morning, Ada');
  });
});

describe('title commit', () => {
  it.each([
    ['Plan', '  ', { kind: 'required' }],
    ['Plan', ' Plan ', { kind: 'unchanged' }],
    ['Plan', ' Roadmap ', { kind: 'rename', name: 'Roadmap' }],
  ])('%j → %j', (current, typed, decision) => {
    expect(commitTitle(current, typed)).toEqual(decision);
  });
});

describe('focus in a modal surface', () => {
  it.each([
    ['<div data-modal-surface="dialog"><input id="f"></div>', true],
    ['<div role="alertdialog"><button id="f">x</button></div>', true],
    ['<div role="dialog" aria-modal="true"><input id="f"></div>', true],
    // a popover is a non-modal dialog: shortcuts still work there
    ['<div role="dialog"><input id="f"></div>', false],
    ['<main><input id="f"></main>', false],
  ])('%s', (html, inside) => {
    document.body.innerHTML = html;
    (document.getElementById('f') as HTMLElement).focus();
    expect(isFocusInDialog(document)).toBe(inside);
  });
});
