// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { task } from './fixtures.testkit.ts';
import { applyPatches, conflictText, moveToSection, neighbourMove, OneAtATime, projectionHolds, projectMove, togglePatch, withPatch } from './patches.ts';

describe('optimistic patches', () => {
  const a = task('a', { version: 3 });
  it('a toggle shows at once and ends once the list shows base + 1', () => {
    const patch = togglePatch(a);
    expect(applyPatches([a], [patch])[0]).toMatchObject({ completed: true, status: 'completed' });
    expect(applyPatches([{ ...a, version: 4 }], [patch])[0]).toMatchObject({ completed: false, version: 4 });
  });
  it('with a confirmed version, waits for that version', () => {
    const patch = { ...togglePatch(a), confirmedVersion: 6 };
    expect(applyPatches([{ ...a, version: 5 }], [patch])[0].completed).toBe(true);
    expect(applyPatches([{ ...a, version: 6 }], [patch])[0].completed).toBe(false);
  });
  it('a removal hides the task; a later patch of one task replaces the earlier', () => {
    const removal = { itemId: 'a', baseVersion: 3, confirmedVersion: null, removed: true };
    expect(applyPatches([a, task('b')], [removal]).map((i) => i.id)).toEqual(['b']);
    const patches = withPatch([togglePatch(a)], { itemId: 'a', baseVersion: 3, confirmedVersion: null, fields: { title: 'New' } });
    expect(patches).toHaveLength(1);
    expect(applyPatches([a], patches)[0]).toMatchObject({ title: 'New', completed: false });
  });
});

describe('move projection', () => {
  const items = [
    task('a', { itemIndex: 0 }),
    task('b', { itemIndex: 1 }),
    task('c', { itemIndex: 2 }),
    task('x', { sectionId: 's', itemIndex: 0 }),
    task('y', { sectionId: 's', itemIndex: 1 }),
  ];
  const layout = (list: typeof items) =>
    [null, 's'].map((s) =>
      list
        .filter((i) => i.sectionId === s)
        .sort((p, q) => p.itemIndex - q.itemIndex)
        .map((i) => i.id + i.itemIndex),
    );
  it.each([
    ['down within a section', { itemId: 'a', sectionId: null, itemIndex: 2 }, [['b0', 'c1', 'a2'], ['x0', 'y1']]],
    ['into another section', { itemId: 'b', sectionId: 's', itemIndex: 1 }, [['a0', 'c1'], ['x0', 'b1', 'y2']]],
    ['clamped to the target length', { itemId: 'a', sectionId: 's', itemIndex: 99 }, [['b0', 'c1'], ['x0', 'y1', 'a2']]],
    ['clamped at the start', { itemId: 'y', sectionId: null, itemIndex: -4 }, [['y0', 'a1', 'b2', 'c3'], ['x0']]],
  ])('%s', (_name, move, expected) => {
    expect(layout(projectMove(items, move))).toEqual(expected);
  });
  it('holds until the task version grows', () => {
    const projection = { itemId: 'a', sectionId: 's', itemIndex: 0, baseVersion: 1 };
    expect(projectionHolds(items, projection)).toBe(true);
    expect(projectionHolds([{ ...items[0], version: 2 }], projection)).toBe(false);
    expect(projectionHolds(items, null)).toBe(false);
  });
  it('up and down swap with the neighbour the filter shows; a section move appends after its last shown task', () => {
    const visible = [items[0], items[2]];
    expect(neighbourMove(visible, 'c', 'up')).toEqual({ itemId: 'c', sectionId: null, itemIndex: 0 });
    expect(neighbourMove(visible, 'c', 'down')).toBeNull();
    expect(moveToSection([items[3]], 'a', 's')).toEqual({ itemId: 'a', sectionId: 's', itemIndex: 1 });
    expect(moveToSection([], 'a', 's')).toEqual({ itemId: 'a', sectionId: 's', itemIndex: 0 });
  });
  it("a conflict shows the service's message, else the fallback", () => {
    expect([conflictText('Moved by Ana'), conflictText(''), conflictText(null)]).toEqual(['Moved by Ana', 'This task changed elsewhere.', 'This task changed elsewhere.']);
  });
});

describe('one at a time', () => {
  it('refuses a second run while the first is on its way, and runs again after', async () => {
    const gate = new OneAtATime();
    let release!: () => void;
    const first = gate.run(() => new Promise<void>((r) => (release = r)));
    expect(await gate.run(async () => 1)).toEqual({ ran: false });
    release();
    expect(await first).toEqual({ ran: true, value: undefined });
    expect(await gate.run(async () => 2)).toEqual({ ran: true, value: 2 });
  });
});
