// The frame's top bar: three places the switcher, the bell and the account
// menu are put into.
import type { ReactNode } from 'react';
import { Bell } from 'lucide-react';

export interface TopBarProps {
  // The tarvel switcher (its trigger reads the current tarvel).
  switcher: ReactNode;
  // The notifications bell.
  bell: ReactNode;
  // The account menu.
  accountMenu: ReactNode;
  // Leading controls (the sidebar toggle).
  leading?: ReactNode;
}

export function TopBar({ switcher, bell, accountMenu, leading }: TopBarProps) {
  return (
    <header className="frame-topbar" data-slot="topbar">
      {leading ? <div data-slot="topbar-leading">{leading}</div> : null}
      <div data-slot="topbar-switcher">{switcher}</div>
      <div className="frame-topbar-spacer" />
      <div data-slot="topbar-bell">{bell}</div>
      <div data-slot="topbar-account">{accountMenu}</div>
    </header>
  );
}

// Until the switcher lands: the current tarvel's name.
export function TarvelNamePlaceholder({ name }: { name: string | null }) {
  return <span className="frame-topbar-tarvel">{name ?? 'Tarvels'}</span>;
}

// Until the needs-you popover lands: a bell with its count.
export function BellPlaceholder({ count, onClick }: { count: number; onClick?: () => void }) {
  const label = count > 0 ? `Notifications, ${count} need you` : 'Notifications';
  return (
    <button type="button" className="frame-topbar-bell" aria-label={label} data-count={count} onClick={onClick}>
      <Bell aria-hidden="true" size={16} />
      {count > 0 ? <span className="frame-topbar-bell-count">{count > 99 ? '99+' : count}</span> : null}
    </button>
  );
}
