import { afterEach, describe, expect, it, vi } from 'vitest';
import {
  applyStoredAppearance,
  applyTheme,
  currentShader,
  followAppearance,
  parseShader,
  parseThemeSelection,
  setShader,
  setShaderOn,
  SHADER_OPTIONS,
  subscribeShader,
  THEMES,
} from './theme.ts';

afterEach(() => {
  localStorage.clear();
  vi.restoreAllMocks();
  const root = document.documentElement;
  root.className = '';
  root.removeAttribute('data-sidebar-shader');
});

describe('stored theme and shader', () => {
  const themes: [unknown, string][] = [
    ['midnight', 'midnight'],
    ['high-contrast', 'high-contrast'],
    ['sepia', 'system'],
    [null, 'system'],
    ['Dark', 'system'],
  ];
  it.each(themes)('theme %j reads as %s', (stored, expected) => {
    expect(parseThemeSelection(stored)).toBe(expected);
  });

  const shaders: [unknown, string][] = [
    ['contours', 'contours'],
    ['off', 'off'],
    ['on', 'electricity'],
    ['plasma', 'electricity'],
    [null, 'electricity'],
  ];
  it.each(shaders)('shader %j reads as %s', (stored, expected) => {
    expect(parseShader(stored)).toBe(expected);
  });

  it('lists themes and shaders in their order', () => {
    expect(THEMES.map((t) => t.value)).toEqual(['system', 'light', 'dark', 'signal', 'paper', 'midnight', 'high-contrast', 'amoled']);
    expect(SHADER_OPTIONS.map((o) => o.label)).toEqual(['Aurora', 'Contours', 'Terraces', 'Halftone', 'Interference', 'Refraction', 'Off']);
  });
});

describe('applying a theme', () => {
  const cases: [string, boolean, string, string][] = [
    ['system', false, 'light', 'light'],
    ['system', true, 'dark', 'dark'],
    ['paper', true, 'paper', 'light'],
    ['midnight', false, 'midnight', 'dark'],
    ['amoled', false, 'amoled', 'dark'],
    ['high-contrast', false, 'high-contrast', 'dark'],
    ['signal', true, 'signal', 'light'],
  ];
  it.each(cases)('%s (device dark: %s) is %s, %s', (selection, dark, resolved, scheme) => {
    const root = document.documentElement;
    root.classList.add('midnight', 'paper', 'keep-me');
    const applied = applyTheme(document, parseThemeSelection(selection), dark);
    expect(applied).toEqual({ selection, resolvedTheme: resolved, scheme });
    expect(root.getAttribute('data-theme')).toBe(resolved);
    expect(root.getAttribute('data-theme-scheme')).toBe(scheme);
    expect([...root.classList].sort()).toEqual(['keep-me', resolved].sort());
  });

  it('boot applies what is stored, and the defaults when storage fails', () => {
    localStorage.setItem('tarvels-theme', 'dark');
    localStorage.setItem('tarvels-sidebar-shader', 'halftone');
    applyStoredAppearance();
    expect(document.documentElement.getAttribute('data-theme')).toBe('dark');
    expect(document.documentElement.getAttribute('data-sidebar-shader')).toBe('halftone');

    vi.spyOn(Storage.prototype, 'getItem').mockImplementation(() => {
      throw new Error('denied');
    });
    applyStoredAppearance();
    expect(document.documentElement.getAttribute('data-theme')).toMatch(/^(light|dark)$/);
    expect(document.documentElement.getAttribute('data-sidebar-shader')).toBe('electricity');
  });
});

describe('setting the shader', () => {
  it('stores, applies and announces it; a failed write still applies', () => {
    const heard = vi.fn();
    const stop = subscribeShader(heard);
    setShader('terraces');
    expect(localStorage.getItem('tarvels-sidebar-shader')).toBe('terraces');
    expect(currentShader()).toBe('terraces');
    setShaderOn(true);
    expect(localStorage.getItem('tarvels-sidebar-shader')).toBe('electricity');
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new Error('full');
    });
    setShaderOn(false);
    expect(currentShader()).toBe('off');
    expect(heard).toHaveBeenCalledTimes(3);
    window.dispatchEvent(new StorageEvent('storage', { key: 'tarvels-sidebar-shader' }));
    window.dispatchEvent(new StorageEvent('storage', { key: null }));
    window.dispatchEvent(new StorageEvent('storage', { key: 'tarvels-theme' }));
    expect(heard).toHaveBeenCalledTimes(5);
    stop();
    setShader('contours');
    expect(heard).toHaveBeenCalledTimes(5);
  });

  it('reads the attribute before storage', () => {
    localStorage.setItem('tarvels-sidebar-shader', 'contours');
    expect(currentShader()).toBe('contours');
    document.documentElement.setAttribute('data-sidebar-shader', 'off');
    expect(currentShader()).toBe('off');
  });
});

describe('appearance chosen in another window', () => {
  it('applies the theme and the background that another window stored', () => {
    const stop = followAppearance(document);
    try {
      localStorage.setItem('tarvels-theme', 'paper');
      window.dispatchEvent(new StorageEvent('storage', { key: 'tarvels-theme' }));
      expect(document.documentElement.className).toBe('paper');
      expect(document.documentElement.getAttribute('data-theme-scheme')).toBe('light');
      localStorage.setItem('tarvels-sidebar-shader', 'halftone');
      window.dispatchEvent(new StorageEvent('storage', { key: 'tarvels-sidebar-shader' }));
      expect(document.documentElement.getAttribute('data-sidebar-shader')).toBe('halftone');
      localStorage.setItem('tarvels-theme', 'midnight');
      window.dispatchEvent(new StorageEvent('storage', { key: null }));
      expect(document.documentElement.getAttribute('data-theme')).toBe('midnight');
    } finally {
      stop();
    }
    localStorage.setItem('tarvels-theme', 'amoled');
    window.dispatchEvent(new StorageEvent('storage', { key: 'tarvels-theme' }));
    expect(document.documentElement.getAttribute('data-theme')).toBe('midnight');
  });

  it('follows the device for "system" when its scheme changes', () => {
    let dark = false;
    const listeners = new Set<() => void>();
    vi.stubGlobal(
      'matchMedia',
      (query: string) =>
        ({
          get matches() {
            return dark;
          },
          media: query,
          addEventListener: (_: string, l: () => void) => listeners.add(l),
          removeEventListener: (_: string, l: () => void) => listeners.delete(l),
        }) as unknown as MediaQueryList,
    );
    const stop = followAppearance(document);
    dark = true;
    listeners.forEach((l) => l());
    expect(document.documentElement.getAttribute('data-theme')).toBe('dark');
    stop();
    expect(listeners.size).toBe(0);
    vi.unstubAllGlobals();
  });
});
