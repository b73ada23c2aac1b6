// An App's appearance: pick a published theme, preview it, apply it for
// everyone using the App. An App whose theme source was archived or became
// inaccessible keeps showing its frozen version until it is duplicated or
// reconnected. A failed apply keeps the preview.
import { useCallback, useEffect, useState } from 'react';
import { Alert, Button, Spinner } from '@ground/kit/index.ts';
import type { AppAppearance } from './appearance-types.ts';
import { useThemeService, type ThemeSummary } from './service.ts';
import { ThemePreview } from './ThemePreview.tsx';
import './themes.css';

export const APPEARANCE_TEXTS = {
  intro: 'Preview a published theme, then apply it to this app.',
  apply: 'Apply theme',
  applyHint: 'Apply updates the saved branding for everyone using this app.',
  duplicate: 'Duplicate published version',
  reconnect: 'Reconnect theme',
  loadFailed: 'Themes could not be loaded. Try again.',
  applyFailed: 'The theme could not be applied. Your preview was kept.',
  duplicateFailed: 'Could not duplicate theme.',
  updateFailed: 'App appearance could not be updated. Try again.',
  none: "No published themes available. Create one from Memory's New › Theme and publish it to use it here.",
} as const;

// Themes an App can apply: published and not archived.
export function publishedThemes(themes: ThemeSummary[]): ThemeSummary[] {
  return themes.filter((t) => !t.archived && t.currentVersion !== null);
}

export function AppAppearanceSection({ appId, appearance: given, onChanged }: { appId: string; appearance: AppAppearance | null; onChanged?(): void }) {
  const service = useThemeService();
  const [appearance, setAppearance] = useState(given);
  const [themes, setThemes] = useState<ThemeSummary[] | null>(null);
  const [loadFailed, setLoadFailed] = useState(false);
  const [previewId, setPreviewId] = useState<string | null>(null);
  const [failure, setFailure] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);
  useEffect(() => setAppearance(given), [given]);

  const load = useCallback(() => {
    setLoadFailed(false);
    setThemes(null);
    service.readable().then(
      (all) => setThemes(publishedThemes(all)),
      () => setLoadFailed(true),
    );
  }, [service]);
  useEffect(load, [load]);

  const assigned = appearance?.theme ?? null;
  const frozen = assigned?.followState === 'frozen';
  const canManage = appearance?.canManageTheme ?? false;
  const preview = themes?.find((t) => t.id === previewId) ?? null;

  const change = async (step: () => ReturnType<typeof service.setAppTheme>, failed: string) => {
    setBusy(true);
    setFailure(null);
    try {
      const answer = await step();
      if (!answer.ok) return setFailure(failed);
      setAppearance(answer.appearance);
      setPreviewId(null);
      onChanged?.();
    } catch {
      setFailure(failed);
    } finally {
      setBusy(false);
    }
  };

  const apply = () =>
    preview &&
    change(() => service.setAppTheme({ appId, themeId: preview.id, themeVersionId: preview.currentVersionId, expectedAssignmentRevision: assigned?.assignmentRevision ?? null }), APPEARANCE_TEXTS.applyFailed);
  const duplicate = () => change(() => service.duplicateAppTheme({ appId, requestId: globalThis.crypto.randomUUID() }), APPEARANCE_TEXTS.duplicateFailed);
  const reconnect = () =>
    assigned?.themeId && change(() => service.setAppTheme({ appId, themeId: assigned.themeId, expectedAssignmentRevision: assigned.assignmentRevision }), APPEARANCE_TEXTS.updateFailed);

  return (
    <section className="app-appearance" aria-label="Appearance">
      <h2>Appearance</h2>
      <p>{APPEARANCE_TEXTS.intro}</p>
      {assigned?.themeName ? (
        <p>
          {assigned.themeName}
          {assigned.themeVersion !== null ? ` · version ${assigned.themeVersion}` : ''}
        </p>
      ) : null}
      {appearance?.blockedReason ? <Alert>{appearance.blockedReason}</Alert> : null}
      {frozen ? (
        <Alert title="This app keeps a frozen copy of its theme">
          <p>Its theme source was archived or is no longer available, so the published version stays as it was.</p>
          {canManage ? (
            <div className="theme-editor-actions">
              <Button variant="outline" disabled={busy} onClick={() => void duplicate()}>
                {APPEARANCE_TEXTS.duplicate}
              </Button>
              {assigned?.themeId ? (
                <Button variant="outline" disabled={busy} onClick={() => void reconnect()}>
                  {APPEARANCE_TEXTS.reconnect}
                </Button>
              ) : null}
            </div>
          ) : null}
        </Alert>
      ) : null}
      {loadFailed ? (
        <Alert variant="destructive" title={APPEARANCE_TEXTS.loadFailed}>
          <Button variant="outline" onClick={load}>
            Try again
          </Button>
        </Alert>
      ) : themes === null ? (
        <Spinner label="Loading themes" />
      ) : themes.length === 0 ? (
        <p>{APPEARANCE_TEXTS.none}</p>
      ) : (
        <div className="app-appearance-themes" role="group" aria-label="Published themes">
          {themes.map((t) => (
            <Button key={t.id} variant={t.id === previewId ? 'secondary' : 'outline'} aria-pressed={t.id === previewId} disabled={!canManage} onClick={() => setPreviewId(t.id)}>
              {t.name}
            </Button>
          ))}
        </div>
      )}
      {failure ? <Alert variant="destructive">{failure}</Alert> : null}
      <ThemePreview definition={preview?.currentVersion?.definition ?? assigned?.definition ?? null} mode="light" label="App theme preview" />
      {canManage && themes && themes.length > 0 ? (
        <div>
          <Button disabled={busy || !preview} onClick={() => void apply()}>
            {APPEARANCE_TEXTS.apply}
          </Button>
          <p className="theme-preview-muted">{APPEARANCE_TEXTS.applyHint}</p>
        </div>
      ) : null}
    </section>
  );
}
