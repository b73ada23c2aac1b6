// Content blocks and the top of every page.
import type { HTMLAttributes, ReactNode, TableHTMLAttributes } from 'react';
import { ChevronLeft, ChevronRight } from 'lucide-react';
import { Button, cx } from './controls';

export function Card({ className, ...props }: HTMLAttributes<HTMLDivElement>) {
  return <div data-slot="card" className={cx('kit-card', className)} {...props} />;
}

// Text kept as written (code, a prompt to copy) in a box that scrolls when
// it runs long: the box takes focus so the keyboard can scroll it too, and
// is named so a screen reader says what it reached.
export function Preformatted({ label, ...props }: HTMLAttributes<HTMLPreElement> & { label: string }) {
  return <pre tabIndex={0} role="region" aria-label={label} {...props} />;
}

export function ItemRow({ className, ...props }: HTMLAttributes<HTMLDivElement>) {
  return <div data-slot="item" className={cx('kit-item', className)} {...props} />;
}

export function Table({ className, ...props }: TableHTMLAttributes<HTMLTableElement>) {
  return (
    <div data-slot="table-container" className="kit-table-container">
      <table data-slot="table" className={cx('kit-table', className)} {...props} />
    </div>
  );
}

export function Pagination({ page, pageCount, onPage, label = 'Pagination' }: { page: number; pageCount: number; onPage: (page: number) => void; label?: string }) {
  return (
    <nav data-slot="pagination" aria-label={label} className="kit-pagination">
      <Button variant="ghost" size="icon-sm" aria-label="Previous page" disabled={page <= 1} onClick={() => onPage(page - 1)}>
        <ChevronLeft aria-hidden="true" />
      </Button>
      <span data-slot="pagination-current">
        {page} / {Math.max(1, pageCount)}
      </span>
      <Button variant="ghost" size="icon-sm" aria-label="Next page" disabled={page >= pageCount} onClick={() => onPage(page + 1)}>
        <ChevronRight aria-hidden="true" />
      </Button>
    </nav>
  );
}

export interface EmptyStateProps {
  icon?: ReactNode;
  title: string;
  message?: ReactNode;
  action?: ReactNode;
  size?: 'md' | 'lg';
}

export function EmptyState({ icon, title, message, action, size = 'md' }: EmptyStateProps) {
  return (
    <div data-slot="empty-state" data-size={size} className="kit-empty-state">
      {icon ? <div data-slot="empty-state-icon" aria-hidden="true">{icon}</div> : null}
      <p data-slot="empty-state-title">{title}</p>
      {message ? <p data-slot="empty-state-message">{message}</p> : null}
      {action ? <div data-slot="empty-state-action">{action}</div> : null}
    </div>
  );
}

export function Alert({ variant = 'default', title, children }: { variant?: 'default' | 'destructive'; title?: string; children?: ReactNode }) {
  return (
    <div data-slot="alert" data-variant={variant} role={variant === 'destructive' ? 'alert' : 'status'} className="kit-alert">
      {title ? <p data-slot="alert-title">{title}</p> : null}
      {children ? <div data-slot="alert-description">{children}</div> : null}
    </div>
  );
}

// Fixed height; the actions take at most 60 % of the width (50 % on small
// screens, in the styles).
export function PageHeader({ title, actions, children }: { title: ReactNode; actions?: ReactNode; children?: ReactNode }) {
  return (
    <header data-slot="page-header" className="kit-page-header">
      <div data-slot="page-header-title">{title}</div>
      {children}
      {actions ? <div data-slot="page-header-actions">{actions}</div> : null}
    </header>
  );
}

export function PageHeaderNav({ label, className, children }: { label: string; className?: string; children: ReactNode }) {
  return (
    <nav data-slot="page-header-nav" aria-label={label} className={cx('kit-page-header-nav', className)}>
      {children}
    </nav>
  );
}
