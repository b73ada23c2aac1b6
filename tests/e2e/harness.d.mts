// The types of what web/e2e/tour/webkit.ts takes from harness.mjs.
export const SKIP: number;
export class Failure extends Error {}
export function say(text: string): void;
export function waitFor<T>(what: string, probe: () => T | undefined | false | null | Promise<T | undefined | false | null>, options?: { timeoutMs?: number; intervalMs?: number }): Promise<T>;
export function run(file: string, args: string[], options?: { allowFailure?: boolean; input?: string; maxBuffer?: number }): Promise<{ status: number; stdout: string; stderr: string }>;
export function prepareDesktopTest(origin: string | undefined, tools: string[]): Promise<number>;
export class Application {
  constructor(binary: string | undefined, identifier?: string);
  current: { pid: number; running(): boolean };
  start(): unknown;
  stop(): Promise<void>;
  logText(): string;
  logMark(): number;
  logLinesSince(mark: number): string[];
  waitForConsole(text: string, options?: { mark?: number; count?: number; timeoutMs?: number }): Promise<string[]>;
  screens(options?: { maxBuffer?: number }): Promise<{ window: string; texts: string[] }[]>;
  windows(): Promise<string[]>;
}
export function signInWithKeys(app: Application, window: string, email: string, password: string): Promise<number>;
export function leaveMainWindowAt(route: string, workspace: string): void;
export function leaveSettingsWindowAt(route: string, workspace: string): void;
