// What the outside-service screens (Slack, Discord, Google, GitHub) need of
// the world beyond the record store: the service's REST routes with the
// signed-in bearer, the web origin where sign-ins start, the system
// browser, the clock and Google's picker. A page for tests hands its own.
import { createContext, useContext, useMemo, type ReactNode } from 'react';
import { invoke, isDesktop } from '@ground/platform/index.ts';
import { WEB_ORIGIN, getDesktopAccessToken, getGraphQLApiUrl } from '@data/transport/index.ts';
import { browserPickerHost } from './picker-host.ts';
import type { PickerHost } from './picker.ts';

export interface RestAnswer {
  status: number;
  body: unknown;
}

export interface ServiceCalls {
  webOrigin: string;
  post(path: string, body: unknown): Promise<RestAnswer>;
  // Opens an address in the system browser; only web addresses leave.
  open(url: string): Promise<void>;
  now(): number;
  picker(): PickerHost;
}

export interface ServiceCallsOptions {
  apiBase?: string;
  webOrigin?: string;
  token?: () => Promise<string | null>;
  now?: () => number;
  picker?: () => PickerHost;
}

export const NOT_A_WEB_ADDRESS = 'This address cannot be opened.';

export function isWebAddress(url: string): boolean {
  try {
    const { protocol } = new URL(url);
    return protocol === 'https:' || protocol === 'http:';
  } catch {
    return false;
  }
}

export function createServiceCalls(options: ServiceCallsOptions = {}): ServiceCalls {
  const token = options.token ?? getDesktopAccessToken;
  return {
    webOrigin: options.webOrigin ?? WEB_ORIGIN,
    async post(path, body) {
      const bearer = await token();
      const response = await fetch((options.apiBase ?? getGraphQLApiUrl()) + path, {
        method: 'POST',
        headers: { 'Content-Type': 'application/json', ...(bearer ? { Authorization: 'Bearer ' + bearer } : {}) },
        body: JSON.stringify(body),
        credentials: 'omit',
        cache: 'no-store',
        redirect: 'error',
        referrerPolicy: 'no-referrer',
      });
      let answer: unknown = null;
      try {
        answer = await response.json();
      } catch {
        // an answer without a body says only its status
      }
      return { status: response.status, body: answer };
    },
    async open(url) {
      if (!isWebAddress(url)) throw new Error(NOT_A_WEB_ADDRESS);
      await invoke<void>('plugin:opener|open_url', { url });
    },
    now: options.now ?? Date.now,
    picker: options.picker ?? (() => browserPickerHost(isDesktop())),
  };
}

const ServiceCallsContext = createContext<ServiceCalls | null>(null);

export function ServiceCallsProvider({ options, children }: { options?: ServiceCallsOptions; children: ReactNode }) {
  const calls = useMemo(() => createServiceCalls(options), [options]);
  return <ServiceCallsContext.Provider value={calls}>{children}</ServiceCallsContext.Provider>;
}

let fallback: ServiceCalls | null = null;

export function useServiceCalls(): ServiceCalls {
  const provided = useContext(ServiceCallsContext);
  if (provided) return provided;
  fallback ??= createServiceCalls();
  return fallback;
}

// A sign-in start on the service's web origin, with the way back.
export function signInStartUrl(webOrigin: string, path: string, params: Record<string, string | null | undefined>): string {
  // The path is set on the origin, never resolved against it, so that it
  // cannot name another host.
  const url = new URL(webOrigin);
  url.pathname = path.replace(/^\/+/, '/');
  for (const [key, value] of Object.entries(params)) if (value !== null && value !== undefined && value !== '') url.searchParams.set(key, value);
  return url.toString();
}
