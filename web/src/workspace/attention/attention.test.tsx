import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { Environment, Network, RecordSource, Store } from 'relay-runtime';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { WorkspaceSyncFeedItem as ActivityFeedItem } from '@data/data/index.ts';
import { TooltipProvider } from '@ground/kit/index.ts';
import { AttentionPill } from './AttentionPill';
import { AttentionSelector } from './AttentionSelector';
import type { AttentionStatus } from './rules';
import { useAttentionLane, useAttentionWriter, type AttentionLane, type AttentionLaneView, type AttentionWriter } from './useAttention';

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

const cta = (sourceId: string, kind: string, artifactId: string): ActivityFeedItem => ({
  key: 'cta:' + sourceId, unread: true, unreadCount: 1, needsBaselineRefetch: false, lastRead: null,
  row: {
    accountId: 'a', sourceId, activityType: 'cta', tarvelId: 't', payload: { kind, entity: { artifactId } }, lastSignalAt: null,
    lastUpdatedAt: '2026-01-01T00:00:00Z', rowVersion: 1, updatedAt: '2026-01-01T00:00:00Z', deletedAt: null,
  },
});

// An activity lane whose feed and first-load flag a test changes.
function fakeLane() {
  const listeners = new Set<() => void>();
  let feed: readonly ActivityFeedItem[] = [];
  let complete = false;
  const lane: AttentionLane = {
    subscribe: (l) => (listeners.add(l), () => void listeners.delete(l)),
    getFeed: () => feed,
    getStatus: () => ({ started: true, coldStartComplete: complete, reconcileInFlight: false, watermark: null, materializedRowCount: feed.length }),
  };
  return {
    lane,
    set(next: readonly ActivityFeedItem[], reported = true) {
      feed = next;
      complete = reported;
      act(() => listeners.forEach((l) => l()));
    },
  };
}

function Pills({ lane, host: hostStatus }: { lane: AttentionLane; host?: AttentionStatus | null }) {
  const view: AttentionLaneView = useAttentionLane(lane);
  return (
    <>
      <span id="doc">
        <AttentionPill itemId="doc_1" lane={view} status={hostStatus} />
      </span>
      <span id="plan">
        <AttentionPill itemId="plan_1" lane={view} />
      </span>
    </>
  );
}

describe('the attention pill', () => {
  it('follows the lane, and the host once the lane has reported', () => {
    const { lane, set } = fakeLane();
    act(() => root.render(<Pills lane={lane} />));
    expect(host.querySelector('[data-slot="attention-pill"]')).toBeNull();
    set([cta('c1', 'question', 'doc_1'), cta('c2', 'waiting', 'plan_1')]);
    const pill = (id: string) => host.querySelector(`#${id} [data-slot="attention-pill"]`);
    expect(pill('doc')?.textContent).toBe('Decision needed');
    expect(pill('doc')?.getAttribute('aria-label')).toBe('Attention status: Decision needed');
    expect(pill('plan')?.getAttribute('aria-label')).toBe('Attention status: Review');
    act(() => root.render(<Pills lane={lane} host="review" />));
    expect(pill('doc')?.textContent).toBe('Review');
    act(() => root.render(<Pills lane={lane} host={null} />));
    expect(pill('doc')).toBeNull();
    set([]);
    expect(pill('plan')).toBeNull();
  });
});

const flush = () => act(async () => new Promise((resolve) => setTimeout(resolve, 0)));

describe('the attention selector', () => {
  const openMenu = async () => {
    const trigger = host.querySelector('[data-slot="attention-selector"]')!;
    await act(async () => void trigger.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true })));
  };
  const items = () => [...document.querySelectorAll('[data-slot="menu-checkbox-item"], [data-slot="menu-item"]')];

  it.each<[AttentionStatus | null, string, string | null]>([
    [null, 'Set attention · flag this item as FYI, a question, or waiting', null],
    ['review', 'Attention: Review · change or clear', 'Review'],
  ])('with %j: labelled %j, checking %j', async (status, label, checked) => {
    act(() => root.render(<TooltipProvider><AttentionSelector status={status} write={async () => {}} /></TooltipProvider>));
    expect(host.querySelector('button')!.getAttribute('aria-label')).toBe(label);
    await openMenu();
    expect(items().map((el) => el.textContent)).toEqual(['Decision needed', 'Review', 'Clear attention']);
    expect(items().filter((el) => el.getAttribute('aria-checked') === 'true').map((el) => el.textContent)).toEqual(checked ? [checked] : []);
  });

  it('writes the chosen status, and says when it failed', async () => {
    const feedback = { success: vi.fn(), error: vi.fn() };
    const write = vi.fn(async (s: AttentionStatus | null) => {
      if (s === null) throw 'refused';
    });
    act(() => root.render(<TooltipProvider><AttentionSelector status="review" write={write} feedback={feedback} /></TooltipProvider>));
    await openMenu();
    await act(async () => void (items()[0] as HTMLElement).click());
    await flush();
    expect(write).toHaveBeenLastCalledWith('decision');
    expect(feedback.success).toHaveBeenCalledWith('Marked as Decision needed');
    await openMenu();
    await act(async () => void (items()[2] as HTMLElement).click());
    await flush();
    expect(feedback.error).toHaveBeenCalledWith('Couldn’t update attention status');
  });
});

describe('the attention writer', () => {
  it('sets and clears through the two mutations', async () => {
    const calls: [string, unknown][] = [];
    const network = Network.create(async (params, variables) => {
      calls.push([params.name, variables]);
      return params.name === 'useEntityAttentionStatusSetMutation'
        ? { data: { setEntityAttentionStatus: { entityId: 'doc_1', status: 'decision' } } }
        : { data: { clearEntityAttentionStatus: { entityId: 'doc_1', status: null } } };
    });
    const environment = new Environment({ network, store: new Store(new RecordSource()) });
    let writer!: AttentionWriter;
    function Grab() {
      writer = useAttentionWriter();
      return null;
    }
    act(() => root.render(<RelayEnvironmentProvider environment={environment}><Grab /></RelayEnvironmentProvider>));
    await expect(writer('doc_1', 'decision')).resolves.toBe('decision');
    await expect(writer('doc_1', null)).resolves.toBeNull();
    expect(calls).toEqual([
      ['useEntityAttentionStatusSetMutation', { entityId: 'doc_1', status: 'decision' }],
      ['useEntityAttentionStatusClearMutation', { entityId: 'doc_1' }],
    ]);
  });
});
