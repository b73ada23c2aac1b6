import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { Environment, Network, RecordSource, Store } from 'relay-runtime';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { TooltipProvider } from '@ground/kit/index.ts';
import type { FeedEvent } from './events.ts';
import { feedEvent, manualTimers, MEMBERS, problemRequest, requestRow } from './feed.testkit.ts';
import type { FeedServices, FeedSink } from './store.ts';
import { FEED_EMPTY_TEXT, FeedBlockBoundary, TarvelActivityFeed, type FeedAttention, type TarvelActivityFeedProps } from './TarvelActivityFeed.tsx';
import { peekNeedsYouFocus, type NeedsYouRow, type ObjectActivity } from '@features/ai/needs-you/index.ts';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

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
});

const NOW = new Date(2026, 6, 14, 15, 0).getTime();
const ago = (minutes: number) => new Date(NOW - minutes * 60_000).toISOString();
const environment = new Environment({ network: Network.create(() => Promise.reject(new Error('no network'))), store: new Store(new RecordSource()) });

function services() {
  const fetches: { resolve(e: FeedEvent[]): void; reject(e: unknown): void }[] = [];
  const sinks: FeedSink[] = [];
  const value: FeedServices = {
    fetchHistory: () => new Promise((resolve, reject) => fetches.push({ resolve, reject })),
    subscribe: (_, sink) => (sinks.push(sink), () => {}),
    onClientReset: () => () => {},
    log: () => {},
  };
  return { value, fetches, sinks };
}

async function mount(extra: { attention?: FeedAttention; requests?: NeedsYouRow[]; loadObjectActivity?: TarvelActivityFeedProps['loadObjectActivity'] } = {}) {
  const s = services();
  const timers = manualTimers();
  let now = NOW;
  const opened: string[] = [];
  const signals: string[] = [];
  await act(async () =>
    root.render(
      <RelayEnvironmentProvider environment={environment}>
        <TooltipProvider>
          <TarvelActivityFeed
            tarvelId="tarvel_launch"
            workspace="acme"
            tarvelRoute="launch"
            members={MEMBERS}
            viewer={{ userId: 'user_me', displayName: 'Mia Chen' }}
            currentPath="/acme/tarvels/launch/artifacts/doc_plan"
            onNavigate={(href) => opened.push(href)}
            onSignalKeys={(keys) => signals.push(keys.pinsSignalKey + ' ' + keys.pagesSignalKey)}
            services={s.value}
            timers={timers}
            now={() => now}
            attention={extra.attention}
            requests={extra.requests ?? []}
            loadObjectActivity={extra.loadObjectActivity}
          />
        </TooltipProvider>
      </RelayEnvironmentProvider>,
    ),
  );
  return {
    ...s,
    timers,
    opened,
    signals,
    setNow: (t: number) => (now = t),
    answer: async (events: FeedEvent[]) => act(async () => s.fetches[s.fetches.length - 1].resolve(events)),
    fail: async (message: string) => act(async () => s.fetches[s.fetches.length - 1].reject(new Error(message))),
    advance: (ms: number) => act(() => timers.advance(ms)),
  };
}

const q = (selector: string) => [...document.querySelectorAll<HTMLElement>(selector)];
const rowNames = () => q('[data-slot="feed-row"]').map((r) => r.getAttribute('aria-label'));
const sectionNames = () => q('[data-slot="feed-section"]').map((s) => s.getAttribute('aria-label'));

describe('the activity block', () => {
  it('shows placeholders while loading, then the rows in time sections under "Recent Activity"', async () => {
    const f = await mount();
    expect(host.querySelector('h3')?.textContent).toBe('Recent Activity');
    expect(q('[aria-label="Loading activity"] .kit-skeleton')).toHaveLength(5);
    await f.answer([
      feedEvent({ at: ago(2), verb: 'created', object: { kind: 'thread', id: 'tmsg_1' } }),
      feedEvent({ at: ago(10) }),
      feedEvent({ at: ago(20), adminAction: 'member_added', verb: 'updated', subjectUserId: 'user_ada', summary: 'editor' }),
    ]);
    expect(sectionNames()).toEqual(['Last 5 minutes', 'Last 30 minutes']);
    expect(rowNames()).toEqual(['Thread started by Ada Lovelace', 'Launch plan edited by Ada Lovelace', 'Ada Lovelace joined the Tarvel as editor']);
    expect(q('[data-slot="feed-row-phrase"]').map((p) => p.textContent)).toEqual(['started by Ada Lovelace', 'edited by Ada Lovelace', 'joined the Tarvel as editor']);
    expect(q('[data-slot="feed-row"]')[1].hasAttribute('data-active')).toBe(true);
  });

  it('names every row by what it shows, in its order, and keeps the pictures out of the name', async () => {
    const f = await mount();
    await f.answer([
      feedEvent({ at: ago(2), object: { kind: 'todo_list', id: 'tdl_1', title: 'Launch tasks' }, summary: 'Checked off "Press kit"' }),
      feedEvent({ at: ago(3) }),
      feedEvent({ at: ago(4) }),
      feedEvent({ at: ago(20), adminAction: 'member_added', verb: 'updated', subjectUserId: 'user_ada', summary: 'editor' }),
    ]);
    // What a person sees in a row, as the words they would say.
    const words = (text: string) => text.toLowerCase().replace(/[^\p{L}\p{N}×]+/gu, ' ').trim();
    const shown = (row: Element) => [...row.querySelectorAll('[data-slot^="feed-row-"]')].map((part) => part.textContent).join(' ');
    const rows = q('[data-slot="feed-row"]');
    expect(rows.map(shown)).toEqual(['Launch tasks edited by Ada Lovelace Checked off "Press kit"', 'Launch plan edited by Ada Lovelace ×2', 'Ada Lovelace joined the Tarvel as editor']);
    for (const row of rows) {
      expect(words(row.getAttribute('aria-label')!)).toContain(words(shown(row)));
      expect(row.querySelector('[data-slot="avatar"], [data-slot="feed-unread-dot"]')).toBeNull();
    }
  });

  it('puts a live event first and moves rows between sections as the minutes pass', async () => {
    const f = await mount();
    await f.answer([feedEvent({ at: ago(4) })]);
    expect(sectionNames()).toEqual(['Last 5 minutes']);
    await act(async () => f.sinks[0].next(feedEvent({ at: ago(0), object: { kind: 'plan', id: 'plan_1', title: 'Roadmap' } })));
    expect(rowNames()[0]).toBe('Roadmap edited by Ada Lovelace');
    await act(async () => f.sinks[0].next(feedEvent({ id: 'sig_pins', signal: 'pins_changed' })));
    expect(f.signals).toEqual(['initial initial', 'sig_pins initial']);
    f.setNow(NOW + 2 * 60_000);
    f.advance(60_000);
    expect(sectionNames()).toEqual(['Last 5 minutes', 'Last 30 minutes']);
  });

  it.each([
    ['forbidden', 'Activity couldn’t load', 0],
    ['Network down', 'Activity couldn’t load', 1],
  ])('after a "%s" failure reads "%s" with a retry, following %i times', async (message, text, followed) => {
    const f = await mount();
    await f.fail(message);
    expect(host.querySelector('[data-slot="feed-error"] p')?.textContent).toBe(text);
    expect(f.sinks).toHaveLength(followed);
    const retry = [...host.querySelectorAll('button')].find((b) => b.textContent === 'Retry')!;
    await act(async () => retry.click());
    await f.answer([]);
    expect(host.querySelector('[data-slot="feed-empty"]')?.textContent).toBe(FEED_EMPTY_TEXT);
    expect(f.sinks).toHaveLength(1);
  });

  it('opens the detail card after resting 250 ms and closes it 150 ms after leaving; a click follows the link', async () => {
    const f = await mount();
    await f.answer([feedEvent({ at: ago(1) }), feedEvent({ at: ago(2), actor: { kind: 'user', userId: 'user_bob' } }), feedEvent({ at: ago(3) })]);
    const row = q('[data-slot="feed-row"]')[0];
    const card = () => document.querySelector('[aria-label="Launch plan activity details"]');
    act(() => row.dispatchEvent(new PointerEvent('pointerover', { bubbles: true })));
    f.advance(249);
    expect(card()).toBeNull();
    f.advance(1);
    expect(card()).not.toBeNull();
    expect(card()!.querySelector('[data-slot="feed-detail-meta"]')?.textContent).toBe('Document · edited 1 minute ago · ×3');
    expect([...card()!.querySelectorAll('[data-slot="feed-detail-recent"] li')].map((li) => li.textContent?.split(' ').slice(0, 4).join(' '))).toEqual([
      'Edited by Ada Lovelace',
      'Edited by Bob Stone',
      'Edited by Ada Lovelace',
    ]);
    act(() => row.dispatchEvent(new PointerEvent('pointerout', { bubbles: true })));
    f.advance(149);
    expect(card()).not.toBeNull();
    f.advance(1);
    expect(card()).toBeNull();
    act(() => row.click());
    expect(f.opened).toEqual(['/acme/tarvels/launch/artifacts/doc_plan']);
  });
});

describe('rows of requests', () => {
  it('loads who touched a request when its card opens, and offers a problem\'s fix by way of its row in the bell', async () => {
    const loads: { objectId: string; resolve(entries: ObjectActivity[]): void }[] = [];
    const f = await mount({
      requests: [requestRow({ id: 'cta_logo', occurredAt: ago(2) }), problemRequest({ occurredAt: ago(40) })],
      loadObjectActivity: (_row, objectId) => new Promise((resolve) => loads.push({ objectId, resolve })),
    });
    await f.answer([feedEvent({ at: ago(1) })]);
    expect(rowNames()).toEqual(['Launch plan edited by Ada Lovelace', 'Unread: Pick a logo Needs your decision', 'Slack Disconnected · Reverify']);
    const hover = (index: number) => {
      act(() => q('[data-slot="feed-row"]')[index].dispatchEvent(new PointerEvent('pointerover', { bubbles: true })));
      f.advance(250);
    };
    hover(1);
    const card = () => document.querySelector('[aria-label="Pick a logo activity details"]')!;
    expect(card().querySelector('[data-slot="feed-detail-touched-loading"]')?.textContent).toBe('Loading who touched this');
    expect(loads.map((l) => l.objectId)).toEqual(['msg_logo']);
    await act(async () => loads[0].resolve([{ id: 'a1', occurredAt: ago(3), actorName: 'Bob Stone', summary: 'asked for a decision' }]));
    expect(card().querySelector('[data-slot="feed-detail-touched-loading"]')).toBeNull();
    expect(card().querySelector('[data-slot="feed-detail-touched"]')?.textContent).toContain('Bob Stone asked for a decision');

    act(() => q('[data-slot="feed-row"]')[1].dispatchEvent(new PointerEvent('pointerout', { bubbles: true })));
    f.advance(150);
    hover(2);
    const fix = document.querySelector('[aria-label="Slack activity details"] [data-slot="feed-detail-fix"]')!;
    expect(fix.querySelector('.feed-detail-heading')?.textContent).toBe('Fix Slack');
    const buttons = [...fix.querySelectorAll('button')];
    expect(buttons.map((b) => b.textContent)).toEqual(['Reverify']);
    act(() => buttons[0].click());
    expect(peekNeedsYouFocus()?.rowId).toBe('problem:conn_slack');
  });
});

describe('a row\'s menu', () => {
  it('offers the attention entries for items that carry them, and writes the picked status', async () => {
    const writes: [string, string | null][] = [];
    const f = await mount({ attention: { statuses: new Map([['doc_plan', 'review']]), reported: true, write: async (id, status) => void writes.push([id, status]) } });
    await f.answer([feedEvent({ at: ago(1) }), feedEvent({ at: ago(2), object: { kind: 'file', id: 'file_1', title: 'notes.txt' } })]);
    const menuOf = (index: number) => {
      act(() => q('[data-slot="feed-row"]')[index].dispatchEvent(new MouseEvent('contextmenu', { bubbles: true, clientX: 5, clientY: 5 })));
      const items = q('[role="menuitem"]');
      return { labels: items.map((i) => i.textContent), items };
    };
    const document = menuOf(0);
    expect(document.labels).toEqual(['Open', 'Copy share URL', 'Copy reference', 'Change to Decision needed', 'Change to Review', 'Clear attention']);
    await act(async () => document.items[3].click());
    expect(writes).toEqual([['doc_plan', 'decision']]);
    act(() => window.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape' })));
    expect(menuOf(1).labels).toEqual(['Open', 'Copy share URL', 'Copy reference']);
  });
});

describe('a feed block that fails to draw', () => {
  it.each([
    [false, 'Recent Activity couldn’t load', 'Retry'],
    [true, null, 'Recent Activity couldn’t load. Retry'],
  ])('compact %s reads %s with the button %s, and a retry draws it again', async (compact, text, button) => {
    let broken = true;
    const Flaky = () => {
      if (broken) throw new Error('broken row');
      return <p data-testid="drawn">drawn</p>;
    };
    const quiet = console.error;
    console.error = () => {};
    try {
      await act(async () =>
        root.render(
          <FeedBlockBoundary label="Recent Activity" compact={compact}>
            <Flaky />
          </FeedBlockBoundary>,
        ),
      );
    } finally {
      console.error = quiet;
    }
    expect(host.querySelector('p')?.textContent ?? null).toBe(text);
    const retry = host.querySelector('button')!;
    expect(retry.textContent).toBe(button);
    broken = false;
    await act(async () => retry.click());
    expect(host.querySelector('[data-testid="drawn"]')).not.toBeNull();
  });
});
