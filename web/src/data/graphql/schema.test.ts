// @vitest-environment node
import { readFileSync } from 'node:fs';
import { buildSchema, parse, validate } from 'graphql';
import { describe, expect, it } from 'vitest';
import { operationKindOf, operationNameOf } from '@data/transport/index.ts';
import { DESKTOP_SESSION_REQUESTS } from './session.ts';

const schema = buildSchema(readFileSync(new URL('./schema.graphql', import.meta.url), 'utf8'));

describe('the desktop-session requests', () => {
  it.each(DESKTOP_SESSION_REQUESTS.map((d) => [d.name, d] as const))('%s fits the schema and names itself', (name, document) => {
    expect(validate(schema, parse(document.text)).map((e) => e.message)).toEqual([]);
    expect(operationNameOf({ text: document.text })).toBe(name);
    expect(operationKindOf({ text: document.text })).toBe(document.operationKind);
  });

  it('never give one name two texts', () => {
    const names = DESKTOP_SESSION_REQUESTS.map((d) => d.name);
    expect(new Set(names).size).toBe(names.length);
  });
});

describe('the mutation fields the record cache drops', () => {
  it('are the Mutation type of the schema, no more and no less', async () => {
    const { MUTATION_FIELDS } = await import('./mutation-fields.ts');
    expect([...MUTATION_FIELDS].sort()).toEqual(Object.keys(schema.getMutationType()?.getFields() ?? {}).sort());
  });
});
