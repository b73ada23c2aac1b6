// Anchored pop-ups: popover, hover card, tooltip, menus and select.
import type { ReactNode } from 'react';
import {
  ContextMenu as ContextPrimitive,
  DropdownMenu as DropdownPrimitive,
  HoverCard as HoverPrimitive,
  Popover as PopoverPrimitive,
  Select as SelectPrimitive,
  Tooltip as TooltipPrimitive,
} from 'radix-ui';
import { Check, ChevronDown, ChevronRight } from 'lucide-react';
import { cx } from './controls';

export function Popover({ open, onOpenChange, trigger, children, align = 'center', label, className }: {
  open?: boolean;
  onOpenChange?: (open: boolean) => void;
  trigger: ReactNode;
  children: ReactNode;
  align?: 'start' | 'center' | 'end';
  label?: string;
  className?: string;
}) {
  return (
    <PopoverPrimitive.Root open={open} onOpenChange={onOpenChange}>
      <PopoverPrimitive.Trigger asChild>{trigger}</PopoverPrimitive.Trigger>
      <PopoverPrimitive.Portal>
        <PopoverPrimitive.Content data-slot="popover-content" align={align} sideOffset={4} aria-label={label} className={cx('kit-popover', className)}>
          {children}
        </PopoverPrimitive.Content>
      </PopoverPrimitive.Portal>
    </PopoverPrimitive.Root>
  );
}

// Open state is the caller's: hover cards keep their own timing rules.
export function HoverCard({ open, onOpenChange, trigger, children, className }: {
  open: boolean;
  onOpenChange?: (open: boolean) => void;
  trigger: ReactNode;
  children: ReactNode;
  className?: string;
}) {
  return (
    <HoverPrimitive.Root open={open} onOpenChange={onOpenChange} openDelay={0} closeDelay={0}>
      <HoverPrimitive.Trigger asChild>{trigger}</HoverPrimitive.Trigger>
      <HoverPrimitive.Portal>
        <HoverPrimitive.Content data-slot="hover-card-content" sideOffset={6} className={cx('kit-hover-card', className)}>
          {children}
        </HoverPrimitive.Content>
      </HoverPrimitive.Portal>
    </HoverPrimitive.Root>
  );
}

export function TooltipProvider({ children }: { children: ReactNode }) {
  return <TooltipPrimitive.Provider delayDuration={300}>{children}</TooltipPrimitive.Provider>;
}

export function Tooltip({ content, children, side = 'top' }: { content: ReactNode; children: ReactNode; side?: 'top' | 'bottom' | 'left' | 'right' }) {
  return (
    <TooltipPrimitive.Root>
      <TooltipPrimitive.Trigger asChild>{children}</TooltipPrimitive.Trigger>
      <TooltipPrimitive.Portal>
        <TooltipPrimitive.Content data-slot="tooltip-content" side={side} sideOffset={4} className="kit-tooltip">
          {content}
        </TooltipPrimitive.Content>
      </TooltipPrimitive.Portal>
    </TooltipPrimitive.Root>
  );
}

// One description of a menu serves the dropdown and the context menu.
export type MenuEntry =
  | { kind: 'item'; id: string; label: string; icon?: ReactNode; shortcut?: string; disabled?: boolean; destructive?: boolean; onSelect: () => void }
  | { kind: 'check'; id: string; label: string; checked: boolean; onSelect: () => void }
  | { kind: 'separator'; id: string }
  | { kind: 'label'; id: string; label: string }
  | { kind: 'sub'; id: string; label: string; icon?: ReactNode; entries: MenuEntry[] };

type MenuParts = typeof DropdownPrimitive | typeof ContextPrimitive;

function MenuEntries({ entries, parts }: { entries: MenuEntry[]; parts: MenuParts }) {
  return (
    <>
      {entries.map((entry) => {
        switch (entry.kind) {
          case 'separator':
            return <parts.Separator key={entry.id} data-slot="menu-separator" className="kit-menu-separator" />;
          case 'label':
            return (
              <parts.Label key={entry.id} data-slot="menu-label" className="kit-menu-label">
                {entry.label}
              </parts.Label>
            );
          case 'check':
            return (
              <parts.CheckboxItem key={entry.id} data-slot="menu-checkbox-item" checked={entry.checked} onSelect={entry.onSelect} className="kit-menu-item">
                <parts.ItemIndicator>
                  <Check aria-hidden="true" />
                </parts.ItemIndicator>
                {entry.label}
              </parts.CheckboxItem>
            );
          case 'sub':
            return (
              <parts.Sub key={entry.id}>
                <parts.SubTrigger data-slot="menu-sub-trigger" className="kit-menu-item">
                  {entry.icon}
                  {entry.label}
                  <ChevronRight aria-hidden="true" data-slot="menu-sub-chevron" />
                </parts.SubTrigger>
                <parts.Portal>
                  <parts.SubContent data-slot="menu-sub-content" className="kit-menu">
                    <MenuEntries entries={entry.entries} parts={parts} />
                  </parts.SubContent>
                </parts.Portal>
              </parts.Sub>
            );
          case 'item':
            return (
              <parts.Item
                key={entry.id}
                data-slot="menu-item"
                data-action={entry.id}
                data-variant={entry.destructive ? 'destructive' : undefined}
                disabled={entry.disabled}
                onSelect={entry.onSelect}
                className="kit-menu-item"
              >
                {entry.icon}
                <span data-slot="menu-item-label">{entry.label}</span>
                {entry.shortcut ? <span data-slot="menu-shortcut">{entry.shortcut}</span> : null}
              </parts.Item>
            );
        }
      })}
    </>
  );
}

export function DropdownMenu({ trigger, entries, label, open, onOpenChange, align = 'end' }: {
  trigger: ReactNode;
  entries: MenuEntry[];
  label?: string;
  open?: boolean;
  onOpenChange?: (open: boolean) => void;
  align?: 'start' | 'center' | 'end';
}) {
  return (
    <DropdownPrimitive.Root open={open} onOpenChange={onOpenChange}>
      <DropdownPrimitive.Trigger asChild>{trigger}</DropdownPrimitive.Trigger>
      <DropdownPrimitive.Portal>
        <DropdownPrimitive.Content data-slot="dropdown-menu-content" aria-label={label} align={align} sideOffset={4} className="kit-menu">
          <MenuEntries entries={entries} parts={DropdownPrimitive} />
        </DropdownPrimitive.Content>
      </DropdownPrimitive.Portal>
    </DropdownPrimitive.Root>
  );
}

export function ContextMenu({ children, entries, label }: { children: ReactNode; entries: MenuEntry[]; label?: string }) {
  return (
    <ContextPrimitive.Root>
      <ContextPrimitive.Trigger asChild>{children}</ContextPrimitive.Trigger>
      <ContextPrimitive.Portal>
        <ContextPrimitive.Content data-slot="context-menu-content" aria-label={label} className="kit-menu">
          <MenuEntries entries={entries} parts={ContextPrimitive} />
        </ContextPrimitive.Content>
      </ContextPrimitive.Portal>
    </ContextPrimitive.Root>
  );
}

export interface SelectOption {
  value: string;
  label: string;
  disabled?: boolean;
}

// The select primitive keeps the empty string for "nothing chosen", so an
// option that means "none" ("—") travels under a value of its own.
const NO_CHOICE = '\u0000none';

export function Select({ value, onValueChange, options, placeholder, label, disabled, id, required }: {
  value: string | undefined;
  onValueChange: (value: string) => void;
  options: SelectOption[];
  placeholder?: string;
  label?: string;
  disabled?: boolean;
  id?: string;
  required?: boolean;
}) {
  const blank = options.some((option) => option.value === '');
  const inner = (v: string) => (v === '' && blank ? NO_CHOICE : v);
  return (
    <SelectPrimitive.Root value={value === undefined ? undefined : inner(value)} onValueChange={(v) => onValueChange(v === NO_CHOICE ? '' : v)} disabled={disabled}>
      <SelectPrimitive.Trigger id={id} data-slot="select-trigger" aria-label={label} aria-required={required || undefined} className="kit-select-trigger">
        <SelectPrimitive.Value placeholder={placeholder} />
        <SelectPrimitive.Icon>
          <ChevronDown aria-hidden="true" />
        </SelectPrimitive.Icon>
      </SelectPrimitive.Trigger>
      <SelectPrimitive.Portal>
        <SelectPrimitive.Content data-slot="select-content" position="popper" sideOffset={4} className="kit-menu">
          <SelectPrimitive.Viewport>
            {options.map((option) => (
              <SelectPrimitive.Item key={option.value} value={inner(option.value)} disabled={option.disabled} data-slot="select-item" className="kit-menu-item">
                <SelectPrimitive.ItemText>{option.label}</SelectPrimitive.ItemText>
                <SelectPrimitive.ItemIndicator>
                  <Check aria-hidden="true" />
                </SelectPrimitive.ItemIndicator>
              </SelectPrimitive.Item>
            ))}
          </SelectPrimitive.Viewport>
        </SelectPrimitive.Content>
      </SelectPrimitive.Portal>
    </SelectPrimitive.Root>
  );
}
