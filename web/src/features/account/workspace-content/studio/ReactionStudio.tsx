// The reaction studio: a source image dropped, chosen or generated, cut to
// a 128 × 128 square, its background removed or erased, optionally
// animated, then exported and handed to the host with its name and aliases.
import { useEffect, useMemo, useRef, useState, type ChangeEvent, type DragEvent, type PointerEvent } from 'react';
import { Button, FormField, Input, RadioGroup, Select, Checkbox } from '@ground/kit/index.ts';
import { CANVAS_UNAVAILABLE, exportReaction, renderFrame, renderStill, type Source } from './render.ts';
import {
  ANIMATION_FRAMES, ANIMATION_LABELS, OUTPUT_SIZE, changed, freshHistory, frameDelayMs, movedBeyondClick, pannedCenter, redone, sourceProblem, strokePoints, undone,
  type AnimationPreset, type History, type Point, type StudioSettings,
} from './rules.ts';

export interface ReactionStudioProps {
  normalizeReactionTypeName(name: string): string;
  validateReactionTypeName(name: string): string | null;
  parseAliasesInput(input: string, name?: string): string[];
  // Absent when image generation is off.
  onGenerateReactionImage?: (input: { prompt: string }) => Promise<{ contentType: string; imageBase64: string } | null>;
  onSubmit(input: { name: string; aliases: string[]; imageFile: File }): Promise<void>;
}

type Tool = 'pan' | 'cutout' | 'eraser';
const SHOWN = 256;
const TOOL_HINTS: Record<Tool, string | null> = { pan: null, cutout: 'Click the source to remove connected background areas.', eraser: 'Drag on the source to erase pixels.' };

async function loadSource(blob: Blob): Promise<Source> {
  try {
    const bitmap = await createImageBitmap(blob);
    return { image: bitmap, width: bitmap.width, height: bitmap.height };
  } catch {
    throw new Error('Could not load the selected image.');
  }
}

function base64Blob(base64: string, type: string): Blob {
  const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
  return new Blob([bytes], { type });
}

export function ReactionStudio(props: ReactionStudioProps) {
  const [source, setSource] = useState<Source | null>(null);
  const [history, setHistory] = useState<History>(freshHistory);
  const [tool, setTool] = useState<Tool>('pan');
  const [prompt, setPrompt] = useState('');
  const [generating, setGenerating] = useState(false);
  const [name, setName] = useState('');
  const [aliasesText, setAliasesText] = useState('');
  const [creating, setCreating] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const input = useRef<HTMLInputElement>(null);
  const settings = history.present;
  const change = (next: Partial<StudioSettings>) => setHistory((h) => changed(h, { ...h.present, ...next }));

  const takeSource = async (blob: Blob) => {
    setError(null);
    try {
      setSource(await loadSource(blob));
      setHistory(freshHistory());
    } catch (failure) {
      setError((failure as Error).message);
    }
  };

  const choose = (file: File | undefined) => {
    if (!file) return;
    const problem = sourceProblem(file);
    if (problem) return setError(problem);
    void takeSource(file);
  };

  const generate = async () => {
    if (prompt.trim() === '') return setError('Enter a prompt for the reaction image.');
    if (!props.onGenerateReactionImage) return setError('AI generation is not available in this environment.');
    setGenerating(true);
    setError(null);
    try {
      const answer = await props.onGenerateReactionImage({ prompt: prompt.trim() });
      if (!answer?.imageBase64) throw new Error('');
      await takeSource(base64Blob(answer.imageBase64, answer.contentType));
    } catch {
      setError('Failed to generate reaction image.');
    } finally {
      setGenerating(false);
    }
  };

  const still = useMemo(() => {
    if (!source) return null;
    try {
      return renderStill(source, settings);
    } catch {
      return null;
    }
  }, [source, settings]);

  const create = async () => {
    if (!source) return setError('Choose or generate an image first.');
    const nameError = props.validateReactionTypeName(name);
    if (nameError) return setError(nameError);
    setCreating(true);
    setError(null);
    try {
      const normalized = props.normalizeReactionTypeName(name);
      const imageFile = await exportReaction(source, settings, normalized);
      await props.onSubmit({ name: normalized, aliases: props.parseAliasesInput(aliasesText, normalized), imageFile });
      setSource(null);
      setHistory(freshHistory());
      setName('');
      setAliasesText('');
      setPrompt('');
    } catch (failure) {
      const message = failure instanceof Error ? failure.message.trim() : '';
      setError(message === '' ? 'Failed to create reaction type.' : message);
    } finally {
      setCreating(false);
    }
  };

  return (
    <section aria-labelledby="reaction-studio" className="reaction-studio">
      <h2 id="reaction-studio">Create reaction</h2>
      <p className="workspace-content-hint">Upload or generate a source image, crop it to reaction size, then save it as a custom reaction.</p>
      <div
        role="button"
        tabIndex={0}
        className="reaction-studio-drop"
        onClick={() => input.current?.click()}
        onKeyDown={(event) => (event.key === 'Enter' || event.key === ' ' ? input.current?.click() : undefined)}
        onDragOver={(event: DragEvent) => event.preventDefault()}
        onDrop={(event: DragEvent) => {
          event.preventDefault();
          choose(event.dataTransfer.files[0]);
        }}
      >
        <span>Drop or click to select image</span>
        <span className="workspace-content-hint">PNG, JPEG, GIF, or WebP up to 10MB.</span>
      </div>
      <input
        ref={input}
        type="file"
        hidden
        aria-label="Source image"
        accept="image/png,image/jpeg,image/gif,image/webp"
        onChange={(event: ChangeEvent<HTMLInputElement>) => {
          const file = event.target.files?.[0];
          event.target.value = '';
          choose(file);
        }}
      />
      <div>
        <h3>Generate with AI</h3>
        <p className="workspace-content-hint">Describe a small reaction image. You can crop and animate it after generation.</p>
        <FormField label="Prompt">{(ids) => <Input {...ids} value={prompt} onChange={(e) => setPrompt(e.target.value)} />}</FormField>
        <Button variant="outline" disabled={generating} onClick={() => void generate()}>
          {generating ? 'Generating source...' : 'Generate source'}
        </Button>
      </div>
      {source ? (
        <Editor source={source} settings={settings} still={still} tool={tool} onTool={setTool} onChange={change} history={history} onHistory={setHistory} />
      ) : null}
      <FormField label="Name">{(ids) => <Input {...ids} value={name} placeholder="party_parrot" onChange={(e) => setName(e.target.value)} />}</FormField>
      <FormField label="Aliases" hint="Optional comma-separated names users can search for.">
        {(ids) => <Input {...ids} value={aliasesText} onChange={(e) => setAliasesText(e.target.value)} />}
      </FormField>
      {error ? <p role="alert" className="workspace-content-error">{error}</p> : null}
      <div>
        <Button disabled={creating} onClick={() => void create()}>
          {creating ? 'Creating...' : 'Create reaction'}
        </Button>
      </div>
    </section>
  );
}

function Slider({ label, value, min, max, step, shown, onChange }: { label: string; value: number; min: number; max: number; step: number; shown?: string; onChange: (value: number) => void }) {
  return (
    <label className="reaction-studio-slider">
      <span>{label}</span>
      <input type="range" aria-label={label} min={min} max={max} step={step} value={value} onChange={(e) => onChange(Number(e.target.value))} />
      <span>{shown ?? String(value)}</span>
    </label>
  );
}

function Editor({ source, settings, still, tool, onTool, onChange, history, onHistory }: {
  source: Source;
  settings: StudioSettings;
  still: ReturnType<typeof renderStill> | null;
  tool: Tool;
  onTool: (tool: Tool) => void;
  onChange: (next: Partial<StudioSettings>) => void;
  history: History;
  onHistory: (history: History) => void;
}) {
  const shown = useRef<HTMLCanvasElement>(null);
  const drag = useRef<{ start: Point; last: Point; moved: boolean; strokes: StudioSettings['eraserStrokes'] } | null>(null);
  const [frame, setFrame] = useState(0);

  // The preview steps only as often as the frame delay asks.
  useEffect(() => {
    if (settings.animationPreset === 'none') return setFrame(0);
    const timer = setInterval(() => setFrame((f) => (f + 1) % ANIMATION_FRAMES), frameDelayMs(settings.animationSpeed));
    return () => clearInterval(timer);
  }, [settings.animationPreset, settings.animationSpeed]);

  const previews = useRef<(HTMLCanvasElement | null)[]>([]);
  useEffect(() => {
    const targets = [shown.current, ...previews.current];
    if (!still) return;
    const pixels = renderFrame(still, settings.animationPreset, frame);
    const bitmap = document.createElement('canvas');
    bitmap.width = OUTPUT_SIZE;
    bitmap.height = OUTPUT_SIZE;
    bitmap.getContext('2d')?.putImageData(new ImageData(new Uint8ClampedArray(pixels.data), OUTPUT_SIZE, OUTPUT_SIZE), 0, 0);
    for (const target of targets) {
      const context = target?.getContext('2d');
      if (!target || !context) continue;
      context.clearRect(0, 0, target.width, target.height);
      context.drawImage(bitmap, 0, 0, target.width, target.height);
    }
  }, [still, settings.animationPreset, frame]);

  const at = (event: PointerEvent<HTMLCanvasElement>): Point => {
    const box = event.currentTarget.getBoundingClientRect();
    return { x: event.clientX - box.left, y: event.clientY - box.top };
  };
  const toOutput = (p: Point) => ({ x: (p.x / SHOWN) * OUTPUT_SIZE, y: (p.y / SHOWN) * OUTPUT_SIZE });

  const down = (event: PointerEvent<HTMLCanvasElement>) => {
    event.currentTarget.setPointerCapture?.(event.pointerId);
    drag.current = { start: at(event), last: at(event), moved: false, strokes: [] };
  };
  const move = (event: PointerEvent<HTMLCanvasElement>) => {
    const current = drag.current;
    if (!current) return;
    const p = at(event);
    if (movedBeyondClick(current.start, p)) current.moved = true;
    if (tool === 'eraser') {
      const points = strokePoints(toOutput(current.last), toOutput(p), settings.eraserBrushSize);
      if (points.length > 0) {
        current.strokes.push(...points);
        current.last = p;
      }
    }
  };
  const up = (event: PointerEvent<HTMLCanvasElement>) => {
    const current = drag.current;
    drag.current = null;
    if (!current) return;
    const p = at(event);
    if (tool === 'pan' && movedBeyondClick(current.start, p)) {
      onChange(pannedCenter(settings, source, { x: p.x - current.start.x, y: p.y - current.start.y }, SHOWN));
    } else if (tool === 'cutout' && !current.moved) {
      const crop = { ...settings };
      const side = Math.min(source.width, source.height) / crop.zoom;
      const left = Math.min(Math.max(crop.cropCenterX * source.width - side / 2, 0), source.width - side);
      const top = Math.min(Math.max(crop.cropCenterY * source.height - side / 2, 0), source.height - side);
      const seed = { x: (left + (p.x / SHOWN) * side) / source.width, y: (top + (p.y / SHOWN) * side) / source.height, mode: 'remove' as const };
      onChange({ cutoutEnabled: true, cutoutSeeds: [...settings.cutoutSeeds, seed] });
    } else if (tool === 'eraser') {
      const strokes = current.strokes.length > 0 ? current.strokes : [{ ...toOutput(p), radius: settings.eraserBrushSize }];
      onChange({ eraserStrokes: [...settings.eraserStrokes, ...strokes] });
    }
  };

  return (
    <div className="reaction-studio-editor">
      <RadioGroup
        label="Tool"
        value={tool}
        onValueChange={(value) => onTool(value as Tool)}
        options={[
          { value: 'pan', label: 'Pan' },
          { value: 'cutout', label: 'Cutout' },
          { value: 'eraser', label: 'Eraser' },
        ]}
      />
      {TOOL_HINTS[tool] ? <p className="workspace-content-hint">{TOOL_HINTS[tool]}</p> : null}
      {still ? null : <p role="alert" className="workspace-content-error">{CANVAS_UNAVAILABLE}</p>}
      <canvas
        ref={shown}
        width={SHOWN}
        height={SHOWN}
        aria-label="Reaction source"
        className="reaction-studio-canvas"
        onPointerDown={down}
        onPointerMove={move}
        onPointerUp={up}
      />
      <Slider label="Zoom" value={settings.zoom} min={1} max={3} step={0.05} shown={Math.round(settings.zoom * 100) + '%'} onChange={(zoom) => onChange({ zoom })} />
      {tool === 'cutout' ? (
        <>
          <Slider label="Sensitivity" value={settings.cutoutSensitivity} min={0} max={100} step={1} onChange={(cutoutSensitivity) => onChange({ cutoutSensitivity })} />
          <Slider label="Edge cleanup" value={settings.cutoutEdgeCleanup} min={0} max={100} step={1} onChange={(cutoutEdgeCleanup) => onChange({ cutoutEdgeCleanup })} />
          <Checkbox label="Automatic edges" checked={settings.cutoutAutoEdges} onCheckedChange={(on) => onChange({ cutoutAutoEdges: on, cutoutEnabled: on || settings.cutoutSeeds.length > 0 })} />
        </>
      ) : null}
      {tool === 'eraser' ? <Slider label="Brush size" value={settings.eraserBrushSize} min={4} max={40} step={1} onChange={(eraserBrushSize) => onChange({ eraserBrushSize })} /> : null}
      <Select
        label="Animation"
        value={settings.animationPreset}
        onValueChange={(value) => onChange({ animationPreset: value as AnimationPreset })}
        options={(Object.keys(ANIMATION_LABELS) as AnimationPreset[]).map((value) => ({ value, label: ANIMATION_LABELS[value] }))}
      />
      <Slider label="Animation speed" value={settings.animationSpeed} min={0.5} max={2} step={0.1} onChange={(animationSpeed) => onChange({ animationSpeed })} />
      <div className="reaction-studio-previews" aria-label="Preview">
        <canvas ref={(el) => void (previews.current[0] = el)} width={32} height={32} aria-label="At reaction size" />
        <canvas ref={(el) => void (previews.current[1] = el)} width={20} height={20} aria-label="At message size" />
      </div>
      <div>
        <Button variant="outline" size="sm" disabled={history.undo.length === 0} onClick={() => onHistory(undone(history))}>
          Undo
        </Button>
        <Button variant="outline" size="sm" disabled={history.redo.length === 0} onClick={() => onHistory(redone(history))}>
          Redo
        </Button>
        <Button variant="outline" size="sm" onClick={() => onHistory(freshHistory())}>
          Reset
        </Button>
      </div>
    </div>
  );
}
