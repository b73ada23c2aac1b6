// Resource links: the service hands an App opaque ids for places in
// Tarvels; the App may only ask the host to open one of those ids, never a
// path of its own, and the host opens only paths that stay inside the app.
import { LINK_ID_PATTERN } from './messages.ts';
import { isPlainObject } from './limits.ts';

export const LINK_FIRST_SEGMENTS: ReadonlySet<string> = new Set([
  'account-portal',
  'ai-activity',
  'artifacts',
  'browse',
  'calendar',
  'connect',
  'tarvels',
  'knowledge',
  'meeting',
  'new',
  'onboarding',
  'processes',
  'settings',
  'slack',
  'superadmin',
  'users',
  'workstreams',
]);

// Percent escapes that would turn into a separator, a dot, a scheme's
// colon, a query, another escape or a control character once decoded.
const FORBIDDEN_ESCAPE = /%(?:[01][0-9a-f]|7f|2f|5c|2e|3a|3f|25)/i;

export function isAllowedLinkPath(path: string): boolean {
  if (path.length === 0 || path.length > 2_048) return false;
  if (!path.startsWith('/') || path.startsWith('//')) return false;
  // A raw backslash or control character is read as a separator or
  // dropped by URL parsers, so "/\host" could leave the app.
  // eslint-disable-next-line no-control-regex
  if (/[\\\u0000-\u001f\u007f\s]/.test(path)) return false;
  if (FORBIDDEN_ESCAPE.test(path)) return false;
  const pathname = path.split(/[?#]/, 1)[0]!;
  const segments = pathname.slice(1).split('/');
  if (!LINK_FIRST_SEGMENTS.has(segments[0]!)) return false;
  return segments.every((segment) => segment !== '.' && segment !== '..');
}

export function isLinkId(id: unknown): id is string {
  return typeof id === 'string' && id.length >= 3 && id.length <= 512 && LINK_ID_PATTERN.test(id);
}

const MAX_LINKS = 5_000;

// The links an App has been handed this session, by id.
export class ResourceLinks {
  private readonly paths = new Map<string, string>();

  // Collects every valid link anywhere in an answer.
  collect(value: unknown): void {
    const stack: unknown[] = [value];
    while (stack.length > 0) {
      const item = stack.pop();
      if (Array.isArray(item)) {
        for (const child of item) if (child !== null && typeof child === 'object') stack.push(child);
      } else if (isPlainObject(item)) {
        if (item.kind === 'tarvels-resource-link') this.add(item.id, item.path);
        for (const child of Object.values(item)) if (child !== null && typeof child === 'object') stack.push(child);
      }
    }
  }

  private add(id: unknown, path: unknown): void {
    if (!isLinkId(id) || typeof path !== 'string' || !isAllowedLinkPath(path)) return;
    this.paths.delete(id);
    this.paths.set(id, path);
    if (this.paths.size > MAX_LINKS) this.paths.delete(this.paths.keys().next().value!);
  }

  pathOf(id: string): string | null {
    return this.paths.get(id) ?? null;
  }
}
