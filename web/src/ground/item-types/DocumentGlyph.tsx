// A document's page glyph, drawn from its title and word count.
import { documentGlyph } from './glyph.ts';

export function DocumentGlyph({ title, wordCount, size = 24 }: { title: string; wordCount?: number | null; size?: number }) {
  const glyph = documentGlyph(title, wordCount);
  const fold = glyph.foldSize;
  const text = 14;
  return (
    <svg width={size} height={size} viewBox="0 0 24 24" aria-hidden="true" data-density={glyph.density} style={{ color: 'var(--entity-document)' }}>
      <path d={`M5 2h${14 - fold}l${fold} ${fold}v${20 - fold}H5z`} fill="var(--entity-document-bg)" stroke="currentColor" strokeWidth="1" />
      <path d={`M${19 - fold} 2v${fold}h${fold}`} fill="none" stroke="currentColor" strokeWidth="1" />
      {glyph.density === 'empty' ? null : <rect x="7" y="6" width={(text * glyph.headingWidth) / 100} height="2" rx="1" fill="currentColor" />}
      {glyph.lineWidths.map((w, i) => (
        <rect key={i} x="7" y={10 + i * 2.4} width={(text * w) / 100} height="1" rx="0.5" fill="currentColor" opacity="0.6" />
      ))}
    </svg>
  );
}
