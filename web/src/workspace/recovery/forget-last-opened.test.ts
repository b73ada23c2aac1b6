import { afterEach, describe, expect, it } from 'vitest';
import { LAST_OPENED_STORAGE_KEY, readLastOpened } from '@data/navigation/index.ts';
import { forgetLastOpenedItem, itemOfAddress } from './forget-last-opened.ts';

describe('the item an address names', () => {
  it.each([
    ['/acme/tarvels/launch?threadMessage=msg_7', 'msg_7'],
    ['/acme/tarvels/launch/files/file_3', 'file_3'],
    ['/acme/tarvels/launch/files/file_3/', 'file_3'],
    ['/', null],
  ])('%s → %s', (address, item) => {
    const url = new URL(address, 'http://localhost');
    expect(itemOfAddress(url.pathname, url.search)).toBe(item);
  });
});

describe('forgetting a failed item', () => {
  afterEach(() => {
    localStorage.clear();
    document.cookie = 'tarvels_last_opened=; Max-Age=0; Path=/';
  });

  it('drops its entries from local storage and the cookie, and keeps the others', () => {
    const text = 'launch~ffile_3.press~tmsg_1.other~ffile_3';
    localStorage.setItem(LAST_OPENED_STORAGE_KEY, text);
    document.cookie = 'tarvels_last_opened=' + encodeURIComponent(text) + '; Path=/';
    forgetLastOpenedItem('file_3');
    expect(readLastOpened()).toEqual([{ tarvelId: 'tarvel_press', item: { kind: 'thread', id: 'msg_1' } }]);
    expect(document.cookie).toContain('tarvels_last_opened=' + encodeURIComponent('press~tmsg_1'));
  });

  it('leaves both alone when the item is not in them', () => {
    localStorage.setItem(LAST_OPENED_STORAGE_KEY, 'launch~ffile_3');
    forgetLastOpenedItem('file_9');
    expect(localStorage.getItem(LAST_OPENED_STORAGE_KEY)).toBe('launch~ffile_3');
    expect(document.cookie).not.toContain('tarvels_last_opened');
  });
});
