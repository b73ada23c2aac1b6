import { describe, expect, it } from 'vitest';
import { contrastRatio } from './colour.ts';
import { applyHostVariables, ENTITY_SHADES, hostVariables, quoteFamily } from './variables.ts';

const v = (definition: unknown, mode: 'light' | 'dark' = 'light') => hostVariables(definition, mode);

describe('hostVariables', () => {
  it('hands Apps the default theme when there is none', () => {
    expect(v(null)).toMatchObject({
      '--tarvels-host-surface': '#FFFFFF',
      '--tarvels-host-surface-subtle': '#F7F8FA',
      '--tarvels-host-muted': '#637080',
      '--tarvels-host-accent-foreground': '#FFFFFF',
      '--tarvels-host-focus': '#3E5CDA',
      '--tarvels-host-radius': '8px',
      '--tarvels-host-body-size': '16px',
      '--tarvels-host-body-weight': '400',
      '--tarvels-host-body-line-height': '1.6',
      '--tarvels-host-heading-size': '32px',
      '--tarvels-host-heading-weight': '600',
      '--tarvels-host-heading-line-height': '1.12',
      '--tarvels-host-heading-tracking': '-0.025em',
      '--tarvels-host-control-size': '14px',
      '--tarvels-host-control-weight': '650',
      '--tarvels-host-control-radius': '8px',
      '--tarvels-host-card-radius': '16px',
      '--tarvels-host-border-width': '1px',
      '--tarvels-host-space-multiplier': '1',
      '--tarvels-host-card-shadow': '0 1px 3px rgba(0, 0, 0, 0.08)',
      '--tarvels-host-button-shadow': '0 1px 2px rgba(0, 0, 0, 0.08)',
    });
    expect(v(null, 'dark')).toMatchObject({ '--tarvels-host-surface': '#15191F', '--tarvels-host-danger': '#FF9DA9', '--tarvels-host-danger-foreground': '#4A111C' });
  });

  it('names every variable Apps rely on', () => {
    const names = Object.keys(v(null));
    const colours = ['surface', 'surface-subtle', 'surface-card', 'surface-raised', 'surface-overlay', 'foreground', 'prose-foreground', 'muted', 'border', 'accent', 'accent-foreground', 'link', 'danger', 'danger-foreground', 'warning', 'warning-foreground', 'success', 'success-foreground', 'focus', 'radius'];
    const kinds = ['calendar', 'todolist', 'research', 'thread', 'app', 'channel', 'document', 'plan', 'datatable', 'transcript', 'workstream'];
    const others = ['header-background', 'header-foreground', 'secondary-background', 'secondary-foreground', 'control-font', 'card-shadow-hover', 'space-multiplier'];
    for (const name of [...colours, ...kinds.flatMap((k) => [`entity-${k}`, `entity-${k}-bg`]), ...others]) expect(names).toContain('--tarvels-host-' + name);
  });

  it.each([
    ['none', 'none', 'none', 'none'],
    ['raised', '0 4px 16px rgba(0, 0, 0, 0.12)', '0 4px 16px rgba(0, 0, 0, 0.12)', '0 1px 2px rgba(0, 0, 0, 0.08)'],
  ])('elevation %s casts its shadows', (elevation, card, hover, button) => {
    expect(v({ shape: { elevation } })).toMatchObject({ '--tarvels-host-card-shadow': card, '--tarvels-host-card-shadow-hover': hover, '--tarvels-host-button-shadow': button });
  });

  it.each([
    ['compact', '0.8'],
    ['comfortable', '1.25'],
  ])('density %s spaces by %s', (density, multiplier) => {
    expect(v({ shape: { density } })['--tarvels-host-space-multiplier']).toBe(multiplier);
  });

  it('sets controls in the body font unless a control font is chosen', () => {
    expect(v({ typography: { bodyFont: { source: 'catalog', family: 'Instrument Sans' } } })['--tarvels-host-control-font']).toBe('"Instrument Sans", system-ui, sans-serif');
    expect(v({ typography: { controlFont: { source: 'catalog', family: 'System serif' } } })['--tarvels-host-control-font']).toMatch(/^ui-serif/);
  });

  it('falls back to the default for values that are not the theme kind', () => {
    expect(v({ light: { accent: 'red; background: url(x)' }, shape: { radiusPx: '8px;}' } })).toMatchObject({ '--tarvels-host-accent': '#3E5CDA', '--tarvels-host-radius': '8px' });
  });

  it('keeps entity text readable on its own background in both modes', () => {
    for (const shades of Object.values(ENTITY_SHADES)) {
      for (const mode of ['light', 'dark'] as const) expect(contrastRatio(shades[mode].text, shades[mode].background)).toBeGreaterThanOrEqual(4.5);
    }
  });
});

describe('font family names', () => {
  it.each([
    ['Acme Sans', '"Acme Sans"'],
    ['x;}body{display:none', '"x;}body{display:none"'],
    ['a"b', '"a\\"b"'],
    ['a\\"; color: red', '"a\\\\\\"; color: red"'],
  ])('%j stays one CSS string', (family, quoted) => {
    expect(quoteFamily(family)).toBe(quoted);
  });

  it('reach an element as one font-family value and nothing more', () => {
    const element = document.createElement('div');
    applyHostVariables(element, { ...v({ typography: { bodyFont: { source: 'company', family: 'x;}body{display:none', faces: [] } } }), color: 'red' });
    expect(element.style.getPropertyValue('--tarvels-host-body-font')).toBe('"x;}body{display:none", system-ui, sans-serif');
    expect(element.style.getPropertyValue('display')).toBe('');
    expect(element.style.getPropertyValue('color')).toBe('');
  });
});
