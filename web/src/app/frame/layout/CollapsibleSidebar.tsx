// A collapsible sidebar. Sidebars nest (the frame's, a page's own); Cmd+B,
// Ctrl+B and the "tarvels:toggle-sidebar" event toggle only the innermost
// one mounted. On small screens the sidebar opens as a sheet.
import { createContext, useCallback, useContext, useEffect, useRef, useState, type ReactNode } from 'react';
import { Sheet, SMALL_SCREEN_QUERY, useMediaQuery } from '@ground/kit/index.ts';
import { readSidebarOpen, SIDEBAR_WIDTH_ICONS, SIDEBAR_WIDTH_OPEN, TOGGLE_SIDEBAR_EVENT, writeSidebarOpen } from './sidebar-state.ts';

interface Registered {
  depth: number;
  order: number;
}

// The sidebars mounted in this window; the deepest (latest on a tie) acts.
const mounted = new Set<Registered>();
let mountOrder = 0;

function isInnermost(entry: Registered): boolean {
  for (const other of mounted) {
    if (other === entry) continue;
    if (other.depth > entry.depth || (other.depth === entry.depth && other.order > entry.order)) return false;
  }
  return mounted.has(entry);
}

// Focus in a rich-text editor keeps Cmd+B for bold.
export function isFocusInRichText(target: EventTarget | null = document.activeElement): boolean {
  const element = target instanceof Element ? target : null;
  if (!element) return false;
  if (element instanceof HTMLElement && element.isContentEditable) return true;
  return element.closest('[contenteditable]:not([contenteditable="false"])') !== null;
}

export function isToggleSidebarKey(event: Pick<KeyboardEvent, 'key' | 'metaKey' | 'ctrlKey' | 'altKey' | 'shiftKey'>): boolean {
  return (event.metaKey || event.ctrlKey) && !event.altKey && !event.shiftKey && event.key.toLowerCase() === 'b';
}

const DepthContext = createContext(0);

export interface SidebarOpenValue {
  open: boolean;
  // On small screens, the sheet instead of the column.
  small: boolean;
  toggle: () => void;
}

const SidebarOpenContext = createContext<SidebarOpenValue | null>(null);

export function useSidebarOpen(): SidebarOpenValue | null {
  return useContext(SidebarOpenContext);
}

export interface CollapsibleSidebarProps {
  // The sidebar's content; told whether it is drawn as icons only.
  sidebar: (state: { collapsed: boolean }) => ReactNode;
  children: ReactNode;
  // Keep the open state in the cookie and local storage (the frame's sidebar).
  persist?: boolean;
  label?: string;
}

export function CollapsibleSidebar({ sidebar, children, persist = true, label = 'Sidebar' }: CollapsibleSidebarProps) {
  const depth = useContext(DepthContext);
  const small = useMediaQuery(SMALL_SCREEN_QUERY);
  const [open, setOpen] = useState(() => (persist ? readSidebarOpen() : true));
  const [sheetOpen, setSheetOpen] = useState(false);
  const smallRef = useRef(small);
  smallRef.current = small;

  const toggle = useCallback(() => {
    if (smallRef.current) {
      setSheetOpen((o) => !o);
      return;
    }
    setOpen((o) => {
      if (persist) writeSidebarOpen(!o);
      return !o;
    });
  }, [persist]);

  useEffect(() => {
    const entry: Registered = { depth, order: ++mountOrder };
    mounted.add(entry);
    const onKey = (event: KeyboardEvent) => {
      if (!isToggleSidebarKey(event) || !isInnermost(entry) || isFocusInRichText(event.target)) return;
      event.preventDefault();
      toggle();
    };
    const onEvent = () => {
      if (isInnermost(entry)) toggle();
    };
    window.addEventListener('keydown', onKey);
    window.addEventListener(TOGGLE_SIDEBAR_EVENT, onEvent);
    return () => {
      mounted.delete(entry);
      window.removeEventListener('keydown', onKey);
      window.removeEventListener(TOGGLE_SIDEBAR_EVENT, onEvent);
    };
  }, [depth, toggle]);

  const value: SidebarOpenValue = { open: small ? sheetOpen : open, small, toggle };
  return (
    <SidebarOpenContext.Provider value={value}>
      <DepthContext.Provider value={depth + 1}>
        <div className="frame-sidebar-layout" data-slot="sidebar-layout">
          {small ? (
            <Sheet side="left" title={label} hideHeading open={sheetOpen} onOpenChange={setSheetOpen}>
              <div data-slot="sidebar" data-state="open" data-mobile="true">
                {sidebar({ collapsed: false })}
              </div>
            </Sheet>
          ) : (
            <aside
              data-slot="sidebar"
              data-state={open ? 'open' : 'collapsed'}
              aria-label={label}
              className="frame-sidebar"
              style={{ width: open ? SIDEBAR_WIDTH_OPEN : SIDEBAR_WIDTH_ICONS }}
            >
              {sidebar({ collapsed: !open })}
            </aside>
          )}
          <div className="frame-sidebar-inset" data-slot="sidebar-inset">
            {children}
          </div>
        </div>
      </DepthContext.Provider>
    </SidebarOpenContext.Provider>
  );
}
