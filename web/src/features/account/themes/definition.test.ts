// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { defaultTheme, hexProblem, readDefinition, readFont, readHex, HEX_MESSAGE } from './definition.ts';

describe('readHex', () => {
  it.each([
    ['#3e5cda', '#3E5CDA'],
    [' #ABCDEF ', '#ABCDEF'],
    ['#12345', null],
    ['#1234567', null],
    ['123456', null],
    ['#12345g', null],
    ['red', null],
    ['#fff', null],
    ['#123456;}body{display:none', null],
    [0x123456, null],
    [null, null],
  ])('%j reads as %j', (value, expected) => {
    expect(readHex(value)).toBe(expected);
  });

  it('names the six-digit form when a colour is refused', () => {
    expect(hexProblem('#12345')).toBe(HEX_MESSAGE);
    expect(HEX_MESSAGE).toBe('Use six hex digits, such as #123456.');
    expect(hexProblem('#123456')).toBeNull();
  });
});

describe('readDefinition', () => {
  it('answers the default theme for anything that is not a definition', () => {
    for (const value of [null, undefined, 'theme', 42, [], {}]) expect(readDefinition(value)).toEqual(defaultTheme());
  });

  it('derives the shape from the radius, capping card rounding at 32 px', () => {
    expect(readDefinition({ shape: { radiusPx: 12 } }).shape).toMatchObject({ controlRadiusPx: 12, cardRadiusPx: 20 });
    expect(readDefinition({ shape: { radiusPx: 28 } }).shape).toMatchObject({ controlRadiusPx: 28, cardRadiusPx: 32 });
  });

  it('keeps well-formed colours and replaces the rest role by role', () => {
    const theme = readDefinition({ light: { muted: '#112233', surface: '#fff', link: 7 }, dark: { accent: '#aabbcc' } });
    expect(theme.light.muted).toBe('#112233');
    expect(theme.light.surface).toBe('#FFFFFF');
    expect(theme.light.link).toBe('#3153CB');
    expect(theme.dark.accent).toBe('#AABBCC');
    expect(theme.header.light).toEqual({ background: '#FFFFFF', foreground: '#17202A' });
  });

  it.each([
    ['typography', 'headingSizePx', 200, 96],
    ['typography', 'headingSizePx', 2, 8],
    ['typography', 'bodySizePx', Number.NaN, 16],
    ['typography', 'bodySizePx', '18', 16],
    ['typography', 'controlSizePx', Number.POSITIVE_INFINITY, 14],
    ['typography', 'bodyWeight', 1000, 900],
    ['typography', 'headingWeight', 50, 100],
    ['typography', 'controlWeight', 649.6, 650],
    ['typography', 'bodyLineHeight', 5, 3],
    ['typography', 'headingLineHeight', 0.1, 0.8],
    ['typography', 'headingLetterSpacingEm', -1, -0.2],
    ['typography', 'headingLetterSpacingEm', 0.9, 0.5],
    ['shape', 'radiusPx', -4, 0],
    ['shape', 'cardRadiusPx', 40, 32],
    ['shape', 'controlRadiusPx', 40, 32],
    ['shape', 'borderWidthPx', 12, 8],
    ['shape', 'borderWidthPx', null, 1],
  ] as const)('%s.%s %j reads as %j', (group, key, value, expected) => {
    const theme = readDefinition({ [group]: { [key]: value } });
    expect((theme[group] as unknown as Record<string, unknown>)[key]).toBe(expected);
  });

  it.each([
    ['density', 'dense', 'standard'],
    ['density', 'compact', 'compact'],
    ['elevation', 'huge', 'subtle'],
    ['elevation', 'none', 'none'],
  ])('shape %s %j reads as %j', (key, value, expected) => {
    expect((readDefinition({ shape: { [key]: value } }).shape as unknown as Record<string, unknown>)[key]).toBe(expected);
  });

  it('keeps only logo file ids', () => {
    expect(readDefinition({ logo: { lightFileId: 'file_abc1', darkFileId: 'https://x.test/logo.png', description: 'Acme' } }).logo).toEqual({
      lightFileId: 'file_abc1',
      darkFileId: null,
      description: 'Acme',
    });
  });
});

describe('readFont', () => {
  const fallback = { source: 'catalog', family: 'System' } as const;
  it.each([
    ['a catalog font', { source: 'catalog', family: 'General Sans' }, { source: 'catalog', family: 'General Sans' }],
    ['a font outside the catalog', { source: 'catalog', family: 'Comic Sans' }, fallback],
    ['no source', { family: 'Inter' }, fallback],
    ['a company family without a name', { source: 'company', family: '  ', faces: [] }, fallback],
    [
      'a company family with control characters',
      { source: 'company', family: 'Acme\nSans\u0000', faces: [] },
      { source: 'company', family: 'AcmeSans', faces: [] },
    ],
  ])('%s', (_, value, expected) => {
    expect(readFont(value, fallback)).toEqual(expected);
  });

  it('keeps only faces of web font files', () => {
    const font = readFont(
      {
        source: 'company',
        family: 'Acme',
        faces: [
          { fileId: 'file_1', fileName: 'acme.woff2', weight: 400 },
          { fileId: 'file_2', fileName: 'Acme-Bold.WOFF', weight: 1200, style: 'italic' },
          { fileId: 'file_3', fileName: 'acme.ttf' },
          { fileId: 'file_4', fileName: 'acme.otf', style: 'oblique' },
          { fileId: 'file_5', fileName: 'acme.svg' },
          { fileId: 'file_6', fileName: 'acme.woff2.js' },
          { fileId: 'file_7', fileName: '.woff2' },
          { fileId: '../x', fileName: 'acme.woff2' },
        ],
      },
      fallback,
    );
    expect(font).toEqual({
      source: 'company',
      family: 'Acme',
      faces: [
        { fileId: 'file_1', fileName: 'acme.woff2', weight: 400, style: 'normal' },
        { fileId: 'file_2', fileName: 'Acme-Bold.WOFF', weight: 900, style: 'italic' },
        { fileId: 'file_3', fileName: 'acme.ttf', weight: 400, style: 'normal' },
        { fileId: 'file_4', fileName: 'acme.otf', weight: 400, style: 'normal' },
      ],
    });
  });
});
