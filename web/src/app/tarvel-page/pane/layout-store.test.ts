// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { paneLayoutStore, type KeyValueStorage } from './layout-store.ts';

function memory(seed: Record<string, string> = {}): KeyValueStorage & { data: Map<string, string> } {
  const data = new Map(Object.entries(seed));
  return { data, getItem: (key) => data.get(key) ?? null, setItem: (key, value) => void data.set(key, value) };
}

const refusing: KeyValueStorage = {
  getItem: () => {
    throw new Error('SecurityError');
  },
  setItem: () => {
    throw new Error('QuotaExceededError');
  },
};

describe('the pane layout store', () => {
  it('reads defaults from an empty profile: the first ratio, every tarvel collapsed', () => {
    const store = paneLayoutStore(memory());
    expect(store.ratio()).toBe(0.28);
    expect(store.collapsed('tarvel_a')).toBe(true);
    expect(store.focusRatio('tarvel_a', 'setup_wizard')).toBeNull();
    expect(store.pulses()).toBe(0);
  });

  it('writes the texts other windows and later loads read', () => {
    const storage = memory();
    const store = paneLayoutStore(storage);
    store.setRatio(0.31000000000000005);
    store.setCollapsed('tarvel_a', false);
    store.setCollapsed('tarvel_b', true);
    store.setFocusRatio('tarvel_a', 'page_details', 0.6);
    expect(Object.fromEntries(storage.data)).toEqual({
      'tarvels:agent-pane:ratio': '0.31',
      'tarvels:agent-pane:collapsed:tarvel_a': '0',
      'tarvels:agent-pane:collapsed:tarvel_b': '1',
      'tarvels:agent-pane:focus-ratio:tarvel_a:page_details': '0.6',
    });
    const again = paneLayoutStore(storage);
    expect([again.ratio(), again.collapsed('tarvel_a'), again.focusRatio('tarvel_a', 'page_details'), again.focusRatio('tarvel_a', 'setup_wizard')]).toEqual([0.31, false, 0.6, null]);
  });

  it('falls back to the first stop for a stored ratio that is not a number', () => {
    expect(paneLayoutStore(memory({ 'tarvels:agent-pane:ratio': 'wide' })).ratio()).toBe(0.28);
  });

  it('counts pulses up to the limit and then refuses', () => {
    const storage = memory({ 'tarvels:agent-pane:focus-pulses': '1' });
    const store = paneLayoutStore(storage);
    expect([store.takePulse(3), store.takePulse(3), store.takePulse(3)]).toEqual([true, true, false]);
    expect(storage.data.get('tarvels:agent-pane:focus-pulses')).toBe('3');
  });

  it('works from defaults when storage refuses, and still stops pulsing', () => {
    const store = paneLayoutStore(refusing);
    expect(() => store.setRatio(0.5)).not.toThrow();
    expect(store.ratio()).toBe(0.28);
    expect(store.collapsed('tarvel_a')).toBe(true);
    expect([store.takePulse(3), store.takePulse(3), store.takePulse(3), store.takePulse(3)]).toEqual([true, true, true, false]);
  });

  it('works without any storage', () => {
    const store = paneLayoutStore(null);
    store.setCollapsed('tarvel_a', false);
    expect(store.collapsed('tarvel_a')).toBe(true);
  });
});
