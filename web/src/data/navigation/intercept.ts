// Clicks on links inside the page: links into the workspace move the
// router (or open a window) instead of loading the page again; the rest is
// left to the page and the browser.
import { classifyLink, type LinkPolicy } from './classifier.ts';
import { isGlobalRoute, LINK_WORKSPACE_SEGMENTS, routeInternalPath, splitPath } from './paths.ts';

export interface ClickModifiers {
  button: number;
  metaKey: boolean;
  ctrlKey: boolean;
  altKey: boolean;
  shiftKey: boolean;
}

export function isMacPlatform(nav: { platform?: string; userAgent?: string } = navigator): boolean {
  return (nav.platform ?? '').startsWith('Mac') || (nav.userAgent ?? '').includes('Macintosh');
}

// Meta on Mac platforms, Control elsewhere; never with Alt or Shift.
export function isOpenInNewWindowClick(event: ClickModifiers, mac: boolean): boolean {
  if (event.altKey || event.shiftKey) return false;
  return mac ? event.metaKey && !event.ctrlKey : event.ctrlKey && !event.metaKey;
}

const hasModifier = (event: ClickModifiers) => event.metaKey || event.ctrlKey || event.altKey || event.shiftKey;

// The workspace path a link stands for, or null when it is not one.
export function internalLinkPath(href: string, workspace: string, policy: LinkPolicy): string | null {
  if (href.startsWith('/') && !href.startsWith('//')) {
    const { pathname } = splitPath(href);
    const root = '/' + workspace;
    const first = pathname.split('/').filter((s) => s !== '')[0] ?? '';
    const inside = isGlobalRoute(href) || pathname === root || pathname.startsWith(root + '/') || LINK_WORKSPACE_SEGMENTS.has(first);
    return inside ? routeInternalPath(href, { workspace }) : null;
  }
  const link = classifyLink(href, policy, workspace);
  if (link.status !== 'firstParty' || link.internalPath === null) return null;
  return routeInternalPath(link.internalPath, { workspace, forceWorkspacePrefix: link.workspaceSource === 'host' });
}

export type LinkClickDecision = { action: 'none' } | { action: 'navigate'; path: string } | { action: 'newWindow'; path: string };

export function decideLinkClick(
  click: ClickModifiers & { defaultPrevented: boolean; href: string | null; rel: string | null },
  context: { workspace: string; policy: LinkPolicy; mac: boolean },
): LinkClickDecision {
  if (click.defaultPrevented || click.button !== 0 || !click.href) return { action: 'none' };
  if ((click.rel ?? '').split(/\s+/).some((r) => r.toLowerCase() === 'external')) return { action: 'none' };
  const path = internalLinkPath(click.href, context.workspace, context.policy);
  if (path === null) return { action: 'none' };
  if (isOpenInNewWindowClick(click, context.mac)) return { action: 'newWindow', path };
  if (!hasModifier(click)) return { action: 'navigate', path };
  return { action: 'none' };
}

export interface LinkInterceptionOptions {
  workspace: string;
  policy: LinkPolicy;
  mac?: boolean;
  navigate(path: string): void;
  openInNewWindow(path: string): void;
}

export function installLinkInterception(target: Window, options: LinkInterceptionOptions): () => void {
  const mac = options.mac ?? isMacPlatform(target.navigator);
  const onClick = (event: MouseEvent) => {
    const element = event.target instanceof Element ? event.target : null;
    const anchor = element?.closest('a[href]');
    if (!anchor) return;
    const decision = decideLinkClick(
      {
        button: event.button,
        metaKey: event.metaKey,
        ctrlKey: event.ctrlKey,
        altKey: event.altKey,
        shiftKey: event.shiftKey,
        defaultPrevented: event.defaultPrevented,
        href: anchor.getAttribute('href'),
        rel: anchor.getAttribute('rel'),
      },
      { workspace: options.workspace, policy: options.policy, mac },
    );
    if (decision.action === 'none') return;
    event.preventDefault();
    if (decision.action === 'newWindow') {
      event.stopPropagation();
      options.openInNewWindow(decision.path);
    } else {
      options.navigate(decision.path);
    }
  };
  target.addEventListener('click', onClick, true);
  return () => target.removeEventListener('click', onClick, true);
}
