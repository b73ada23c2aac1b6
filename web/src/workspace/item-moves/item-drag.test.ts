// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { zoneAt, type TarvelItem } from './item-drag';

const thread: TarvelItem = { kind: 'thread', id: 'thr_1', tarvelId: 'tarvel_a', title: 'Plans' };
const el = (name: string) => ({ name }) as unknown as HTMLElement;

describe('the zone a dropped item goes to', () => {
  const inner = el('inner');
  const outer = el('outer');
  const own = el('own');
  const zones = new Map([
    ['outer', { tarvelId: 'tarvel_b', element: outer, accepts: () => true }],
    ['inner', { tarvelId: 'tarvel_c', element: inner, accepts: () => true }],
    ['own', { tarvelId: 'tarvel_a', element: own, accepts: (item: TarvelItem) => item.tarvelId !== 'tarvel_a' }],
  ]);

  it.each<[string, HTMLElement[], string | null]>([
    ['the topmost of nested zones', [el('text'), inner, outer], 'inner'],
    ['the next one down when the topmost refuses', [own, outer], 'outer'],
    ['none when only a refusing zone is there', [own], null],
    ['none outside every zone', [el('page')], null],
  ])('is %s', (_name, stack, expected) => {
    expect(zoneAt(stack, zones, thread)).toBe(expected);
  });
});
