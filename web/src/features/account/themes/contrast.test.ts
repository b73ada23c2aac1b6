// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { contrastRatio } from './colour.ts';
import { checkContrast, formatRatio, repairColour, repairContrast, statusTint } from './contrast.ts';
import { defaultTheme, type ThemeDefinition } from './definition.ts';

const withLight = (light: Partial<ThemeDefinition['light']>, dark: Partial<ThemeDefinition['dark']> = {}): ThemeDefinition => {
  const theme = defaultTheme();
  return { ...theme, light: { ...theme.light, ...light }, dark: { ...theme.dark, ...dark } };
};
const keys = (theme: ThemeDefinition) => checkContrast(theme).map((i) => `${i.mode} ${i.role}/${i.against}`);

describe('checkContrast', () => {
  it('finds nothing wrong with the default theme', () => {
    expect(checkContrast(defaultTheme())).toEqual([]);
  });

  it('lists secondary text failing on the raised surface', () => {
    const [issue, ...rest] = checkContrast(withLight({ surfaceRaised: '#E9ECEF' }));
    expect(rest).toEqual([]);
    expect(issue).toMatchObject({ mode: 'light', role: 'muted', against: 'surfaceRaised', required: 4.5, label: 'Secondary text on Raised surface: 4.25:1, needs 4.5:1' });
  });

  it.each([
    ['focus below 3:1 on one surface', withLight({ focus: '#A0B0F0' }), 'light focus/surface'],
    ['button text on its fill', withLight({ accentForeground: '#8899EE' }), 'light accentForeground/accent'],
    ['error text on its fill', withLight({}, { dangerForeground: '#E08090' }), 'dark dangerForeground/danger'],
    ['body text on a status tint, held to the derived mark', withLight({ foreground: '#5F6975', danger: '#FF0000' }), 'light foreground/dangerTint'],
  ])('lists %s', (_, theme, key) => {
    expect(keys(theme)).toContain(key);
  });

  it('checks the public header pair', () => {
    const theme = defaultTheme();
    theme.header.dark = { background: '#15191F', foreground: '#303A46' };
    expect(keys(theme)).toEqual(['dark headerForeground/headerBackground']);
  });

  it('mixes a status tint per channel with rounding', () => {
    // 0.14·(199, 44, 65) + 0.86·(255, 255, 255), each channel rounded
    expect(statusTint('#C72C41', '#FFFFFF', 'danger')).toBe('#F7E1E4');
    expect(statusTint('#926000', '#FFFFFF', 'warning')).toBe('#EBE2D1');
  });

  it.each([
    [4.499, '4.49:1'],
    [4.5, '4.50:1'],
    [21, '21.00:1'],
  ])('shows %s without rounding up as %s', (ratio, text) => {
    expect(formatRatio(ratio)).toBe(text);
  });
});

describe('repairContrast', () => {
  it('fixes secondary text on the raised surface and changes nothing else', () => {
    const theme = withLight({ surfaceRaised: '#E9ECEF' });
    const { theme: repaired, changes } = repairContrast(theme);
    expect(changes.map((c) => `${c.mode} ${c.role}`)).toEqual(['light muted']);
    expect(contrastRatio(repaired.light.muted, '#E9ECEF')).toBeGreaterThanOrEqual(4.55);
    expect(checkContrast(repaired)).toEqual([]);
    expect({ ...repaired.light, muted: theme.light.muted }).toEqual(theme.light);
    expect(repaired.dark).toEqual(theme.dark);
  });

  it('moves towards whichever of black or white stays nearer the colour', () => {
    // light text on a light card: darkening is the short way
    const darkened = repairContrast(withLight({ link: '#8FA4F0' })).theme.light.link;
    expect(contrastRatio(darkened, '#000000')).toBeLessThan(contrastRatio('#8FA4F0', '#000000'));
    // dark text on the dark palette: lightening is
    const lightened = repairContrast(withLight({}, { muted: '#4A5260' })).theme.dark.muted;
    expect(contrastRatio(lightened, '#FFFFFF')).toBeLessThan(contrastRatio('#4A5260', '#FFFFFF'));
  });

  it('adjusts surfaces first when no text colour reads on all of them', () => {
    const theme = withLight({ surfaceRaised: '#15191F' });
    const { theme: repaired, changes } = repairContrast(theme);
    expect(changes.map((c) => c.role)).toContain('surfaceRaised');
    expect(repaired.light.surface).toBe('#FFFFFF');
    expect(checkContrast(repaired)).toEqual([]);
  });

  it('repairs fills, focus and the header until nothing is listed', () => {
    const theme = withLight({ accentForeground: '#8899EE', focus: '#E0E4F8' }, { successForeground: '#70C090' });
    theme.header.light = { background: '#3E5CDA', foreground: '#6A80E0' };
    const repaired = repairContrast(theme).theme;
    expect(checkContrast(theme).length).toBeGreaterThan(0);
    expect(checkContrast(repaired)).toEqual([]);
    expect(repaired.light.accent).toBe(theme.light.accent);
    expect(repaired.header.light.background).toBe('#3E5CDA');
  });

  it('leaves a passing theme as it is', () => {
    expect(repairContrast(defaultTheme()).changes).toEqual([]);
  });
});

describe('repairColour', () => {
  it('answers null when neither end passes', () => {
    expect(repairColour('#808080', () => false)).toBeNull();
  });
  it('answers the colour itself when it already passes', () => {
    expect(repairColour('#123456', () => true)).toBe('#123456');
  });
});
