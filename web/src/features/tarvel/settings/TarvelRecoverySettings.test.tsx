import { afterEach, describe, expect, it, vi } from 'vitest';
import type { RecoveryEntry } from './rules.ts';
import { TarvelRecoverySettings } from './TarvelRecoverySettings.tsx';
import { alerts, button, byText, cleanup, click, dialogText, fakeService, render, routeOf, settingsOf, toastTitles } from './settings.testkit.tsx';

afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

const entry = (id: string, over: Partial<RecoveryEntry> = {}): RecoveryEntry => ({
  id,
  itemKind: 'document',
  title: 'Item ' + id,
  removedAt: new Date().toISOString(),
  removedByName: 'Ada',
  removal: 'deleted',
  restorable: true,
  unavailableReason: null,
  restoresDiscussion: false,
  ...over,
});
const rowOf = (id: string) => document.querySelector(`li[data-entry="${id}"]`)!;

describe('recently removed', () => {
  it('says when nothing can be recovered', async () => {
    await render(<TarvelRecoverySettings />, routeOf(), fakeService());
    expect(byText('Nothing is available to recover.')).not.toBeNull();
    expect(byText('Items deleted from this Tarvel or moved out of it in the last 30 days. Deleted threads are gone for good and never show here.')).not.toBeNull();
  });

  it.each([
    [{}, 'Restores the item with a new, empty discussion. The original discussion is unavailable.', true],
    [{ restoresDiscussion: true }, 'Restores the item, its captured content, and its discussion.', true],
    [{ restorable: false, unavailableReason: 'inaccessible' as const }, 'This item now lives in a Tarvel you cannot access.', false],
    [{ restorable: false, unavailableReason: 'unavailable' as const }, 'This item is no longer available to restore.', false],
  ])('an entry %j says %j', async (over, note, restorable) => {
    await render(<TarvelRecoverySettings />, routeOf(), fakeService(settingsOf({ recoveryEntries: [entry('e1', over)] })));
    expect(rowOf('e1').textContent).toContain(note);
    expect([...rowOf('e1').querySelectorAll('button')].some((b) => b.textContent === 'Restore')).toBe(restorable);
  });

  it('restores an entry, says "Item restored" and reads the list again', async () => {
    const service = fakeService(settingsOf({ recoveryEntries: [entry('e1')] }));
    await render(<TarvelRecoverySettings />, routeOf(), service);
    await click(button('Restore'));
    expect(service.restoreRecoveryEntry).toHaveBeenCalledExactlyOnceWith('tarvel_launch', 'e1');
    expect(toastTitles()).toEqual(['Item restored']);
    expect(service.loadSettings).toHaveBeenCalledTimes(2);
  });

  it('shows a refused restore as given', async () => {
    const service = fakeService(settingsOf({ recoveryEntries: [entry('e1')] }));
    service.restoreRecoveryEntry.mockRejectedValueOnce(new Error('This item is no longer available to restore.'));
    await render(<TarvelRecoverySettings />, routeOf(), service);
    await click(button('Restore'));
    expect(alerts()).toContain('This item is no longer available to restore.');
    expect(toastTitles()).toEqual([]);
  });

  it('a non-admin reads the list without restoring', async () => {
    await render(<TarvelRecoverySettings />, routeOf({ isAdmin: false, adminSource: null }), fakeService(settingsOf({ recoveryEntries: [entry('e1')], publications: [{ id: 'p1', title: 'App', publishedAt: null }] })));
    expect(document.querySelector('[data-slot="tarvel-recovery-settings"]')!.querySelectorAll('button').length).toBe(0);
  });
});

describe('published releases', () => {
  it('turns a release off after saying what that does', async () => {
    const service = fakeService(settingsOf({ publications: [{ id: 'pub_1', title: 'Booking app', publishedAt: null }] }));
    await render(<TarvelRecoverySettings />, routeOf(), service);
    await click(button('Turn off'));
    expect(dialogText()).toContain('Its published release stops working right away for everyone it was published to. To bring it back, publish it again from its page.');
    await click([...document.querySelectorAll('[role="alertdialog"] button')].find((b) => b.textContent === 'Turn off')!);
    expect(service.revokePublication).toHaveBeenCalledExactlyOnceWith('tarvel_launch', 'pub_1');
  });
});
