// What a Vega-Lite chart may hold, checked on the whole specification
// before it is compiled, and the look it is compiled with.
import type { DiagramTheme } from './theme.ts';

export const CHART_MESSAGES = {
  notObject: 'Vega-Lite requires a JSON object.',
  generated: 'Vega-Lite generated data and custom expressions are disabled. Use inline rows and declarative transforms.',
  external: 'Vega-Lite supports inline data only; URLs, images, and hyperlinks are disabled.',
  datasets: 'Vega-Lite named datasets must be inline arrays.',
  rows: 'Vega-Lite supports at most 1,000 inline data rows.',
  externalData: 'External chart data is disabled.',
  externalResource: 'External chart resources are disabled.',
  invalid: 'Invalid Vega-Lite chart.',
} as const;

export const MAX_ROWS = 1_000;

type Json = null | boolean | number | string | Json[] | { [key: string]: Json };
const isObject = (value: unknown): value is Record<string, Json> => typeof value === 'object' && value !== null && !Array.isArray(value);

const GENERATED_KEYS = new Set(['sequence', 'calculate', 'expr', 'signal', 'graticule']);
const EXTERNAL_KEYS = new Set(['url', 'href', 'image']);

// Rows of inline `values`: a list, or text in the format it names.
function rowsOf(values: Json, format: Json | undefined): number {
  if (Array.isArray(values)) return values.length;
  if (typeof values === 'string') {
    const type = isObject(format) && typeof format.type === 'string' ? format.type : values.trimStart().startsWith('[') ? 'json' : 'csv';
    if (type === 'json') {
      try {
        const parsed = JSON.parse(values) as unknown;
        return Array.isArray(parsed) ? parsed.length : 1;
      } catch {
        return 0;
      }
    }
    const lines = values.split(/\r?\n/).filter((line) => line.trim() !== '');
    return Math.max(0, lines.length - 1);
  }
  return isObject(values) ? 1 : 0;
}

function refusalOfKey(key: string, value: Json): string | null {
  if (GENERATED_KEYS.has(key) || key.endsWith('Expr') || (key === 'keyvals' && !Array.isArray(value)) || ((key === 'filter' || key === 'test') && typeof value === 'string')) {
    return CHART_MESSAGES.generated;
  }
  if (EXTERNAL_KEYS.has(key) || ((key === 'type' || key === 'mark') && value === 'image')) return CHART_MESSAGES.external;
  return null;
}

// The first reason the chart is refused, or null when it may be drawn.
export function chartRefusal(spec: unknown): string | null {
  if (!isObject(spec)) return CHART_MESSAGES.notObject;
  let rows = 0;
  const datasets = spec.datasets;
  if (datasets !== undefined) {
    if (!isObject(datasets) || Object.values(datasets).some((rowsOfSet) => !Array.isArray(rowsOfSet))) return CHART_MESSAGES.datasets;
    for (const set of Object.values(datasets)) rows += (set as Json[]).length;
  }
  const walk = (node: Json): string | null => {
    if (Array.isArray(node)) {
      for (const item of node) {
        const refusal = walk(item);
        if (refusal) return refusal;
      }
      return null;
    }
    if (!isObject(node)) return null;
    for (const [key, value] of Object.entries(node)) {
      const refusal = refusalOfKey(key, value);
      if (refusal) return refusal;
      if (key === 'data' && isObject(value) && value.values !== undefined) rows += rowsOf(value.values, value.format);
      const inner = walk(value);
      if (inner) return inner;
    }
    return null;
  };
  const refusal = walk(spec);
  if (refusal) return refusal;
  return rows > MAX_ROWS ? CHART_MESSAGES.rows : null;
}

type Config = Record<string, unknown>;

function merge(base: Config, over: unknown): Config {
  if (!isObject(over)) return base;
  const out: Config = { ...base };
  for (const [key, value] of Object.entries(over)) out[key] = isObject(value) && isObject(out[key]) ? merge(out[key] as Config, value) : value;
  return out;
}

// The chart's look from the theme, under whatever the chart sets itself.
export function chartConfig(theme: DiagramTheme, own?: unknown): Config {
  const axis = {
    domainColor: theme.border,
    tickColor: theme.border,
    gridColor: theme.border,
    gridOpacity: 0.6,
    labelColor: theme.muted,
    labelFontSize: 11,
    labelPadding: 4,
    titleColor: theme.foreground,
    titleFontSize: 12,
    titleFontWeight: 500,
    titlePadding: 8,
  };
  const defaults: Config = {
    background: 'transparent',
    font: theme.fontFamily,
    view: { continuousWidth: 360, continuousHeight: 220, discreteWidth: 360, discreteHeight: 220, stroke: null },
    range: { category: theme.categorical },
    mark: { color: theme.categorical[0] },
    bar: { cornerRadiusEnd: 2 },
    line: { strokeWidth: 2 },
    point: { filled: true, size: 36 },
    arc: { stroke: theme.background, strokeWidth: 1.5 },
    axis,
    axisXDiscrete: { labelAngle: 0 },
    legend: { labelColor: theme.muted, labelFontSize: 12, titleColor: theme.foreground, titleFontSize: 12, titleFontWeight: 500, symbolStrokeWidth: 2 },
    header: { labelColor: theme.muted, titleColor: theme.foreground },
    title: { color: theme.foreground, fontSize: 14, fontWeight: 600, anchor: 'start', offset: 12, subtitleColor: theme.muted },
  };
  return merge(defaults, own);
}
