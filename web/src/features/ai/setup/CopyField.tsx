// A text to copy with its button; a refused clipboard leaves the text
// selectable and says so.
import { useState } from 'react';
import { Button } from '@ground/kit/index.ts';

export const COPY_REFUSED = 'Copy is unavailable. Select the text above and copy it manually.';

const writeClipboard = (text: string) => (navigator.clipboard ? navigator.clipboard.writeText(text) : Promise.reject(new Error('no clipboard')));

export function CopyField({ label, value, buttonLabel = 'Copy', block = false }: { label: string; value: string; buttonLabel?: string; block?: boolean }) {
  const [outcome, setOutcome] = useState<'copied' | 'refused' | null>(null);
  const copy = () =>
    writeClipboard(value).then(
      () => setOutcome('copied'),
      () => setOutcome('refused'),
    );
  return (
    <div className="ai-setup-copy" role="group" aria-label={label}>
      {block ? <pre className="ai-setup-copy-text">{value}</pre> : <code className="ai-setup-copy-text">{value}</code>}
      <Button variant="outline" size="sm" onClick={() => void copy()}>
        {outcome === 'copied' ? 'Copied' : buttonLabel}
      </Button>
      {outcome === 'refused' && <p role="alert">{COPY_REFUSED}</p>}
    </div>
  );
}
