// What went wrong inside an App, grouped, with a prompt that sends the AI
// that built it to read and fix them.
import { useCallback, useEffect, useRef, useState } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { Button, toast } from '@ground/kit/index.ts';
import { commitMutationAsync, fetchQueryAsync } from '@data/transport/index.ts';
import { appRuntimeErrorsDismissMutation, appRuntimeErrorsQuery } from './graphql/appRuntimeErrors.ts';
import type { appRuntimeErrorsQuery as ErrorsQuery } from './graphql/__generated__/appRuntimeErrorsQuery.graphql.ts';
import type { AppRuntimeErrorsDismissMutation as DismissMutation } from '@features/ai/needs-you/index.ts';
import { errorCountText, fixPrompt, RUNTIME_ERROR_LABELS } from './rules.ts';

type ErrorList = ErrorsQuery['response']['appRuntimeErrors'];

export const RUNTIME_ERRORS_TEXTS = {
  heading: 'Runtime errors',
  promptIntro: 'Ask your AI to fix them:',
  copy: 'Copy',
  copied: 'Copied',
  copyFailed: 'Copy is unavailable. Select the text above and copy it manually.',
  dismiss: 'Dismiss',
  dismissFailed: 'The errors could not be dismissed. Try again.',
  loadFailed: 'Runtime errors could not be loaded.',
} as const;

const shortTime = (iso: string) => {
  const at = new Date(iso);
  return Number.isNaN(at.getTime()) ? '' : at.toLocaleString(undefined, { month: 'short', day: 'numeric', hour: 'numeric', minute: '2-digit' });
};

export function AppRuntimeErrorsPanel({ appId, refreshKey = 0 }: { appId: string; refreshKey?: number }) {
  const environment = useRelayEnvironment();
  const [list, setList] = useState<ErrorList | null>(null);
  const [failed, setFailed] = useState(false);
  const [copied, setCopied] = useState<'idle' | 'copied' | 'failed'>('idle');
  const [dismissing, setDismissing] = useState(false);
  const request = useRef(0);

  const refresh = useCallback(async () => {
    const mine = ++request.current;
    try {
      const answer = await fetchQueryAsync<ErrorsQuery>(environment, appRuntimeErrorsQuery, { appId });
      if (mine !== request.current) return;
      setList(answer.appRuntimeErrors);
      setFailed(false);
    } catch {
      if (mine === request.current) setFailed(true);
    }
  }, [environment, appId]);

  // Reports reach the service in batches, a second after the App sent them.
  useEffect(() => {
    const timer = window.setTimeout(() => void refresh(), refreshKey === 0 ? 0 : 2_000);
    return () => window.clearTimeout(timer);
  }, [refresh, refreshKey]);

  const prompt = fixPrompt(appId);
  const copy = () =>
    void (navigator.clipboard ? navigator.clipboard.writeText(prompt) : Promise.reject(new Error('no clipboard'))).then(
      () => setCopied('copied'),
      () => setCopied('failed'),
    );
  const dismiss = async () => {
    setDismissing(true);
    try {
      await commitMutationAsync<DismissMutation>(environment, appRuntimeErrorsDismissMutation, { appId });
      request.current++;
      setList((was) => (was ? { ...was, totalGroups: 0, totalOccurrences: 0, groups: [] } : was));
    } catch {
      toast.error(RUNTIME_ERRORS_TEXTS.dismissFailed);
    } finally {
      setDismissing(false);
    }
  };

  if (failed && !list) return <p className="app-errors app-errors--failed">{RUNTIME_ERRORS_TEXTS.loadFailed}</p>;
  if (!list || list.groups.length === 0) return null;
  return (
    <section className="app-errors" aria-label={RUNTIME_ERRORS_TEXTS.heading}>
      <header className="app-errors-header">
        <h3>{RUNTIME_ERRORS_TEXTS.heading}</h3>
        <span className="app-errors-count">{errorCountText(list.totalOccurrences)}</span>
        <Button variant="ghost" size="sm" disabled={dismissing} onClick={() => void dismiss()}>
          {RUNTIME_ERRORS_TEXTS.dismiss}
        </Button>
      </header>
      <ul className="app-errors-list">
        {list.groups.map((group) => (
          <li key={group.id} className="app-errors-row" data-kind={group.kind}>
            <span className="app-errors-kind">{RUNTIME_ERROR_LABELS[group.kind] ?? group.kind}</span>
            <span className="app-errors-message">{group.message}</span>
            {group.capabilityName && <code className="app-errors-capability">{group.capabilityName}</code>}
            <span className="app-errors-meta">
              {errorCountText(group.count)} · {shortTime(group.lastSeenAt)}
            </span>
          </li>
        ))}
      </ul>
      <div className="app-errors-prompt">
        <p>{RUNTIME_ERRORS_TEXTS.promptIntro}</p>
        <pre className="app-errors-prompt-text">{prompt}</pre>
        <Button variant="outline" size="sm" onClick={copy}>
          {copied === 'copied' ? RUNTIME_ERRORS_TEXTS.copied : RUNTIME_ERRORS_TEXTS.copy}
        </Button>
        {copied === 'failed' && <p role="alert">{RUNTIME_ERRORS_TEXTS.copyFailed}</p>}
      </div>
    </section>
  );
}
