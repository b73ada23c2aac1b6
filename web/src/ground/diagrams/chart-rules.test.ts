import { describe, expect, it } from 'vitest';
import { CHART_MESSAGES, chartConfig, chartRefusal } from './chart-rules.ts';
import { diagramTheme } from './theme.ts';

const rows = (n: number) => Array.from({ length: n }, (_, i) => ({ a: i }));
const bar = (extra: Record<string, unknown> = {}) => ({ mark: 'bar', data: { values: rows(3) }, encoding: { x: { field: 'a' } }, ...extra });

describe('what a chart may hold', () => {
  it.each([
    ['a plain bar chart', bar(), null],
    ['a list', [bar()], CHART_MESSAGES.notObject],
    ['text', 'bar', CHART_MESSAGES.notObject],
    ['a sequence generator', { ...bar(), data: { sequence: { start: 0, stop: 10 } } }, CHART_MESSAGES.generated],
    ['a calculate transform', bar({ transform: [{ calculate: 'datum.a * 2', as: 'b' }] }), CHART_MESSAGES.generated],
    ['a parameter expression', bar({ params: [{ name: 'p', expr: 'now()' }] }), CHART_MESSAGES.generated],
    ['a key ending in Expr', bar({ encoding: { x: { field: 'a', axis: { labelExpr: 'datum.label' } } } }), CHART_MESSAGES.generated],
    ['a string filter', bar({ transform: [{ filter: 'datum.a > 1' }] }), CHART_MESSAGES.generated],
    ['a string condition test', bar({ encoding: { color: { condition: { test: 'datum.a > 1', value: 'red' }, value: 'blue' } } }), CHART_MESSAGES.generated],
    ['a graticule', { mark: 'geoshape', data: { graticule: true } }, CHART_MESSAGES.generated],
    ['keyvals that are not a list', bar({ transform: [{ impute: 'a', key: 'b', keyvals: { start: 0, stop: 3 } }] }), CHART_MESSAGES.generated],
    ['a declarative filter and listed keyvals', bar({ transform: [{ filter: { field: 'a', gt: 1 } }, { impute: 'a', key: 'b', keyvals: [1, 2] }] }), null],
    ['remote data', { mark: 'bar', data: { url: 'https://example.com/d.csv' } }, CHART_MESSAGES.external],
    ['a hyperlink channel', bar({ encoding: { href: { field: 'a' } } }), CHART_MESSAGES.external],
    ['an image mark', bar({ mark: 'image' }), CHART_MESSAGES.external],
    ['an image mark by type', bar({ mark: { type: 'image' } }), CHART_MESSAGES.external],
    ['named datasets that are not lists', { ...bar(), datasets: { rows: 'a,b\n1,2' } }, CHART_MESSAGES.datasets],
    ['1,000 rows in all', { ...bar(), data: { values: rows(600) }, datasets: { more: rows(400) } }, null],
  ])('%s', (_, spec, refusal) => {
    expect(chartRefusal(spec)).toBe(refusal);
  });

  it.each([
    ['600 rows and 500 in a lookup source', bar({ data: { values: rows(600) }, transform: [{ lookup: 'a', from: { data: { values: rows(500) }, key: 'a', fields: ['a'] } }] })],
    ['rows spread over named datasets and layers', { datasets: { one: rows(500) }, layer: [bar({ data: { values: rows(300) } }), bar({ data: { values: rows(201) } })] }],
    ['rows given as CSV text', bar({ data: { values: 'a\n' + Array.from({ length: 1001 }, (_, i) => i).join('\n'), format: { type: 'csv' } } })],
    ['rows given as JSON text', bar({ data: { values: JSON.stringify(rows(1001)), format: { type: 'json' } } })],
  ])('refuses more than 1,000 inline rows: %s', (_, spec) => {
    expect(chartRefusal(spec)).toBe(CHART_MESSAGES.rows);
  });
});

describe('the look a chart is compiled with', () => {
  const theme = diagramTheme(true);
  it('starts from the theme and gives way to the chart’s own settings', () => {
    const config = chartConfig(theme, { axis: { labelFontSize: 14 }, bar: { color: '#123456' } });
    expect(config).toMatchObject({
      background: 'transparent',
      mark: { color: theme.categorical[0] },
      range: { category: theme.categorical },
      axis: { labelFontSize: 14, labelColor: theme.muted, gridOpacity: 0.6 },
      bar: { cornerRadiusEnd: 2, color: '#123456' },
      arc: { stroke: theme.background, strokeWidth: 1.5 },
      view: { continuousWidth: 360, discreteHeight: 220, stroke: null },
    });
  });
});
