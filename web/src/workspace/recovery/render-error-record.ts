// The native-log record of an error a boundary caught: enough to find the
// request and the screen that failed without asking the person what they did.

export const RENDER_ERROR_PREFIX = 'React render error: ';

export interface PageConditions {
  // Path and fragment only: query parameters can carry invitation tokens.
  route: string;
  online: boolean;
  visibility: string;
}

export function currentPageConditions(): PageConditions {
  return {
    route: window.location.pathname + window.location.hash,
    online: navigator.onLine,
    visibility: document.visibilityState,
  };
}

function field(value: unknown, key: string): string | undefined {
  if (typeof value !== 'object' || value === null) return undefined;
  const found = (value as Record<string, unknown>)[key];
  return typeof found === 'string' && found !== '' ? found : undefined;
}

function messageOf(error: unknown): string {
  return error instanceof Error ? error.message : (field(error, 'message') ?? String(error));
}

function causeLine(cause: unknown): string {
  if (typeof cause === 'object' && cause !== null && (cause instanceof Error || field(cause, 'message') !== undefined)) {
    const stack = field(cause, 'stack');
    return 'Cause: ' + (field(cause, 'name') ?? 'Error') + ': ' + messageOf(cause) + (stack ? '\n' + stack : '');
  }
  let text: string;
  try {
    text = JSON.stringify(cause) ?? String(cause);
  } catch {
    text = String(cause);
  }
  return 'Cause: ' + text;
}

export function renderErrorRecord(error: unknown, componentStack: string | null | undefined, page: PageConditions): string {
  const diagnostics = ['name=' + (field(error, 'name') ?? (error instanceof Error ? 'Error' : typeof error))];
  for (const key of ['operation', 'requestId', 'errorId'] as const) {
    const value = field(error, key === 'operation' ? 'operationName' : key);
    if (value !== undefined) diagnostics.push(key + '=' + value);
  }
  diagnostics.push('route=' + page.route, 'online=' + String(page.online), 'visibility=' + page.visibility);
  const lines = [
    RENDER_ERROR_PREFIX + messageOf(error),
    'Diagnostics: ' + diagnostics.join(' '),
    'Component stack: ' + (componentStack ?? '').trim(),
    'Stack: ' + (field(error, 'stack') ?? ''),
  ];
  const cause = typeof error === 'object' && error !== null ? (error as { cause?: unknown }).cause : undefined;
  if (cause !== undefined) lines.push(causeLine(cause));
  return lines.join('\n');
}
