import { invoke, isDesktop } from '@ground/platform/index.ts';

export type LogLevel = 'trace' | 'debug' | 'info' | 'warn' | 'error';

const LEVEL_NUMBERS: Record<LogLevel, number> = { trace: 1, debug: 2, info: 3, warn: 4, error: 5 };

// The one place where transport records reach the native log. In a plain
// browser there is no native log and the console takes the record.
export function writeNativeLog(level: LogLevel, message: string): void {
  if (isDesktop()) {
    invoke('plugin:log|log', { level: LEVEL_NUMBERS[level], message }).catch(() => undefined);
    return;
  }
  if (level === 'error') console.error(message);
  else if (level === 'warn') console.warn(message);
  else console.info(message);
}
