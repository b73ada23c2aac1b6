// @vitest-environment node
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { signOutToLogin } from './sign-out.ts';

beforeEach(() => {
  vi.useFakeTimers();
});
afterEach(() => {
  vi.useRealTimers();
});

describe('signing out from a failed screen', () => {
  it.each([
    ['once the sign-out finishes', () => Promise.resolve(), 0],
    ['after a failed sign-out', () => Promise.reject(new Error('vault locked')), 0],
    ['after three seconds when the sign-out never ends', () => new Promise<void>(() => {}), 3_000],
  ])('goes to the sign-in page %s', async (_name, logout, at) => {
    const replace = vi.fn();
    const done = signOutToLogin(logout, replace);
    if (at > 0) {
      await vi.advanceTimersByTimeAsync(at - 1);
      expect(replace).not.toHaveBeenCalled();
      await vi.advanceTimersByTimeAsync(1);
    }
    await done;
    expect(replace.mock.calls).toEqual([['/login']]);
  });
});
