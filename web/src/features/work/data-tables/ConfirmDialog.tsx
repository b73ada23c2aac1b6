// A question asked from inside an async flow: `ask` answers once the
// person confirms or cancels.
import { useCallback, useRef, useState } from 'react';
import { AlertDialog } from '@ground/kit/index.ts';

interface Question {
  title: string;
  description?: string;
  confirmLabel: string;
  destructive?: boolean;
}

export function useConfirm() {
  const [question, setQuestion] = useState<Question | null>(null);
  const answer = useRef<((ok: boolean) => void) | null>(null);

  const ask = useCallback((next: Question) => {
    answer.current?.(false);
    setQuestion(next);
    return new Promise<boolean>((resolve) => {
      answer.current = resolve;
    });
  }, []);

  const settle = (ok: boolean) => {
    answer.current?.(ok);
    answer.current = null;
    setQuestion(null);
  };

  const dialog = question ? (
    <AlertDialog
      open
      onOpenChange={(open) => !open && settle(false)}
      title={question.title}
      description={question.description}
      confirmLabel={question.confirmLabel}
      destructive={question.destructive}
      onConfirm={() => settle(true)}
    />
  ) : null;
  return { ask, dialog };
}
