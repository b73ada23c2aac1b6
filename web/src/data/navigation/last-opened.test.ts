// @vitest-environment node
import { describe, expect, it } from 'vitest';
import {
  LAST_OPENED_MAX_ENTRIES,
  LAST_OPENED_MAX_LENGTH,
  lastOpenedCookie,
  lastOpenedItemFor,
  parseLastOpened,
  recordLastOpened,
  serializeLastOpened,
  type LastOpenedEntry,
} from './last-opened.ts';

describe('the last-opened list', () => {
  it('25 recordings keep the 20 newest, within 1,000 characters', () => {
    let entries: LastOpenedEntry[] = [];
    for (let n = 0; n < 25; n++) {
      entries = recordLastOpened(entries, 'tarvel_' + 't'.repeat(20) + n, { kind: 'artifact', id: 'doc_' + 'x'.repeat(20) + n }) ?? entries;
    }
    expect(entries).toHaveLength(LAST_OPENED_MAX_ENTRIES);
    expect(entries[0].tarvelId.endsWith('24')).toBe(true);
    const text = serializeLastOpened(entries);
    expect(text.length).toBeLessThanOrEqual(LAST_OPENED_MAX_LENGTH);
    // Each entry is 51 or 52 characters, so not all 20 fit.
    const kept = parseLastOpened(text);
    expect(kept.length).toBeLessThan(20);
    expect(kept.length).toBeGreaterThan(15);
    expect(kept[0]).toEqual(entries[0]);
  });

  it('round-trips entries without the tarvel prefix in the text', () => {
    const entries: LastOpenedEntry[] = [
      { tarvelId: 'tarvel_a', item: { kind: 'thread', id: 'm1' } },
      { tarvelId: 'tarvel_b', item: { kind: 'itemType', id: 'skill' } },
      { tarvelId: 'tarvel_c', item: { kind: 'event', id: 'cal_1' } },
    ];
    const text = serializeLastOpened(entries);
    expect(text).toBe('a~tm1.b~yskill.c~ecal_1');
    expect(parseLastOpened(text)).toEqual(entries);
    expect(parseLastOpened(encodeURIComponent(text))).toEqual(entries);
  });

  it.each([
    ['undecodable text', '%E0%A4%A'],
    ['unknown kind letter', 'a~zdoc_1'],
    ['unknown item type', 'a~ynot_a_type'],
    ['id too long', 'a~a' + 'x'.repeat(65)],
    ['empty', ''],
  ])('reads nothing from %s', (_name, text) => {
    expect(parseLastOpened(text)).toEqual([]);
  });

  it('keeps the first entry of each tarvel when reading', () => {
    expect(parseLastOpened('a~adoc_1.a~adoc_2.b~adoc_3').map((e) => e.item.id)).toEqual(['doc_1', 'doc_3']);
  });

  it('moves a tarvel to the front, removes it for nothing, and writes nothing for the same front item', () => {
    const start: LastOpenedEntry[] = [
      { tarvelId: 'tarvel_a', item: { kind: 'artifact', id: 'doc_1' } },
      { tarvelId: 'tarvel_b', item: { kind: 'artifact', id: 'doc_2' } },
    ];
    expect(recordLastOpened(start, 'tarvel_b', { kind: 'file', id: 'file_1' })?.map((e) => e.tarvelId)).toEqual(['tarvel_b', 'tarvel_a']);
    expect(recordLastOpened(start, 'tarvel_a', null)?.map((e) => e.tarvelId)).toEqual(['tarvel_b']);
    expect(recordLastOpened(start, 'tarvel_a', { kind: 'artifact', id: 'doc_1' })).toBeNull();
    expect(recordLastOpened(start, 'tarvel_z', null)).toBeNull();
  });

  it.each([
    [{ selectedId: 'ws_1' }, { kind: 'workstream', id: 'ws_1' }],
    [{ selectedId: 'cal_event_1' }, { kind: 'event', id: 'cal_event_1' }],
    [{ selectedId: 'file_1' }, { kind: 'file', id: 'file_1' }],
    [{ selectedId: 'doc_1', threadMessageId: 'm1' }, { kind: 'artifact', id: 'doc_1' }],
    [{ selectedId: 'tsh_1', threadMessageId: 'm1' }, { kind: 'thread', id: 'm1' }],
    [{ selectedId: 'adp_1', itemType: 'skill' }, { kind: 'itemType', id: 'skill' }],
    [{}, null],
  ])('the item recorded for %j', (route, expected) => {
    expect(lastOpenedItemFor(route)).toEqual(expected);
  });

  it('the cookie is Secure except on plain loopback', () => {
    expect(lastOpenedCookie('a~adoc_1', { protocol: 'https:', hostname: 'tarvels.app' })).toBe(
      'tarvels_last_opened=a~adoc_1; Path=/; Max-Age=15552000; SameSite=Lax; Secure',
    );
    expect(lastOpenedCookie('a', { protocol: 'http:', hostname: '127.0.0.1' })).not.toContain('Secure');
  });
});
