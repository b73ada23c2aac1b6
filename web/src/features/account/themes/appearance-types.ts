// An App's appearance as the service answers it: the theme version it shows
// and whether it still follows that theme.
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
