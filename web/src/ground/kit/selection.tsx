// Selection and disclosure.
import type { ReactNode } from 'react';
import {
  Accordion as AccordionPrimitive,
  Checkbox as CheckboxPrimitive,
  Collapsible as CollapsiblePrimitive,
  RadioGroup as RadioPrimitive,
  Switch as SwitchPrimitive,
  Tabs as TabsPrimitive,
} from 'radix-ui';
import { Check, ChevronDown, Minus } from 'lucide-react';

export interface TabSpec {
  value: string;
  label: ReactNode;
  content?: ReactNode;
  disabled?: boolean;
}

export function Tabs({ value, defaultValue, onValueChange, tabs, label }: {
  value?: string;
  defaultValue?: string;
  onValueChange?: (value: string) => void;
  tabs: TabSpec[];
  label?: string;
}) {
  return (
    <TabsPrimitive.Root data-slot="tabs" value={value} defaultValue={defaultValue ?? tabs[0]?.value} onValueChange={onValueChange} className="kit-tabs">
      <TabsPrimitive.List data-slot="tabs-list" aria-label={label}>
        {tabs.map((tab) => (
          <TabsPrimitive.Trigger key={tab.value} value={tab.value} disabled={tab.disabled} data-slot="tabs-trigger">
            {tab.label}
          </TabsPrimitive.Trigger>
        ))}
      </TabsPrimitive.List>
      {tabs.map((tab) =>
        tab.content === undefined ? null : (
          <TabsPrimitive.Content key={tab.value} value={tab.value} data-slot="tabs-content">
            {tab.content}
          </TabsPrimitive.Content>
        ),
      )}
    </TabsPrimitive.Root>
  );
}

export function Switch({ checked, onCheckedChange, label, disabled, id }: {
  checked: boolean;
  onCheckedChange: (checked: boolean) => void;
  label?: string;
  disabled?: boolean;
  id?: string;
}) {
  return (
    <SwitchPrimitive.Root data-slot="switch" id={id} checked={checked} onCheckedChange={onCheckedChange} aria-label={label} disabled={disabled} className="kit-switch">
      <SwitchPrimitive.Thumb data-slot="switch-thumb" />
    </SwitchPrimitive.Root>
  );
}

export function Checkbox({ checked, onCheckedChange, label, disabled, id }: {
  checked: boolean | 'indeterminate';
  onCheckedChange: (checked: boolean) => void;
  label?: string;
  disabled?: boolean;
  id?: string;
}) {
  return (
    <CheckboxPrimitive.Root data-slot="checkbox" id={id} checked={checked} onCheckedChange={(c) => onCheckedChange(c === true)} aria-label={label} disabled={disabled} className="kit-checkbox">
      <CheckboxPrimitive.Indicator data-slot="checkbox-indicator">
        {checked === 'indeterminate' ? <Minus aria-hidden="true" data-mark="indeterminate" /> : <Check aria-hidden="true" data-mark="checked" />}
      </CheckboxPrimitive.Indicator>
    </CheckboxPrimitive.Root>
  );
}

export function RadioGroup({ value, onValueChange, options, label }: {
  value: string;
  onValueChange: (value: string) => void;
  options: { value: string; label: string; disabled?: boolean }[];
  label?: string;
}) {
  return (
    <RadioPrimitive.Root data-slot="radio-group" value={value} onValueChange={onValueChange} aria-label={label} className="kit-radio-group">
      {options.map((option) => (
        <label key={option.value} data-slot="radio-option">
          <RadioPrimitive.Item value={option.value} disabled={option.disabled} data-slot="radio-group-item">
            <RadioPrimitive.Indicator data-slot="radio-group-indicator" />
          </RadioPrimitive.Item>
          {option.label}
        </label>
      ))}
    </RadioPrimitive.Root>
  );
}

export function Collapsible({ open, defaultOpen, onOpenChange, trigger, children }: {
  open?: boolean;
  defaultOpen?: boolean;
  onOpenChange?: (open: boolean) => void;
  trigger: ReactNode;
  children: ReactNode;
}) {
  return (
    <CollapsiblePrimitive.Root data-slot="collapsible" open={open} defaultOpen={defaultOpen} onOpenChange={onOpenChange}>
      <CollapsiblePrimitive.Trigger asChild>{trigger}</CollapsiblePrimitive.Trigger>
      <CollapsiblePrimitive.Content data-slot="collapsible-content">{children}</CollapsiblePrimitive.Content>
    </CollapsiblePrimitive.Root>
  );
}

export function Accordion({ items, multiple }: { items: { value: string; title: ReactNode; content: ReactNode }[]; multiple?: boolean }) {
  const body = items.map((item) => (
    <AccordionPrimitive.Item key={item.value} value={item.value} data-slot="accordion-item">
      <AccordionPrimitive.Header>
        <AccordionPrimitive.Trigger data-slot="accordion-trigger">
          {item.title}
          <ChevronDown aria-hidden="true" />
        </AccordionPrimitive.Trigger>
      </AccordionPrimitive.Header>
      <AccordionPrimitive.Content data-slot="accordion-content">{item.content}</AccordionPrimitive.Content>
    </AccordionPrimitive.Item>
  ));
  return multiple ? (
    <AccordionPrimitive.Root type="multiple" data-slot="accordion" className="kit-accordion">
      {body}
    </AccordionPrimitive.Root>
  ) : (
    <AccordionPrimitive.Root type="single" collapsible data-slot="accordion" className="kit-accordion">
      {body}
    </AccordionPrimitive.Root>
  );
}
