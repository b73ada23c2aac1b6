// The theme editor: both palettes and the public header, typography, the
// logo, shape, the contrast issues with their repair, versions, archive and
// a live preview. The draft stays here whatever the service answers; a
// stale refusal says so and leaves reloading to the person.
import { useCallback, useEffect, useMemo, useState, type ReactNode } from 'react';
import { useParams } from 'react-router';
import { Alert, Badge, Button, FormField, Input, PageHeader, Select, Spinner, toast } from '@ground/kit/index.ts';
import { CONTRAST_HINT, CONTRAST_TITLE, FIX_CONTRAST, FIX_CONTRAST_HINT, checkContrast, type ColourKey, type ContrastIssue } from './contrast.ts';
import {
  CATALOG_FONTS,
  DENSITIES,
  DENSITY_LABELS,
  ELEVATIONS,
  ELEVATION_LABELS,
  HEADER_LABELS,
  HEADER_PALETTE_LABEL,
  HEADER_ROLES,
  PALETTE_ROLES,
  ROLE_LABELS,
  type CatalogFont,
  type Density,
  type Elevation,
  type FontChoice,
  type LimitedNumber,
  type PaletteMode,
} from './definition.ts';
import {
  colourOf,
  fieldError,
  fieldText,
  fixContrast,
  hasFieldErrors,
  markSaved,
  setFont,
  setLogoDescription,
  setNumber,
  setShapeChoice,
  startEditing,
  typeColour,
  undoRepair,
  takeGenerated,
  type ColourField,
  type EditorState,
} from './editor.ts';
import { useThemeService, type ThemeAnswer, type ThemeService, type ThemeSummary } from './service.ts';
import { GeneratePanel } from './GeneratePanel.tsx';
import { ThemePreview } from './ThemePreview.tsx';
import './themes.css';

const PALETTE_NAMES: Record<PaletteMode, string> = { light: 'Light palette', dark: 'Dark palette' };
const COMPANY = 'company';
const SAME_AS_BODY = 'body';

const focusField = (field: ColourField) => document.querySelector<HTMLInputElement>(`input[data-colour-field="${field}"]`)?.focus();

// The field a contrast issue asks to edit: the colour that moves in a repair.
export function issueField(issue: ContrastIssue): ColourField {
  const role: ColourKey = issue.role;
  if (role === 'headerForeground') return `header.${issue.mode}.foreground`;
  if (role === 'headerBackground') return `header.${issue.mode}.background`;
  return `${issue.mode}.${role}` as ColourField;
}

function ColourInput({ field, label, state, onType }: { field: ColourField; label: string; state: EditorState; onType(field: ColourField, text: string): void }) {
  const error = fieldError(state, field);
  return (
    <FormField label={label} error={error}>
      {(ids) => (
        <span className="theme-colour">
          <span className="theme-swatch" aria-hidden="true" style={{ backgroundColor: colourOf(state.definition, field) }} />
          <Input {...ids} data-colour-field={field} value={fieldText(state, field)} spellCheck={false} autoComplete="off" onChange={(e) => onType(field, e.target.value)} />
        </span>
      )}
    </FormField>
  );
}

function Section({ title, children }: { title: string; children: ReactNode }) {
  return (
    <section className="theme-editor-section" aria-label={title}>
      <h2>{title}</h2>
      {children}
    </section>
  );
}

function NumberField({ label, value, step = 1, onChange }: { label: string; value: number; step?: number; onChange(value: number): void }) {
  const [text, setText] = useState(String(value));
  useEffect(() => setText(String(value)), [value]);
  return (
    <FormField label={label}>
      {(ids) => (
        <Input
          {...ids}
          type="number"
          step={step}
          value={text}
          onChange={(e) => setText(e.target.value)}
          onBlur={() => {
            const n = Number(text);
            if (text.trim() !== '' && Number.isFinite(n)) onChange(n);
            else setText(String(value));
          }}
        />
      )}
    </FormField>
  );
}

function FontField({ label, font, allowSameAsBody, onChange }: { label: string; font: FontChoice | null; allowSameAsBody?: boolean; onChange(font: FontChoice | null): void }) {
  const value = font === null ? SAME_AS_BODY : font.source === 'company' ? COMPANY : font.family;
  const [family, setFamily] = useState(font?.source === 'company' ? font.family : '');
  useEffect(() => setFamily(font?.source === 'company' ? font.family : ''), [font]);
  const options = [...(allowSameAsBody ? [{ value: SAME_AS_BODY, label: 'Same as body' }] : []), ...CATALOG_FONTS.map((f) => ({ value: f, label: f })), { value: COMPANY, label: 'Company font' }];
  return (
    <div className="theme-editor-section">
      <Select
        label={label}
        value={value}
        options={options}
        onValueChange={(next) => {
          if (next === SAME_AS_BODY) onChange(null);
          else if (next === COMPANY) onChange({ source: 'company', family: family || 'Company font', faces: font?.source === 'company' ? font.faces : [] });
          else onChange({ source: 'catalog', family: next as CatalogFont });
        }}
      />
      {font?.source === 'company' ? (
        <>
          <FormField label={`${label} family`}>
            {(ids) => (
              <Input
                {...ids}
                value={family}
                onChange={(e) => setFamily(e.target.value)}
                onBlur={() => {
                  if (family.trim()) onChange({ ...font, family });
                }}
              />
            )}
          </FormField>
          <p className="theme-preview-muted">{font.faces.length === 0 ? 'No font files yet (.woff2, .woff, .ttf or .otf).' : font.faces.map((f) => `${f.fileName} · ${f.weight} ${f.style}`).join(', ')}</p>
        </>
      ) : null}
    </div>
  );
}

export function ContrastIssues({ issues, canUndo, onFix, onUndo }: { issues: ContrastIssue[]; canUndo: boolean; onFix(): void; onUndo(): void }) {
  const byMode = (['light', 'dark'] as PaletteMode[]).map((mode) => [mode, issues.filter((i) => i.mode === mode)] as const).filter(([, list]) => list.length > 0);
  return (
    <section className="theme-issues" aria-label={CONTRAST_TITLE}>
      {issues.length > 0 ? (
        <>
          <h2>{CONTRAST_TITLE}</h2>
          <p>{CONTRAST_HINT}</p>
          {byMode.map(([mode, list]) => (
            <div key={mode}>
              <h3>{PALETTE_NAMES[mode]}</h3>
              <ul>
                {list.map((issue) => (
                  <li key={`${issue.role}/${issue.against}`}>
                    <button type="button" className="theme-issue" onClick={() => focusField(issueField(issue))}>
                      {issue.label}
                    </button>
                  </li>
                ))}
              </ul>
            </div>
          ))}
        </>
      ) : (
        <p role="status">No contrast issues.</p>
      )}
      <div className="theme-editor-actions">
        {issues.length > 0 ? <Button onClick={onFix}>{FIX_CONTRAST}</Button> : null}
        {canUndo ? (
          <Button variant="outline" onClick={onUndo}>
            Undo
          </Button>
        ) : null}
      </div>
      {issues.length > 0 ? <p className="theme-preview-muted">{FIX_CONTRAST_HINT}</p> : null}
    </section>
  );
}

const requestId = () => globalThis.crypto.randomUUID();

export function ThemeEditor({ theme: initial, service, onReload }: { theme: ThemeSummary; service: ThemeService; onReload(): void }) {
  const [theme, setTheme] = useState(initial);
  const [state, setState] = useState<EditorState>(() => startEditing(initial.definition));
  const [mode, setMode] = useState<PaletteMode>('light');
  const [busy, setBusy] = useState(false);
  const [refusal, setRefusal] = useState<{ code: string; message: string } | null>(null);
  const issues = useMemo(() => checkContrast(state.definition), [state.definition]);
  const invalid = hasFieldErrors(state);
  const readOnly = !theme.canEdit || theme.archived;

  const onType = useCallback((field: ColourField, text: string) => setState((s) => typeColour(s, field, text)), []);

  // Each step names the revision it builds on; a refusal keeps the draft.
  const run = async (step: () => Promise<ThemeAnswer>, after?: (theme: ThemeSummary) => void) => {
    setBusy(true);
    try {
      const answer = await step();
      if (!answer.ok) {
        setRefusal(answer.error);
        return null;
      }
      setRefusal(null);
      setTheme(answer.theme);
      after?.(answer.theme);
      return answer.theme;
    } catch {
      setRefusal({ code: 'NETWORK', message: 'The theme could not be saved. Your draft was kept. Try again.' });
      return null;
    } finally {
      setBusy(false);
    }
  };

  const saveDraft = () => run(() => service.updateDraft({ themeId: theme.id, definition: state.definition, expectedWorkingRevision: theme.workingRevision }), () => setState(markSaved));

  const saveVersion = async () => {
    let base = theme;
    if (state.dirty) {
      const drafted = await saveDraft();
      if (!drafted) return;
      base = drafted;
    }
    const saved = await run(() => service.save({ themeId: base.id, expectedWorkingRevision: base.workingRevision, requestId: requestId() }));
    if (saved) toast.success(`Saved version ${saved.currentVersion?.version ?? ''}`.trim());
  };

  const restore = (versionId: string) =>
    run(
      () => service.restore({ themeId: theme.id, versionId, expectedWorkingRevision: theme.workingRevision, expectedCurrentVersionId: theme.currentVersionId, requestId: requestId() }),
      (restored) => setState(startEditing(restored.definition)),
    );

  const archive = (archived: boolean) => run(() => service.archive({ themeId: theme.id, archived, expectedWorkingRevision: theme.workingRevision }));

  const { typography, shape, logo } = state.definition;
  const num = (group: 'typography' | 'shape', key: LimitedNumber | 'controlRadiusPx' | 'cardRadiusPx') => (value: number) => setState((s) => setNumber(s, group, key, value));

  return (
    <div className="theme-editor-page">
      <PageHeader
        title={
          <h1>
            {theme.name} {theme.archived ? <Badge variant="outline">Archived</Badge> : null}
          </h1>
        }
        actions={
          <div className="theme-editor-actions">
            <Button variant="outline" disabled={busy || readOnly || invalid || !state.dirty} onClick={() => void saveDraft()}>
              Save draft
            </Button>
            <Button disabled={busy || readOnly || invalid} onClick={() => void saveVersion()}>
              Save version
            </Button>
            {theme.canEdit ? (
              <Button variant="outline" disabled={busy} onClick={() => void archive(!theme.archived)}>
                {theme.archived ? 'Restore theme' : 'Archive'}
              </Button>
            ) : null}
          </div>
        }
      />
      {refusal ? (
        <Alert variant="destructive" title={refusal.code === 'STALE_REVISION' ? 'This theme changed' : 'Not saved'}>
          <p>{refusal.message}</p>
          {refusal.code === 'STALE_REVISION' ? (
            <Button variant="outline" onClick={onReload}>
              Reload theme
            </Button>
          ) : null}
        </Alert>
      ) : null}
      <div className="theme-editor">
        <div className="theme-editor-fields">
          <div className="theme-editor-actions" role="group" aria-label="Palette">
            {(['light', 'dark'] as PaletteMode[]).map((m) => (
              <Button key={m} variant={m === mode ? 'secondary' : 'ghost'} aria-pressed={m === mode} onClick={() => setMode(m)}>
                {PALETTE_NAMES[m]}
              </Button>
            ))}
          </div>
          <Section title={PALETTE_NAMES[mode]}>
            <div className="theme-editor-grid">
              {PALETTE_ROLES.map((role) => (
                <ColourInput key={`${mode}.${role}`} field={`${mode}.${role}`} label={ROLE_LABELS[role]} state={state} onType={onType} />
              ))}
            </div>
          </Section>
          <Section title={HEADER_PALETTE_LABEL}>
            <div className="theme-editor-grid">
              {HEADER_ROLES.map((role) => (
                <ColourInput key={`header.${mode}.${role}`} field={`header.${mode}.${role}`} label={HEADER_LABELS[role]} state={state} onType={onType} />
              ))}
            </div>
          </Section>
          <Section title="Typography">
            <div className="theme-editor-grid">
              <FontField label="Heading font" font={typography.headingFont} onChange={(f) => setState((s) => setFont(s, 'headingFont', f))} />
              <FontField label="Body font" font={typography.bodyFont} onChange={(f) => setState((s) => setFont(s, 'bodyFont', f))} />
              <FontField label="Control font" font={typography.controlFont} allowSameAsBody onChange={(f) => setState((s) => setFont(s, 'controlFont', f))} />
            </div>
            <div className="theme-editor-grid">
              <NumberField label="Heading size (px)" value={typography.headingSizePx} onChange={num('typography', 'headingSizePx')} />
              <NumberField label="Heading weight" value={typography.headingWeight} step={50} onChange={num('typography', 'headingWeight')} />
              <NumberField label="Heading line height" value={typography.headingLineHeight} step={0.01} onChange={num('typography', 'headingLineHeight')} />
              <NumberField label="Heading letter spacing (em)" value={typography.headingLetterSpacingEm} step={0.005} onChange={num('typography', 'headingLetterSpacingEm')} />
              <NumberField label="Body size (px)" value={typography.bodySizePx} onChange={num('typography', 'bodySizePx')} />
              <NumberField label="Body weight" value={typography.bodyWeight} step={50} onChange={num('typography', 'bodyWeight')} />
              <NumberField label="Body line height" value={typography.bodyLineHeight} step={0.05} onChange={num('typography', 'bodyLineHeight')} />
              <NumberField label="Control size (px)" value={typography.controlSizePx} onChange={num('typography', 'controlSizePx')} />
              <NumberField label="Control weight" value={typography.controlWeight} step={50} onChange={num('typography', 'controlWeight')} />
            </div>
          </Section>
          <Section title="Logo">
            <dl>
              <dt>Light logo</dt>
              <dd>{logo.lightFileId ?? 'None'}</dd>
              <dt>Dark logo</dt>
              <dd>{logo.darkFileId ?? 'None'}</dd>
            </dl>
            <FormField label="Logo description">{(ids) => <Input {...ids} value={logo.description} onChange={(e) => setState((s) => setLogoDescription(s, e.target.value))} />}</FormField>
          </Section>
          <Section title="Shape">
            <div className="theme-editor-grid">
              <NumberField label="Radius (px)" value={shape.radiusPx} onChange={num('shape', 'radiusPx')} />
              <NumberField label="Control rounding (px)" value={shape.controlRadiusPx} onChange={num('shape', 'controlRadiusPx')} />
              <NumberField label="Card rounding (px)" value={shape.cardRadiusPx} onChange={num('shape', 'cardRadiusPx')} />
              <NumberField label="Border width (px)" value={shape.borderWidthPx} onChange={num('shape', 'borderWidthPx')} />
              <Select label="Density" value={shape.density} options={DENSITIES.map((d) => ({ value: d, label: DENSITY_LABELS[d] }))} onValueChange={(v) => setState((s) => setShapeChoice(s, 'density', v as Density))} />
              <Select label="Elevation" value={shape.elevation} options={ELEVATIONS.map((e) => ({ value: e, label: ELEVATION_LABELS[e] }))} onValueChange={(v) => setState((s) => setShapeChoice(s, 'elevation', v as Elevation))} />
            </div>
          </Section>
          <Section title="Versions">
            {theme.versions.length === 0 ? (
              <p>No saved versions yet.</p>
            ) : (
              <ul>
                {[...theme.versions]
                  .sort((a, b) => b.version - a.version)
                  .map((v) => (
                    <li key={v.id}>
                      Version {v.version}
                      {v.id === theme.currentVersionId ? ' (current)' : ''}
                      {v.note ? ` · ${v.note}` : ''}{' '}
                      <Button size="sm" variant="ghost" disabled={busy || readOnly} onClick={() => void restore(v.id)} aria-label={`Restore version ${v.version}`}>
                        Restore
                      </Button>
                    </li>
                  ))}
              </ul>
            )}
          </Section>
        </div>
        <aside className="theme-editor-aside">
          <GeneratePanel themeId={theme.id} service={service} disabled={readOnly} onUse={(definition) => setState((s) => takeGenerated(s, definition))} />
          <ContrastIssues issues={issues} canUndo={state.beforeRepair !== null} onFix={() => setState(fixContrast)} onUndo={() => setState(undoRepair)} />
          <ThemePreview definition={state.definition} mode={mode} />
        </aside>
      </div>
    </div>
  );
}

// Route `/:workspace/themes/:themeId`.
export function ThemeEditorRoute() {
  const { themeId = '' } = useParams();
  return <ThemeEditorScreen themeId={themeId} />;
}

export function ThemeEditorScreen({ themeId }: { themeId: string }) {
  const service = useThemeService();
  const [load, setLoad] = useState<{ status: 'loading' } | { status: 'ready'; theme: ThemeSummary; key: number } | { status: 'missing' } | { status: 'failed' }>({ status: 'loading' });
  const reload = useCallback(() => {
    setLoad({ status: 'loading' });
    service.theme(themeId).then(
      (theme) => setLoad(theme ? { status: 'ready', theme, key: Date.now() } : { status: 'missing' }),
      () => setLoad({ status: 'failed' }),
    );
  }, [service, themeId]);
  useEffect(reload, [reload]);
  if (load.status === 'loading') return <Spinner label="Loading theme" />;
  if (load.status === 'missing') return <Alert title="This theme isn’t available.">It may have been deleted, or it wasn’t shared with you.</Alert>;
  if (load.status === 'failed')
    return (
      <Alert variant="destructive" title="The theme could not be loaded. Try again.">
        <Button onClick={reload}>Try again</Button>
      </Alert>
    );
  return <ThemeEditor key={load.key} theme={load.theme} service={service} onReload={reload} />;
}
