// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { checkContrast } from './contrast.ts';
import { HEX_MESSAGE } from './definition.ts';
import { fieldError, fieldText, fixContrast, hasFieldErrors, setFont, setNumber, startEditing, typeColour, undoRepair } from './editor.ts';
import { issueField } from './ThemeEditor.tsx';

const FAILING = { light: { surfaceRaised: '#E9ECEF' } };

describe('colour fields', () => {
  it.each([
    ['#12345', HEX_MESSAGE, '#637080'],
    ['#1234567', HEX_MESSAGE, '#637080'],
    ['637080', HEX_MESSAGE, '#637080'],
    ['#4a5260', null, '#4A5260'],
  ])('typing %j shows %j and keeps %s in the draft', (text, error, kept) => {
    const state = typeColour(startEditing(null), 'light.muted', text);
    expect(fieldText(state, 'light.muted')).toBe(text);
    expect(fieldError(state, 'light.muted')).toBe(error);
    expect(state.definition.light.muted).toBe(kept);
    expect(hasFieldErrors(state)).toBe(error !== null);
  });

  it('edits the header palette of one mode only', () => {
    const state = typeColour(startEditing(null), 'header.dark.background', '#000000');
    expect(state.definition.header.dark.background).toBe('#000000');
    expect(state.definition.header.light.background).toBe('#FFFFFF');
  });
});

describe('contrast repair and Undo', () => {
  it('repairs, then Undo brings back exactly the draft before it', () => {
    const start = typeColour(startEditing(FAILING), 'light.link', '#3153cb');
    const fixed = fixContrast(start);
    expect(checkContrast(fixed.definition)).toEqual([]);
    expect(fixed.definition.light.muted).not.toBe('#637080');
    expect(fieldText(fixed, 'light.muted')).toBe(fixed.definition.light.muted);
    const undone = undoRepair(fixed);
    expect(undone.definition).toEqual(start.definition);
    expect(fieldText(undone, 'light.muted')).toBe('#637080');
    expect(undone.beforeRepair).toBeNull();
  });

  it('replaces a typed text of a repaired colour with the colour itself', () => {
    const typed = typeColour(startEditing(null), 'light.muted', '#c0c4c8');
    const fixed = fixContrast(typed);
    expect(fieldText(fixed, 'light.muted')).toBe(fixed.definition.light.muted);
  });

  it('drops the Undo once the person edits again', () => {
    const fixed = fixContrast(startEditing(FAILING));
    expect(fixed.beforeRepair).not.toBeNull();
    expect(typeColour(fixed, 'dark.accent', '#99AAFF').beforeRepair).toBeNull();
  });

  it('does nothing when nothing fails', () => {
    const state = startEditing(null);
    expect(fixContrast(state)).toBe(state);
  });

  it.each([
    [{ mode: 'light', role: 'muted' }, 'light.muted'],
    [{ mode: 'dark', role: 'headerForeground' }, 'header.dark.foreground'],
    [{ mode: 'light', role: 'foreground' }, 'light.foreground'],
  ] as const)('an issue of %j selects the field %s', (issue, field) => {
    expect(issueField({ ...issue, against: 'surface', ratio: 1, required: 4.5, label: '' })).toBe(field);
  });
});

describe('typography and shape', () => {
  it.each([
    ['typography', 'headingSizePx', 400, 96],
    ['typography', 'bodyLineHeight', 0, 0.8],
    ['shape', 'borderWidthPx', Number.NaN, 1],
    ['shape', 'cardRadiusPx', 50, 32],
  ] as const)('%s.%s set to %s holds %s', (group, key, value, expected) => {
    const state = setNumber(startEditing(null), group, key, value);
    expect((state.definition[group] as unknown as Record<string, number>)[key]).toBe(expected);
  });

  it('keeps a company family name as typed text, with control characters dropped', () => {
    const state = setFont(startEditing(null), 'bodyFont', { source: 'company', family: 'x;}body{display:none\n', faces: [] });
    expect(state.definition.typography.bodyFont).toEqual({ source: 'company', family: 'x;}body{display:none', faces: [] });
  });
});
