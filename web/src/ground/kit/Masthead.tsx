// The band behind a landing sheet: the sidebar's background effect, fading
// out downwards; entrances are skipped when reduced motion is asked for.
import type { ReactNode } from 'react';
import { MASTHEAD_HEIGHT } from './greeting';

export function Masthead({ variant, effect, children }: { variant: 'home' | 'page'; effect: string | null; children?: ReactNode }) {
  const shown = effect && effect !== 'off' ? effect : null;
  return (
    <div data-slot="masthead" data-variant={variant} data-effect={shown ?? undefined} className="kit-masthead" style={{ height: MASTHEAD_HEIGHT[variant] }}>
      {children}
    </div>
  );
}

export function isApplePlatform(nav: Pick<Navigator, 'userAgent'> = navigator): boolean {
  return /Mac|iPhone|iPad/.test(nav.userAgent);
}

// The first action's hint, left out in narrow panes; Ctrl off Apple platforms.
export function ActionHint({ narrow }: { narrow: boolean }) {
  return narrow ? null : (
    <kbd data-slot="action-hint" aria-hidden="true">
      {isApplePlatform() ? '⌘↵' : 'Ctrl+↵'}
    </kbd>
  );
}
