// Small display pieces and the button. Every control names its kind in
// `data-slot`, which the styles and the tests select on.
import type { ButtonHTMLAttributes, HTMLAttributes, ReactNode } from 'react';
import { Progress as ProgressPrimitive, Separator as SeparatorPrimitive, Slot } from 'radix-ui';
import { LoaderCircle } from 'lucide-react';

export function cx(...names: (string | false | null | undefined)[]): string {
  return names.filter(Boolean).join(' ');
}

export type ButtonVariant = 'default' | 'outline' | 'secondary' | 'ghost' | 'destructive' | 'link';
export type ButtonSize = 'default' | 'xs' | 'sm' | 'lg' | 'icon' | 'icon-xs' | 'icon-sm' | 'icon-lg';

export interface ButtonProps extends ButtonHTMLAttributes<HTMLButtonElement> {
  variant?: ButtonVariant;
  size?: ButtonSize;
  // Renders the one child element with the button's look (a link, say).
  asChild?: boolean;
}

export function Button({ variant = 'default', size = 'default', asChild, className, type, ...props }: ButtonProps) {
  const Component = asChild ? Slot.Root : 'button';
  return (
    <Component
      data-slot="button"
      data-variant={variant}
      data-size={size}
      className={cx('kit-button', className)}
      type={asChild ? undefined : (type ?? 'button')}
      {...props}
    />
  );
}

export function Badge({ variant = 'default', className, ...props }: HTMLAttributes<HTMLSpanElement> & { variant?: 'default' | 'secondary' | 'outline' | 'destructive' }) {
  return <span data-slot="badge" data-variant={variant} className={cx('kit-badge', className)} {...props} />;
}

export function Kbd({ className, ...props }: HTMLAttributes<HTMLElement>) {
  return <kbd data-slot="kbd" className={cx('kit-kbd', className)} {...props} />;
}

export function Separator({ orientation = 'horizontal', className, ...props }: { orientation?: 'horizontal' | 'vertical'; className?: string; decorative?: boolean }) {
  return <SeparatorPrimitive.Root data-slot="separator" orientation={orientation} decorative className={cx('kit-separator', className)} {...props} />;
}

export function Skeleton({ className, ...props }: HTMLAttributes<HTMLDivElement>) {
  return <div data-slot="skeleton" aria-hidden="true" className={cx('kit-skeleton', className)} {...props} />;
}

export function ProgressBar({ value, label, className }: { value: number | null; label?: string; className?: string }) {
  const clamped = value === null ? null : Math.max(0, Math.min(100, value));
  return (
    <ProgressPrimitive.Root data-slot="progress" value={clamped} aria-label={label} className={cx('kit-progress', className)}>
      <ProgressPrimitive.Indicator data-slot="progress-indicator" style={{ transform: `translateX(-${100 - (clamped ?? 0)}%)` }} />
    </ProgressPrimitive.Root>
  );
}

export function Spinner({ label = 'Loading', className }: { label?: string; className?: string }) {
  return (
    <span data-slot="spinner" role="status" aria-label={label} className={cx('kit-spinner', className)}>
      <LoaderCircle aria-hidden="true" />
    </span>
  );
}

export function VisuallyHidden({ children }: { children: ReactNode }) {
  return <span className="kit-visually-hidden">{children}</span>;
}
