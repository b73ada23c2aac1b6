import { availableParallelism } from 'node:os';
import relay from 'vite-plugin-relay';
import { defineConfig } from 'vitest/config';

// Unit tests of the web interface, in a simulated document.
export default defineConfig({
  esbuild: { jsx: 'automatic' },
  // The tests see the compiled artifacts, as the build does.
  plugins: [relay],
  test: {
    environment: 'jsdom',
    include: ['src/**/*.test.ts', 'src/**/*.test.tsx', 'build/**/*.test.ts'],
    // One worker per core but one leaves a 2-core machine a single worker,
    // with half its time spent waiting on the main process's transforms;
    // two there finish about a fifth sooner.
    maxWorkers: Math.max(2, availableParallelism() - 1),
  },
});
