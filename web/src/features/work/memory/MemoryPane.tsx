// The Memory pane beside the content, with its hand-written resize handle:
// pointer capture while dragging, arrows, Home and End, double-click to
// reset. The width is stored when a drag ends or a key is used.
import { useEffect, useRef, useState, type KeyboardEvent, type PointerEvent, type ReactNode } from 'react';
import { clampWidth, DEFAULT_WIDTH, MAX_WIDTH, MIN_WIDTH, readStoredWidth, storeWidth, widthAfterKey } from './width.ts';

export function MemoryPane({ children, content, label = 'Resize Memory' }: { children: ReactNode; content?: ReactNode; label?: string }) {
  const surface = useRef<HTMLDivElement>(null);
  const [chosen, setChosen] = useState(() => readStoredWidth(localStorage));
  const [surfaceWidth, setSurfaceWidth] = useState<number | null>(null);
  const drag = useRef<{ startX: number; startWidth: number } | null>(null);

  useEffect(() => {
    const element = surface.current;
    if (!element) return;
    const measure = () => setSurfaceWidth(element.getBoundingClientRect().width || null);
    measure();
    const observer = new ResizeObserver(measure);
    observer.observe(element);
    return () => observer.disconnect();
  }, []);

  const width = clampWidth(chosen, surfaceWidth);
  const choose = (next: number, store: boolean) => {
    setChosen(next);
    if (store) storeWidth(localStorage, next);
  };

  const onPointerDown = (event: PointerEvent<HTMLDivElement>) => {
    if (event.button !== 0) return;
    event.currentTarget.setPointerCapture(event.pointerId);
    drag.current = { startX: event.clientX, startWidth: width };
  };
  const onPointerMove = (event: PointerEvent<HTMLDivElement>) => {
    if (!drag.current) return;
    choose(clampWidth(drag.current.startWidth + event.clientX - drag.current.startX, surfaceWidth), false);
  };
  const onPointerUp = (event: PointerEvent<HTMLDivElement>) => {
    if (!drag.current) return;
    drag.current = null;
    if (event.currentTarget.hasPointerCapture(event.pointerId)) event.currentTarget.releasePointerCapture(event.pointerId);
    choose(clampWidth(width, surfaceWidth), true);
  };
  const onKeyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    const next = widthAfterKey(event.key, width, surfaceWidth);
    if (next === null) return;
    event.preventDefault();
    choose(next, true);
  };

  return (
    <div ref={surface} className="memory-surface" data-slot="memory-surface">
      <aside className="memory-pane" data-slot="memory-pane" style={{ width }}>
        {children}
      </aside>
      <div
        role="separator"
        aria-orientation="vertical"
        aria-label={label}
        aria-valuemin={MIN_WIDTH}
        aria-valuemax={MAX_WIDTH}
        aria-valuenow={width}
        tabIndex={0}
        className="memory-pane-handle"
        onPointerDown={onPointerDown}
        onPointerMove={onPointerMove}
        onPointerUp={onPointerUp}
        onPointerCancel={onPointerUp}
        onKeyDown={onKeyDown}
        onDoubleClick={() => choose(DEFAULT_WIDTH, true)}
      />
      <div className="memory-content">{content}</div>
    </div>
  );
}
