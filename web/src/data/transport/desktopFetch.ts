import { BUILD_ID } from './config.ts';
import { writeNativeLog, type LogLevel } from './nativeLog.ts';
import { operationNameFromText } from './operation.ts';

export const REQUEST_LOG_TAG = '[graphql]';

const MAX_ROUTE = 180;
const MAX_LOGGED_BODY = 1000;
const SLOW_RESPONSE_MS = 1000;

export interface DesktopFetchOptions {
  fetch?: typeof fetch;
  log?: (level: LogLevel, message: string) => void;
  buildId?: string;
  now?: () => number;
  // The page's path and fragment; undefined outside a page.
  route?: () => string | undefined;
}

function pageRoute(): string | undefined {
  if (typeof location === 'undefined' || typeof document === 'undefined') return undefined;
  return location.pathname + location.hash;
}

export function clientRouteHeader(route: string): string {
  return route.length > MAX_ROUTE ? route.slice(0, MAX_ROUTE) + '...' : route;
}

function operationNameOfBody(body: unknown): string {
  if (typeof body !== 'string') return 'unknown';
  try {
    const parsed = JSON.parse(body) as { operationName?: unknown; query?: unknown };
    if (typeof parsed.operationName === 'string' && parsed.operationName !== '') return parsed.operationName;
    if (typeof parsed.query === 'string') return operationNameFromText(parsed.query) ?? 'unknown';
  } catch {
    // not a GraphQL body
  }
  return 'unknown';
}

function pageState(): { online?: string; visibility?: string } {
  return {
    online: typeof navigator !== 'undefined' && typeof navigator.onLine === 'boolean' ? String(navigator.onLine) : undefined,
    visibility: typeof document !== 'undefined' ? document.visibilityState : undefined,
  };
}

function context(fields: [string, string | undefined][]): string {
  return fields
    .filter((f): f is [string, string] => f[1] !== undefined && f[1] !== '')
    .map(([k, v]) => k + '=' + v)
    .join(' ');
}

export function createDesktopFetch(options: DesktopFetchOptions = {}): typeof fetch {
  const log = options.log ?? writeNativeLog;
  const now = options.now ?? (() => (typeof performance !== 'undefined' ? performance.now() : Date.now()));
  const route = options.route ?? pageRoute;
  const buildId = options.buildId ?? BUILD_ID;

  return async function desktopFetch(input: RequestInfo | URL, init?: RequestInit): Promise<Response> {
    const headers = new Headers(init?.headers);
    headers.set('X-Tarvels-Client-Platform', 'desktop');
    headers.set('X-Tarvels-Client-Build', buildId);
    const currentRoute = route();
    if (currentRoute !== undefined) headers.set('X-Tarvels-Client-Route', clientRouteHeader(currentRoute));

    const operation = operationNameOfBody(init?.body);
    const requestId = headers.get('X-Tarvels-Request-Id') ?? undefined;
    const sentErrorId = headers.get('X-Tarvels-Error-Id') ?? undefined;
    const started = now();
    const describe = (errorId: string | undefined) => {
      const state = pageState();
      return context([
        ['operation', operation],
        ['requestId', requestId],
        ['errorId', errorId],
        ['route', currentRoute],
        ['durationMs', String(Math.round(now() - started))],
        ['online', state.online],
        ['visibility', state.visibility],
      ]);
    };

    let response: Response;
    try {
      response = await (options.fetch ?? fetch)(input, { ...init, headers });
    } catch (error) {
      const name = error instanceof Error ? error.name : 'Error';
      const message = error instanceof Error ? error.message : String(error);
      log('error', REQUEST_LOG_TAG + ' fetch error ' + describe(sentErrorId) + ': ' + name + ' ' + message);
      throw error;
    }

    if (!response.ok) {
      const where = describe(response.headers.get('x-tarvels-error-id') ?? sentErrorId);
      let body = '';
      try {
        body = await response.clone().text();
      } catch {
        body = '';
      }
      if (body.length > MAX_LOGGED_BODY) body = body.slice(0, MAX_LOGGED_BODY) + '...';
      log('error', REQUEST_LOG_TAG + ' HTTP ' + response.status + ' ' + response.statusText + ' ' + where + ': ' + body);
      return response;
    }

    if (now() - started >= SLOW_RESPONSE_MS) {
      const bytes = response.headers.get('content-length') ?? 'unknown';
      log('warn', REQUEST_LOG_TAG + ' slow response ' + describe(sentErrorId) + ' status=' + response.status + ' responseBytes=' + bytes);
    }
    return response;
  };
}
