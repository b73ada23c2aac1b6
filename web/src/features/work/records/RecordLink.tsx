// A value that leads somewhere: inside the application through the router,
// on the web in a new window; any other address stays text.
import type { ReactNode } from 'react';
import { Link } from 'react-router';
import { safeLink } from './record-view.ts';

export function RecordLink({ url, children }: { url: string | null; children: ReactNode }) {
  const link = safeLink(url);
  if (!link) return <>{children}</>;
  if (link.kind === 'app') return <Link to={link.path}>{children}</Link>;
  return (
    <a href={link.href} target="_blank" rel="noopener noreferrer">
      {children}
    </a>
  );
}
