// The user-content origin: an App's page only behind a token this run
// signed for that App and version and not yet expired, under the page's
// own policy, with nothing of the seed able to change its markup; the
// runtime it loads; and what the Apps report.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { FrameTokens } from '../src/models/work/user-content.ts';
import { useStandin } from './standin.testkit.ts';

const { control, graphql: run } = useStandin();

const APP_QUERY = 'query appBridgeLifecycleContextQuery($appId: ID!) { app(id: $appId) { id sandboxUrl } }';
const cap = (name: string, kind: string) => ({ name, kind, risk: 'passive', scope: null, constraints: null });
const app = (extra: Record<string, unknown> = {}) => ({
  id: 'app_board1',
  tarvelId: 'tarvel_launch',
  title: 'Launch board',
  versionKey: 'v3',
  publicationId: 'pub_board1_v3',
  manifestVersion: 2,
  capabilities: [cap('runtime.context', 'query')],
  ...extra,
});

async function seed(...apps: Record<string, unknown>[]) {
  const answer = await control('POST', 'apps/seed', { apps });
  assert.ok(answer.ok, answer.error);
}
async function frameUrl(appId = 'app_board1'): Promise<URL> {
  const answer = await run(APP_QUERY, { appId });
  assert.equal(answer.errors, undefined, JSON.stringify(answer.errors));
  return new URL(answer.data!.app.sandboxUrl);
}
type Pages = { reports: Record<string, unknown>[]; pages: { appId: string; status: number }[] };
const state = async () => (await control<Pages>('GET', 'user-content/state')).value!;

describe('App pages', () => {
  test('a valid token opens the App page under its own policy, loading the runtime', async () => {
    await seed(app());
    const address = await frameUrl();
    const origin = (await control<{ origin: string }>('GET', 'user-content/origin')).value!.origin;
    assert.equal(address.origin, origin);
    const response = await fetch(address);
    assert.equal(response.status, 200);
    assert.match(response.headers.get('content-type')!, /^text\/html/);
    const policy = response.headers.get('content-security-policy')!;
    assert.match(policy, /default-src 'none'/);
    // Its scripts only from its own origin, named: in a sandboxed frame
    // WebKit's 'self' matches nothing.
    assert.ok(policy.split('; ').includes('script-src ' + origin), policy);
    assert.doesNotMatch(policy, /'self'/);
    assert.equal(response.headers.get('referrer-policy'), 'no-referrer');
    const html = await response.text();
    assert.match(html, /<script src="\/runtime.js"><\/script>/);
    const runtime = await fetch(origin + '/runtime.js');
    assert.match(runtime.headers.get('content-type')!, /^text\/javascript/);
    assert.match(await runtime.text(), /tarvels:bridge\.hello/);
    // tests that run no App view ask the control route for an address
    const viaControl = (await control<{ url: string }>('POST', 'apps/frame-url', { appId: 'app_board1' })).value!.url;
    assert.equal((await fetch(viaControl)).status, 200);
    assert.equal((await control('POST', 'apps/frame-url', { appId: 'app_missing' })).ok, false);
  });

  test('a title with markup stays text, and cannot close the config element', async () => {
    const title = '</script><img src=x onerror=alert(1)>"&';
    await seed(app({ title }));
    const html = await (await fetch(await frameUrl())).text();
    assert.doesNotMatch(html, /<img/);
    assert.equal(html.match(/<\/script>/g)!.length, 2);
    assert.match(html, /<title>&lt;\/script&gt;&lt;img src=x onerror=alert\(1\)&gt;&quot;&amp;<\/title>/);
    const config = /<script type="application\/json" id="tarvels-test-app">(.*?)<\/script>/.exec(html)![1];
    assert.equal(JSON.parse(config).title, title);
  });

  test('refuses a missing, forged, expired or other App’s token with 401, and an old version with 404', async () => {
    await seed(app(), app({ id: 'app_other1', versionKey: 'v1' }), app({ id: 'app_stale1', tokenTtlSeconds: -1 }));
    const good = await frameUrl();
    const other = await frameUrl('app_other1');
    const token = good.searchParams.get('token')!;
    const [head, body] = token.split('.');
    const claims = JSON.parse(Buffer.from(body, 'base64url').toString('utf8'));
    const forgedBody = Buffer.from(JSON.stringify({ ...claims, exp: claims.exp + 3600 })).toString('base64url');
    const at = (path: string, t: string | null) => good.origin + path + (t === null ? '' : '?token=' + t);
    const cases: [string, string][] = [
      ['no token', at(good.pathname, null)],
      ['an empty token', at(good.pathname, '')],
      ['a longer lifetime under the old signature', at(good.pathname, `${head}.${forgedBody}.${token.split('.')[2]}`)],
      ['a token of another run', at(good.pathname, new FrameTokens().sign({ appId: 'app_board1', versionKey: 'v3' }, 3600))],
      ['another App’s token', at(good.pathname, other.searchParams.get('token'))],
      ['an expired token', (await frameUrl('app_stale1')).href],
    ];
    for (const [what, address] of cases) {
      const response = await fetch(address);
      assert.equal(response.status, 401, what);
      assert.doesNotMatch(await response.text(), /runtime\.js/, what);
    }
    assert.ok((await control('POST', 'apps/update', { appId: 'app_board1', versionKey: 'v4' })).ok);
    assert.equal((await fetch(good)).status, 404);
    assert.equal((await fetch(await frameUrl())).status, 200);
    const pages = (await state()).pages;
    assert.deepEqual(pages.map((p) => p.status), [401, 401, 401, 401, 401, 401, 404, 200]);
    assert.doesNotMatch(JSON.stringify(pages), new RegExp(token.slice(-20)));
  });

  test('answers on the IPv6 loopback too, where the machine has one', async (t) => {
    await seed(app());
    const address = await frameUrl();
    const v6 = await fetch(`http://[::1]:${address.port}/runtime.js`).catch(() => null);
    if (v6 === null) return t.skip('no IPv6 loopback');
    assert.equal(v6.status, 200);
  });
});

describe('reports', () => {
  test('are kept for the state route until a reset; malformed ones are refused', async () => {
    const origin = (await control<{ origin: string }>('GET', 'user-content/origin')).value!.origin;
    const post = (body: string) => fetch(origin + '/report', { method: 'POST', headers: { 'Content-Type': 'application/json' }, body });
    assert.equal((await post(JSON.stringify({ kind: 'shell-probe', appId: 'app_board1', found: [], messageHandler: 'refused' }))).status, 204);
    for (const bad of ['not json', JSON.stringify({ found: [] }), JSON.stringify(['shell-probe']), 'x'.repeat(70 * 1024)]) {
      assert.ok((await post(bad)).status >= 400, bad.slice(0, 20));
    }
    const reports = (await state()).reports;
    assert.equal(reports.length, 1);
    assert.deepEqual([reports[0].kind, reports[0].messageHandler], ['shell-probe', 'refused']);
    await control('POST', 'reset', {});
    assert.deepEqual((await state()).reports, []);
  });

  test('come from an App frame’s opaque origin: the preflight and the report answer it', async () => {
    const origin = (await control<{ origin: string }>('GET', 'user-content/origin')).value!.origin;
    const preflight = await fetch(origin + '/report', { method: 'OPTIONS', headers: { Origin: 'null', 'Access-Control-Request-Method': 'POST', 'Access-Control-Request-Headers': 'content-type' } });
    assert.equal(preflight.status, 204);
    assert.equal(preflight.headers.get('access-control-allow-origin'), '*');
    assert.match(preflight.headers.get('access-control-allow-headers') ?? '', /content-type/i);
    const sent = await fetch(origin + '/report', { method: 'POST', headers: { Origin: 'null', 'Content-Type': 'application/json' }, body: JSON.stringify({ kind: 'navigate-top', appId: 'app_board1' }) });
    assert.equal(sent.status, 204);
    assert.equal(sent.headers.get('access-control-allow-origin'), '*');
    assert.deepEqual((await state()).reports.map((r) => r.kind), ['navigate-top']);
  });
});
