// Time as the runner clients schedule it: the desktop's clock, of which they
// only set and clear timeouts; tests hand in fake timers.
import type { Clock as DesktopClock } from '@data/desktop/index.ts';

export type Clock = Pick<DesktopClock, 'now' | 'setTimeout' | 'clearTimeout'>;
export { systemClock } from '@data/desktop/index.ts';

export type Invoke = (cmd: string, args?: Record<string, unknown>) => Promise<unknown>;

// Rejections of native commands are texts; anything else is shown by its message.
export function errorText(error: unknown): string {
  if (typeof error === 'string') return error;
  if (error instanceof Error) return error.message;
  return String(error);
}
