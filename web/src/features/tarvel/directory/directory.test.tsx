import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { JoinTarvelSheet } from './JoinTarvelSheet';
import { TarvelsDirectory, type TarvelsDirectoryProps } from './TarvelsDirectory';
import type { DirectoryEntry } from './rules';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const NOW = Date.parse('2026-06-30T12:00:00Z');
const busy = [...Array(13).fill(0), 5];
const entry = (id: string, extra: Partial<DirectoryEntry> = {}): DirectoryEntry => ({
  id, name: id, isMember: true, createdAt: '2026-01-01T00:00:00Z', recentActivity: busy, ...extra,
});
const joined = [entry('tarvel_a', { memberOrderIndex: 0 }), entry('tarvel_b', { memberOrderIndex: 1 }), entry('tarvel_c', { memberOrderIndex: 2 })];

let root: Root;
let host: HTMLDivElement;
beforeEach(() => {
  host = document.createElement('div');
  document.body.append(host);
  root = createRoot(host);
});
afterEach(() => {
  act(() => root.unmount());
  document.body.innerHTML = '';
  vi.restoreAllMocks();
});

function render(props: Partial<TarvelsDirectoryProps>) {
  act(() =>
    root.render(<TarvelsDirectory entries={joined} onOpen={() => {}} shareUrlOf={(e) => `https://app.example/${e.id}`} now={() => NOW} {...props} />),
  );
}
const order = () => [...host.querySelectorAll('[data-slot="tarvel-entry"]')].map((el) => el.getAttribute('data-tarvel-id'));
const entryEl = (id: string) => host.querySelector<HTMLElement>(`[data-tarvel-id="${id}"]`)!;
const altDown = (id: string) => act(() => void entryEl(id).dispatchEvent(new KeyboardEvent('keydown', { key: 'ArrowDown', altKey: true, bubbles: true })));
const type = (text: string) => {
  const field = host.querySelector<HTMLInputElement>('input[type="search"]')!;
  act(() => {
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')!.set!.call(field, text);
    field.dispatchEvent(new Event('input', { bubbles: true }));
  });
};

describe('reordering the directory', () => {
  it('moves an entry down with Alt+ArrowDown and sends its new neighbours', async () => {
    const onReorder = vi.fn(async () => {});
    render({ onReorder });
    altDown('tarvel_a');
    expect(order()).toEqual(['tarvel_b', 'tarvel_a', 'tarvel_c']);
    expect(onReorder).toHaveBeenCalledWith('tarvel_a', 'tarvel_b', 'tarvel_c');
    expect(entryEl('tarvel_a').getAttribute('data-flash')).toBe('true');
  });

  it('restores the order and logs when the service refuses', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const refused = new Error('nope');
    render({ onReorder: vi.fn(async () => Promise.reject(refused)) });
    await act(async () => altDown('tarvel_b'));
    expect(order()).toEqual(['tarvel_a', 'tarvel_b', 'tarvel_c']);
    expect(error).toHaveBeenCalledWith('Failed to reorder tarvel', refused);
  });

  it('groups a search under its sections and cannot reorder it', () => {
    const onReorder = vi.fn(async () => {});
    render({
      onReorder,
      entries: [...joined, entry('tarvel_d', { isMember: false }), entry('tarvel_e', { archivedAt: '2026-06-01T00:00:00Z' })],
    });
    type('tarvel');
    expect([...host.querySelectorAll('[data-slot="tarvels-section-title"]')].map((el) => el.textContent)).toEqual([
      'Your tarvels', 'Discover', 'Archived',
    ]);
    altDown('tarvel_a');
    expect(onReorder).not.toHaveBeenCalled();
    expect(order()).toEqual(['tarvel_a', 'tarvel_b', 'tarvel_c', 'tarvel_d', 'tarvel_e']);
  });
});

describe('directory states', () => {
  const text = () => host.textContent;
  it.each([
    [{ entries: null, loading: true }, ''],
    [{ entries: null, error: "Couldn't load tarvels.", onRetry: () => {} }, "Couldn't load tarvels.Retry"],
    [{ entries: [], onCreate: () => {} }, 'No tarvels yetTarvels are topic-rooms where your team and AI agents collaborate. Create your first one.Create Tarvel'],
    [{ entries: [] }, "No tarvels availableThere aren't any existing tarvels to browse yet."],
    [{ entries: [entry('tarvel_x', { isMember: false })] }, 'No tarvels match this filterShow joined'],
  ])('%#', (props, shown) => {
    render(props as Partial<TarvelsDirectoryProps>);
    expect(text()).toContain(shown);
    if ('loading' in props) expect(host.querySelectorAll('[data-slot="tarvel-entry-placeholder"]')).toHaveLength(6);
  });

  it('names a search without matches', () => {
    render({});
    type('zzz');
    expect(text()).toContain('No tarvels match "zzz"Clear search');
  });

  it.each([{ ctrlKey: true }, { metaKey: true }])('focuses the search field with %j and "/"', (modifier) => {
    render({});
    act(() => void window.dispatchEvent(new KeyboardEvent('keydown', { key: '/', bubbles: true, ...modifier })));
    expect(document.activeElement?.getAttribute('placeholder')).toBe('Search tarvels...');
  });

  it('labels entries for assistive technology', () => {
    render({ entries: [entry('tarvel_a', { name: 'design', memberCount: 2 })] });
    expect(entryEl('tarvel_a').getAttribute('aria-label')).toBe('design, Active, 2 members');
  });
});

describe('join sheet', () => {
  it('lists every tarvel without join buttons and closes on choosing one', () => {
    const onOpen = vi.fn();
    const onOpenChange = vi.fn();
    act(() =>
      root.render(
        <JoinTarvelSheet open onOpenChange={onOpenChange} onOpen={onOpen} shareUrlOf={() => ''} now={() => NOW}
          entries={[entry('tarvel_a'), entry('tarvel_b', { isMember: false })]} />,
      ),
    );
    const sheet = document.body.querySelector('[data-slot="sheet-content"]')!;
    expect(sheet.textContent).toContain('Join existing tarvel');
    expect(sheet.textContent).toContain('Browse visible tarvels, then open one to review and join it.');
    expect(sheet.querySelectorAll('[data-slot="tarvel-entry"]')).toHaveLength(2);
    expect(sheet.querySelector('[aria-label^="Join "]')).toBeNull();
    act(() => sheet.querySelector<HTMLElement>('[data-tarvel-id="tarvel_b"] [data-slot="tarvel-entry-open"]')!.click());
    expect(onOpenChange).toHaveBeenCalledWith(false);
    expect(onOpen).toHaveBeenCalledWith(expect.objectContaining({ id: 'tarvel_b' }));
  });
});
