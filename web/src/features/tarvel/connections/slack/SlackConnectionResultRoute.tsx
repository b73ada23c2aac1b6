// Where Slack's sign-in comes back to. A member whose profile already
// links another Slack account is asked which one to keep.
import { useState } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { useNavigate, useSearchParams } from 'react-router';
import { Button } from '@ground/kit/index.ts';
import { commitMutationAsync, fetchQueryAsync } from '@data/transport/index.ts';
import { localReturnPath } from '../google/return-path.ts';
import { Notice, ResultPanel, useRead } from '../google/shared.tsx';
import { SWITCH_EXPLAINED, SWITCH_QUESTION, slackResultView, switchFailure } from './result.ts';
import * as ops from './slackLinkReplacementSource.ts';
import type { slackLinkReplacementSourceDesktopQuery as SourceQuery } from './__generated__/slackLinkReplacementSourceDesktopQuery.graphql.ts';
import type { slackLinkReplacementSourceDesktopConfirmMutation as Confirm } from './__generated__/slackLinkReplacementSourceDesktopConfirmMutation.graphql.ts';

export function SlackConnectionResultRoute() {
  const [params] = useSearchParams();
  const navigate = useNavigate();
  const back = localReturnPath(params.get('returnTo'));
  const token = params.get('replacementToken');
  const view = slackResultView(params);
  return (
    <ResultPanel view={view} onRetry={back ? () => void navigate(back) : undefined}>
      {token && view.tone === 'success' ? <SwitchQuestion token={token} /> : null}
    </ResultPanel>
  );
}

function SwitchQuestion({ token }: { token: string }) {
  const environment = useRelayEnvironment();
  const { read } = useRead(async () => (await fetchQueryAsync<SourceQuery>(environment, ops.slackLinkReplacementSourceDesktopQuery, { token })).slackLinkReplacementSource, token);
  const [answer, setAnswer] = useState<{ tone: 'success' | 'neutral' | 'error'; text: string } | null>(null);
  const [busy, setBusy] = useState(false);

  if (answer) return <Notice tone={answer.tone}>{answer.text}</Notice>;
  if (read.state !== 'ready') return null;
  const source = read.value;
  if (!source) return <Notice tone="error">{switchFailure('EXPIRED')}</Notice>;

  const useNew = async () => {
    setBusy(true);
    let status: string | null = null;
    try {
      status = (await commitMutationAsync<Confirm>(environment, ops.slackLinkReplacementSourceDesktopConfirmMutation, { token })).confirmSlackLinkReplacement.status;
    } catch {
      status = null;
    }
    const failure = switchFailure(status);
    setAnswer(failure ? { tone: 'error', text: failure } : { tone: 'success', text: `Your Tarvels profile now links ${source.newSlackName} in ${source.teamName}.` });
    setBusy(false);
  };

  return (
    <section aria-label={SWITCH_QUESTION}>
      <h2>{SWITCH_QUESTION}</h2>
      <p>{SWITCH_EXPLAINED}</p>
      <p>
        Linked now: {source.currentSlackName} · New: {source.newSlackName}
      </p>
      <Button variant="outline" disabled={busy} onClick={() => setAnswer({ tone: 'neutral', text: `Your Tarvels profile still links ${source.currentSlackName}.` })}>
        Keep current
      </Button>
      <Button disabled={busy} onClick={() => void useNew()}>
        Use {source.newSlackName}
      </Button>
    </section>
  );
}
