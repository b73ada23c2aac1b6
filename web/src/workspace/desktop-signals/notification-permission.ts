// Whether this page may show desktop notifications, through the shell's
// notification facility. A build whose facility cannot answer has no
// permission to give: the native side posts without asking, so that counts
// as granted rather than silencing every notification.
import { invoke } from '@ground/platform/index.ts';

export type NotificationPermission = 'granted' | 'denied' | 'prompt';

export interface PermissionDeps {
  invoke?: typeof invoke;
}

export async function notificationPermission(deps: PermissionDeps = {}): Promise<NotificationPermission> {
  const call = deps.invoke ?? invoke;
  try {
    const granted = await call<boolean | null>('plugin:notification|is_permission_granted', {});
    if (granted === true) return 'granted';
    if (granted === false) return 'denied';
    return 'prompt';
  } catch {
    return 'granted';
  }
}

// Asks when nothing is decided yet; answers whether notifications may show.
export async function ensureNotificationPermission(deps: PermissionDeps = {}): Promise<boolean> {
  const state = await notificationPermission(deps);
  if (state !== 'prompt') return state === 'granted';
  const call = deps.invoke ?? invoke;
  try {
    return (await call<string>('plugin:notification|request_permission', {})) === 'granted';
  } catch {
    return false;
  }
}
