// While the browser is offline a notice stays up; it goes when the browser
// is online again.
import { useEffect } from 'react';
import { toast } from '@ground/kit/index.ts';

export const OFFLINE_TOAST_ID = 'offline-toast';
export const OFFLINE_TOAST_TEXT = 'Trying to reconnect...';

export function OfflineNotice() {
  useEffect(() => {
    const follow = () => {
      if (navigator.onLine) toast.dismiss(OFFLINE_TOAST_ID);
      else toast.loading(OFFLINE_TOAST_TEXT, { id: OFFLINE_TOAST_ID, duration: Infinity });
    };
    follow();
    window.addEventListener('online', follow);
    window.addEventListener('offline', follow);
    return () => {
      window.removeEventListener('online', follow);
      window.removeEventListener('offline', follow);
      toast.dismiss(OFFLINE_TOAST_ID);
    };
  }, []);
  return null;
}
