// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { canonicalJson, IdempotencyKeys } from './idempotency-keys.ts';

function counter() {
  let n = 0;
  return () => `uuid-${++n}`;
}

const request = (values: Record<string, unknown>, expectedRevision = 3) => ({ recordTypeId: 'rt', recordId: 'dtr_1', expectedRevision, values });

describe('the key of a save', () => {
  // Each case: the requests sent in turn (settling marked), and the keys they carry.
  it.each<[string, ({ send: unknown } | { settle: unknown })[], string[]]>([
    ['the same values twice share one key', [{ send: request({ c: 'A' }) }, { send: request({ c: 'A' }) }], ['cpf-uuid-1', 'cpf-uuid-1']],
    ['other values get a key of their own', [{ send: request({ c: 'A' }) }, { send: request({ c: 'B' }) }], ['cpf-uuid-1', 'cpf-uuid-2']],
    ['another revision is another request', [{ send: request({ c: 'A' }, 3) }, { send: request({ c: 'A' }, 4) }], ['cpf-uuid-1', 'cpf-uuid-2']],
    ['the order the values were built in does not matter', [{ send: request({ a: 1, b: 2 }) }, { send: request({ b: 2, a: 1 }) }], ['cpf-uuid-1', 'cpf-uuid-1']],
    ['once settled, the same values are a new save', [{ send: request({ c: 'A' }) }, { settle: request({ c: 'A' }) }, { send: request({ c: 'A' }) }], ['cpf-uuid-1', 'cpf-uuid-2']],
    ['settling one request keeps the others', [{ send: request({ c: 'A' }) }, { send: request({ c: 'B' }) }, { settle: request({ c: 'B' }) }, { send: request({ c: 'A' }) }], ['cpf-uuid-1', 'cpf-uuid-2', 'cpf-uuid-1']],
  ])('%s', (_, steps, expected) => {
    const keys = new IdempotencyKeys('cpf-', counter());
    const sent: string[] = [];
    for (const step of steps) {
      if ('send' in step) sent.push(keys.keyFor(step.send));
      else keys.settle(step.settle);
    }
    expect(sent).toEqual(expected);
  });

  it('keeps fifty keys and forgets the oldest first', () => {
    const keys = new IdempotencyKeys('cpf-', counter());
    for (let i = 0; i < 51; i++) keys.keyFor(request({ n: i }));
    expect(keys.size).toBe(50);
    // The first request was dropped; the second is still known.
    expect(keys.keyFor(request({ n: 1 }))).toBe('cpf-uuid-2');
    expect(keys.keyFor(request({ n: 0 }))).toBe('cpf-uuid-52');
  });

  it('makes its keys from random UUIDs', () => {
    expect(new IdempotencyKeys('cpf-').keyFor(request({}))).toMatch(/^cpf-[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
  });
});

describe('the identity of a request', () => {
  it.each<[unknown, unknown, boolean]>([
    [{ a: { x: 1, y: [1, { p: 1, q: 2 }] } }, { a: { y: [1, { q: 2, p: 1 }], x: 1 } }, true],
    [{ a: [1, 2] }, { a: [2, 1] }, false],
    [{ a: null }, { a: undefined }, false],
    [{ a: undefined, b: 1 }, { b: 1 }, true],
    [{ a: '1' }, { a: 1 }, false],
  ])('%j and %j same: %s', (a, b, same) => {
    expect(canonicalJson(a) === canonicalJson(b)).toBe(same);
  });
});
