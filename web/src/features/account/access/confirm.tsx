// A revoke or disconnect asks first; one that fails leaves the row as it was
// and says why beside the section it belongs to.
import { useState } from 'react';
import { AlertDialog, Button } from '@ground/kit/index.ts';
import { actionFailure, messageOf } from './rules.ts';

export interface ConfirmActionProps {
  // The button's own text; its accessible name may say what it acts on.
  label: string;
  name?: string;
  title: string;
  description: string;
  confirmLabel: string;
  action: () => Promise<unknown>;
  onFailure: (text: string | null) => void;
  disabled?: boolean;
}

export function ConfirmAction({ label, name, title, description, confirmLabel, action, onFailure, disabled }: ConfirmActionProps) {
  const [busy, setBusy] = useState(false);
  const run = () => {
    onFailure(null);
    setBusy(true);
    action().then(
      () => setBusy(false),
      (error: unknown) => {
        setBusy(false);
        onFailure(actionFailure(confirmLabel, messageOf(error)));
      },
    );
  };
  return (
    <AlertDialog
      trigger={
        <Button variant="outline" size="sm" aria-label={name} disabled={disabled || busy}>
          {label}
        </Button>
      }
      title={title}
      description={description}
      confirmLabel={confirmLabel}
      destructive
      onConfirm={run}
    />
  );
}

export function FailureLine({ text }: { text: string | null }) {
  return text ? (
    <p role="alert" className="settings-access-failure">
      {text}
    </p>
  ) : null;
}
