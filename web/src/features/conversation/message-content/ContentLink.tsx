// A link from message content. Clicking never navigates the window: the
// address goes to the system browser through the opener, and in-page paths
// move the router.
import type { MouseEvent, ReactNode } from 'react';
import { useContentEnvironment } from './context.tsx';
import { safeLink } from './links.ts';

export interface ContentLinkProps {
  href: string | null | undefined;
  title?: string | null;
  children: ReactNode;
}

export function ContentLink({ href, title, children }: ContentLinkProps) {
  const env = useContentEnvironment();
  const link = safeLink(href);
  if (!link) return <>{children}</>;
  const open = (event: MouseEvent<HTMLAnchorElement>) => {
    // Middle clicks and modified clicks would open a browser window of the
    // page's own; every way of following the link goes the same way.
    if (event.button !== 0 && event.button !== 1) return;
    event.preventDefault();
    if (link.kind === 'external') env.openExternal(link.href);
    else env.openInPage(link.href);
  };
  return (
    <a
      href={link.href}
      title={title ?? undefined}
      rel={link.kind === 'external' ? 'noopener noreferrer external' : undefined}
      data-slot="content-link"
      onClick={open}
      onAuxClick={open}
    >
      {children}
    </a>
  );
}
