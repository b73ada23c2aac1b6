// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { measureJson } from './limits.ts';

const bytes = (value: unknown) => Buffer.byteLength(JSON.stringify(value), 'utf8');

describe('measureJson', () => {
  it.each([
    ['an empty object', {}],
    ['nested lists and objects', { a: [1, -2.5, 1e21, true, false, null, [], {}], 'b c': { d: 'e' } }],
    ['escapes', { text: 'quote " backslash \\ newline \n tab \t bell \u0007 nul \u0000' }],
    ['two- three- and four-byte characters', { text: 'é € 𝄞 日本' }],
    ['a lone surrogate', { text: 'a\ud800b\udc00' }],
    ['a key that needs escaping', { 'k"\u0001': 1 }],
    ['a list of many numbers', Array.from({ length: 1_000 }, (_, i) => i * 1.1)],
  ])('counts %s as its UTF-8 JSON text', (_, value) => {
    expect(measureJson(value, 1_000_000)).toEqual({ kind: 'ok', bytes: bytes(value) });
  });

  it('stops early on a graph whose text would be astronomically long', () => {
    let node: unknown[] = ['x'];
    for (let i = 0; i < 60; i++) node = [node, node];
    expect(measureJson(node, 262_144)).toEqual({ kind: 'too-large' });
  });

  it('measures nesting far deeper than the call stack allows', () => {
    let deep: unknown = 0;
    for (let i = 0; i < 30_000; i++) deep = [deep];
    expect(measureJson(deep, 262_144)).toEqual({ kind: 'ok', bytes: 60_001 });
  });

  it.each([
    ['a cycle', (() => { const a: unknown[] = []; a.push(a); return a; })()],
    ['a sparse list', [1, , 3]],
    ['a class instance', new (class Point { x = 1 })()],
    ['a typed array', new Uint8Array(2)],
    ['a function', () => 1],
    ['NaN', Number.NaN],
  ])('finds %s unmeasurable', (_, value) => {
    expect(measureJson(value, 1_000)).toEqual({ kind: 'invalid' });
  });

  it('allows a value met twice when it is not its own ancestor', () => {
    const shared = { a: 1 };
    expect(measureJson([shared, shared], 1_000)).toEqual({ kind: 'ok', bytes: bytes([shared, shared]) });
  });

  it('holds the limit exactly', () => {
    const value = { t: 'x'.repeat(100) };
    expect(measureJson(value, bytes(value))).toMatchObject({ kind: 'ok' });
    expect(measureJson(value, bytes(value) - 1)).toEqual({ kind: 'too-large' });
  });
});
