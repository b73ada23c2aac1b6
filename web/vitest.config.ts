import { availableParallelism } from 'node:os';
import relay from 'vite-plugin-relay';
import { defineConfig } from 'vitest/config';
import { FLOOR_ALIASES } from './build/aliases.ts';

// Files that need Node's own globals as they are outside a VM context: the
// context's Web Crypto, fetch errors and message channels are not the ones
// these files' code and fixtures compare against.
const OWN_PROCESS = [
  'src/features/work/apps/guest/guest-transport.test.ts',
  'src/data/auth/session.test.ts',
  'src/data/auth/state.test.ts',
  'src/data/transport/request.test.ts',
];

const ALL = ['src/**/*.test.ts', 'src/**/*.test.tsx', 'build/**/*.test.ts'];

// Unit tests of the web interface, in a simulated document.
export default defineConfig({
  esbuild: { jsx: 'automatic' },
  // The tests see the compiled artifacts, as the build does.
  plugins: [relay],
  resolve: { alias: FLOOR_ALIASES },
  test: {
    environment: 'jsdom',
    // One worker per core but one leaves a 2-core machine a single worker,
    // with half its time spent waiting on the main process's transforms;
    // two there finish about a fifth sooner.
    maxWorkers: Math.max(2, availableParallelism() - 1),
    projects: [
      {
        extends: true,
        // Each file still gets a context of its own, but the workers stay:
        // starting a process and a document for every file cost more than
        // half of the whole run on two cores.
        test: { name: 'unit', pool: 'vmThreads', include: ALL, exclude: OWN_PROCESS },
      },
      { extends: true, test: { name: 'unit-process', pool: 'forks', include: OWN_PROCESS } },
    ],
  },
});
