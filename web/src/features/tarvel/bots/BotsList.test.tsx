// @vitest-environment jsdom
import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { MemoryRouter } from 'react-router';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { BotsList } from './BotsList.tsx';
import { bot, fakeService, page } from './bots.testkit.ts';

const shown = vi.hoisted(() => ({ toasts: [] as [string, string | undefined][] }));
vi.mock('@ground/kit/toasts', () => ({
  toast: {
    error: (title: string, description?: string) => shown.toasts.push([title, description]),
    success: (title: string, description?: string) => shown.toasts.push([title, description]),
    message: () => undefined,
  },
  Toaster: () => null,
}));

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let container: HTMLDivElement;
let root: Root;
beforeEach(() => {
  container = document.createElement('div');
  document.body.appendChild(container);
  root = createRoot(container);
});
afterEach(() => {
  act(() => root.unmount());
  container.remove();
  document.body.innerHTML = '';
  shown.toasts = [];
});

function mount() {
  const fake = fakeService();
  act(() =>
    root.render(
      <MemoryRouter>
        <BotsList service={fake.service} tarvel={{ id: 'tarvel_launch', name: 'Launch plan' }} botHref={(id) => '/bots/' + id} />
      </MemoryRouter>,
    ),
  );
  return fake;
}

const button = (name: string) => {
  const found = [...document.querySelectorAll('button')].find((b) => b.textContent === name || b.getAttribute('aria-label') === name);
  if (!found) throw new Error('no button ' + name);
  return found;
};
const click = (name: string) => act(async () => button(name).dispatchEvent(new MouseEvent('click', { bubbles: true })));
const rows = () => [...container.querySelectorAll('li[data-bot-id]')].map((li) => li.getAttribute('data-bot-id'));

describe('the bots list', () => {
  it('offers a retry when the bots do not load, and lists them once they do', async () => {
    const fake = mount();
    expect(container.querySelector('[aria-label="Loading bots"]')).not.toBeNull();
    await fake.fail('loadBots', new Error('offline'));
    expect(container.textContent).toContain('Try again');
    await click('Retry loading bots');
    await fake.answer('loadBots', page([bot('a')]));
    expect(rows()).toEqual(['a']);
  });

  it('adds the next page after its cursor, and keeps the list when that page fails', async () => {
    const fake = mount();
    await fake.answer('loadBots', page([bot('a'), bot('b')], true));
    await click('Load more');
    expect(button('Load more').disabled).toBe(true);
    expect(await fake.fail('loadBots', new Error('offline'))).toEqual(['tarvel_launch', { first: 20, after: 'c1', mine: false }]);
    expect(rows()).toEqual(['a', 'b']);
    await click('Load more');
    // a bot already shown is not listed twice
    await fake.answer('loadBots', page([bot('b'), bot('c')]));
    expect(rows()).toEqual(['a', 'b', 'c']);
    expect(container.textContent).not.toContain('Load more');
  });

  it('reads the shown bots again when the tarvel’s bots change, keeping them when that fails', async () => {
    const fake = mount();
    await fake.answer('loadBots', page([bot('a')]));
    await fake.change();
    await fake.fail('loadBots', new Error('offline'));
    expect(rows()).toEqual(['a']);
    await fake.change();
    await fake.answer('loadBots', page([bot('a'), bot('new')]));
    expect(rows()).toEqual(['a', 'new']);
  });

  it.each([
    ['pausing', bot('a'), 'Pause Bot a', "Couldn't pause bot"],
    ['resuming', bot('a', { status: 'PAUSED' }), 'Resume Bot a', "Couldn't resume bot"],
  ])('says what failed when %s, with the service’s message or a fallback', async (_name, shownBot, action, title) => {
    const fake = mount();
    await fake.answer('loadBots', page([shownBot]));
    await click(action);
    await fake.fail('setPaused', new Error('Only admins can do that.'));
    await click(action);
    await fake.fail('setPaused', { weird: true });
    expect(shown.toasts).toEqual([
      [title, 'Only admins can do that.'],
      [title, 'Please try again.'],
    ]);
  });

  it('shows the answer of a pause in place', async () => {
    const fake = mount();
    await fake.answer('loadBots', page([bot('a')]));
    await click('Pause Bot a');
    expect(await fake.answer('setPaused', bot('a', { status: 'PAUSED' }))).toEqual(['a', true]);
    expect(container.querySelector('li[data-bot-id="a"] [data-slot="badge"]')?.textContent).toBe('Paused');
  });

  it.each([
    ['a named bot', 'Weekly report', '“Weekly report” will stop running and cannot be recovered.'],
    ['a bot without a name', '', 'This bot will stop running and cannot be recovered.'],
  ])('asks before deleting %s, and drops it once deleted', async (_name, name, question) => {
    const fake = mount();
    await fake.answer('loadBots', page([bot('a', { name }), bot('b')]));
    await click(`Delete ${name}`);
    expect(document.body.textContent).toContain('Delete bot?');
    expect(document.body.textContent).toContain(question);
    const confirm = [...document.querySelectorAll('[role="alertdialog"] button')].find((b) => b.textContent === 'Delete')!;
    await act(async () => confirm.dispatchEvent(new MouseEvent('click', { bubbles: true })));
    expect((await fake.answer('remove', undefined))[0]).toBe('a');
    expect(rows()).toEqual(['b']);
    expect(shown.toasts).toEqual([['Bot deleted', undefined]]);
  });

  it('offers no delete where the viewer may not delete', async () => {
    const fake = mount();
    await fake.answer('loadBots', page([bot('a', { viewerCanDelete: false })]));
    expect(() => button('Delete Bot a')).toThrow();
  });

  it('shows only the viewer’s bots when asked, once it knows they have some', async () => {
    const fake = mount();
    await fake.answer('loadBots', page([bot('a'), bot('b')]));
    expect(container.textContent).not.toContain('Yours');
    await fake.answer('countMine', 1);
    await click('Yours (1)');
    expect(await fake.answer('loadBots', page([bot('b')]))).toEqual(['tarvel_launch', { first: 20, after: null, mine: true }]);
    expect(rows()).toEqual(['b']);
  });

  it('offers the bot prompt when there are no bots', async () => {
    const fake = mount();
    await fake.answer('loadBots', page([]));
    expect(container.textContent).toContain('No bots yet');
    expect(container.textContent).toContain('Copy a prompt to create a bot when you are ready.');
    expect(container.textContent).toContain('Every day at 2 PM, summarize the last 24 hours in a new document.');
    expect(button('Copy bot prompt')).toBeTruthy();
  });
});
