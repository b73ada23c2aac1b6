// Asking the AI for a theme: the generation is started, polled until it
// finishes and can be cancelled; a finished one is offered, never applied
// on its own.
import { useEffect, useRef, useState } from 'react';
import { Alert, Button, FormField, TextArea } from '@ground/kit/index.ts';
import type { ThemeGeneration, ThemeService } from './service.ts';

export const GENERATION_POLL_MS = 1500;

export function GeneratePanel({ themeId, service, disabled, onUse }: { themeId: string; service: ThemeService; disabled: boolean; onUse(definition: unknown): void }) {
  const [prompt, setPrompt] = useState('');
  const [generation, setGeneration] = useState<ThemeGeneration | null>(null);
  const [failure, setFailure] = useState<string | null>(null);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const running = generation?.status === 'running';

  useEffect(() => {
    if (!running || !generation) return;
    let live = true;
    timer.current = setTimeout(() => {
      service.generation(generation.id).then(
        (next) => {
          if (!live) return;
          if (next) setGeneration(next);
          else setFailure('The theme could not be generated. Try again.');
        },
        () => live && setGeneration({ ...generation }),
      );
    }, GENERATION_POLL_MS);
    return () => {
      live = false;
      if (timer.current) clearTimeout(timer.current);
    };
  }, [generation, running, service]);

  const start = async () => {
    setFailure(null);
    try {
      const answer = await service.startGeneration({ themeId, prompt, requestId: globalThis.crypto.randomUUID() });
      if (answer.ok) setGeneration(answer.generation);
      else setFailure(answer.error.message);
    } catch {
      setFailure('The theme could not be generated. Try again.');
    }
  };

  const cancel = async () => {
    if (!generation) return;
    const answer = await service.cancelGeneration(generation.id).catch(() => null);
    if (answer?.ok) setGeneration(answer.generation);
  };

  return (
    <section className="theme-editor-section" aria-label="Generate with AI">
      <h2>Generate with AI</h2>
      <FormField label="Describe the theme">{(ids) => <TextArea {...ids} value={prompt} disabled={disabled || running} onChange={(e) => setPrompt(e.target.value)} />}</FormField>
      <div className="theme-editor-actions">
        {running ? (
          <>
            <span role="status">Generating…</span>
            <Button variant="outline" onClick={() => void cancel()}>
              Cancel
            </Button>
          </>
        ) : (
          <Button disabled={disabled || prompt.trim() === ''} onClick={() => void start()}>
            Generate
          </Button>
        )}
        {generation?.status === 'completed' ? (
          <Button
            variant="secondary"
            onClick={() => {
              onUse(generation.definition);
              setGeneration(null);
            }}
          >
            Use generated theme
          </Button>
        ) : null}
        {generation?.status === 'cancelled' ? <span role="status">Generation cancelled.</span> : null}
      </div>
      {generation?.status === 'failed' ? <Alert variant="destructive">{generation.message ?? 'The theme could not be generated. Try again.'}</Alert> : null}
      {failure ? <Alert variant="destructive">{failure}</Alert> : null}
    </section>
  );
}
