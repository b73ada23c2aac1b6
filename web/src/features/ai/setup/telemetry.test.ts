// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { reportSetupOutcome } from './telemetry.ts';

function deps(token: string | null, fail = false) {
  const sent: { url: string; init: RequestInit }[] = [];
  return {
    sent,
    deps: {
      origin: 'https://api.test',
      getAccessToken: () => Promise.resolve(token),
      fetch: (url: string, init: RequestInit) => (sent.push({ url, init }), fail ? Promise.reject(new Error('offline')) : Promise.resolve({})),
    },
  };
}

describe('set-up telemetry', () => {
  it('sends exactly the outcome, the tool and the platform, with the bearer when one is held', async () => {
    const t = deps('tok_1');
    await reportSetupOutcome('authorized', 'codex', t.deps);
    expect(t.sent.map((s) => [s.url, JSON.parse(String(s.init.body)), (s.init.headers as Record<string, string>).Authorization, s.init.keepalive, s.init.credentials])).toEqual([
      ['https://api.test/api/client-telemetry/ai-setup', { event: 'authorized', tool: 'codex', platform: 'desktop' }, 'Bearer tok_1', true, 'include'],
    ]);
  });

  it('goes without a bearer and swallows a failed send', async () => {
    const t = deps(null, true);
    await expect(reportSetupOutcome('failed', 'claude_code', t.deps)).resolves.toBeUndefined();
    expect((t.sent[0].init.headers as Record<string, string>).Authorization).toBeUndefined();
  });
});
