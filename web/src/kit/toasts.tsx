// Transient success and error messages.
import { Toaster as SonnerToaster, toast as sonnerToast } from 'sonner';

export function Toaster() {
  return <SonnerToaster data-slot="toaster" position="bottom-right" closeButton />;
}

export const toast = {
  success: (title: string, description?: string) => sonnerToast.success(title, { description }),
  error: (title: string, description?: string) => sonnerToast.error(title, { description }),
  message: (title: string, description?: string) => sonnerToast(title, { description }),
};
