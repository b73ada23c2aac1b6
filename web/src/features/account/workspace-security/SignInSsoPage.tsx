// How people sign in to the workspace: the methods this page switches, the
// impact preview a change must pass before it is saved, enterprise SSO as the
// saved policy has it, and Google Workspace's just-in-time provisioning.
import { useEffect, useRef, useState } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { Link } from 'react-router';
import { Button, Switch } from '@ground/kit/index.ts';
import { openServiceAddress } from '@features/tarvel/connections/index.ts';
import { SettingsPageBoundary } from '@workspace/settings-kit/index.ts';
import { useDesktopAuth } from '@data/session/index.ts';
import { WEB_ORIGIN } from '@data/transport/index.ts';
import { commitMutationAsync } from '@data/transport/index.ts';
import { fetchQueryAsync } from '@data/transport/index.ts';
import {
  accountPortalSecurityDesktopQuery,
  accountPortalSecurityPreviewDesktopQuery,
  accountPortalSecuritySetGoogleJitDesktopMutation,
  accountPortalSecurityUpdateDesktopMutation,
} from './accountPortalSecurity.ts';
import type { accountPortalSecurityDesktopQuery as PolicyQuery } from './__generated__/accountPortalSecurityDesktopQuery.graphql.ts';
import type { accountPortalSecurityPreviewDesktopQuery as PreviewQuery } from './__generated__/accountPortalSecurityPreviewDesktopQuery.graphql.ts';
import type { accountPortalSecuritySetGoogleJitDesktopMutation as JitMutation } from './__generated__/accountPortalSecuritySetGoogleJitDesktopMutation.graphql.ts';
import type { accountPortalSecurityUpdateDesktopMutation as UpdateMutation } from './__generated__/accountPortalSecurityUpdateDesktopMutation.graphql.ts';
import { usePageQuery } from './page-data.ts';
import {
  AT_LEAST_ONE,
  METHOD_TEXTS,
  SWITCHED_METHODS,
  googleDirectoryHealth,
  googleSetupStatus,
  messageOf,
  methodsToSend,
  sameMethodSet,
  sameMethods,
  shownSelection,
  toggled,
  underscoresAsBlanks,
  type SwitchedMethod,
} from './rules.ts';
import './workspace-security.css';

type Policy = PolicyQuery['response']['accountSecurityPolicy'];
type Google = NonNullable<Policy['googleWorkspace']>;
type Preview = PreviewQuery['response']['accountSecurityPolicyPreview'];

export interface WorkspacePageProps {
  accountId: string;
  workspace: string;
}

export function SettingsSignInSsoSubroute() {
  const { account, workspace } = useDesktopAuth();
  return <SettingsSignInSsoPage accountId={account?.id ?? ''} workspace={account?.workspace ?? workspace ?? ''} />;
}

export function SettingsSignInSsoPage({ accountId, workspace }: WorkspacePageProps) {
  return (
    <div className="workspace-security">
      <header>
        <h1>Sign-in &amp; SSO</h1>
        <p>{'How people sign in to ' + workspace + '. Changes apply to future sign-ins; sessions already open stay signed in.'}</p>
      </header>
      <SettingsPageBoundary failureText="Sign-in settings could not be loaded." reportAs="sign-in">
        {(fetchKey) => <SignInData accountId={accountId} workspace={workspace} fetchKey={fetchKey} />}
      </SettingsPageBoundary>
    </div>
  );
}

type PreviewState = { methods: string[] } & ({ status: 'checking' } | { status: 'ready'; preview: Preview } | { status: 'failed'; error: string });

function SignInData({ accountId, workspace, fetchKey }: WorkspacePageProps & { fetchKey: string }) {
  const environment = useRelayEnvironment();
  const { data, refresh } = usePageQuery<PolicyQuery>(accountPortalSecurityDesktopQuery, { accountId }, fetchKey);
  const policy = data.accountSecurityPolicy;
  const saved = policy.allowedMethods;
  const [selection, setSelection] = useState<SwitchedMethod[]>(() => shownSelection(saved));
  const [problem, setProblem] = useState<string | null>(null);
  const [preview, setPreview] = useState<PreviewState | null>(null);
  const [saving, setSaving] = useState(false);
  const [message, setMessage] = useState<{ tone: 'ok' | 'error'; text: string } | null>(null);
  const generation = useRef(0);
  // The version this page's own save produced: its arrival resets the draft
  // but keeps the "Saved" line.
  const ownSave = useRef<number | null>(null);

  const policyKey = policy.version + ':' + saved.join(',');
  useEffect(() => {
    generation.current += 1;
    setSelection(shownSelection(saved));
    setPreview(null);
    setProblem(null);
    if (ownSave.current !== policy.version) setMessage(null);
    ownSave.current = null;
    // The saved list is read through its key.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [policyKey]);

  const toSend = methodsToSend(selection, saved);
  const changed = !sameMethods(shownSelection(saved), selection);

  useEffect(() => {
    if (!changed) return;
    const mine = ++generation.current;
    const methods = toSend;
    setPreview({ methods, status: 'checking' });
    fetchQueryAsync<PreviewQuery>(environment, accountPortalSecurityPreviewDesktopQuery, { accountId, allowedMethods: methods }).then(
      (answer) => {
        if (mine !== generation.current) return;
        const result = answer.accountSecurityPolicyPreview;
        if (!sameMethodSet(result.allowedMethods, methods)) setPreview({ methods, status: 'failed', error: 'The authentication policy preview did not match this selection.' });
        else setPreview({ methods, status: 'ready', preview: result });
      },
      (error: unknown) => {
        if (mine === generation.current) setPreview({ methods, status: 'failed', error: messageOf(error, 'Failed to preview this authentication policy.') });
      },
    );
    // The list to send is read through its text.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [changed, toSend.join(','), accountId, environment]);

  const flip = (method: SwitchedMethod, on: boolean) => {
    const next = toggled(selection, method, on);
    if (next === null) {
      setProblem(AT_LEAST_ONE);
      return;
    }
    setProblem(null);
    setMessage(null);
    // An older preview no longer speaks for the new selection.
    generation.current += 1;
    setPreview(null);
    setSelection(next);
  };

  const ready = changed && preview?.status === 'ready' && sameMethods(preview.methods, toSend) ? preview.preview : null;
  const risky = ready !== null && (ready.usersWithoutAllowedMethod.length > 0 || ready.adminsWithoutAllowedMethod.length > 0);

  const save = async () => {
    if (!ready) return;
    setSaving(true);
    setMessage(null);
    try {
      const answer = await commitMutationAsync<UpdateMutation>(environment, accountPortalSecurityUpdateDesktopMutation, { accountId, allowedMethods: toSend, expectedVersion: policy.version });
      ownSave.current = answer.updateAccountSecurityPolicy.version;
      setMessage({ tone: 'ok', text: 'Saved. New sign-ins follow these methods.' });
      await refresh();
    } catch (error) {
      setMessage({ tone: 'error', text: messageOf(error, 'Failed to save the authentication policy.') });
    } finally {
      setSaving(false);
    }
  };

  const slackBlocked = !policy.configuredMethods.includes('slack') && !saved.includes('slack');
  const connectSlack = () => {
    const url = new URL('/auth/slack/connect', WEB_ORIGIN);
    url.searchParams.set('source', 'desktop');
    url.searchParams.set('returnUrl', '/' + workspace + '/settings/workspace/sign-in');
    void openServiceAddress(url.href);
  };
  const ssoOn = saved.includes('enterprise_oidc');

  return (
    <div className="workspace-security-sections">
      <section aria-label="Sign-in methods">
        <h2>Sign-in methods</h2>
        <p className="workspace-security-hint">People need at least one allowed method linked to their account to sign in next time.</p>
        <ul className="workspace-security-list">
          {SWITCHED_METHODS.map((method) => (
            <li key={method} className="workspace-security-row">
              <div>
                <h3>{METHOD_TEXTS[method].label}</h3>
                <p className="workspace-security-hint">{METHOD_TEXTS[method].description}</p>
                {method === 'slack' && slackBlocked ? (
                  <p className="workspace-security-hint">
                    Connect a Slack workspace first so members can sign in with it.{' '}
                    <Button size="sm" variant="link" onClick={connectSlack}>
                      Connect Slack
                    </Button>
                  </p>
                ) : null}
              </div>
              <Switch
                label={METHOD_TEXTS[method].label}
                checked={selection.includes(method)}
                disabled={saving || (method === 'slack' && slackBlocked && !selection.includes('slack'))}
                onCheckedChange={(on) => flip(method, on)}
              />
            </li>
          ))}
          <li className="workspace-security-row">
            <div>
              <h3>{METHOD_TEXTS.enterprise_oidc.label}</h3>
              <p className="workspace-security-hint">{METHOD_TEXTS.enterprise_oidc.description}</p>
            </div>
            <Switch label={METHOD_TEXTS.enterprise_oidc.label} checked={ssoOn} disabled onCheckedChange={() => {}} />
          </li>
        </ul>
        {problem ? (
          <p role="alert" className="workspace-security-error">
            {problem}
          </p>
        ) : null}
        {changed ? <Impact state={preview} ready={ready} risky={risky} /> : null}
        {changed ? (
          <Button disabled={!ready || saving} variant={risky ? 'destructive' : 'default'} onClick={() => void save()}>
            {saving ? 'Saving…' : risky ? 'Save despite impact' : 'Save sign-in methods'}
          </Button>
        ) : null}
        {message ? (
          <p role={message.tone === 'error' ? 'alert' : 'status'} className={message.tone === 'error' ? 'workspace-security-error' : undefined}>
            {message.text}
          </p>
        ) : null}
      </section>
      <section aria-label="Enterprise SSO">
        <h2>Enterprise SSO</h2>
        <p className="workspace-security-hint">Sign in through your identity provider over OIDC, on a domain you verify.</p>
        <dl className="workspace-security-facts">
          <dt>Status</dt>
          <dd>{ssoOn ? 'On' : 'Off'}</dd>
        </dl>
        {ssoOn ? null : <p className="workspace-security-hint">Set up and test the connection in Tarvels on the web.</p>}
      </section>
      <GoogleWorkspaceSection google={policy.googleWorkspace ?? null} accountId={accountId} workspace={workspace} />
    </div>
  );
}

function ids(list: readonly string[]): string {
  return list.length === 0 ? 'None' : list.length + ': ' + list.join(', ');
}

function Impact({ state, ready, risky }: { state: PreviewState | null; ready: Preview | null; risky: boolean }) {
  if (state?.status === 'failed') {
    return (
      <p role="alert" className="workspace-security-error">
        {state.error}
      </p>
    );
  }
  if (!ready) return <p role="status">Checking who could lose sign-in access…</p>;
  return (
    <div className="workspace-security-impact" aria-label="Impact">
      <p role="status">{risky ? 'This change can lock people out. You can still save it after reviewing every affected id below.' : 'Everyone keeps at least one allowed sign-in method.'}</p>
      <dl className="workspace-security-facts">
        <dt>Users without an allowed method</dt>
        <dd>{ids(ready.usersWithoutAllowedMethod)}</dd>
        <dt>Admins without an allowed method</dt>
        <dd>{ids(ready.adminsWithoutAllowedMethod)}</dd>
        <dt>Admins who can still sign in</dt>
        <dd>{ids(ready.adminsWhoCanSignIn)}</dd>
      </dl>
    </div>
  );
}

function GoogleWorkspaceSection({ google, accountId, workspace }: { google: Google | null; accountId: string; workspace: string }) {
  const environment = useRelayEnvironment();
  const [jit, setJit] = useState<boolean | null>(null);
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  let status: string | null = null;
  let invalid: string | null = null;
  if (google) {
    try {
      status = googleSetupStatus(google.setupStatus);
      googleDirectoryHealth(google.directoryHealth);
    } catch (e) {
      invalid = (e as Error).message;
    }
  }
  const shownJit = jit ?? google?.jitEnabled ?? false;
  const change = async (enabled: boolean) => {
    if (!google) return;
    setJit(enabled);
    setBusy(true);
    setError(null);
    try {
      const answer = await commitMutationAsync<JitMutation>(environment, accountPortalSecuritySetGoogleJitDesktopMutation, { accountId, connectionId: google.connectionId, enabled });
      setJit(answer.setGoogleWorkspaceJit.jitEnabled);
    } catch (e) {
      setJit(!enabled);
      setError(messageOf(e, "Couldn't change provisioning."));
    } finally {
      setBusy(false);
    }
  };
  return (
    <section aria-label="Google Workspace">
      <h2>Google Workspace</h2>
      <p className="workspace-security-hint">Directory controls and provisioning. Lifecycle and disconnect live on the Google page.</p>
      <dl className="workspace-security-facts">
        <dt>Directory</dt>
        <dd>{google ? (google.displayName ?? '') + (google.hostedDomain ? ' · ' + google.hostedDomain : '') : 'Connect Google Workspace Directory to manage who belongs.'}</dd>
        <dt>Set-up</dt>
        <dd>{google ? underscoresAsBlanks(google.setupStatus) : 'Not connected'}</dd>
      </dl>
      {invalid ? (
        <p role="alert" className="workspace-security-error">
          {invalid}
        </p>
      ) : null}
      <Link to={'/' + workspace + '/settings/workspace/google'}>Google settings</Link>
      {status === 'active' && !invalid ? (
        <div className="workspace-security-row">
          <div>
            <h3>Just-in-time provisioning</h3>
            <p className="workspace-security-hint">Create eligible workspace users when a healthy, active Directory identity signs in for the first time.</p>
          </div>
          <Switch label="Just-in-time provisioning" checked={shownJit} disabled={busy} onCheckedChange={(on) => void change(on)} />
        </div>
      ) : null}
      {error ? (
        <p role="alert" className="workspace-security-error">
          {error}
        </p>
      ) : null}
    </section>
  );
}
