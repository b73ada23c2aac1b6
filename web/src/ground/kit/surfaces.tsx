// Modal surfaces. Each marks itself `data-modal-surface`, so the workspace's
// keyboard shortcuts can tell when focus sits inside one.
import { useEffect, useState, type ReactNode } from 'react';
import { AlertDialog as AlertPrimitive, Dialog as DialogPrimitive } from 'radix-ui';
import { Drawer as DrawerPrimitive } from 'vaul';
import { X } from 'lucide-react';
import { Button, cx } from './controls';

import { MODAL_SURFACE_ATTRIBUTE } from '@ground/dialog-focus/index.ts';

export { isFocusInDialog, MODAL_SURFACE_ATTRIBUTE } from '@ground/dialog-focus/index.ts';

interface SurfaceProps {
  open?: boolean;
  defaultOpen?: boolean;
  onOpenChange?: (open: boolean) => void;
  trigger?: ReactNode;
  title: string;
  description?: string;
  // Hides the title and description from sight, not from assistive technology.
  hideHeading?: boolean;
  footer?: ReactNode;
  children?: ReactNode;
  className?: string;
}

function Heading({ title, description, hidden, Title, Description }: {
  title: string;
  description?: string;
  hidden?: boolean;
  Title: typeof DialogPrimitive.Title;
  Description: typeof DialogPrimitive.Description;
}) {
  return (
    <div data-slot="surface-header" className={hidden ? 'kit-visually-hidden' : undefined}>
      <Title data-slot="surface-title">{title}</Title>
      {description ? <Description data-slot="surface-description">{description}</Description> : null}
    </div>
  );
}

function DialogLike({ kind, side, open, defaultOpen, onOpenChange, trigger, title, description, hideHeading, footer, children, className }: SurfaceProps & { kind: 'dialog' | 'sheet'; side?: 'left' | 'right' | 'top' | 'bottom' }) {
  return (
    <DialogPrimitive.Root open={open} defaultOpen={defaultOpen} onOpenChange={onOpenChange}>
      {trigger ? <DialogPrimitive.Trigger asChild>{trigger}</DialogPrimitive.Trigger> : null}
      <DialogPrimitive.Portal>
        <DialogPrimitive.Overlay data-slot={`${kind}-overlay`} className="kit-overlay" />
        <DialogPrimitive.Content
          data-slot={`${kind}-content`}
          data-side={side}
          {...{ [MODAL_SURFACE_ATTRIBUTE]: kind }}
          className={cx(`kit-${kind}`, className)}
          {...(description ? {} : { 'aria-describedby': undefined })}
        >
          <Heading title={title} description={description} hidden={hideHeading} Title={DialogPrimitive.Title} Description={DialogPrimitive.Description} />
          <div data-slot={`${kind}-body`}>{children}</div>
          {footer ? <div data-slot={`${kind}-footer`}>{footer}</div> : null}
          <DialogPrimitive.Close asChild>
            <Button variant="ghost" size="icon-sm" data-slot={`${kind}-close`} aria-label="Close">
              <X aria-hidden="true" />
            </Button>
          </DialogPrimitive.Close>
        </DialogPrimitive.Content>
      </DialogPrimitive.Portal>
    </DialogPrimitive.Root>
  );
}

export function Dialog(props: SurfaceProps) {
  return <DialogLike kind="dialog" {...props} />;
}

export function Sheet({ side = 'right', ...props }: SurfaceProps & { side?: 'left' | 'right' | 'top' | 'bottom' }) {
  return <DialogLike kind="sheet" side={side} {...props} />;
}

export interface AlertDialogProps {
  open?: boolean;
  onOpenChange?: (open: boolean) => void;
  trigger?: ReactNode;
  title: string;
  description?: string;
  confirmLabel: string;
  cancelLabel?: string;
  destructive?: boolean;
  onConfirm: () => void;
}

// Confirmations.
export function AlertDialog({ open, onOpenChange, trigger, title, description, confirmLabel, cancelLabel = 'Cancel', destructive, onConfirm }: AlertDialogProps) {
  return (
    <AlertPrimitive.Root open={open} onOpenChange={onOpenChange}>
      {trigger ? <AlertPrimitive.Trigger asChild>{trigger}</AlertPrimitive.Trigger> : null}
      <AlertPrimitive.Portal>
        <AlertPrimitive.Overlay data-slot="alert-dialog-overlay" className="kit-overlay" />
        <AlertPrimitive.Content data-slot="alert-dialog-content" {...{ [MODAL_SURFACE_ATTRIBUTE]: 'alert-dialog' }} className="kit-alert-dialog">
          <Heading title={title} description={description} Title={AlertPrimitive.Title} Description={AlertPrimitive.Description} />
          <div data-slot="alert-dialog-footer">
            <AlertPrimitive.Cancel asChild>
              <Button variant="outline">{cancelLabel}</Button>
            </AlertPrimitive.Cancel>
            <AlertPrimitive.Action asChild>
              <Button variant={destructive ? 'destructive' : 'default'} onClick={onConfirm}>
                {confirmLabel}
              </Button>
            </AlertPrimitive.Action>
          </div>
        </AlertPrimitive.Content>
      </AlertPrimitive.Portal>
    </AlertPrimitive.Root>
  );
}

// The bottom drawer of small screens.
export function BottomDrawer({ open, defaultOpen, onOpenChange, trigger, title, description, hideHeading, footer, children, className }: SurfaceProps) {
  return (
    <DrawerPrimitive.Root open={open} defaultOpen={defaultOpen} onOpenChange={onOpenChange}>
      {trigger ? <DrawerPrimitive.Trigger asChild>{trigger}</DrawerPrimitive.Trigger> : null}
      <DrawerPrimitive.Portal>
        <DrawerPrimitive.Overlay data-slot="drawer-overlay" className="kit-overlay" />
        <DrawerPrimitive.Content data-slot="drawer-content" {...{ [MODAL_SURFACE_ATTRIBUTE]: 'drawer' }} className={cx('kit-drawer', className)}>
          <div data-slot="drawer-handle" aria-hidden="true" />
          <div data-slot="surface-header" className={hideHeading ? 'kit-visually-hidden' : undefined}>
            <DrawerPrimitive.Title data-slot="surface-title">{title}</DrawerPrimitive.Title>
            {description ? <DrawerPrimitive.Description data-slot="surface-description">{description}</DrawerPrimitive.Description> : null}
          </div>
          <div data-slot="drawer-body">{children}</div>
          {footer ? <div data-slot="drawer-footer">{footer}</div> : null}
        </DrawerPrimitive.Content>
      </DrawerPrimitive.Portal>
    </DrawerPrimitive.Root>
  );
}

export const SMALL_SCREEN_QUERY = '(max-width: 640px)';

export function useMediaQuery(query: string): boolean {
  const read = () => typeof window !== 'undefined' && typeof window.matchMedia === 'function' && window.matchMedia(query).matches;
  const [matches, setMatches] = useState(read);
  useEffect(() => {
    if (typeof window.matchMedia !== 'function') return;
    const list = window.matchMedia(query);
    const changed = () => setMatches(list.matches);
    changed();
    list.addEventListener('change', changed);
    return () => list.removeEventListener('change', changed);
  }, [query]);
  return matches;
}

// A sheet on wide screens, a bottom drawer on small ones.
export function ResponsiveSheet(props: SurfaceProps & { side?: 'left' | 'right' }) {
  return useMediaQuery(SMALL_SCREEN_QUERY) ? <BottomDrawer {...props} /> : <Sheet {...props} />;
}
