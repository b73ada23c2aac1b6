// Themes: definitions, the variables Apps receive, contrast, the editor.
export type { AppAppearance } from './appearance-types.ts';

// The "--tarvels-host-…" variables of a theme definition (any shape: values
// are checked and fall back to the default theme's).
export { hostVariables, applyHostVariables, HOST_PREFIX } from './variables.ts';
export { defaultTheme, readDefinition, HEX_MESSAGE, type ThemeDefinition, type PaletteMode } from './definition.ts';
export { checkContrast, repairContrast, type ContrastIssue, type ColourChange } from './contrast.ts';
export { ThemeEditorRoute, ThemeEditorScreen } from './ThemeEditor.tsx';
export { ThemePreview } from './ThemePreview.tsx';
export { AppAppearanceSection } from './AppAppearanceSection.tsx';
export { ThemeServiceContext, relayThemeService, useThemeService, type ThemeService, type ThemeSummary } from './service.ts';
