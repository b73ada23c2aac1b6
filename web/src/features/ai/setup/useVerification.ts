// A verification check while this client is authorised: a new check id for
// each identity and each "New check", the service's signal and polls.
import { useEffect, useState } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { requestSubscription } from 'relay-runtime';
import { raiseAiConnectionsUpdated } from '@workspace/settings-kit/index.ts';
import { fetchQueryAsync } from '@data/transport/index.ts';
import type { AiClient } from '@data/navigation/index.ts';
import { answeredState, type CheckState } from './setup-rules.ts';
import { useIntegrationSetupCheckChangedSubscription, useIntegrationSetupCheckQuery } from './useIntegrationSetupCheck.ts';
import type { useIntegrationSetupCheckQuery as CheckQuery } from './__generated__/useIntegrationSetupCheckQuery.graphql';
import { CheckRun } from './verification.ts';

export interface Verification {
  checkId: string | null;
  state: CheckState;
  newCheck(): void;
}

const conditions = () => ({ visible: document.visibilityState !== 'hidden', online: navigator.onLine });

export function useVerification(options: { enabled: boolean; identity: string; client: AiClient; expectedSessionId: string | null }): Verification {
  const { enabled, identity, client, expectedSessionId } = options;
  const environment = useRelayEnvironment();
  const [round, setRound] = useState(0);
  const [check, setCheck] = useState<{ checkId: string | null; state: CheckState }>({ checkId: null, state: 'waiting' });

  useEffect(() => {
    if (!enabled) {
      setCheck({ checkId: null, state: 'waiting' });
      return;
    }
    const checkId = crypto.randomUUID();
    setCheck({ checkId, state: 'waiting' });
    const run = new CheckRun({
      poll: () =>
        fetchQueryAsync<CheckQuery>(environment, useIntegrationSetupCheckQuery, { checkId }).then((data) => {
            const answer = data.integrationSetupCheck;
            return answer ? { tool: answer.tool, sessionId: answer.sessionId ?? null } : null;
          }),
      judge: (answer) => answeredState(answer, client, expectedSessionId),
      onState: (state) => setCheck({ checkId, state }),
      onAnswered: raiseAiConnectionsUpdated,
    });
    let subscription: { dispose(): void } | null = null;
    let ended = false;
    const subscribe = () => {
      subscription = requestSubscription(environment, {
        subscription: useIntegrationSetupCheckChangedSubscription,
        variables: { checkId },
        onNext: () => run.signal(),
        onError: () => {
          run.subscriptionFailed();
          if (!ended && run.state === 'waiting') subscribe();
        },
      });
    };
    subscribe();
    const changed = () => run.setConditions(conditions());
    document.addEventListener('visibilitychange', changed);
    window.addEventListener('online', changed);
    window.addEventListener('offline', changed);
    run.start(conditions());
    return () => {
      ended = true;
      run.dispose();
      subscription?.dispose();
      document.removeEventListener('visibilitychange', changed);
      window.removeEventListener('online', changed);
      window.removeEventListener('offline', changed);
    };
    // The identity names every input that makes a new check.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [enabled, identity, round, environment]);

  return { ...check, newCheck: () => setRound((n) => n + 1) };
}
