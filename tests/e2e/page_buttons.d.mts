// The types of what web/e2e/tour/webkit.ts takes from page_buttons.mjs.
import type { Application } from './harness.mjs';
export const DEMO_SEED: string;
export interface DemoStandin {
  output: string;
  exited: boolean;
}
export function startDemoStandin(dir: string | undefined, port: number): Promise<DemoStandin>;
export function stopDemoRun(app: Application, standin: DemoStandin | undefined): Promise<void>;
