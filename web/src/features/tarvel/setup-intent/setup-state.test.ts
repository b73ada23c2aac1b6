// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { intentView } from './fixtures.testkit.ts';
import { checkMark, codeRenewDelay, intentOfTarvel, setupApp, setupOs, setupPhase, setupPrompt, setupWindowTitle, SETUP_APPS } from './setup-state.ts';

const intent = intentView;
const CONNECTED = '2026-12-16T10:05:00.000Z';

describe('where the set-up page stands', () => {
  it.each([
    ['no intent', null, false, 'choose'],
    ['no app yet', intent({ tool: null }), false, 'choose'],
    ['an app this page does not offer', intent({ tool: 'claude_cowork' }), false, 'choose'],
    ['given up', intent({ status: 'abandoned' }), false, 'choose'],
    ['a coding app waiting', intent(), false, 'code'],
    ['a chat app before its connector signed in', intent({ tool: 'chatgpt' }), false, 'connector'],
    ['a chat app after', intent({ tool: 'chatgpt' }), true, 'code'],
    ['connected', intent({ connectedAt: CONNECTED }), false, 'connected'],
    ['a question waiting', intent({ connectedAt: CONNECTED, questionText: 'Who signs off?' }), false, 'question'],
    ['stopped', intent({ connectedAt: CONNECTED, stage: 'stopped' }), false, 'stopped'],
    ['stopped before it connected', intent({ stage: 'stopped' }), false, 'code'],
    ['finished', intent({ status: 'completed', connectedAt: CONNECTED }), false, 'finished'],
  ] as const)('%s', (_name, value, signedIn, phase) => {
    expect(setupPhase(value, signedIn)).toBe(phase);
  });

  it("takes no other tarvel's intent", () => {
    expect(intentOfTarvel(intent(), 'tarvel_2')).toBeNull();
    expect(intentOfTarvel(intent(), 'tarvel_1')?.id).toBe('intent_1');
  });
});

describe('the window title', () => {
  const codex = setupApp('codex');
  const chatgpt = setupApp('chatgpt');
  it.each([
    ['choose', null, false, 'Set up your Tarvel · Tarvels'],
    ['code', codex, false, 'Set up your Tarvel · Tarvels'],
    ['code', codex, true, 'Waiting for Codex · Tarvels'],
    ['connector', chatgpt, false, 'Waiting for ChatGPT to sign in · Tarvels'],
    ['connected', codex, true, 'Connected · Tarvels'],
    ['question', codex, false, 'Connected · Tarvels'],
    ['finished', codex, false, 'Tarvel ready · Tarvels'],
  ] as const)('%s (code shown: %s)', (phase, app, shown, title) => {
    expect(setupWindowTitle(phase, app, shown)).toBe(title);
  });
});

describe('the prompt', () => {
  it.each(SETUP_APPS.map((a) => [a.name, a] as const))('%s carries the code', (_name, app) => {
    const prompt = setupPrompt({ app, code: 'tsc_0123abcd', os: 'linux', tarvelName: 'Launch' });
    expect(prompt).toContain('tsc_0123abcd');
    if (app.kind === 'chat') expect(prompt).toContain('My setup code is tsc_0123abcd: pass it as setupCode when you start the Tarvels session.');
  });

  it('refuses a code that could break out of its command', () => {
    expect(() => setupPrompt({ app: setupApp('codex')!, code: 'x; rm -rf ~', os: 'linux', tarvelName: 'Launch' })).toThrow();
  });

  it.each([
    ['MacIntel', 'mac'],
    ['Win32', 'windows'],
    ['Linux x86_64', 'linux'],
    ['', 'linux'],
  ] as const)('the system of %j is %s', (platform, os) => {
    expect(setupOs(platform)).toBe(os);
  });
});

describe('codes and checks', () => {
  const now = Date.parse('2026-12-16T10:00:00.000Z');
  it.each([
    ['in 15 minutes', '2026-12-16T10:15:00.000Z', 900_000],
    ['in 5 minutes', '2026-12-16T10:05:00.000Z', 300_000],
    ['by a clock running behind, in an hour', '2026-12-16T11:00:00.000Z', 900_000],
    ['by a clock running ahead, already', '2026-12-16T09:59:59.000Z', 30_000],
    ['at an unreadable time', 'later', 30_000],
  ])('a code that runs out %s is replaced after %s ms', (_name, at, delay) => {
    expect(codeRenewDelay(at, now)).toBe(delay);
  });

  it.each([
    ['met', 'Done'],
    ['needs_you', 'Needs you'],
    ['needs_admin', 'Needs a Tarvel admin'],
    ['ai', 'Your AI does this'],
    ['ai_other', 'Your AI checks this another way'],
    ['constructor', 'Needs you'],
  ])('a check of status %s is marked %s', (status, mark) => {
    expect(checkMark(status)).toBe(mark);
  });
});
