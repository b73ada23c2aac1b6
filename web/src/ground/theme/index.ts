// The themes' colours: the token table and the style sheet written from it.
import './theme.css';

export { CHROME_NAMES, THEME_TOKENS, TOKEN_NAMES, themeSwatches, type ChromeName, type ColourScheme, type ThemeName, type ThemeSwatches, type ThemeTokens, type TokenName } from './tokens.ts';
export { readableInk } from './ink.ts';
