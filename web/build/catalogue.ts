// Runs after the record-store compiler: reads every compiled operation, holds
// it to the names table, and writes the operation manifest (which the service
// stand-in loads) and the schema hash (which the record cache keys on).
//   tsx build/catalogue.ts           write both when they changed
//   tsx build/catalogue.ts --check   fail when either is stale
import { createHash } from 'node:crypto';
import { existsSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join, relative } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { catalogueKindOf, type OperationKind } from '../src/data/graphql/operation-names.ts';
import { DESKTOP_SESSION_REQUESTS } from '../src/data/graphql/session.ts';

export interface CompiledOperation {
  name: string;
  kind: OperationKind;
  // MD5 of the text: the store matches identical requests in flight by it.
  id: string;
  text: string;
  // Declared in a test file: compiled like the others, never shipped.
  test?: boolean;
}

export interface Manifest {
  operations: CompiledOperation[];
}

const WEB = fileURLToPath(new URL('..', import.meta.url));
export const MANIFEST_PATH = join(WEB, 'src/data/graphql/operations.json');
export const SCHEMA_PATH = join(WEB, 'src/data/graphql/schema.graphql');
export const SCHEMA_HASH_PATH = join(WEB, 'src/data/graphql/schema-hash.ts');

const TEST_FILE = /\.test\.tsx?$|\.testkit\.tsx?$/;
const TAG = /graphql`([^`]*)`/g;
const DEFINITION = /\b(query|mutation|subscription)\s+([_A-Za-z][_0-9A-Za-z]*)/g;

export function schemaHashOf(schemaText: string): string {
  return createHash('sha256').update(schemaText, 'utf8').digest('hex').slice(0, 16);
}

function walk(dir: string, visit: (path: string) => void): void {
  for (const entry of readdirSync(dir, { withFileTypes: true })) {
    if (entry.name === 'node_modules') continue;
    const path = join(dir, entry.name);
    if (entry.isDirectory()) walk(path, visit);
    else visit(path);
  }
}

// Which source file declares each operation, read from its `graphql` tags.
export function declaringFiles(srcDir: string): Map<string, string[]> {
  const files = new Map<string, string[]>();
  walk(srcDir, (path) => {
    if (!/\.tsx?$/.test(path) || path.includes('/__generated__/')) return;
    const source = readFileSync(path, 'utf8');
    for (const tag of source.matchAll(TAG)) {
      for (const definition of tag[1].matchAll(DEFINITION)) {
        const name = definition[2];
        files.set(name, [...(files.get(name) ?? []), relative(srcDir, path)]);
      }
    }
  });
  return files;
}

interface RequestArtifact {
  kind: string;
  params?: { name: string; operationKind: OperationKind; text: string | null; cacheID: string };
}

export async function compiledOperations(srcDir: string): Promise<CompiledOperation[]> {
  const declared = declaringFiles(srcDir);
  const operations: CompiledOperation[] = [];
  const artifacts: string[] = [];
  walk(srcDir, (path) => {
    if (path.includes('/__generated__/') && path.endsWith('.graphql.ts')) artifacts.push(path);
  });
  for (const path of artifacts.sort()) {
    const node = ((await import(pathToFileURL(path).href)) as { default: RequestArtifact }).default;
    if (node.kind !== 'Request' || !node.params) continue;
    const { name, operationKind, text, cacheID } = node.params;
    const files = declared.get(name) ?? [];
    const operation: CompiledOperation = { name, kind: operationKind, id: cacheID, text: text ?? '' };
    if (files.length > 0 && files.every((f) => TEST_FILE.test(f))) operation.test = true;
    operations.push(operation);
  }
  return operations;
}

// Everything that makes the catalogue unfit to ship, in a stable order.
export function catalogueProblems(
  operations: readonly CompiledOperation[],
  kindOf: (name: string) => OperationKind | undefined = catalogueKindOf,
  plainTextNames: readonly string[] = DESKTOP_SESSION_REQUESTS.map((d) => d.name),
): string[] {
  const problems: string[] = [];
  const texts = new Map<string, string>();
  for (const operation of operations) {
    const { name, kind, text } = operation;
    const seen = texts.get(name);
    if (seen !== undefined) problems.push(seen === text ? name + ' is compiled twice' : name + ' has two texts');
    texts.set(name, text);
    if (plainTextNames.includes(name)) problems.push(name + ' is also a desktop-session request of its own text');
    const listed = kindOf(name);
    if (operation.test) {
      if (listed) problems.push('the test document ' + name + ' takes a name of the names table');
    } else if (!listed) {
      problems.push(name + ' is not in the operation names table');
    } else if (listed !== kind) {
      problems.push(name + ' is a ' + kind + ', but the names table lists a ' + listed);
    }
  }
  return problems;
}

export function manifestText(operations: readonly CompiledOperation[]): string {
  const sorted = [...operations].sort((a, b) => (a.name < b.name ? -1 : a.name > b.name ? 1 : 0));
  return JSON.stringify({ operations: sorted } satisfies Manifest, null, 2) + '\n';
}

export function schemaHashModule(schemaText: string): string {
  return (
    '// Written by build/catalogue.ts from schema.graphql: the record cache drops\n' +
    '// records kept under another schema.\n' +
    "export const SCHEMA_HASH = '" + schemaHashOf(schemaText) + "';\n"
  );
}

async function main(check: boolean): Promise<number> {
  const operations = await compiledOperations(join(WEB, 'src'));
  const problems = catalogueProblems(operations);
  for (const problem of problems) console.error('catalogue: ' + problem);
  if (problems.length > 0) return 1;
  const outputs: [string, string][] = [
    [MANIFEST_PATH, manifestText(operations)],
    [SCHEMA_HASH_PATH, schemaHashModule(readFileSync(SCHEMA_PATH, 'utf8'))],
  ];
  let stale = false;
  for (const [path, text] of outputs) {
    const current = existsSync(path) ? readFileSync(path, 'utf8') : undefined;
    if (current === text) continue;
    if (check) {
      console.error('catalogue: ' + relative(WEB, path) + ' is stale; run `npm run relay` in web/');
      stale = true;
    } else {
      // Written only on a change, so a build that changed nothing leaves the
      // sources untouched for the native build's dependency check.
      writeFileSync(path, text);
    }
  }
  return stale ? 1 : 0;
}

if (process.argv[1] && fileURLToPath(import.meta.url) === process.argv[1]) {
  process.exitCode = await main(process.argv.includes('--check'));
}
