// A page for the browser tests only: a chart and a calendar module under the
// application's policy, read from the test through `window.__modules`.
import { createRoot } from 'react-dom/client';
import { ModuleBody, type ModuleContext, type ModuleDefinition } from '../../src/features/work/pages/modules/index.ts';

const violations: string[] = [];
document.addEventListener('securitypolicyviolation', (e) => violations.push(`${e.violatedDirective} ${e.blockedURI}`));
const reads: unknown[] = [];

const record = (id: string, title: string, start: string, end?: string) => ({ id, title, revision: 1, values: { start, ...(end ? { end } : {}) }, url: null });

const context: ModuleContext = {
  tarvelId: 'tarvel_launch',
  tarvelSlug: 'launch-plan',
  workspace: 'harbor-lab',
  pageId: 'tpg_1',
  revisionId: 'tpgr_1',
  draftId: null,
  recordId: null,
  filter: null,
  timeZone: 'Europe/Berlin',
  now: () => new Date('2026-12-17T10:00:00Z'),
  readMore: async (args) => {
    reads.push(args);
    return { state: 'ready', records: [record('ev3', 'New year review', '2027-01-12')] };
  },
  renderActions: () => null,
  applied: true,
};

const chart: ModuleDefinition = { id: 'sales', type: 'chart', title: 'Sales', mark: 'bar', bucket: 'week', map: { x: 'week', y: 'sales' }, values: true };
const chartData = {
  state: 'ready',
  points: [
    { x: '2026-11-30', y: 4 },
    { x: '2026-12-07', y: 7 },
    { x: '2026-12-14', y: 5 },
  ],
};
const band: ModuleDefinition = { id: 'forecast', type: 'chart', mark: 'line', map: { x: 'month', y: 'revenue', low: 'low', high: 'high' } };
const bandData = {
  state: 'ready',
  points: [
    { x: 'Oct', y: 10, low: 8, high: 12, series: 'North' },
    { x: 'Nov', y: 12, low: 10, high: 15, series: 'North' },
    { x: 'Oct', y: 6, low: 5, high: 8, series: 'South' },
    { x: 'Nov', y: 9, low: 7, high: 11, series: 'South' },
  ],
};
const calendar: ModuleDefinition = { id: 'events', type: 'calendar', range: 'month', map: { title: 'title', start: 'start', end: 'end' } };
const calendarData = {
  state: 'ready',
  records: [record('ev1', 'Venue walkthrough', '2026-12-18T08:30:00Z'), record('ev2', 'Launch week', '2026-12-21', '2026-12-24')],
};

createRoot(document.getElementById('root')!).render(
  <main style={{ width: 900 }}>
    <section id="chart">
      <ModuleBody module={chart} data={chartData} context={context} />
    </section>
    <section id="band">
      <ModuleBody module={band} data={bandData} context={context} />
    </section>
    <section id="calendar">
      <ModuleBody module={calendar} data={calendarData} context={context} />
    </section>
  </main>,
);
(window as unknown as { __modules: unknown }).__modules = { violations, reads };
document.title = 'ready';
