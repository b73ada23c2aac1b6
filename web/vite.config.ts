import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { defineConfig } from 'vite';
import relay from 'vite-plugin-relay';
import { FLOOR_ALIASES } from './build/aliases.ts';
import { favicon } from './build/favicon.ts';

// The platform probe page is packed only into test builds.
const withProbe = process.env.TARVELS_PROBE === '1';
const page = (name: string) => fileURLToPath(new URL(name, import.meta.url));
// The settings window tells which interface this is; a packager may fix the
// time so that two builds of one source are the same.
const interfaceBuild = {
  version: (JSON.parse(readFileSync(page('./package.json'), 'utf8')) as { version: string }).version,
  time: process.env.TARVELS_BUILD_TIME ?? new Date().toISOString(),
};

// The build records the commit it is made from (the settings window's
// "Build", the service's client header); outside a checkout it has none.
function sourceCommit(): string | undefined {
  try {
    return execFileSync('git', ['rev-parse', 'HEAD'], { cwd: page('.'), encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] }).trim().slice(0, 8);
  } catch {
    return undefined;
  }
}
if (!process.env.VITE_TARVELS_BUILD_ID) {
  const commit = sourceCommit();
  if (commit) process.env.VITE_TARVELS_BUILD_ID = commit;
}

export default defineConfig({
  esbuild: { jsx: 'automatic' },
  define: { __TARVELS_INTERFACE_BUILD__: JSON.stringify(interfaceBuild) },
  // Each `graphql` tag becomes its compiled artifact.
  plugins: [favicon(), relay],
  resolve: { alias: FLOOR_ALIASES },
  server: { host: 'localhost', port: 5173, strictPort: true },
  worker: { format: 'es' },
  build: {
    outDir: 'dist',
    emptyOutDir: true,
    // Every asset stays a file of its own: the policy allows scripts only
    // from the asset origin, and the shell hashes each script file.
    assetsInlineLimit: 0,
    rollupOptions: {
      input: {
        index: page('./index.html'),
        ...(withProbe ? { probe: page('./probe.html') } : {}),
      },
      output: {
        // The console forwarder tells its own stack frames from the
        // caller's by this chunk name.
        manualChunks(id) {
          return id.includes('/src/data/boot/error-logger') ? 'error-logger' : undefined;
        },
      },
    },
  },
});
