// The set-up checklist: the steps a new workspace needs, then the ones worth
// doing, each leading to the page where it is done.
import { useLazyLoadQuery } from 'react-relay';
import { Link, useParams } from 'react-router';
import { SETUP_RULES, SettingsPageBoundary, settingsPage, setupProgress, setupSignalsOf, type SetupRule, type SetupSignals } from '@workspace/settings-kit/index.ts';
import { useDesktopAuth } from '@data/session/index.ts';
import { setupSummary } from './rules.ts';
import { setupSettingsWindowQuery } from './setupSettingsWindow.ts';
import type { setupSettingsWindowQuery as SetupQuery, setupSettingsWindowQuery$data } from './__generated__/setupSettingsWindowQuery.graphql.ts';
import './workspace-people.css';

export function SettingsWorkspaceSetupRoute() {
  const { account } = useDesktopAuth();
  if (!account) return <p>Setup could not be loaded.</p>;
  return <SettingsWorkspaceSetupPage accountId={account.id} />;
}

export function SettingsWorkspaceSetupPage({ accountId }: { accountId: string }) {
  return (
    <div className="workspace-people">
      <header>
        <h1>Setup</h1>
      </header>
      <SettingsPageBoundary failureText="Setup could not be loaded.">{(fetchKey) => <SetupData accountId={accountId} fetchKey={fetchKey} />}</SettingsPageBoundary>
    </div>
  );
}

export function setupSignalsFrom(data: setupSettingsWindowQuery$data): SetupSignals {
  const account = data.account;
  const signals = setupSignalsOf({
    logoUrl: account?.logoUrl ?? null,
    slackConnectionCount: account?.slackConnections?.length ?? 0,
    connections: (account?.connections ?? []).map((c) => ({
      providerType: c.providerType ?? null,
      status: c.status ?? null,
      backfillConfiguredAt: c.backfillSettings?.configuredAt == null ? null : String(c.backfillSettings.configuredAt),
    })),
    totalMembers: 0,
  });
  return {
    ...signals,
    totalMembers: data.accountHealthSnapshot?.totalMembers ?? 0,
    pendingInvitesOver14d: data.accountHealthSnapshot?.pendingInvitesOlderThan14Days ?? 0,
  };
}

function SetupData({ accountId, fetchKey }: { accountId: string; fetchKey: string }) {
  const retried = fetchKey !== 'settings-0';
  const data = useLazyLoadQuery<SetupQuery>(setupSettingsWindowQuery, { accountId }, { fetchKey, fetchPolicy: retried ? 'network-only' : 'store-and-network' });
  const signals = setupSignalsFrom(data);
  const progress = setupProgress(signals);
  const required = SETUP_RULES.filter((rule) => rule.category === 'onboarding-required');
  const worth = SETUP_RULES.filter((rule) => rule.category === 'post-onboarding-best-practice' && !rule.satisfied(signals));
  return (
    <>
      <p className="wsp-summary">{setupSummary(progress)}</p>
      <section className="wsp-section" aria-labelledby="wsp-steps">
        <h2 id="wsp-steps">Steps</h2>
        <ol className="wsp-steps">
          {required.map((rule) => (
            <Step key={rule.key} rule={rule} done={rule.satisfied(signals)} next={progress.next?.key === rule.key} />
          ))}
        </ol>
      </section>
      {worth.length > 0 ? (
        <section className="wsp-section" aria-labelledby="wsp-worth">
          <h2 id="wsp-worth">Also worth doing</h2>
          <p className="wsp-hint">Not required to finish Setup.</p>
          <ol className="wsp-steps">
            {worth.map((rule) => (
              <Step key={rule.key} rule={rule} done={false} next={false} />
            ))}
          </ol>
        </section>
      ) : null}
    </>
  );
}

function Step({ rule, done, next }: { rule: SetupRule; done: boolean; next: boolean }) {
  const { workspace } = useParams();
  const page = settingsPage(rule.pageId);
  return (
    <li className="wsp-row wsp-row-flat" data-done={done || undefined} aria-label={rule.label}>
      <span className="wsp-row-name">{rule.label}</span>
      <span className="wsp-tag">{done ? 'Done' : 'Open'}</span>
      {next ? <span className="wsp-tag">Next</span> : null}
      {done ? null : (
        <>
          <span className="wsp-row-detail">{rule.hint}</span>
          <Link to={'/' + (workspace ?? '') + page.path}>{'Open ' + page.label}</Link>
        </>
      )}
    </li>
  );
}
