import { act } from 'react';
import { createRoot } from 'react-dom/client';
import { describe, expect, it, vi } from 'vitest';
import { useAuth, useDesktopAuth } from './DesktopAuthProvider.tsx';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

describe('session hooks outside their provider', () => {
  it.each([
    ['useDesktopAuth', useDesktopAuth, 'useDesktopAuth must be used within a DesktopAuthProvider'],
    ['useAuth', useAuth, 'useAuth must be used within an AuthProvider'],
  ])('%s throws', (_name, hook, text) => {
    const seen: unknown[] = [];
    function Probe() {
      try {
        hook();
      } catch (error) {
        seen.push(error);
      }
      return null;
    }
    const spy = vi.spyOn(console, 'error').mockImplementation(() => {});
    const root = createRoot(document.createElement('div'));
    act(() => root.render(<Probe />));
    act(() => root.unmount());
    spy.mockRestore();
    expect((seen[0] as Error).message).toBe(text);
  });
});
