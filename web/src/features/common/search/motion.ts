// How the dialog's rows come and go: a row that leaves stays in place,
// disabled, for a moment, so the list does not jump under the pointer.
import { useEffect, useLayoutEffect, useRef, useState, type CSSProperties, type RefObject } from 'react';

export const LEAVING_MS = 180;
export const SECTION_RESIZE_MS = 240;

export interface Lingering<T> {
  item: T;
  leaving: boolean;
}

// The new items, with the rows that just left kept at their old places.
export function withLeaving<T>(previous: readonly Lingering<T>[], next: readonly T[], keyOf: (item: T) => string, stillLeaving: (key: string) => boolean): Lingering<T>[] {
  const present = new Set(next.map(keyOf));
  const out: Lingering<T>[] = next.map((item) => ({ item, leaving: false }));
  previous.forEach((row, index) => {
    const key = keyOf(row.item);
    if (!present.has(key) && stillLeaving(key)) out.splice(Math.min(index, out.length), 0, { item: row.item, leaving: true });
  });
  return out;
}

export function useLingeringRows<T>(items: readonly T[], keyOf: (item: T) => string, ms: number = LEAVING_MS): Lingering<T>[] {
  const leftAt = useRef(new Map<string, number>());
  const [rows, setRows] = useState<Lingering<T>[]>(() => items.map((item) => ({ item, leaving: false })));
  const [tick, setTick] = useState(0);
  const keyRef = useRef(keyOf);
  keyRef.current = keyOf;

  useEffect(() => {
    const now = Date.now();
    setRows((previous) => {
      const present = new Set(items.map(keyRef.current));
      for (const row of previous) {
        const key = keyRef.current(row.item);
        if (present.has(key)) leftAt.current.delete(key);
        else if (!leftAt.current.has(key)) leftAt.current.set(key, now);
      }
      return withLeaving(previous, items, keyRef.current, (key) => now - (leftAt.current.get(key) ?? now) < ms);
    });
  }, [items, ms, tick]);

  const anyLeaving = rows.some((r) => r.leaving);
  useEffect(() => {
    if (!anyLeaving) return undefined;
    const timer = setTimeout(() => setTick((n) => n + 1), ms);
    return () => clearTimeout(timer);
  }, [anyLeaving, rows, ms]);
  return rows;
}

export function prefersReducedMotion(): boolean {
  return typeof matchMedia === 'function' && matchMedia('(prefers-reduced-motion: reduce)').matches;
}

// The height a section's rows take, followed over 240 ms.
export function useAnimatedHeight(): { outer: CSSProperties; inner: RefObject<HTMLDivElement | null> } {
  const inner = useRef<HTMLDivElement | null>(null);
  const [height, setHeight] = useState<number | null>(null);
  useLayoutEffect(() => {
    const el = inner.current;
    if (!el || typeof ResizeObserver !== 'function') return undefined;
    const observer = new ResizeObserver(() => setHeight(el.offsetHeight));
    observer.observe(el);
    setHeight(el.offsetHeight);
    return () => observer.disconnect();
  }, []);
  const outer: CSSProperties =
    height === null ? {} : { height, overflow: 'hidden', transition: prefersReducedMotion() ? undefined : `height ${SECTION_RESIZE_MS}ms ease` };
  return { outer, inner };
}
