// Service addresses leave the app through the desktop's opener only, and only
// as web addresses: anything else counts as no address at all.
import { invoke } from '@ground/platform/index.ts';

export function webAddressOf(value: unknown): string | null {
  if (typeof value !== 'string' || value.trim() === '') return null;
  try {
    const url = new URL(value);
    return url.protocol === 'https:' || url.protocol === 'http:' ? url.href : null;
  } catch {
    return null;
  }
}

// Whether the address was handed to the opener.
export async function openServiceAddress(value: unknown, open: (url: string) => Promise<unknown> = (url) => invoke('plugin:opener|open_url', { url })): Promise<boolean> {
  const url = webAddressOf(value);
  if (url === null) return false;
  await open(url);
  return true;
}
