// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { BasicDecision } from './consent.ts';
import { BasicReporter, NamedReceipts, UNAVAILABLE, type Post } from './basic.ts';
import { NAMED_RECEIPT_PREFIX } from './receipt-prefix.ts';

const signal = { metric: 'page_view', platform: 'desktop', surface: 'other', feature: 'other' };
const decision = (patch: Partial<BasicDecision> = {}) => ({ purpose: 'WORKSPACE_BASIC_ANONYMOUS', basis: 'APPROVED_PROFILE', status: 'ACTIVE', scopeRevision: 3, ...patch });
const ATTEST = { challenge: 'ch_1', attestationUrl: 'https://tarvels.app/api/product-measurement/region-attestation' };
const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

function harness(answers: Record<string, (body: Record<string, unknown>) => unknown>, attested: unknown = { receipt: NAMED_RECEIPT_PREFIX + 'a.b' }) {
  let now = 0;
  const calls: string[] = [];
  const applied: BasicDecision[] = [];
  const post: Post = async (path, body) => {
    calls.push(path.split('/').slice(3).join('/'));
    const answer = answers[path.split('/').slice(3).join('/')];
    if (!answer) throw new Error('Basic authority unavailable');
    return answer(body);
  };
  const context = { key: () => 'who', revision: () => 3, tarvelId: () => null, allowed: () => true };
  const timers = () => () => {};
  const reporter = new BasicReporter({ post, attest: async () => attested, context, now: () => now, setTimer: timers, onDecision: (d) => void applied.push(d) });
  const named = new NamedReceipts({ post, attest: async () => { now += attestMs; return attested; }, revision: () => 3, now: () => now, setTimer: timers });
  let attestMs = 0;
  return { reporter, named, calls, applied, context, setAttestMs: (ms: number) => (attestMs = ms) };
}

describe('basic counts', () => {
  it('prepare, attest, count: decisions of this revision are applied', async () => {
    const h = harness({ 'basic/prepare': () => ({ decision: decision(), ...ATTEST }), 'basic/count': () => ({ decision: decision({ status: 'PAUSED' }) }) });
    expect(h.reporter.report(signal)).toBe(true);
    await settle();
    await settle();
    expect(h.calls).toEqual(['basic/prepare', 'basic/count']);
    expect(h.applied.map((d) => d.status)).toEqual(['active', 'paused']);
  });

  it.each([
    ['another revision', decision({ scopeRevision: 2 })],
    ['the named purpose', decision({ purpose: 'WORKSPACE_BASIC_NAMED' })],
  ])('ignores a decision for %s', async (_name, answered) => {
    const h = harness({ 'basic/prepare': () => ({ decision: answered }) });
    h.reporter.report(signal);
    await settle();
    expect(h.applied).toEqual([]);
  });

  it('makes the counts unavailable when an exchange fails', async () => {
    const h = harness({});
    h.reporter.report(signal);
    await settle();
    expect(h.applied).toEqual([{ ...UNAVAILABLE, scopeRevision: 3 }]);
  });

  it('refuses a fifth exchange while four run, and every one when reports stop', async () => {
    const h = harness({ 'basic/prepare': () => new Promise(() => {}) });
    expect([1, 2, 3, 4, 5].map(() => h.reporter.report(signal))).toEqual([true, true, true, true, false]);
    h.context.allowed = () => false;
    expect(h.reporter.report(signal)).toBe(false);
    expect(h.reporter.running).toBe(0);
  });
});

describe('named receipts', () => {
  const named = { decision: decision({ purpose: 'WORKSPACE_BASIC_NAMED' }), ...ATTEST };

  it.each([
    ['45 s', 45_000, true],
    ['46 s', 46_000, false],
  ])('a receipt arriving %s after its prepare started is kept: %s', async (_name, ms, kept) => {
    const h = harness({ 'basic/named/prepare': () => named });
    h.setAttestMs(ms);
    h.named.follow({ kind: 'document', id: 'doc_1' }, 'tarvel_launch');
    await settle();
    await settle();
    const receipt = await h.named.getReceipt({ kind: 'document', id: 'doc_1' });
    expect(receipt?.value ?? null).toBe(kept ? NAMED_RECEIPT_PREFIX + 'a.b' : null);
  });

  it('hands the receipt over once, only for the same item', async () => {
    const h = harness({ 'basic/named/prepare': () => named });
    h.named.follow({ kind: 'document', id: 'doc_1' }, null);
    await settle();
    await settle();
    expect(h.named.getReceipt({ kind: 'plan', id: 'doc_1' })).toBeNull();
    expect(h.named.getReceipt({ kind: 'document', id: 'doc_1' })).not.toBeNull();
    expect(h.named.getReceipt({ kind: 'document', id: 'doc_1' })).toBeNull();
  });

  it.each([
    ['without the receipt prefix', { receipt: 'other.a.b' }],
    ['without a receipt', {}],
  ])('keeps nothing attested %s', async (_name, attested) => {
    const h = harness({ 'basic/named/prepare': () => named }, attested);
    h.named.follow({ kind: 'task', id: 't_1' }, null);
    await settle();
    await settle();
    expect(h.named.getReceipt({ kind: 'task', id: 't_1' })).toBeNull();
  });

  it('never attests for an answer naming another path', async () => {
    const h = harness({ 'basic/named/prepare': () => ({ ...named, attestationUrl: 'https://elsewhere.example/collect' }) });
    h.named.follow({ kind: 'task', id: 't_1' }, null);
    await settle();
    expect(h.named.getReceipt({ kind: 'task', id: 't_1' })).toBeNull();
  });
});
