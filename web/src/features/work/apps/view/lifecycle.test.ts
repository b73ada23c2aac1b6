// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { createFrameLifecycle, frameUrlAllowed, tokenExpiresAt, withContentFit, type FrameLifecycleState } from './lifecycle.ts';

// A clock that runs only when told to.
function fakeClock() {
  let now = 1_000_000;
  let timers: { at: number; run: () => void; handle: number }[] = [];
  let next = 1;
  return {
    now: () => now,
    setTimeout(run: () => void, ms: number) {
      const handle = next++;
      timers.push({ at: now + ms, run, handle });
      return handle;
    },
    clearTimeout(handle: unknown) {
      timers = timers.filter((t) => t.handle !== handle);
    },
    advance(ms: number) {
      const end = now + ms;
      for (;;) {
        const due = timers.filter((t) => t.at <= end).sort((a, b) => a.at - b.at)[0];
        if (!due) break;
        timers = timers.filter((t) => t !== due);
        now = due.at;
        due.run();
      }
      now = end;
    },
  };
}

const b64 = (value: object) => Buffer.from(JSON.stringify(value)).toString('base64url');
const jwt = (expSeconds: number) => `${b64({ alg: 'HS256' })}.${b64({ exp: expSeconds })}.sig`;
// Tokens relative to the fake clock's start (1,000 s).
const tokenUrl = (name: string, expiresInS: number) => `https://apps.example/${name}/?token=${jwt(1000 + expiresInS)}`;

const PLAIN = 'https://apps.example/app_1/v1/';
const T1 = tokenUrl('t1', 3600);
const T2 = tokenUrl('t2', 3600);
const T3 = tokenUrl('t3', 3600);
const SOON = tokenUrl('soon', 20);
const MEETING = 'https://apps.example/m/?meetingBootstrap=abc';

type Step =
  | ['offer', string | null]
  | ['hello']
  | ['tick', number]
  | ['asset', string]
  | ['retry']
  | ['is', Partial<FrameLifecycleState> & { requests?: number }];

function run(steps: Step[]) {
  const clock = fakeClock();
  let requests = 0;
  const lifecycle = createFrameLifecycle({ clock, requestUrl: () => void requests++, onChange: () => undefined });
  for (const [index, step] of steps.entries()) {
    if (step[0] === 'offer') lifecycle.offer(step[1]);
    else if (step[0] === 'hello') lifecycle.hello();
    else if (step[0] === 'tick') clock.advance(step[1]);
    else if (step[0] === 'asset') lifecycle.assetError(step[1]);
    else if (step[0] === 'retry') lifecycle.retry();
    else {
      const { requests: wanted, ...fields } = step[1];
      expect({ step: index, ...lifecycle.state() }).toMatchObject({ step: index, ...fields });
      if (wanted !== undefined) expect({ step: index, requests }).toEqual({ step: index, requests: wanted });
    }
  }
}

describe('frame lifecycle', () => {
  it.each<[string, Step[]]>([
    ['a URL boots, a hello makes it healthy', [['is', { phase: 'awaiting-url', url: null }], ['offer', PLAIN], ['is', { phase: 'booting', url: PLAIN, frameKey: 1 }], ['hello'], ['is', { phase: 'healthy' }], ['tick', 60_000], ['is', { phase: 'healthy' }]]],
    ['the retained URL offered again changes nothing', [['offer', PLAIN], ['hello'], ['offer', PLAIN], ['is', { phase: 'healthy', frameKey: 1 }]]],
    [
      'a silent frame without a token is reloaded once, then fails',
      [['offer', PLAIN], ['tick', 9_999], ['is', { phase: 'booting', frameKey: 1 }], ['tick', 1], ['is', { phase: 'booting', url: PLAIN, frameKey: 2, requests: 0 }], ['tick', 10_000], ['is', { phase: 'terminal', frameKey: 2 }]],
    ],
    [
      'a silent frame with a token asks for a fresh URL and never takes the old one back',
      [['offer', T1], ['tick', 10_000], ['is', { phase: 'awaiting-url', requests: 1 }], ['offer', T1], ['is', { phase: 'awaiting-url' }], ['offer', T2], ['is', { phase: 'booting', url: T2, frameKey: 2 }], ['hello'], ['is', { phase: 'healthy' }]],
    ],
    ['a meeting bootstrap counts as a token', [['offer', MEETING], ['tick', 10_000], ['is', { phase: 'awaiting-url', requests: 1 }]]],
    ['the retried frame silent too: the error state', [['offer', T1], ['tick', 10_000], ['offer', T2], ['tick', 10_000], ['is', { phase: 'terminal', requests: 1 }]]],
    ['no fresh URL within 10 s after a silent frame: the error state', [['offer', T1], ['tick', 10_000], ['tick', 10_000], ['is', { phase: 'terminal' }]]],
    ['no URL at all within 10 s: the error state', [['offer', null], ['tick', 10_000], ['is', { phase: 'terminal' }]]],
    ['a token running out within 30 s is refreshed before use', [['offer', SOON], ['is', { phase: 'awaiting-url', url: null, requests: 1 }], ['offer', T1], ['is', { phase: 'booting', url: T1 }]]],
    ['a refreshed URL still short-lived is used, not asked for again', [['offer', SOON], ['offer', tokenUrl('soon2', 25)], ['is', { phase: 'booting', requests: 1 }]]],
    [
      'an asset error: one retry, then only the warning, each file once',
      [['offer', PLAIN], ['hello'], ['asset', 'file_a'], ['is', { phase: 'booting', frameKey: 2, assetWarning: false }], ['hello'], ['asset', 'file_a'], ['is', { assetWarning: false }], ['asset', 'file_b'], ['is', { phase: 'healthy', frameKey: 2, assetWarning: true }]],
    ],
    [
      'an asset error with a token keeps the frame while a fresh URL is awaited, then warns',
      [['offer', T1], ['hello'], ['asset', 'file_a'], ['is', { phase: 'healthy', url: T1, requests: 1 }], ['tick', 10_000], ['is', { phase: 'healthy', assetWarning: true }]],
    ],
    [
      'Retry reloads the last usable URL with a fresh retry of its own',
      [['offer', PLAIN], ['tick', 20_000], ['is', { phase: 'terminal' }], ['retry'], ['is', { phase: 'booting', url: PLAIN, frameKey: 3 }], ['tick', 10_000], ['is', { phase: 'booting', frameKey: 4 }], ['hello'], ['is', { phase: 'healthy' }]],
    ],
    ['Retry asks for a fresh URL when the last one was spent', [['offer', T1], ['tick', 10_000], ['offer', T2], ['tick', 10_000], ['retry'], ['is', { phase: 'awaiting-url', requests: 2 }], ['offer', T3], ['is', { phase: 'booting', url: T3 }]]],
    ['a hello after the error state changes nothing', [['offer', PLAIN], ['tick', 20_000], ['hello'], ['is', { phase: 'terminal' }]]],
  ])('%s', (_name, steps) => run(steps));

  it('refuses a URL the page may not frame and keeps waiting', () => {
    const clock = fakeClock();
    const lifecycle = createFrameLifecycle({ clock, requestUrl: () => undefined, onChange: () => undefined, allowed: (url) => url.startsWith('https:') });
    lifecycle.offer('http://apps.example/');
    expect(lifecycle.state()).toMatchObject({ phase: 'awaiting-url', url: null });
  });

  it('stops its timers when disposed', () => {
    const clock = fakeClock();
    const seen: FrameLifecycleState[] = [];
    const lifecycle = createFrameLifecycle({ clock, requestUrl: () => undefined, onChange: (s) => seen.push(s) });
    lifecycle.offer(PLAIN);
    lifecycle.dispose();
    clock.advance(60_000);
    expect(seen.map((s) => s.phase)).toEqual(['booting']);
  });
});

describe('frame URLs', () => {
  it.each([
    ['https://apps.example/a/', 'http://localhost:5173', true],
    ['http://localhost:4100/apps/a/', 'http://localhost:5173', true],
    ['http://127.0.0.1:4100/apps/a/', 'http://localhost:5173', true],
    ['http://apps.example/a/', 'http://localhost:5173', false],
    ['http://localhost:5173/apps/a/', 'http://localhost:5173', false],
    ['https://user:pw@apps.example/a/', 'http://localhost:5173', false],
    ['javascript:alert(1)', 'http://localhost:5173', false],
    ['data:text/html,<p>', 'http://localhost:5173', false],
    ['not a url', 'http://localhost:5173', false],
  ])('%s framed from %s: %s', (url, origin, allowed) => {
    expect(frameUrlAllowed(url, origin)).toBe(allowed);
  });

  it.each([
    [`https://a.example/?token=${jwt(1234)}`, 1_234_000],
    ['https://a.example/?token=abc', null],
    [`https://a.example/?token=x.${Buffer.from('{"exp":"soon"}').toString('base64url')}.y`, null],
    ['https://a.example/', null],
  ])('the token of %s runs out at %s', (url, at) => {
    expect(tokenExpiresAt(url)).toBe(at);
  });

  it('adds frameFit=content and keeps the rest of the address', () => {
    expect(withContentFit(`https://a.example/apps/a/?token=t`)).toBe('https://a.example/apps/a/?token=t&frameFit=content');
  });
});
