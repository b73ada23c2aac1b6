// Layout: a scroll area whose edges fade when there is more to see, and
// resizable panels.
import { useCallback, useEffect, useRef, useState, type ReactNode } from 'react';
import { ScrollArea as ScrollPrimitive } from 'radix-ui';
import { Group, Panel, Separator as PanelSeparator, type Layout } from 'react-resizable-panels';

export function ScrollArea({ children, label, className }: { children: ReactNode; label?: string; className?: string }) {
  const viewport = useRef<HTMLDivElement>(null);
  const [fades, setFades] = useState({ top: false, bottom: false });
  const measure = useCallback(() => {
    const el = viewport.current;
    if (!el) return;
    setFades({ top: el.scrollTop > 0, bottom: el.scrollTop + el.clientHeight < el.scrollHeight - 1 });
  }, []);
  useEffect(measure, [measure, children]);
  return (
    <ScrollPrimitive.Root data-slot="scroll-area" data-fade-top={fades.top || undefined} data-fade-bottom={fades.bottom || undefined} className={className}>
      <ScrollPrimitive.Viewport data-slot="scroll-area-viewport" ref={viewport} onScroll={measure} aria-label={label}>
        {children}
      </ScrollPrimitive.Viewport>
      <ScrollPrimitive.Scrollbar orientation="vertical" data-slot="scroll-area-scrollbar">
        <ScrollPrimitive.Thumb data-slot="scroll-area-thumb" />
      </ScrollPrimitive.Scrollbar>
    </ScrollPrimitive.Root>
  );
}

export interface PanelSpec {
  id: string;
  // Percentages of the group.
  defaultSize: number;
  minSize?: number;
  maxSize?: number;
  content: ReactNode;
}

function readLayout(storageKey: string | undefined): Layout | undefined {
  if (!storageKey) return undefined;
  try {
    const raw = window.localStorage.getItem(storageKey);
    const parsed = raw ? (JSON.parse(raw) as unknown) : undefined;
    if (parsed && typeof parsed === 'object' && Object.values(parsed).every((v) => typeof v === 'number')) return parsed as Layout;
  } catch {
    // storage unavailable or the saved layout unreadable: the defaults apply
  }
  return undefined;
}

// Panels side by side with handles between them; the layout is kept under
// the storage key when one is given.
export function ResizablePanels({ panels, storageKey, orientation = 'horizontal' }: { panels: PanelSpec[]; storageKey?: string; orientation?: 'horizontal' | 'vertical' }) {
  const [saved] = useState(() => readLayout(storageKey));
  const onChanged = useCallback(
    (layout: Layout) => {
      if (!storageKey) return;
      try {
        window.localStorage.setItem(storageKey, JSON.stringify(layout));
      } catch {
        // a full or unavailable storage keeps the layout for this page only
      }
    },
    [storageKey],
  );
  return (
    <Group data-slot="resizable-panels" orientation={orientation} defaultLayout={saved} onLayoutChanged={onChanged}>
      {panels.flatMap((panel, index) => [
        index > 0 ? <PanelSeparator key={`${panel.id}-handle`} data-slot="resizable-handle" className="kit-resizable-handle" /> : null,
        <Panel key={panel.id} id={panel.id} data-slot="resizable-panel" defaultSize={`${panel.defaultSize}%`} minSize={panel.minSize !== undefined ? `${panel.minSize}%` : undefined} maxSize={panel.maxSize !== undefined ? `${panel.maxSize}%` : undefined}>
          {panel.content}
        </Panel>,
      ])}
    </Group>
  );
}
