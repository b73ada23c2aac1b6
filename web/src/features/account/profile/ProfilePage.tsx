// The member's profile: photo, names and bio, e-mail, time zone and weekly
// hours. Names and bio save as they lose focus, through one queue, so a
// change made while a save runs goes out with the next one.
import { Suspense, useEffect, useMemo, useRef, useState, type ChangeEvent } from 'react';
import { useFragment, useLazyLoadQuery, useRelayEnvironment } from 'react-relay';
import { Link, useParams } from 'react-router';
import type { Environment } from 'relay-runtime';
import { Button, Input, Select, TextArea } from '@ground/kit/index.ts';
import { SettingsPageBoundary, useAiConnectionsUpdated } from '@workspace/settings-kit/index.ts';
import { useDesktopAuth } from '@data/session/index.ts';
import { commitMutationAsync } from '@data/transport/index.ts';
import { clipToWorkingHours, readHourVisibility, readPreferredMeetingHours, readWorkingHours, type HoursWindow } from '@features/calendar/calendar/index.ts';
import { CROP_PRESETS, CROP_TYPES, CROP_TYPE_LABEL, CropDialog } from '@ground/image-crop/index.ts';
import { uploadErrorLine, uploadErrorText, uploadForPurpose, type PurposeUploadServices } from '@features/common/upload/index.ts';
import { useProtectedFileUrl } from '@features/work/files/index.ts';
import { ProfileCommitQueue, type ProfileFields } from './commit-queue.ts';
import { emailState } from './email-state.ts';
import { initialsOf } from './initials.ts';
import { AUTOMATIC, deviceZone, isAutomatic, platformZones, readable, zoneChange, zoneChoices, zoneHint } from './time-zones.ts';
import { WeeklyHoursEditor } from './WeeklyHoursEditor.tsx';
import { SettingsProfileUserFragment } from './SettingsProfile.ts';
import { settingsUpdateUserMutation } from './settingsUpdateUser.ts';
import { settingsRequestEmailVerificationMutation } from './settingsRequestEmailVerification.ts';
import * as avatar from './useAvatarUploadCallbacks.ts';
import { settingsPageQuery, type SettingsPageQuery as PageQuery } from '@workspace/settings-kit/index.ts';
import type { SettingsProfile_user$data, SettingsProfile_user$key } from './__generated__/SettingsProfile_user.graphql.ts';
import type { settingsUpdateUserMutation as UpdateMutation, UpdateUserCalendarSettingsInput } from './__generated__/settingsUpdateUserMutation.graphql.ts';
import type { settingsRequestEmailVerificationMutation as VerifyMutation } from './__generated__/settingsRequestEmailVerificationMutation.graphql.ts';
import type { useAvatarUploadCallbacksCreateSessionMutation as SessionMutation } from './__generated__/useAvatarUploadCallbacksCreateSessionMutation.graphql.ts';
import type { useAvatarUploadCallbacksConfirmMutation as ConfirmMutation } from './__generated__/useAvatarUploadCallbacksConfirmMutation.graphql.ts';
import type { useAvatarUploadCallbacksRemoveMutation as RemoveMutation } from './__generated__/useAvatarUploadCallbacksRemoveMutation.graphql.ts';
import './profile.css';

export function SettingsYouProfileRoute() {
  const { user, account } = useDesktopAuth();
  if (!user) return <p>Unable to load user settings</p>;
  return <SettingsProfilePage userId={user.id} identity={(account?.id ?? '') + ':' + user.id} />;
}

// `identity` ("<account id>:<user id>") keeps one person's copy of their
// photo from another's.
export function SettingsProfilePage({ userId, identity = ':' + userId }: { userId: string; identity?: string }) {
  const { workspace } = useParams();
  return (
    <div className="settings-profile">
      <header className="profile-header">
        <h1>Profile</h1>
        <p>
          Just you. Your password and sign-in methods are in <Link to={'/' + (workspace ?? '') + '/settings/sign-in'}>Sign-in</Link>.
        </p>
      </header>
      <SettingsPageBoundary failureText="Couldn’t load your profile.">{(fetchKey) => <ProfileData userId={userId} identity={identity} fetchKey={fetchKey} />}</SettingsPageBoundary>
    </div>
  );
}

// Read again whenever the window gains focus or an AI connection changes.
function useRefreshKey(): number {
  const [key, setKey] = useState(0);
  useEffect(() => {
    const bump = () => setKey((n) => n + 1);
    window.addEventListener('focus', bump);
    return () => window.removeEventListener('focus', bump);
  }, []);
  useAiConnectionsUpdated(() => setKey((n) => n + 1));
  return key;
}

function ProfileData({ userId, identity, fetchKey }: { userId: string; identity: string; fetchKey: string }) {
  const refresh = useRefreshKey();
  const data = useLazyLoadQuery<PageQuery>(settingsPageQuery, { userId }, { fetchKey: fetchKey + ':' + refresh, fetchPolicy: 'store-and-network' });
  if (!data.user) return <p>Unable to load user settings</p>;
  return <ProfileSections user={data.user} identity={identity} />;
}

const update = (environment: Environment, id: string, input: UpdateUserCalendarSettingsInput) =>
  commitMutationAsync<UpdateMutation>(environment, settingsUpdateUserMutation, { id, input });

function ProfileSections({ user: key, identity }: { user: SettingsProfile_user$key; identity: string }) {
  const user = useFragment(SettingsProfileUserFragment, key);
  return (
    <div className="profile-sections">
      <PhotoSection user={user} identity={identity} />
      <NamesSection user={user} />
      <EmailSection user={user} />
      <TimeZoneSection user={user} />
      <HoursSections user={user} />
    </div>
  );
}

type User = SettingsProfile_user$data;

function PhotoSection({ user, identity }: { user: User; identity: string }) {
  const environment = useRelayEnvironment();
  const input = useRef<HTMLInputElement>(null);
  const [chosen, setChosen] = useState<File | null>(null);
  const [busy, setBusy] = useState<'uploading' | 'removing' | null>(null);
  const [message, setMessage] = useState<string | null>(null);
  const shown = useProtectedFileUrl(user.avatarUrl, identity);

  const services: PurposeUploadServices = useMemo(
    () => ({
      createSession: async (session) => {
        const made = (await commitMutationAsync<SessionMutation>(environment, avatar.useAvatarUploadCallbacksCreateSessionMutation, { input: session })).createFileUploadSession;
        const headers = made.uploadHeaders;
        return { ...made, uploadHeaders: typeof headers === 'object' && headers !== null && !Array.isArray(headers) ? (headers as Record<string, unknown>) : null };
      },
      confirm: (fileId) => commitMutationAsync<ConfirmMutation>(environment, avatar.useAvatarUploadCallbacksConfirmMutation, { fileId }),
    }),
    [environment],
  );

  const choose = (event: ChangeEvent<HTMLInputElement>) => {
    const file = event.target.files?.[0];
    event.target.value = '';
    if (!file) return;
    if (!CROP_TYPES.includes(file.type)) return setMessage(`Please select a ${CROP_TYPE_LABEL} image.`);
    setMessage(null);
    setChosen(file);
  };

  const upload = async (source: File, cropped: File) => {
    setChosen(null);
    setBusy('uploading');
    try {
      await uploadForPurpose(cropped, 'avatar', services);
    } catch (error) {
      // Named after the file the member chose, which is the name they know.
      setMessage(uploadErrorLine(uploadErrorText(source.name, error)));
    } finally {
      setBusy(null);
    }
  };

  const remove = async () => {
    setBusy('removing');
    setMessage(null);
    try {
      await commitMutationAsync<RemoveMutation>(environment, avatar.useAvatarUploadCallbacksRemoveMutation, {});
    } catch (error) {
      setMessage(error instanceof Error && error.message ? error.message : 'Failed to remove avatar.');
    } finally {
      setBusy(null);
    }
  };

  return (
    <section className="profile-photo" aria-label="Photo">
      <div className="profile-avatar" aria-hidden={shown ? undefined : true}>
        {shown ? <img src={shown} alt="Your photo" /> : <span>{initialsOf(user.displayName)}</span>}
      </div>
      <div>
        <div className="profile-actions">
          <Button size="sm" variant="outline" disabled={busy !== null || chosen !== null} onClick={() => input.current?.click()}>
            {busy === 'uploading' ? 'Uploading...' : chosen ? 'Processing...' : user.avatarUrl ? 'Change photo' : 'Upload photo'}
          </Button>
          {user.avatarUrl ? (
            <Button size="sm" variant="ghost" disabled={busy !== null} onClick={() => void remove()}>
              {busy === 'removing' ? 'Removing...' : 'Remove photo'}
            </Button>
          ) : null}
        </div>
        <p className="profile-hint">{CROP_TYPE_LABEL}. Cropped to 3:4 and saved under 5MB.</p>
        {message ? (
          <p role="alert" className="profile-error">
            {message}
          </p>
        ) : null}
        <input ref={input} type="file" accept={CROP_TYPES.join(',')} hidden aria-label="Photo file" onChange={choose} />
      </div>
      {chosen ? (
        <Suspense fallback={null}>
          <CropDialog file={chosen} preset={CROP_PRESETS.avatar} onCancel={() => setChosen(null)} onCropped={(cropped) => upload(chosen, cropped)} />
        </Suspense>
      ) : null}
    </section>
  );
}

type NameField = 'firstName' | 'lastName' | 'bio';

function NamesSection({ user }: { user: User }) {
  const environment = useRelayEnvironment();
  const [drafts, setDrafts] = useState<ProfileFields>({});
  const [message, setMessage] = useState<string | null>(null);
  const queue = useRef<ProfileCommitQueue | null>(null);
  if (queue.current === null) {
    queue.current = new ProfileCommitQueue(
      { firstName: user.firstName ?? '', lastName: user.lastName ?? '', bio: user.bio ?? '' },
      {
        save: async (changes) => void (await update(environment, user.id, changes)),
        failed: setMessage,
      },
    );
  }
  useEffect(() => queue.current!.follow({ firstName: user.firstName ?? '', lastName: user.lastName ?? '', bio: user.bio ?? '' }), [user.firstName, user.lastName, user.bio]);

  const valueOf = (field: NameField) => drafts[field] ?? user[field] ?? '';
  const change = (field: NameField, value: string) => setDrafts((d) => ({ ...d, [field]: value }));
  const commit = (field: NameField) => {
    if (drafts[field] === undefined) return;
    const value = field === 'bio' ? drafts[field]! : drafts[field]!.trim();
    if (field !== 'bio') {
      change(field, value);
      if (value === '') return setMessage('First and last name are required.');
    }
    setMessage(null);
    void queue.current!.commit({ [field]: value });
  };

  return (
    <section className="profile-names" aria-label="Name and bio">
      <div className="profile-name-fields">
        <label>
          First name
          <Input value={valueOf('firstName')} required onChange={(e) => change('firstName', e.target.value)} onBlur={() => commit('firstName')} />
        </label>
        <label>
          Last name
          <Input value={valueOf('lastName')} required onChange={(e) => change('lastName', e.target.value)} onBlur={() => commit('lastName')} />
        </label>
      </div>
      <label>
        Bio
        <TextArea rows={3} placeholder="What you work on" value={valueOf('bio')} onChange={(e) => change('bio', e.target.value)} onBlur={() => commit('bio')} />
      </label>
      {message ? (
        <p role="alert" className="profile-error">
          {message}
        </p>
      ) : null}
    </section>
  );
}

function EmailSection({ user }: { user: User }) {
  const environment = useRelayEnvironment();
  const state = emailState((user.authMethods ?? []).map((m) => ({ provider: m.provider, email: m.email ?? null, emailVerified: m.emailVerified ?? null })));
  const [sending, setSending] = useState<'idle' | 'sending' | 'sent'>('idle');
  const [said, setSaid] = useState<{ text: string; failed: boolean } | null>(null);

  const send = async () => {
    setSending('sending');
    setSaid(null);
    try {
      const answer = (await commitMutationAsync<VerifyMutation>(environment, settingsRequestEmailVerificationMutation, {})).requestEmailVerification;
      if (!answer.success) throw new Error(answer.message ?? '');
      setSending('sent');
      if (answer.message) setSaid({ text: answer.message, failed: false });
    } catch (error) {
      setSending('idle');
      setSaid({ text: error instanceof Error && error.message ? error.message : 'Could not send the verification email.', failed: true });
    }
  };

  return (
    <section className="profile-email" aria-label="Email">
      <h3>Email</h3>
      <p>
        {user.email ?? ''}
        {state.verified ? <span className="profile-badge">Verified</span> : state.mayVerify ? <span className="profile-badge profile-badge-warn">Not verified</span> : null}
      </p>
      <p className="profile-hint">{state.hint}</p>
      {state.mayVerify ? (
        <Button size="sm" variant="outline" disabled={sending !== 'idle'} onClick={() => void send()}>
          {sending === 'sending' ? 'Sending…' : sending === 'sent' ? 'Sent' : 'Send verification email'}
        </Button>
      ) : null}
      {said ? (
        <p role={said.failed ? 'alert' : 'status'} className={said.failed ? 'profile-error' : 'profile-hint'}>
          {said.text}
        </p>
      ) : null}
    </section>
  );
}

function TimeZoneSection({ user }: { user: User }) {
  const environment = useRelayEnvironment();
  const device = useMemo(deviceZone, []);
  const settings = { timezone: user.timezone ?? null, timezoneSource: user.timezoneSource ?? null, followDeviceTimezone: user.followDeviceTimezone ?? null };
  const automatic = isAutomatic(settings);
  const choices = useMemo(() => zoneChoices(platformZones(), [user.timezone ?? null, device], new Date()), [user.timezone, device]);
  const [failed, setFailed] = useState(false);

  const choose = async (value: string) => {
    const change = zoneChange(value, settings, device);
    if (!change) return;
    setFailed(false);
    try {
      await update(environment, user.id, change);
    } catch {
      setFailed(true);
    }
  };

  return (
    <section className="profile-zone" aria-label="Time zone">
      <label>
        Time zone
        <Select
          label="Time zone"
          value={automatic ? AUTOMATIC : (user.timezone ?? 'UTC')}
          onValueChange={(zone) => void choose(zone)}
          options={[{ value: AUTOMATIC, label: 'Automatic · ' + readable(device ?? user.timezone ?? 'UTC') }, ...choices]}
        />
      </label>
      <p className="profile-hint">{zoneHint(automatic)}</p>
      {failed ? (
        <p role="alert" className="profile-error">
          Could not save time zone
        </p>
      ) : null}
    </section>
  );
}

interface Week {
  working: HoursWindow[];
  preferred: HoursWindow[];
}

function HoursSections({ user }: { user: User }) {
  const environment = useRelayEnvironment();
  const zone = user.timezone ?? 'UTC';
  const week: Week = useMemo(() => {
    const working = readWorkingHours(user.workingHours, zone);
    return { working: working.windows, preferred: readPreferredMeetingHours(user.preferredMeetingHours, working).windows };
  }, [user.workingHours, user.preferredMeetingHours, zone]);
  // One save after another, each built on the week the one before left.
  const chain = useRef<Promise<Week | null>>(Promise.resolve(null));
  const latest = useRef(week);
  latest.current = week;

  const save = (label: string, build: (before: Week) => Week) => {
    const run = chain.current.then(async (previous) => {
      const next = build(previous ?? latest.current);
      try {
        await update(environment, user.id, {
          workingHours: { timezone: zone, windows: next.working },
          preferredMeetingHours: { timezone: zone, windows: next.preferred },
          calendarHourVisibility: readHourVisibility(user.calendarHourVisibility),
        });
      } catch {
        throw new Error(`Could not save ${label.toLowerCase()}.`);
      }
      return next;
    });
    chain.current = run.catch(() => null);
    return run.then(() => undefined);
  };

  const workingDays = new Set(week.working.map((w) => w.day));
  return (
    <>
      <WeeklyHoursEditor
        label="Working hours"
        description="Used when Tarvels proposes meeting times."
        windows={week.working}
        onSave={(working) => save('Working hours', (before) => ({ working, preferred: clipToWorkingHours(before.preferred, working) }))}
      />
      <WeeklyHoursEditor
        label="Preferred meeting hours"
        description="When you’d rather meet, inside your working hours. Also used when Tarvels proposes times."
        windows={week.preferred}
        allowedDays={workingDays}
        onSave={(preferred) => save('Preferred meeting hours', (before) => ({ working: before.working, preferred: clipToWorkingHours(preferred, before.working) }))}
      />
    </>
  );
}
