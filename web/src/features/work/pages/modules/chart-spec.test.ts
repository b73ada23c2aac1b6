// @vitest-environment node
import { compile } from 'vega-lite';
import { describe, expect, it } from 'vitest';
import { chartRows, chartSpec, MAX_BUCKETS, MAX_SERIES } from './chart-spec.ts';
import type { ChartPoint } from './data.ts';

type Layer = { mark: { type: string; point?: boolean }; encoding: Record<string, { field?: string; sort?: unknown }>; transform?: unknown[] };
const layers = (spec: unknown) => (spec as { layer: Layer[] }).layer;

describe('chartRows', () => {
  it('labels weeks and months in the viewer’s zone and puts them in date order', () => {
    const points: ChartPoint[] = [
      { x: '2026-12-14', y: 3 },
      { x: '2026-11-30', y: 1 },
      { x: '2026-12-07', y: 2 },
    ];
    expect(chartRows(points, 'week', 'UTC').labels).toEqual(['30 Nov', '7 Dec', '14 Dec']);
    expect(chartRows([{ x: '2026-12-01T02:00:00Z', y: 1 }], 'month', 'America/Chicago').labels).toEqual(['Nov 2026']);
  });

  it(`keeps the latest ${MAX_BUCKETS} buckets and the first ${MAX_SERIES} series`, () => {
    const weeks = Array.from({ length: 30 }, (_, i) => ({ x: new Date(Date.UTC(2026, 0, 5 + 7 * i)).toISOString().slice(0, 10), y: i }));
    const { rows, labels } = chartRows(weeks, 'week', 'UTC');
    expect(labels).toHaveLength(MAX_BUCKETS);
    expect(rows[0]!.y).toBe(6);
    const split = Array.from({ length: 8 }, (_, i) => ({ x: 'a', y: i, series: `s${i}` }));
    expect(chartRows(split, null, 'UTC').series).toEqual(['s0', 's1', 's2', 's3', 's4', 's5']);
  });

  it('keeps categories in the order answered', () => {
    expect(chartRows([{ x: 'Zed', y: 1 }, { x: 'Amy', y: 2 }], null, 'UTC').labels).toEqual(['Zed', 'Amy']);
  });
});

describe('chartSpec', () => {
  const points: ChartPoint[] = [
    { x: '2026-12-07', y: 2, low: 1, high: 3 },
    { x: '2026-12-14', y: 4, low: 3, high: 5 },
  ];

  it.each([
    [{ mark: 'line', bucket: 'week', map: { x: 'due', y: 'count', low: 'lo', high: 'hi' } }, points, ['area', 'line']],
    [{ mark: 'area' }, [{ x: 'a', y: 1 }], ['area']],
    [{ mark: 'pie' }, [{ x: 'a', y: 1 }], ['bar']],
    [{ mark: 'bar', values: true }, [{ x: 'a', y: 1 }], ['bar', 'text']],
  ])('%j draws layers of %j', (module, data, marks) => {
    const spec = chartSpec(module, data as ChartPoint[], 'UTC');
    expect(layers(spec).map((l) => l.mark.type)).toEqual(marks);
    expect(() => compile(spec)).not.toThrow();
  });

  it('draws the band between low and high beneath the line, on the same axis order', () => {
    const [band, line] = layers(chartSpec({ mark: 'line', bucket: 'week' }, points, 'UTC'));
    expect(band!.encoding.y!.field).toBe('low');
    expect(band!.encoding.y2!.field).toBe('high');
    expect(band!.encoding.x!.sort).toEqual(['7 Dec', '14 Dec']);
    expect(line!.mark.point).toBe(true);
  });

  it('colours several series and sets bars side by side', () => {
    const spec = chartSpec({ mark: 'bar' }, [{ x: 'a', y: 1, series: 'Won' }, { x: 'a', y: 2, series: 'Lost' }], 'UTC');
    const [bars] = layers(spec);
    expect(bars!.encoding.color).toMatchObject({ field: 'series', sort: ['Won', 'Lost'] });
    expect(bars!.encoding.xOffset).toMatchObject({ field: 'series' });
    expect(() => compile(spec)).not.toThrow();
    expect(layers(chartSpec({ mark: 'bar' }, [{ x: 'a', y: 1 }], 'UTC'))[0]!.encoding.color).toBeUndefined();
  });
});
