// Desktop notifications on this device: the permission as the shell gives
// it, and a test notification through the desktop's notification service.
import { useEffect, useState } from 'react';
import { Button } from '@ground/kit/index.ts';
import './profile.css';
import { showDesktopNotification } from '@data/desktop/index.ts';
import { ensureNotificationPermission, notificationPermission } from '@workspace/desktop-signals/index.ts';
import { isDesktop } from '@ground/platform/index.ts';

type PermissionState = 'granted' | 'denied' | 'prompt' | 'unknown' | 'unsupported';

const STATES: Record<PermissionState, [string, string]> = {
  granted: ['On', 'Tarvels can show notifications here.'],
  denied: ['Blocked', 'Turn them on for Tarvels in your system or browser settings.'],
  prompt: ['Not set', 'Send a test to choose whether Tarvels may notify you here.'],
  unknown: ['Checking…', 'Checking notification permission.'],
  unsupported: ['Not supported', 'This browser can’t show notifications.'],
};

export const TEST_NOTIFICATION = { identifier: 'tarvels-settings-test-notification', title: 'Tarvels', body: 'Native notifications are working!' };

const supported = () => isDesktop() || (typeof window !== 'undefined' && 'Notification' in window);

export function SettingsYouNotificationsRoute() {
  const [permission, setPermission] = useState<PermissionState>(() => (supported() ? 'unknown' : 'unsupported'));
  const [result, setResult] = useState<string | null>(null);
  const [sending, setSending] = useState(false);

  const read = () => {
    if (!supported()) return;
    void notificationPermission().then(setPermission);
  };
  useEffect(read, []);

  const sendTest = async () => {
    setSending(true);
    setResult(null);
    try {
      if (!(await ensureNotificationPermission())) throw new Error('blocked');
      await showDesktopNotification({
        ...TEST_NOTIFICATION,
        record: { tag: null, notificationIds: [], activityType: null, activitySourceId: null, tarvelId: null, sessionId: null, navigateTo: null, createdAt: Date.now() },
      });
      setResult('Notification sent! Check your system notifications.');
    } catch {
      setResult('Notification blocked. Enable in system settings.');
    } finally {
      setSending(false);
      read();
    }
  };

  const [status, detail] = STATES[permission];
  return (
    <div className="settings-profile">
      <header className="profile-header">
        <h1>Notifications</h1>
        <p>Notifications on this device, for you.</p>
      </header>
      <section className="notifications-row" aria-label="Desktop notifications">
        <div>
          <h3>Desktop notifications</h3>
          <p className="profile-hint">{detail}</p>
        </div>
        <span className="profile-badge" aria-label="Permission">
          {status}
        </span>
        <Button size="sm" variant="outline" disabled={sending || permission === 'unsupported'} onClick={() => void sendTest()}>
          Send a test
        </Button>
      </section>
      {result ? <p role="status">{result}</p> : null}
    </div>
  );
}
