// Starts the loopback stand-in service for one test file and speaks its
// control API.
import { spawn, type ChildProcess } from 'node:child_process';
import { createInterface } from 'node:readline';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

// A path, not a URL object: a page-like test environment has its own URL class.
const STANDIN_DIR = resolve(dirname(fileURLToPath(import.meta.url)), '../../../../tools/service-standin');

export interface RunningStandin {
  url: string;
  graphqlUrl: string;
  streamUrl: string;
  control<T = unknown>(method: string, route: string, body?: unknown): Promise<T>;
  requests(): Promise<{ channel: string; operationName?: string; headers: Record<string, string>; status?: number; at: number }[]>;
  stop(): Promise<void>;
}

// `seed`: a seed file loaded before it listens, as the demo's is.
export async function startStandin(options: { seed?: string } = {}): Promise<RunningStandin> {
  const child: ChildProcess = spawn(
    process.execPath,
    // It lives as long as this test process: a quiet spell while a slow
    // machine builds a page must not end it.
    ['--import', 'tsx', 'src/main.ts', '--port', '0', '--idle-ms', '0', '--parent', String(process.pid), ...(options.seed ? ['--seed', options.seed] : [])],
    { cwd: STANDIN_DIR, stdio: ['ignore', 'pipe', 'inherit'] },
  );
  const port = await new Promise<number>((resolve, reject) => {
    const lines = createInterface({ input: child.stdout! });
    lines.once('line', (line) => {
      try {
        resolve((JSON.parse(line) as { port: number }).port);
      } catch (error) {
        reject(error);
      }
    });
    child.once('exit', (code) => reject(new Error('The stand-in exited early (' + String(code) + ')')));
  });
  const url = 'http://localhost:' + port;
  const control = async <T>(method: string, route: string, body?: unknown): Promise<T> => {
    const response = await fetch(url + '/__standin/' + route, {
      method,
      headers: body === undefined ? {} : { 'Content-Type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const answer = (await response.json()) as { ok: boolean; value?: T; error?: string };
    if (!answer.ok) throw new Error('Stand-in control ' + route + ': ' + String(answer.error));
    return answer.value as T;
  };
  return {
    url,
    graphqlUrl: url + '/graphql',
    streamUrl: 'ws://localhost:' + port + '/graphql/ws',
    control,
    requests: () => control('GET', 'requests'),
    stop: () =>
      new Promise<void>((resolve) => {
        if (child.exitCode !== null) return resolve();
        child.once('exit', () => resolve());
        child.kill('SIGTERM');
      }),
  };
}
