// A card over an avatar or a mention: opens 300 ms after the pointer (or
// focus) arrives, closes 200 ms after it leaves, shows what the page's store
// answered for the id.
import { useEffect, useRef, useState, type ReactNode } from 'react';
import { HoverCard } from '@ground/kit/index.ts';
import { entityTypeOf } from '@ground/kit/index.ts';
import { createHoverIntent, type HoverIntent, type HoverTimers } from './hover-cards';
import { useHoverCardStore } from './HoverCardProvider';
import { HoverCardBody } from './HoverCardBody';

export interface EntityHoverCardProps {
  id: string | null | undefined;
  children: ReactNode;
  timers?: HoverTimers;
  onViewProfile?: (id: string) => void;
}

type Load = { state: 'idle' | 'loading' | 'done' | 'failed'; data: unknown };

export function EntityHoverCard({ id, children, timers, onViewProfile }: EntityHoverCardProps) {
  const store = useHoverCardStore();
  const [open, setOpen] = useState(false);
  const [load, setLoad] = useState<Load>(() => ({ state: 'idle', data: id ? store?.peek(id) : undefined }));
  const intent = useRef<HoverIntent | null>(null);
  const current = useRef(id);
  current.current = id;

  useEffect(() => {
    if (!id || !store) return;
    const fetchOnce = () => {
      const kept = store.peek(id);
      if (kept !== undefined) {
        setLoad({ state: 'done', data: kept });
        return;
      }
      setLoad({ state: 'loading', data: undefined });
      store.load(id).then(
        (data) => current.current === id && setLoad({ state: 'done', data }),
        () => current.current === id && setLoad({ state: 'failed', data: undefined }),
      );
    };
    const created = createHoverIntent(setOpen, fetchOnce, timers);
    intent.current = created;
    return () => {
      created.dispose();
      intent.current = null;
    };
  }, [id, store, timers]);

  if (!id || !store) return <>{children}</>;
  const enter = () => intent.current?.enter();
  const leave = () => intent.current?.leave();
  return (
    <HoverCard
      open={open}
      onOpenChange={(next) => !next && intent.current?.leave()}
      trigger={
        <span data-slot="hover-card-trigger" onPointerEnter={enter} onPointerLeave={leave} onFocus={enter} onBlur={leave}>
          {children}
        </span>
      }
    >
      <div onPointerEnter={enter} onPointerLeave={leave}>
        <HoverCardBody type={entityTypeOf(id)} id={id} state={load.state} data={load.data} onViewProfile={onViewProfile} />
      </div>
    </HoverCard>
  );
}
