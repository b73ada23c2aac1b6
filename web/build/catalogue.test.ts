// @vitest-environment node
import { spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { afterEach, describe, expect, it } from 'vitest';
import { SCHEMA_HASH } from '../src/data/graphql/schema-hash.ts';
import {
  catalogueProblems,
  compiledOperations,
  SCHEMA_PATH,
  schemaHashOf,
  type CompiledOperation,
} from './catalogue.ts';

const RELAY = fileURLToPath(new URL('../node_modules/.bin/relay-compiler', import.meta.url));

const op = (name: string, kind: CompiledOperation['kind'], text = kind + ' ' + name + ' { me { id } }', test?: boolean): CompiledOperation => ({
  name,
  kind,
  id: 'x',
  text,
  ...(test ? { test } : {}),
});

describe('the catalogue checks', () => {
  it.each<[string, CompiledOperation[], string[]]>([
    ['a clean catalogue', [op('AuthContextMeQuery', 'query'), op('useFooTestQuery', 'query', undefined, true)], []],
    ['a name outside the table', [op('AuthContextWhoQuery', 'query')], ['AuthContextWhoQuery is not in the operation names table']],
    [
      'a kind the table does not list',
      [op('AuthContextLoginMutation', 'query')],
      ['AuthContextLoginMutation is a query, but the names table lists a mutation'],
    ],
    [
      'one name with two texts',
      [op('AuthContextMeQuery', 'query'), op('AuthContextMeQuery', 'query', 'query AuthContextMeQuery { me { displayName } }')],
      ['AuthContextMeQuery has two texts'],
    ],
    ['one name compiled twice', [op('AuthContextMeQuery', 'query'), op('AuthContextMeQuery', 'query')], ['AuthContextMeQuery is compiled twice']],
    [
      'a test document under a catalogued name',
      [op('AuthContextMeQuery', 'query', undefined, true)],
      ['the test document AuthContextMeQuery takes a name of the names table'],
    ],
    [
      'a desktop-session request name',
      [op('RefreshDesktopAuthSession', 'mutation', undefined, true)],
      ['RefreshDesktopAuthSession is also a desktop-session request of its own text'],
    ],
  ])('%s', (_name, operations, problems) => {
    expect(catalogueProblems(operations)).toEqual(problems);
  });
});

describe('the schema hash', () => {
  const schema = readFileSync(SCHEMA_PATH, 'utf8');

  it('is 16 lower-case hexadecimal digits, and the built constant is the current schema’s', () => {
    expect(schemaHashOf(schema)).toMatch(/^[0-9a-f]{16}$/);
    expect(SCHEMA_HASH).toBe(schemaHashOf(schema));
  });

  it('changes when one field is added', () => {
    const grown = schema.replace('type Query {\n', 'type Query {\n  ping: Boolean\n');
    expect(grown).not.toBe(schema);
    expect(schemaHashOf(grown)).not.toBe(schemaHashOf(schema));
  });
});

// The compiler itself, on a project of its own in a temporary folder; each
// case runs it up to three times, which takes a while on a busy machine.
describe('the record-store compiler in the build', { timeout: 60_000 }, () => {
  let dir: string | undefined;
  afterEach(() => {
    if (dir) rmSync(dir, { recursive: true, force: true });
    dir = undefined;
  });

  function project(files: Record<string, string>): string {
    dir = mkdtempSync(join(tmpdir(), 'tarvels-relay-'));
    mkdirSync(join(dir, 'src'));
    writeFileSync(join(dir, 'schema.graphql'), 'type Query { me: User }\ntype User { id: ID! displayName: String }\n');
    writeFileSync(
      join(dir, 'relay.config.json'),
      JSON.stringify({ src: './src', schema: './schema.graphql', language: 'typescript', eagerEsModules: true, noSourceControl: true, excludes: ['**/__generated__/**'] }),
    );
    for (const [name, text] of Object.entries(files)) {
      mkdirSync(dirname(join(dir, 'src', name)), { recursive: true });
      writeFileSync(join(dir, 'src', name), text);
    }
    return dir;
  }
  const compile = (cwd: string, ...args: string[]) => spawnSync(RELAY, ['--output', 'quiet-with-errors', ...args], { cwd, encoding: 'utf8' });
  const module = (name: string, field: string) => `import { graphql } from 'relay-runtime';\nexport const q = graphql\`\n  query ${name} { me { ${field} } }\n\`;\n`;

  it('refuses two documents with one name', () => {
    const cwd = project({ 'a/AuthContext.ts': module('AuthContextMeQuery', 'id'), 'b/AuthContext.ts': module('AuthContextMeQuery', 'displayName') });
    const run = compile(cwd);
    expect(run.status).not.toBe(0);
    expect(run.stdout + run.stderr).toMatch(/Duplicate definitions for 'AuthContextMeQuery'/);
  });

  it('fails validation once a source changed after its artifact', () => {
    const cwd = project({ 'AuthContext.ts': module('AuthContextMeQuery', 'id') });
    expect(compile(cwd).status).toBe(0);
    expect(compile(cwd, '--validate').status).toBe(0);
    writeFileSync(join(cwd, 'src', 'AuthContext.ts'), module('AuthContextMeQuery', 'id displayName'));
    expect(compile(cwd, '--validate').status).not.toBe(0);
  });

  it('compiles a name the table lacks, which the catalogue check then refuses', async () => {
    const cwd = project({ 'AuthContext.ts': module('AuthContextWhoQuery', 'id'), 'scratch.test.ts': module('scratchTestQuery', 'id') });
    expect(compile(cwd).status).toBe(0);
    const operations = await compiledOperations(join(cwd, 'src'));
    expect(operations.map((o) => [o.name, o.test ?? false])).toEqual([
      ['AuthContextWhoQuery', false],
      ['scratchTestQuery', true],
    ]);
    expect(catalogueProblems(operations)).toEqual(['AuthContextWhoQuery is not in the operation names table']);
  });
});
