// A sample of what Apps draw with a theme: its variables are set on the
// preview's own element through setProperty, so whatever a definition holds
// reaches nothing outside it and is never read as style text.
import { useLayoutEffect, useRef } from 'react';
import type { PaletteMode } from './definition.ts';
import { applyHostVariables, hostVariables } from './variables.ts';

export function ThemePreview({ definition, mode, label = 'Theme preview' }: { definition: unknown; mode: PaletteMode; label?: string }) {
  const ref = useRef<HTMLDivElement>(null);
  useLayoutEffect(() => {
    if (ref.current) applyHostVariables(ref.current, hostVariables(definition, mode));
  }, [definition, mode]);
  return (
    <section ref={ref} className="theme-preview" aria-label={label} data-mode={mode}>
      <div className="theme-preview-header">Public app header</div>
      <div className="theme-preview-body">
        <h3 className="theme-preview-heading">Quarterly plan</h3>
        <p className="theme-preview-prose">Paragraph text sits on the page background, with a <span className="theme-preview-link">link</span> in it.</p>
        <p className="theme-preview-muted">Secondary text</p>
        <div className="theme-preview-card">
          <p>Card background</p>
          <div className="theme-preview-raised">
            <p className="theme-preview-muted">Secondary text on the raised surface</p>
          </div>
        </div>
        <div className="theme-preview-row">
          <span className="theme-preview-button">Primary button</span>
          <span className="theme-preview-secondary">Secondary</span>
        </div>
        <div className="theme-preview-row">
          <span className="theme-preview-status" data-status="danger">Error</span>
          <span className="theme-preview-status" data-status="warning">Warning</span>
          <span className="theme-preview-status" data-status="success">Success</span>
        </div>
      </div>
    </section>
  );
}
