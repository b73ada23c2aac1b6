// Transient success and error messages, and notices that stay up while a
// condition lasts (the offline notice).
import { Toaster as SonnerToaster, toast as sonnerToast } from 'sonner';

// Sonner only knows top and bottom; the first toast's middle sits at the
// window's middle instead.
const MIDDLE = 'calc(50vh - var(--front-toast-height, 3.5rem) / 2)';

export function Toaster() {
  return <SonnerToaster data-slot="toaster" position="top-right" offset={{ top: MIDDLE }} mobileOffset={{ top: MIDDLE }} richColors closeButton />;
}

export const toast = {
  success: (title: string, description?: string) => sonnerToast.success(title, { description }),
  error: (title: string, description?: string) => sonnerToast.error(title, { description }),
  message: (title: string, description?: string) => sonnerToast(title, { description }),
  // A toast with an id replaces the earlier one of that id.
  loading: (title: string, options: { id: string; duration?: number }) => sonnerToast.loading(title, options),
  dismiss: (id: string) => sonnerToast.dismiss(id),
};
