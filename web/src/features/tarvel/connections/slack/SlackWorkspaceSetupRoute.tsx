// A Slack workspace's set-up: how far back to import its history, the
// import's progress as the service reports it, and the reconnect a
// workspace missing permissions needs first.
import { useEffect, useState } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { useLocation, useSearchParams } from 'react-router';
import { requestSubscription } from 'relay-runtime';
import { Button, RadioGroup } from '@ground/kit/index.ts';
import { commitMutationAsync, fetchQueryAsync } from '@data/transport/index.ts';
import { signInStartUrl, useServiceCalls } from '../google/service-calls.tsx';
import { Notice, ReadState, messageOf, useRead } from '../google/shared.tsx';
import { DEFAULT_HISTORY, HISTORY_CHOICES, HISTORY_NOTE, SLACK_UPDATE_FAILED, backfillLine } from './rules.ts';
import * as ops from './slackSetup.ts';
import type { slackSetupDesktopQuery as SetupQuery, slackSetupDesktopQuery$data } from './__generated__/slackSetupDesktopQuery.graphql.ts';
import type { slackSetupUpdateSettingsDesktopMutation as UpdateSettings } from './__generated__/slackSetupUpdateSettingsDesktopMutation.graphql.ts';
import type { slackSetupStartBackfillDesktopMutation as StartBackfill } from './__generated__/slackSetupStartBackfillDesktopMutation.graphql.ts';
import type { slackSetupBackfillUpdatedDesktopSubscription as Progress } from './__generated__/slackSetupBackfillUpdatedDesktopSubscription.graphql.ts';

type Setup = NonNullable<slackSetupDesktopQuery$data['slackWorkspaceSetup']>;

export function SlackWorkspaceSetupRoute() {
  const environment = useRelayEnvironment();
  const calls = useServiceCalls();
  const location = useLocation();
  const [params] = useSearchParams();
  const connectionId = params.get('connectionId') ?? '';
  const { read, reload, set } = useRead(
    async () => (connectionId ? (await fetchQueryAsync<SetupQuery>(environment, ops.slackSetupDesktopQuery, { connectionId })).slackWorkspaceSetup : null),
    connectionId,
  );
  const [choice, setChoice] = useState<string | null>(null);
  const [failure, setFailure] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);

  useEffect(() => {
    if (!connectionId) return;
    const subscription = requestSubscription<Progress>(environment, {
      subscription: ops.slackSetupBackfillUpdatedDesktopSubscription,
      variables: { connectionId },
      onNext: (answer) => answer && set(answer.slackWorkspaceBackfillUpdated as Setup),
      onError: () => {},
    });
    return () => subscription.dispose();
  }, [environment, connectionId, set]);

  const start = async (setup: Setup) => {
    setBusy(true);
    setFailure(null);
    try {
      const historyWindow = choice ?? setup.historyWindow ?? DEFAULT_HISTORY;
      if (historyWindow !== setup.historyWindow) await commitMutationAsync<UpdateSettings>(environment, ops.slackSetupUpdateSettingsDesktopMutation, { connectionId, historyWindow });
      set((await commitMutationAsync<StartBackfill>(environment, ops.slackSetupStartBackfillDesktopMutation, { connectionId })).startSlackWorkspaceBackfill as Setup);
    } catch (error) {
      setFailure(messageOf(error, SLACK_UPDATE_FAILED));
    } finally {
      setBusy(false);
    }
  };

  return (
    <section className="connection-kind" aria-label="Slack workspace set-up">
      {failure ? <Notice tone="error">{failure}</Notice> : null}
      <ReadState read={read} retry={reload}>
        {(setup) =>
          !setup ? (
            <p>That Slack workspace is no longer connected to this Tarvels workspace.</p>
          ) : (
            <>
              <h1>{setup.teamName}</h1>
              {setup.missingScopes.length > 0 ? (
                <div role="status">
                  <p>Slack needs updated permissions</p>
                  <p>Reconnect to grant the scopes required for channel import.</p>
                  <Button
                    onClick={() =>
                      void calls
                        .open(signInStartUrl(calls.webOrigin, '/auth/slack/connect', { source: 'desktop', returnUrl: location.pathname + location.search, connectionId }))
                        .catch(() => setFailure('Slack could not be opened in the browser.'))
                    }
                  >
                    Reconnect Slack
                  </Button>
                </div>
              ) : null}
              <RadioGroup
                label="History to import"
                value={choice ?? setup.historyWindow ?? DEFAULT_HISTORY}
                onValueChange={setChoice}
                options={HISTORY_CHOICES.map((c) => ({ value: c.value, label: `${c.label} — ${c.note}` }))}
              />
              <p className="hint">{HISTORY_NOTE}</p>
              {backfillLine(setup.backfill) ? <p role="status">{backfillLine(setup.backfill)}</p> : null}
              <Button disabled={busy || setup.missingScopes.length > 0 || setup.backfill?.status === 'RUNNING'} onClick={() => void start(setup)}>
                Import history
              </Button>
            </>
          )
        }
      </ReadState>
    </section>
  );
}
