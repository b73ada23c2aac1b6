// Form fields.
import { useId, type InputHTMLAttributes, type ReactNode, type TextareaHTMLAttributes, type Ref } from 'react';
import { Label as LabelPrimitive } from 'radix-ui';
import { cx } from './controls';

export function Input({ className, ref, ...props }: InputHTMLAttributes<HTMLInputElement> & { ref?: Ref<HTMLInputElement> }) {
  return <input data-slot="input" ref={ref} className={cx('kit-input', className)} {...props} />;
}

export function TextArea({ className, ref, ...props }: TextareaHTMLAttributes<HTMLTextAreaElement> & { ref?: Ref<HTMLTextAreaElement> }) {
  return <textarea data-slot="textarea" ref={ref} className={cx('kit-textarea', className)} {...props} />;
}

// An input with pieces before or after it (an icon, a button, a unit).
export function InputGroup({ start, end, children }: { start?: ReactNode; end?: ReactNode; children: ReactNode }) {
  return (
    <div data-slot="input-group" className="kit-input-group">
      {start ? <span data-slot="input-group-start">{start}</span> : null}
      {children}
      {end ? <span data-slot="input-group-end">{end}</span> : null}
    </div>
  );
}

export function Label({ htmlFor, children }: { htmlFor?: string; children: ReactNode }) {
  return (
    <LabelPrimitive.Root data-slot="label" htmlFor={htmlFor} className="kit-label">
      {children}
    </LabelPrimitive.Root>
  );
}

// A labelled field with its hint or error; the control gets the ids.
export function FormField({ label, hint, error, children }: {
  label: string;
  hint?: string;
  error?: string | null;
  children: (ids: { id: string; 'aria-describedby'?: string; 'aria-invalid'?: boolean }) => ReactNode;
}) {
  const id = useId();
  const described = error ? `${id}-error` : hint ? `${id}-hint` : undefined;
  return (
    <div data-slot="form-field" data-invalid={error ? 'true' : undefined} className="kit-form-field">
      <Label htmlFor={id}>{label}</Label>
      {children({ id, 'aria-describedby': described, 'aria-invalid': error ? true : undefined })}
      {error ? (
        <p data-slot="form-field-error" id={`${id}-error`} role="alert">
          {error}
        </p>
      ) : hint ? (
        <p data-slot="form-field-hint" id={`${id}-hint`}>
          {hint}
        </p>
      ) : null}
    </div>
  );
}
