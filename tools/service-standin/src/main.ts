// Loopback stand-in of the Tarvels service for tests; see README.md.
import { existsSync, readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { endWithParent } from './lifetime.ts';
import { Catalogue } from './manifest.ts';
import { loadSeed, SeedError } from './seed.ts';
import { Standin } from './service.ts';

function option(name: string, fallback: string): string {
  const index = process.argv.indexOf('--' + name);
  return index >= 0 && index + 1 < process.argv.length ? process.argv[index + 1] : fallback;
}

const defaultSchema = fileURLToPath(new URL('../../../web/src/data/graphql/schema.graphql', import.meta.url));
const defaultManifest = fileURLToPath(new URL('../../../web/src/data/graphql/operations.json', import.meta.url));
const port = Number(option('port', '0'));
const idleMs = Number(option('idle-ms', '120000'));
if (!Number.isInteger(port) || port < 0 || port > 65535) {
  console.error('--port must be a port number');
  process.exit(2);
}
if (!Number.isFinite(idleMs) || idleMs < 0) {
  console.error('--idle-ms must be a number of milliseconds');
  process.exit(2);
}

const manifest = option('manifest', defaultManifest);
if (!existsSync(manifest)) {
  console.error('The operation manifest ' + manifest + ' is missing: run `npm run relay` in web/');
  process.exit(2);
}

const standin = new Standin({
  schemaSdl: readFileSync(option('schema', defaultSchema), 'utf8'),
  catalogue: new Catalogue(readFileSync(manifest, 'utf8')),
  idleMs,
  onIdle: () => process.exit(0),
});
const stop = () => void standin.close().then(() => process.exit(0));
process.on('SIGTERM', stop);
process.on('SIGINT', stop);

const seedFile = option('seed', '');
if (seedFile !== '') {
  try {
    loadSeed(standin, seedFile);
  } catch (error) {
    console.error(error instanceof SeedError ? error.message : 'The seed file could not be loaded: ' + String(error));
    process.exit(2);
  }
}
const parent = option('parent', '');
if (parent !== '') {
  if (!/^[1-9][0-9]*$/.test(parent)) {
    console.error('--parent must be a process id');
    process.exit(2);
  }
  endWithParent(Number(parent), stop);
}

standin.listen(port).then(
  (bound) => process.stdout.write(JSON.stringify({ port: bound, url: 'http://localhost:' + bound }) + '\n'),
  (error: unknown) => {
    console.error('The stand-in could not listen: ' + String(error));
    process.exit(1);
  },
);
