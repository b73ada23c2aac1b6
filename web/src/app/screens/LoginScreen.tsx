// "/login": sign in, or create an account.
import { useCallback, useEffect, useRef, useState, type FormEvent } from 'react';
import { Navigate, useLocation, useNavigate, useSearchParams } from 'react-router';
import { desktopAccountSignupEmailMutation } from '@data/session/index.ts';
import {
  googleSignInUrl,
  isLocalRedirect,
  nativeSignIn,
  openInBrowser,
  signupUrl,
  slackSignInUrl,
  startNativeSignIn,
  useDesktopAuth,
  type AuthOperationResult,
  type LoginAccount,
  type LoginProfile,
} from '@data/session/index.ts';
import { getApiUrl, getGraphQLApiUrl } from '@data/transport/index.ts';
import { executeGraphQLRequest } from '@data/transport/index.ts';
import { initialLoginTab, readSignedInBefore, type LoginTab } from './login-tab.ts';
import { ScreenFrame } from './ScreenFrame.tsx';
import { emptyDraft, WorkspaceIdFields, type WorkspaceDraft } from './WorkspaceIdFields.tsx';
import { workspaceIdMessage, type Availability } from '@data/session/index.ts';

const OPEN_FAILED = 'Could not open sign-in. Please try again.';
const EMAIL_SHAPE = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;
const PASSWORD_MIN = 10;
const PASSWORD_MAX = 72;
const SIGNUP_FIELD_CODES = new Set(['WORKSPACE_IN_USE', 'INVALID_WORKSPACE', 'RESERVED_WORKSPACE', 'INVALID_ACCOUNT_NAME']);

type Stage =
  | { kind: 'form' }
  | { kind: 'select'; token: string; accounts: LoginAccount[] }
  | { kind: 'create'; token: string; profile: LoginProfile };

interface NavState {
  email?: string;
  error?: string;
  workspace?: string;
}

function external(url: string): void {
  openInBrowser(url).catch((error) => console.warn('[auth] Could not open ' + url + ': ' + String(error)));
}

// `inPlace`: shown at a route that needs a signed-in user, which is where a
// sign-in returns to.
export function LoginScreen({ inPlace = false }: { inPlace?: boolean }) {
  const auth = useDesktopAuth();
  const navigate = useNavigate();
  const location = useLocation();
  const [params] = useSearchParams();
  const navState = (location.state ?? {}) as NavState;
  const here = location.pathname + location.search + location.hash;
  const redirectParam = inPlace ? (location.pathname === '/' ? null : here) : params.get('redirect');
  const redirect = isLocalRedirect(redirectParam) ? redirectParam : null;
  const mode = params.get('mode');
  const errorParam = params.get('error');

  const storedWorkspace = useRef(auth.workspace);
  storedWorkspace.current = auth.workspace;
  const chooseTab = useCallback(
    () =>
      initialLoginTab({
        mode,
        error: errorParam,
        redirect: redirectParam,
        returnUrl: params.get('returnUrl'),
        signedInBefore: readSignedInBefore(),
        storedWorkspace: storedWorkspace.current,
      }),
    [mode, errorParam], // eslint-disable-line react-hooks/exhaustive-deps
  );
  const [tab, setTab] = useState<LoginTab>(chooseTab);
  const wasLoading = useRef(auth.isLoading);
  const resolvedOnce = useRef(!auth.isLoading);
  if (!auth.isLoading) resolvedOnce.current = true;
  useEffect(() => {
    if (wasLoading.current && !auth.isLoading) setTab(chooseTab());
    wasLoading.current = auth.isLoading;
  }, [auth.isLoading, chooseTab]);
  const firstChoice = useRef(true);
  useEffect(() => {
    if (firstChoice.current) {
      firstChoice.current = false;
      return;
    }
    setTab(chooseTab());
  }, [mode, errorParam, chooseTab]);

  const [stage, setStage] = useState<Stage>({ kind: 'form' });
  const [error, setError] = useState<string | null>(errorParam ?? navState.error ?? null);
  useEffect(() => setError(errorParam ?? null), [errorParam]);

  const onOutcome = useCallback(
    (result: AuthOperationResult) => {
      if (result.status === 'success') {
        navigate(redirect ?? '/' + (result.workspace ?? auth.workspace ?? ''), { replace: true });
      } else if (result.status === 'account_selection_required') {
        setError(null);
        setStage({ kind: 'select', token: result.authenticationAttemptToken, accounts: result.accounts });
      } else if (result.status === 'account_creation_required') {
        setError(null);
        setStage({ kind: 'create', token: result.authenticationAttemptToken, profile: result.profile });
      } else {
        setError(result.error || 'Sign in failed');
      }
    },
    [navigate, redirect, auth.workspace],
  );

  const inspected = useRef(false);
  const inspectAuthenticationAttempt = auth.inspectAuthenticationAttempt;
  useEffect(() => {
    if (inspected.current || params.get('nativeSignInAttempt') === null) return;
    const attempt = nativeSignIn.attemptToken();
    if (!attempt) return;
    inspected.current = true;
    void inspectAuthenticationAttempt(attempt).then(onOutcome);
  }, [params, inspectAuthenticationAttempt, onOutcome]);

  // Only the first resolution shows the placeholder; a sign-in that is being
  // installed keeps the form where it is.
  if (auth.isLoading && !resolvedOnce.current) {
    return (
      <ScreenFrame id="login-screen">
        <div className="skeleton" aria-busy="true" />
      </ScreenFrame>
    );
  }
  if (auth.authResolution === 'offline' && auth.offlineAuth) return <Navigate to="/offline" replace />;
  if (auth.isAuthenticated && auth.workspace) return <Navigate to={redirect ?? '/' + auth.workspace} replace />;

  if (stage.kind === 'select') {
    return (
      <ScreenFrame id="login-screen">
        <AccountSelection
          accounts={stage.accounts}
          error={error}
          onChoose={async (account) => onOutcome(await auth.completeAccountSelection(stage.token, account.id))}
          onAnother={() => {
            nativeSignIn.end();
            setStage({ kind: 'form' });
          }}
        />
      </ScreenFrame>
    );
  }
  if (stage.kind === 'create') {
    return (
      <ScreenFrame id="login-screen">
        <AccountCreation
          profile={stage.profile}
          error={error}
          onCreate={async (draft) =>
            onOutcome(
              await auth.createAccountFromAuthenticationAttempt({
                authenticationAttemptToken: stage.token,
                businessName: draft.name.trim(),
                workspace: draft.identifier,
                role: draft.role,
              }),
            )
          }
        />
      </ScreenFrame>
    );
  }

  return (
    <ScreenFrame id="login-screen">
      <div className="screen-tabs" role="tablist">
        <button id="login-tab-signin" role="tab" aria-selected={tab === 'signin'} onClick={() => setTab('signin')}>
          Sign in
        </button>
        <button id="login-tab-create" role="tab" aria-selected={tab === 'create'} onClick={() => setTab('create')}>
          Create account
        </button>
      </div>
      {tab === 'signin' ? (
        <SignInTab redirect={redirect} error={error} setError={setError} initialEmail={navState.email ?? ''} onOutcome={onOutcome} />
      ) : (
        <CreateAccountTab redirect={redirect} signupError={params.get('signupError')} />
      )}
      <p className="footer">
        By signing in, you agree to our{' '}
        <button type="button" className="link" onClick={() => external(getApiUrl() + '/tos')}>
          Terms of Service
        </button>{' '}
        and{' '}
        <button type="button" className="link" onClick={() => external(getApiUrl() + '/privacy')}>
          Privacy Policy
        </button>
        .
      </p>
    </ScreenFrame>
  );
}

function ErrorBox({ error }: { error: string | null }) {
  return error ? (
    <div id="login-error" className="error-box" role="alert">
      {error}
    </div>
  ) : null;
}

function SignInTab({
  redirect,
  error,
  setError,
  initialEmail,
  onOutcome,
}: {
  redirect: string | null;
  error: string | null;
  setError: (error: string | null) => void;
  initialEmail: string;
  onOutcome: (result: AuthOperationResult) => void;
}) {
  const auth = useDesktopAuth();
  const [email, setEmail] = useState(initialEmail);
  const [password, setPassword] = useState('');
  const [step, setStep] = useState<'email' | 'password'>('email');
  const [busy, setBusy] = useState(false);
  const valid = EMAIL_SHAPE.test(email.trim());

  async function browser(url: string): Promise<void> {
    try {
      await startNativeSignIn(url);
    } catch {
      setError(OPEN_FAILED);
    }
  }

  async function discover(event: FormEvent): Promise<void> {
    event.preventDefault();
    if (!valid || busy) return;
    setBusy(true);
    setError(null);
    const query = new URLSearchParams({ email: email.trim(), source: 'desktop' });
    if (redirect) query.set('returnTo', redirect);
    type Discovery = { method?: unknown; startUrl?: unknown } | null;
    let answer: Discovery;
    try {
      const response = await fetch(getGraphQLApiUrl() + '/auth/enterprise/discover?' + query.toString(), { credentials: 'omit' });
      if (!response.ok) throw new Error('HTTP ' + response.status);
      answer = (await response.json().catch(() => null)) as Discovery;
    } catch {
      setBusy(false);
      setError("We couldn't check sign-in options. Please try again.");
      return;
    }
    setBusy(false);
    if (answer?.method === 'sso' && typeof answer.startUrl === 'string') await browser(answer.startUrl);
    else setStep('password');
  }

  async function signIn(event: FormEvent): Promise<void> {
    event.preventDefault();
    if (busy || password === '') return;
    setBusy(true);
    setError(null);
    const result = await auth.login(email, password);
    setBusy(false);
    onOutcome(result);
  }

  if (step === 'password') {
    return (
      <form id="login-password-form" onSubmit={signIn}>
        <h1>Sign in to Tarvels</h1>
        <ErrorBox error={error} />
        <label>
          Email
          <input id="login-email" name="email" type="email" value={email} readOnly />
        </label>
        <button
          type="button"
          className="link"
          id="login-change-email"
          onClick={() => {
            setStep('email');
            setPassword('');
          }}
        >
          Change email
        </button>
        <label>
          Password
          <input
            id="login-password"
            name="password"
            type="password"
            autoFocus
            autoComplete="current-password"
            value={password}
            onChange={(e) => setPassword(e.target.value)}
          />
        </label>
        <button type="button" className="link" id="login-forgot" onClick={() => external(getApiUrl() + '/forgot-password')}>
          Forgot password?
        </button>
        <button type="submit" className="primary" id="login-submit" disabled={busy}>
          {busy ? 'Signing in...' : 'Sign in'}
        </button>
      </form>
    );
  }

  return (
    <form id="login-email-form" onSubmit={discover}>
      <h1>Sign in to Tarvels</h1>
      <ErrorBox error={error} />
      <label>
        Email
        <input
          id="login-email"
          name="email"
          type="email"
          autoFocus
          autoComplete="email"
          placeholder="you@company.com"
          value={email}
          onChange={(e) => setEmail(e.target.value)}
        />
      </label>
      <button type="submit" className="primary" id="login-continue" disabled={busy}>
        Continue with email
      </button>
      <button type="button" className="link" id="login-use-password" onClick={() => valid && setStep('password')}>
        Use password for another workspace
      </button>
      <p className="separator">or</p>
      <button type="button" className="secondary" id="login-google" onClick={() => void browser(googleSignInUrl(redirect))}>
        Continue with Google
      </button>
      <button type="button" className="secondary" id="login-slack" onClick={() => void browser(slackSignInUrl(redirect))}>
        Continue with Slack
      </button>
    </form>
  );
}

function AccountSelection({
  accounts,
  error,
  onChoose,
  onAnother,
}: {
  accounts: LoginAccount[];
  error: string | null;
  onChoose: (account: LoginAccount) => Promise<void>;
  onAnother: () => void;
}) {
  const [busy, setBusy] = useState(false);
  return (
    <div className="stack" id="login-account-selection">
      <h1>Choose a workspace</h1>
      <ErrorBox error={error} />
      {accounts.map((account) => (
        <button
          key={account.id}
          className="secondary account-option"
          name="account"
          value={account.id}
          disabled={busy}
          onClick={async () => {
            setBusy(true);
            await onChoose(account);
            setBusy(false);
          }}
        >
          {account.logoUrl && <img src={account.logoUrl} alt="" />}
          <span>
            <strong>{account.kind === 'personal' ? 'Personal' : account.businessName}</strong>
            <br />
            <span className="hint">{account.kind === 'personal' ? 'Your own space' : account.workspace}</span>
          </span>
        </button>
      ))}
      <button className="link" id="login-use-another" onClick={onAnother}>
        Use another account
      </button>
    </div>
  );
}

function AccountCreation({
  profile,
  error,
  onCreate,
}: {
  profile: LoginProfile;
  error: string | null;
  onCreate: (draft: WorkspaceDraft) => Promise<void>;
}) {
  const initialName = profile.displayName || profile.email?.split('@')[0] || 'My workspace';
  const [draft, setDraft] = useState(() => emptyDraft(initialName));
  const [availability, setAvailability] = useState<Availability>({ state: 'idle' });
  const [busy, setBusy] = useState(false);
  const ready = draft.name.trim() !== '' && availability.state === 'available';
  return (
    <form
      id="login-account-creation"
      onSubmit={async (event) => {
        event.preventDefault();
        if (!ready || busy) return;
        setBusy(true);
        await onCreate(draft);
        setBusy(false);
      }}
    >
      <h1>Name your account</h1>
      <ErrorBox error={error} />
      {profile.email && <p className="hint">{profile.email}</p>}
      <WorkspaceIdFields draft={draft} onChange={setDraft} onAvailability={setAvailability} refusal={null} prefix="creation" />
      <button type="submit" className="primary" id="creation-submit" disabled={!ready || busy}>
        {busy ? 'Creating...' : 'Create account'}
      </button>
    </form>
  );
}

const PROVIDER_LABELS = { google: 'Google', slack: 'Slack', email: 'Email' } as const;
type SignupProvider = keyof typeof PROVIDER_LABELS;

function CreateAccountTab({ redirect, signupError }: { redirect: string | null; signupError: string | null }) {
  const auth = useDesktopAuth();
  const [draft, setDraft] = useState(() => emptyDraft());
  const [availability, setAvailability] = useState<Availability>({ state: 'idle' });
  const [chosen, setChosen] = useState<SignupProvider | null>(null);
  const [problem, setProblem] = useState<string | null>(null);
  const [refusal, setRefusal] = useState<string | null>(signupError);
  const [emailForm, setEmailForm] = useState(false);
  const [sent, setSent] = useState<{ message: string; email: string; password: string } | null>(null);

  function ready(): boolean {
    if (draft.name.trim() === '' || availability.state !== 'available') {
      setProblem('Name your account and pick an available workspace ID first.');
      return false;
    }
    if (!draft.role) {
      setProblem('Pick what you do first.');
      return false;
    }
    setProblem(null);
    return true;
  }

  async function choose(provider: SignupProvider): Promise<void> {
    if (!ready()) return;
    setChosen(provider);
    if (provider === 'email') {
      setEmailForm(true);
      return;
    }
    try {
      await startNativeSignIn(signupUrl(provider, { workspace: draft.identifier, name: draft.name, role: draft.role, redirect }));
    } catch {
      setProblem(OPEN_FAILED);
    }
  }

  if (sent) {
    return (
      <CheckEmail
        sent={sent}
        onContinue={(email, password) => auth.login(email, password)}
        onRestart={() => {
          setSent(null);
          setEmailForm(false);
          setChosen(null);
          setDraft(emptyDraft());
        }}
      />
    );
  }
  if (emailForm) {
    return (
      <EmailSignup
        draft={draft}
        redirect={redirect}
        onBack={() => setEmailForm(false)}
        onSent={setSent}
        onRefused={(code) => {
          setRefusal(workspaceIdMessage(code));
          setEmailForm(false);
        }}
      />
    );
  }

  return (
    <div className="stack" id="create-account">
      <h1>Create your account</h1>
      <WorkspaceIdFields draft={draft} onChange={setDraft} onAvailability={setAvailability} refusal={refusal} prefix="signup" />
      <p className="hint">How will you sign in?</p>
      {(['google', 'slack', 'email'] as const).map((provider) => (
        <button key={provider} type="button" className="secondary" id={'signup-' + provider} onClick={() => void choose(provider)}>
          {PROVIDER_LABELS[provider]}
        </button>
      ))}
      {problem && (
        <p id="signup-problem" className="hint bad">
          {problem}
        </p>
      )}
      <p className="hint" id="signup-note">
        {chosen && chosen !== 'email'
          ? 'Finish in your browser with ' + PROVIDER_LABELS[chosen] + '. You come straight back here, signed in.'
          : 'Your browser opens just to sign in, then you come back here.'}
      </p>
    </div>
  );
}

function EmailSignup({
  draft,
  redirect,
  onBack,
  onSent,
  onRefused,
}: {
  draft: WorkspaceDraft;
  redirect: string | null;
  onBack: () => void;
  onSent: (sent: { message: string; email: string; password: string }) => void;
  onRefused: (code: string) => void;
}) {
  const [firstName, setFirstName] = useState('');
  const [lastName, setLastName] = useState('');
  const [email, setEmail] = useState('');
  const [password, setPassword] = useState('');
  const [confirm, setConfirm] = useState('');
  const [error, setError] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);

  async function submit(event: FormEvent): Promise<void> {
    event.preventDefault();
    if (busy) return;
    if (firstName.trim() === '' || lastName.trim() === '') return setError('Enter your first and last name.');
    if (password.length < PASSWORD_MIN || password.length > PASSWORD_MAX) {
      return setError('Use ' + PASSWORD_MIN + ' to ' + PASSWORD_MAX + ' characters for your password.');
    }
    if (password !== confirm) return setError('Passwords do not match.');
    setError(null);
    setBusy(true);
    const address = email.trim().toLowerCase();
    try {
      const answer = await executeGraphQLRequest(desktopAccountSignupEmailMutation, {
        input: {
          businessName: draft.name.trim(),
          workspace: draft.identifier,
          role: draft.role,
          firstName: firstName.trim(),
          lastName: lastName.trim(),
          email: address,
          password,
          returnTo: redirect,
          source: 'desktop',
        },
      });
      const result = (answer.data as { createAccountWithPassword?: { accepted?: boolean; message?: string | null } } | null)
        ?.createAccountWithPassword;
      if (!result?.accepted) {
        setError(result?.message || 'Your signup could not be sent. Try again.');
        return;
      }
      onSent({
        message: result.message || 'If this address can be used, we sent a verification link. Check your inbox to continue.',
        email: address,
        password,
      });
    } catch (failure) {
      const first = (failure as { graphQLErrors?: { message?: unknown; extensions?: { signupCode?: unknown } }[] }).graphQLErrors?.[0];
      const code = first?.extensions?.signupCode;
      if (typeof code === 'string' && SIGNUP_FIELD_CODES.has(code)) onRefused(code);
      else if (typeof code === 'string' && typeof first?.message === 'string' && first.message !== '') setError(first.message);
      else setError('Your signup could not be sent. Try again.');
    } finally {
      setBusy(false);
    }
  }

  return (
    <form id="signup-email-form" onSubmit={submit}>
      <h1>Create your account</h1>
      <ErrorBox error={error} />
      <label>
        First name
        <input id="signup-first-name" name="firstName" maxLength={255} autoFocus value={firstName} onChange={(e) => setFirstName(e.target.value)} />
      </label>
      <label>
        Last name
        <input id="signup-last-name" name="lastName" maxLength={255} value={lastName} onChange={(e) => setLastName(e.target.value)} />
      </label>
      <label>
        Email
        <input id="signup-email" name="email" type="email" value={email} onChange={(e) => setEmail(e.target.value)} />
      </label>
      <label>
        Password
        <input id="signup-password" name="password" type="password" value={password} onChange={(e) => setPassword(e.target.value)} />
      </label>
      <label>
        Confirm password
        <input id="signup-confirm" name="confirm" type="password" value={confirm} onChange={(e) => setConfirm(e.target.value)} />
      </label>
      <button type="submit" className="primary" id="signup-submit" disabled={busy}>
        Create account
      </button>
      <button type="button" className="link" onClick={onBack}>
        Back
      </button>
    </form>
  );
}

function CheckEmail({
  sent,
  onContinue,
  onRestart,
}: {
  sent: { message: string; email: string; password: string };
  onContinue: (email: string, password: string) => Promise<AuthOperationResult>;
  onRestart: () => void;
}) {
  const navigate = useNavigate();
  const [error, setError] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);
  return (
    <div className="stack" id="signup-check-email">
      <h1>Check your email</h1>
      <p>{sent.message}</p>
      <ErrorBox error={error} />
      <button
        className="primary"
        id="signup-continue"
        disabled={busy}
        onClick={async () => {
          setBusy(true);
          const result = await onContinue(sent.email, sent.password);
          setBusy(false);
          if (result.status === 'success') navigate('/' + (result.workspace ?? ''), { replace: true });
          else if (result.status === 'invalid') setError('Not verified yet. Open the link in the email first, then continue.');
          else if (result.status === 'offline') setError(result.error || "Can't reach Tarvels. Check your connection.");
        }}
      >
        I opened the link. Continue
      </button>
      <button className="link" id="signup-restart" onClick={onRestart}>
        Start again with another workspace ID
      </button>
    </div>
  );
}
