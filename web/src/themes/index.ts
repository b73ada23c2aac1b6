// Themes: definitions, the variables Apps receive, contrast, the editor.
export interface AppAppearance {
  preset: string | null;
  canManageTheme: boolean;
  blockedReason: string | null;
  theme: {
    appId: string;
    themeId: string | null;
    themeVersionId: string | null;
    themeVersion: number | null;
    themeName: string | null;
    assignmentRevision: number | null;
    followState: 'active' | 'frozen';
    definition: unknown;
    canEditSource: boolean;
  } | null;
}

// The "--tarvels-host-…" variables of a theme definition (any shape: values
// are checked and fall back to the default theme's).
export { hostVariables, applyHostVariables, HOST_PREFIX } from './variables.ts';
export { defaultTheme, readDefinition, HEX_MESSAGE, type ThemeDefinition, type PaletteMode } from './definition.ts';

export function AppAppearanceSection(_props: { appId: string; appearance: AppAppearance | null; onChanged?(): void }) {
  return null;
}
