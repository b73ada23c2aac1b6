import { act } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { FirstTarvels, firstTarvelsMemory, type FirstTarvelsProps } from './FirstTarvels.tsx';
import { fakeController } from './fake-controller.testkit.ts';
import { click, maybeButton, render, settle, text } from './render.testkit.tsx';

const KEY = 'tarvels:first-tarvels:u1';
const site = { path: '/home/u/site', name: 'site', selectable: true, tools: ['codex'] };
const made = { ok: true, tarvelId: 't9', tarvelName: 'site', webUrl: 'https://app.example/acme/tarvels/site' };

function memoryStorage(initial: Record<string, unknown> = {}, failWrites = false) {
  const items = new Map(Object.entries(initial).map(([k, v]) => [k, JSON.stringify(v)]));
  return {
    items,
    getItem: (k: string) => items.get(k) ?? null,
    setItem: (k: string, v: string) => {
      if (failWrites) throw new DOMException('full', 'QuotaExceededError');
      items.set(k, v);
    },
    stored: () => JSON.parse(items.get(KEY) ?? 'null'),
  };
}

async function show(options: { candidates?: unknown[]; candidatesAnswer?: unknown; make?: (input: { rootDir: string; name: string }) => unknown; props?: Partial<FirstTarvelsProps>; storage?: ReturnType<typeof memoryStorage>; state?: Parameters<typeof fakeController>[0] } = {}) {
  const fake = fakeController(options.state, {
    firstTarvelsCandidates: () => ('candidatesAnswer' in options ? options.candidatesAnswer : { ok: true, candidates: options.candidates ?? [site] }),
    firstTarvelsMake: options.make ?? (() => made),
  });
  const storage = options.storage ?? memoryStorage();
  const navigate = vi.fn();
  const onWarning = vi.fn();
  const props: FirstTarvelsProps = {
    controller: fake.controller,
    windowLabel: 'main',
    userId: 'u1',
    workspace: 'acme',
    laneComplete: true,
    hasSharedStandardTarvel: false,
    hasPurpose: () => false,
    navigate,
    storage,
    memory: firstTarvelsMemory(),
    onWarning,
    ...options.props,
  };
  const view = await render(<FirstTarvels {...props} />);
  await settle();
  return { fake, storage, navigate, onWarning, props, view };
}

beforeEach(() => void vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] }));
afterEach(() => void vi.useRealTimers());
const wait = (ms: number) => act(async () => void vi.advanceTimersByTime(ms));

describe('first tarvels', () => {
  it('makes the chosen project a tarvel, stores it, and 400 ms later asks which to set up first', async () => {
    const { fake, storage, navigate } = await show();
    expect(text()).toContain('Which projects should get a Tarvel?');
    expect(text()).toContain('~/site');
    expect(text()).toContain('No repository');
    await click('Make 1 Tarvel');
    expect(fake.named('firstTarvelsMake')).toEqual([[{ rootDir: '/home/u/site', name: 'site' }]]);
    expect(storage.stored()).toMatchObject({ made: [{ tarvelId: 't9', name: 'site', path: '/home/u/site', tool: 'codex' }], pending: [], answered: false });
    await wait(399);
    expect(text()).not.toContain('Which Tarvel should your AI set up first?');
    await wait(1);
    expect(text()).toContain('Which Tarvel should your AI set up first?');
    expect(text()).toContain('This Tarvel is only visible to you until you set it up');
    fake.setState({ tarvels: [{ id: 't9', name: 'site', routeName: 'site-2', color: null, icon: null, isPrivate: true }] });
    await click('Set up first');
    expect(navigate).toHaveBeenCalledWith('/acme/tarvels/site-2?agentPaneRun=tarvels-setup&agentPaneTarvel=t9&agentPaneTool=codex');
    expect(storage.stored().answered).toBe(true);
  });

  it.each([
    ['in another window', { props: { windowLabel: 'sync-host' } }, false],
    ['before the sidebar lane is complete', { props: { laneComplete: false } }, false],
    ['to a user with a shared standard tarvel', { props: { hasSharedStandardTarvel: true } }, false],
    ['when every project is already in a tarvel', { candidates: [{ path: '/home/u/site', tarvel: { id: 't1' } }] }, true],
    ['when the program answers without ok', { candidatesAnswer: { candidates: [site] } }, true],
  ])('is not offered %s', async (_name, options, asks) => {
    const { fake } = await show(options);
    expect(text()).not.toContain('Which projects should get a Tarvel?');
    expect(fake.named('firstTarvelsCandidates')).toHaveLength(asks ? 1 : 0);
  });

  it('waits for the sidebar lane, then offers', async () => {
    const { props, view } = await show({ props: { laneComplete: false } });
    await view.rerender(<FirstTarvels {...props} laneComplete />);
    await settle();
    expect(text()).toContain('Which projects should get a Tarvel?');
  });

  it('fetches the candidates once per user while the page lives', async () => {
    const memory = firstTarvelsMemory();
    const first = await show({ props: { memory } });
    await click('Not now');
    expect(first.storage.stored().answered).toBe(true);
    const again = await show({ props: { memory } });
    expect(again.fake.named('firstTarvelsCandidates')).toEqual([]);
    expect(text()).not.toContain('Which projects should get a Tarvel?');
  });

  it('keeps a make that got no answer pending and says it checks again', async () => {
    const { storage } = await show({ make: () => null });
    await click('Make 1 Tarvel');
    expect(text()).toContain('site: Tarvels Desktop got no answer. Tarvels checks it again the next time you open it');
    expect(storage.stored().pending).toHaveLength(1);
    await wait(400);
    expect(text()).not.toContain('Which Tarvel should your AI set up first?');
  });

  it('a make that timed out is retried at the next start and accepted when the program knows it by its record', async () => {
    const storage = memoryStorage({ [KEY]: { made: [], pending: [{ candidate: site, name: 'site' }], answered: false } });
    const { fake } = await show({
      storage,
      make: () => ({ ok: false, code: 'already_in_tarvel', details: { tarvelId: 't9', tarvelName: 'site', via: 'record' } }),
    });
    expect(fake.named('firstTarvelsCandidates')).toEqual([]);
    expect(fake.named('firstTarvelsMake')).toEqual([[{ rootDir: '/home/u/site', name: 'site' }]]);
    expect(storage.stored()).toMatchObject({ made: [{ tarvelId: 't9' }], pending: [] });
    expect(text()).toContain('Which Tarvel should your AI set up first?');
  });

  it('an answered progress only retries pending makes, quietly', async () => {
    const storage = memoryStorage({ [KEY]: { made: [], pending: [{ candidate: site, name: 'site' }], answered: true } });
    const { fake } = await show({ storage, make: () => made });
    expect(fake.named('firstTarvelsMake')).toHaveLength(1);
    expect(storage.stored().made).toHaveLength(1);
    expect(document.body.querySelector('[role="dialog"]')).toBeNull();
  });

  it('refuses to make a tarvel whose progress cannot be stored', async () => {
    const { fake } = await show({ storage: memoryStorage({}, true) });
    await click('Make 1 Tarvel');
    expect(fake.named('firstTarvelsMake')).toEqual([]);
    expect(text()).toContain('site: Tarvels couldn\'t save its progress on this Mac (its storage is full or blocked).');
  });

  it('"Not now" on the second step opens the workspace and warns when the answer cannot be stored', async () => {
    const storage = memoryStorage({ [KEY]: { made: [{ tarvelId: 't9', name: 'site', path: '/home/u/site', tool: 'claude_code' }], pending: [], answered: false } });
    const { navigate, onWarning } = await show({ storage });
    storage.setItem = () => {
      throw new DOMException('full', 'QuotaExceededError');
    };
    await click('Not now');
    expect(navigate).toHaveBeenCalledWith('/acme');
    expect(onWarning).toHaveBeenCalledWith('Couldn\'t save your answer on this Mac', 'Tarvels couldn\'t save its progress on this Mac (its storage is full or blocked). Tarvels may ask again the next time you open it.');
  });

  it('skips made tarvels that already have a purpose', async () => {
    const storage = memoryStorage({ [KEY]: { made: [{ tarvelId: 't9', name: 'site', path: '/home/u/site', tool: 'codex' }], pending: [], answered: false } });
    await show({ storage, props: { hasPurpose: (id) => id === 't9' } });
    expect(document.body.querySelector('[role="dialog"]')).toBeNull();
  });

  it('lists projects already in a tarvel and says when the command is installed', async () => {
    await show({
      candidates: [site, { path: '/home/u/docs', name: 'docs', tarvel: { id: 't1' }, repository: { displayName: 'acme/docs' } }],
      state: { cliStatus: { cliAvailable: true, cliInstalled: true, cliBroken: false, installState: 'current', repairAction: 'none' } },
    });
    expect(text()).toContain('Already in a Tarvel');
    expect(text()).toContain('acme/docs');
    expect(text()).toContain('Your terminal and AI apps can use Tarvels too: tarvels is already installed.');
    expect(maybeButton('Make 1 Tarvel')).toBeDefined();
  });
});
