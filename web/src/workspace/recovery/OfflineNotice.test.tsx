// @vitest-environment jsdom
import { act } from 'react';
import { createRoot } from 'react-dom/client';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { Toaster } from '@ground/kit/index.ts';
import { OfflineNotice } from './OfflineNotice.tsx';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

afterEach(() => {
  vi.restoreAllMocks();
});

describe('the offline notice', () => {
  it('stays up while the browser is offline and goes once it is online', async () => {
    const online = vi.spyOn(navigator, 'onLine', 'get').mockReturnValue(true);
    const container = document.createElement('div');
    document.body.append(container);
    const root = createRoot(container);
    await act(async () =>
      root.render(
        <>
          <Toaster />
          <OfflineNotice />
        </>,
      ),
    );
    const notice = () => [...document.querySelectorAll('[data-sonner-toast]')].find((t) => t.textContent?.includes('Trying to reconnect...'));
    expect(notice()).toBeUndefined();

    online.mockReturnValue(false);
    await act(async () => {
      window.dispatchEvent(new Event('offline'));
    });
    await vi.waitFor(() => expect(notice()?.getAttribute('data-type')).toBe('loading'));
    // A second offline signal does not stack a second notice.
    await act(async () => {
      window.dispatchEvent(new Event('offline'));
    });
    expect([...document.querySelectorAll('[data-sonner-toast]')].filter((t) => t.textContent?.includes('Trying to reconnect...'))).toHaveLength(1);

    online.mockReturnValue(true);
    await act(async () => {
      window.dispatchEvent(new Event('online'));
    });
    // Gone, or on its way out.
    await vi.waitFor(() => expect(notice() === undefined || notice()!.getAttribute('data-removed') === 'true').toBe(true));
    await act(async () => root.unmount());
  });
});
