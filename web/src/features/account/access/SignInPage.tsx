// Sign-in: the member's password, the sign-in methods they linked, what
// this device runs and signing out here.
import { useEffect, useState, type FormEvent } from 'react';
import { automaticUpdatesEnabled, shellUpdater } from '@data/desktop/index.ts';
import { Button, Input } from '@ground/kit/index.ts';
import { useDesktopAuth } from '@data/session/index.ts';
import { SettingsPageBoundary, useReportingChange } from '@workspace/settings-kit/index.ts';
import { interfaceBuild } from './build-facts.ts';
import { SettingsLink, UnableToLoad, useAccessMember, useMutate, type AccessMember } from './member.tsx';
import { passwordProblem, signInMethodRows, updateText, type UpdateCheck } from './rules.ts';
import { settingsAddPasswordMutation, settingsChangePasswordMutation } from './settings.ts';
import type { settingsAddPasswordMutation as AddPassword } from './__generated__/settingsAddPasswordMutation.graphql.ts';
import type { settingsChangePasswordMutation as ChangePassword } from './__generated__/settingsChangePasswordMutation.graphql.ts';
import { messageOf } from './rules.ts';
import './access.css';

export function SettingsYouSignInRoute({ now = Date.now }: { now?: () => number }) {
  return (
    <div className="settings-access">
      <header>
        <h1>Sign-in</h1>
        <p className="settings-access-muted">
          How you sign in. Your desktop devices, AI apps, <code>tarvels</code> CLI logins, and AI connections are in <SettingsLink to="agents">Your agents</SettingsLink>; accounts you link for Slack and Google are in{' '}
          <SettingsLink to="connected-accounts">Connected accounts</SettingsLink>.
        </p>
      </header>
      <SettingsPageBoundary failureText="Couldn’t load your sign-in settings.">{(fetchKey) => <SignInSections fetchKey={fetchKey} now={now} />}</SettingsPageBoundary>
      <ThisDevice />
      <SignOut />
    </div>
  );
}

function SignInSections({ fetchKey, now }: { fetchKey: string; now: () => number }) {
  const { member, reload } = useAccessMember(fetchKey);
  if (!member) return <UnableToLoad />;
  const methods = signInMethodRows(member.signInMethods, now());
  return (
    <>
      {member.signInPolicy?.basicAllowed === false ? null : <Password member={member} onSaved={reload} />}
      <section className="settings-access-section" aria-labelledby="access-methods">
        <h2 id="access-methods">Linked sign-in methods</h2>
        <ul aria-label="Linked sign-in methods">
          {methods.map((m) => (
            <li key={m.key} className="settings-access-row">
              <div>
                <p>{m.label}</p>
                <p className="settings-access-muted">{[m.email, m.linked, m.used].filter(Boolean).join(' · ')}</p>
              </div>
            </li>
          ))}
        </ul>
      </section>
    </>
  );
}

type Visible = { current: boolean; next: boolean; confirm: boolean };

function Password({ member, onSaved }: { member: AccessMember; onSaved: () => void }) {
  const hasPassword = member.passwordSignInMethod !== null && member.passwordSignInMethod !== undefined;
  const mutate = useMutate();
  const [open, setOpen] = useState(false);
  const [current, setCurrent] = useState('');
  const [next, setNext] = useState('');
  const [confirm, setConfirm] = useState('');
  const [visible, setVisible] = useState<Visible>({ current: false, next: false, confirm: false });
  const [busy, setBusy] = useState(false);
  const [problem, setProblem] = useState<string | null>(null);
  const [done, setDone] = useState<string | null>(null);
  const action = hasPassword ? 'Change password' : 'Add a password';
  const clear = () => {
    setCurrent('');
    setNext('');
    setConfirm('');
    setVisible({ current: false, next: false, confirm: false });
  };
  const save = useReportingChange(async () => {
    if (hasPassword) {
      const answer = await mutate<ChangePassword>(settingsChangePasswordMutation, { input: { currentPassword: current, newPassword: next } });
      if (answer.changePassword !== true) throw new Error('');
      return 'Password changed.';
    }
    const answer = await mutate<AddPassword>(settingsAddPasswordMutation, { input: { newPassword: next } });
    if (answer.addPassword !== true) throw new Error('Failed to add password');
    return 'Password added.';
  });
  const submit = (event: FormEvent) => {
    event.preventDefault();
    if (busy) return;
    setDone(null);
    const found = passwordProblem(next, confirm);
    setProblem(found);
    if (found) return;
    setBusy(true);
    save().then(
      (text) => {
        setBusy(false);
        clear();
        setOpen(false);
        setDone(text);
        onSaved();
      },
      (error: unknown) => {
        setBusy(false);
        setProblem(messageOf(error) ?? (hasPassword ? 'Could not save the password.' : 'Failed to add password'));
      },
    );
  };
  const field = (key: keyof Visible, label: string, value: string, set: (v: string) => void, autoComplete: string) => (
    <div className="settings-access-field">
      <label htmlFor={'access-password-' + key}>{label}</label>
      <div className="settings-access-row">
        <Input id={'access-password-' + key} type={visible[key] ? 'text' : 'password'} value={value} autoComplete={autoComplete} onChange={(e) => set(e.target.value)} />
        <Button type="button" variant="ghost" size="sm" aria-label={(visible[key] ? 'Hide ' : 'Show ') + label.toLowerCase()} onClick={() => setVisible((v) => ({ ...v, [key]: !v[key] }))}>
          {visible[key] ? 'Hide' : 'Show'}
        </Button>
      </div>
    </div>
  );
  return (
    <section className="settings-access-section" aria-labelledby="access-password">
      <div className="settings-access-row">
        <div>
          <h2 id="access-password">Password</h2>
          <p className="settings-access-muted">{hasPassword ? 'Sign in with your email and password.' : 'You sign in with Google or Slack. Add a password to sign in with your email too.'}</p>
        </div>
        <span className="settings-access-status">{hasPassword ? 'Set' : 'None'}</span>
      </div>
      {done ? <p role="status">{done}</p> : null}
      {open ? (
        <form onSubmit={submit} aria-label="Password" noValidate>
          {hasPassword ? field('current', 'Current password', current, setCurrent, 'current-password') : null}
          {field('next', 'New password', next, setNext, 'new-password')}
          {field('confirm', 'Confirm new password', confirm, setConfirm, 'new-password')}
          {problem ? <p role="alert">{problem}</p> : null}
          <div className="settings-access-row">
            <Button type="submit" disabled={busy}>
              {busy ? 'Saving…' : action}
            </Button>
            <Button
              type="button"
              variant="ghost"
              onClick={() => {
                clear();
                setProblem(null);
                setOpen(false);
              }}
            >
              Cancel
            </Button>
          </div>
        </form>
      ) : (
        <Button
          variant="outline"
          onClick={() => {
            setDone(null);
            setOpen(true);
          }}
        >
          {action}
        </Button>
      )}
    </section>
  );
}

function ThisDevice() {
  const build = interfaceBuild();
  const [check, setCheck] = useState<UpdateCheck>(() => (automaticUpdatesEnabled() ? { state: 'checking' } : { state: 'off' }));
  useEffect(() => {
    if (check.state !== 'checking') return;
    let live = true;
    shellUpdater.check().then(
      (found) => {
        if (live) setCheck(found ? { state: 'available', version: found.version || null } : { state: 'current' });
      },
      (error: unknown) => {
        console.error('Failed checking desktop updates', error);
        if (live) setCheck({ state: 'failed' });
      },
    );
    return () => {
      live = false;
    };
  }, [check.state === 'checking']);
  const built = build.time ? new Date(build.time) : null;
  const facts: [string, string][] = [
    ['Tarvels version', build.version ?? 'Unavailable'],
    ['Build', build.commit ?? 'Unavailable'],
    ['Built', built && !Number.isNaN(built.getTime()) ? built.toLocaleString() : 'Unavailable'],
    ['Updates', updateText(check)],
  ];
  return (
    <section className="settings-access-section" aria-labelledby="access-device">
      <h2 id="access-device">This device</h2>
      <dl className="settings-access-facts">
        {facts.map(([term, value]) => (
          <div key={term}>
            <dt>{term}</dt>
            <dd>{value}</dd>
          </div>
        ))}
      </dl>
    </section>
  );
}

function SignOut() {
  const { logout } = useDesktopAuth();
  const [busy, setBusy] = useState(false);
  return (
    <section className="settings-access-section" aria-labelledby="access-sign-out">
      <h2 id="access-sign-out">Sign out</h2>
      <p className="settings-access-muted">Signs you out here only.</p>
      <Button
        variant="outline"
        disabled={busy}
        onClick={() => {
          setBusy(true);
          void logout().finally(() => setBusy(false));
        }}
      >
        Sign out of this device
      </Button>
    </section>
  );
}
