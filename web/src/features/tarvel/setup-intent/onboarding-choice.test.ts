// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { ONBOARDING_KEY, readOnboardingChoice, writeOnboardingChoice } from './onboarding-choice.ts';

function memory(initial: Record<string, string> = {}) {
  const values = new Map(Object.entries(initial));
  return { values, getItem: (k: string) => values.get(k) ?? null, setItem: (k: string, v: string) => void values.set(k, v) };
}

describe('the pane onboarding choice', () => {
  it.each([
    ['nothing stored', undefined, { choice: null, folder: false }],
    ['not JSON', '{', { choice: null, folder: false }],
    ['a list', '["codex"]', { choice: null, folder: false }],
    ['wrong kinds', '{"choice":3,"folder":"yes"}', { choice: null, folder: false }],
    ['a choice', '{"choice":"codex","folder":true}', { choice: 'codex', folder: true }],
  ])('reads %s', (_name, raw, choice) => {
    const storage = memory(raw === undefined ? {} : { [ONBOARDING_KEY('t1')]: raw });
    expect(readOnboardingChoice(storage, 't1')).toEqual(choice);
  });

  it("keeps the Codex app's fields and other tarvels' choices when writing", () => {
    const storage = memory({ [ONBOARDING_KEY('t1')]: '{"codexAppConnected":true,"choice":"claude"}', [ONBOARDING_KEY('t2')]: '{"choice":"cursor"}' });
    expect(writeOnboardingChoice(storage, 't1', { folder: true })).toEqual({ choice: 'claude', folder: true });
    expect(JSON.parse(storage.values.get(ONBOARDING_KEY('t1'))!)).toEqual({ codexAppConnected: true, choice: 'claude', folder: true });
    expect(readOnboardingChoice(storage, 't2').choice).toBe('cursor');
  });

  it('a storage that refuses writes still answers the choice made', () => {
    const storage = { getItem: () => null, setItem: () => {
      throw new Error('quota');
    } };
    expect(writeOnboardingChoice(storage, 't1', { choice: 'codex' })).toEqual({ choice: 'codex', folder: false });
  });
});
