// The workspace's people: members and email-only contacts, the admin role,
// deactivation, Slack and GitHub links, the invite panel, join requests,
// invitations and domains.
import { useEffect, useRef, useState, type ReactNode } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { Link, useParams, useSearchParams } from 'react-router';
import { AlertDialog, Button, Input, Select } from '@ground/kit/index.ts';
import { settingsPage, useReportingChange } from '@workspace/settings-kit/index.ts';
import { useDesktopAuth } from '@data/session/index.ts';
import { commitMutationAsync } from '@data/transport/index.ts';
import * as ops from './membersOperations.ts';
import { useMembersData, type Contact, type Member, type MembersData } from './members-data.ts';
import {
  adminRefusalOf,
  adminRefusalText,
  digitsOnly,
  emailLooksValid,
  firstNameOf,
  INVITE_LINK_DAYS,
  INVITE_LINK_USES,
  invitationDetail,
  invitationTitle,
  joinRequestSourceLabel,
  limitValue,
  onlyYouText,
  linkedSlackName,
  relativeDay,
  slackSyncFailure,
  typedDomain,
  typedGitHubLogin,
} from './rules.ts';
import type { membersOperationsSetMemberAdminMutation as SetAdmin } from './__generated__/membersOperationsSetMemberAdminMutation.graphql.ts';
import type { membersOperationsCreateUserMutation as CreateUser } from './__generated__/membersOperationsCreateUserMutation.graphql.ts';
import type { membersOperationsInviteLinkMutation as InviteLink } from './__generated__/membersOperationsInviteLinkMutation.graphql.ts';
import type { membersOperationsRevokeInvitationMutation as RevokeInvitation } from './__generated__/membersOperationsRevokeInvitationMutation.graphql.ts';
import type { membersOperationsDeactivateUserMutation as Deactivate } from './__generated__/membersOperationsDeactivateUserMutation.graphql.ts';
import type { membersOperationsReactivateUserMutation as Reactivate } from './__generated__/membersOperationsReactivateUserMutation.graphql.ts';
import type { membersOperationsDecideJoinRequestMutation as DecideJoinRequest } from './__generated__/membersOperationsDecideJoinRequestMutation.graphql.ts';
import type { membersOperationsReissueInvitationMutation as ReissueInvitation } from './__generated__/membersOperationsReissueInvitationMutation.graphql.ts';
import type { membersOperationsDeleteEmailUserMutation as DeleteContact } from './__generated__/membersOperationsDeleteEmailUserMutation.graphql.ts';
import type { membersOperationsClaimDomainMutation as ClaimDomain } from './__generated__/membersOperationsClaimDomainMutation.graphql.ts';
import type { membersOperationsUpdateDomainMutation as UpdateDomain } from './__generated__/membersOperationsUpdateDomainMutation.graphql.ts';
import type { membersOperationsUpgradeDomainMutation as UpgradeDomain } from './__generated__/membersOperationsUpgradeDomainMutation.graphql.ts';
import type { membersOperationsRevokeDomainMutation as RevokeDomain } from './__generated__/membersOperationsRevokeDomainMutation.graphql.ts';
import type { membersOperationsUpdateTarvelSettingsMutation as UpdateTarvelSettings } from './__generated__/membersOperationsUpdateTarvelSettingsMutation.graphql.ts';
import type { membersOperationsSyncSlackUsersMutation as SyncSlackUsers } from './__generated__/membersOperationsSyncSlackUsersMutation.graphql.ts';
import type { membersOperationsLinkSlackMutation as LinkSlack } from './__generated__/membersOperationsLinkSlackMutation.graphql.ts';
import type { membersOperationsUnlinkSlackMutation as UnlinkSlack } from './__generated__/membersOperationsUnlinkSlackMutation.graphql.ts';
import type { membersOperationsLinkGitHubMutation as LinkGitHub } from './__generated__/membersOperationsLinkGitHubMutation.graphql.ts';
import type { membersOperationsUnlinkGitHubMutation as UnlinkGitHub } from './__generated__/membersOperationsUnlinkGitHubMutation.graphql.ts';
import './workspace-people.css';

const FIELD_FAILURE = 'That change could not be saved.';
const messageOf = (error: unknown, fallback = FIELD_FAILURE) => (error instanceof Error && error.message ? error.message : fallback);

export function SettingsWorkspaceMembersRoute() {
  const { user, account } = useDesktopAuth();
  if (!user || !account) return <p>Members could not be loaded.</p>;
  return <SettingsWorkspaceMembersPage accountId={account.id} viewerId={user.id} />;
}

export function SettingsWorkspaceMembersPage({ accountId, viewerId, now = () => new Date() }: { accountId: string; viewerId: string; now?: () => Date }) {
  const state = useMembersData(accountId);
  return (
    <div className="workspace-people">
      <header>
        <h1>Members</h1>
      </header>
      {state.failed ? (
        <div role="alert" className="settings-page-failure">
          <p>Members could not be loaded.</p>
          <Button onClick={state.refresh}>Try again</Button>
        </div>
      ) : !state.data ? (
        <div className="settings-page-skeleton" role="status" aria-busy="true" aria-label="Loading settings" />
      ) : (
        <>
          {state.refreshFailed ? (
            <div role="alert" className="wsp-notice">
              <span>Couldn’t refresh members.</span>
              <Button size="sm" variant="outline" onClick={state.refresh}>
                Try again
              </Button>
            </div>
          ) : null}
          <MembersSections data={state.data} accountId={accountId} viewerId={viewerId} changed={state.refresh} now={now} />
        </>
      )}
    </div>
  );
}

interface SectionProps {
  data: MembersData;
  links: LinkOffers;
  accountId: string;
  viewerId: string;
  // Re-reads the page in the background once a change went through.
  changed: () => void;
  now: () => Date;
}

// Which outside accounts members can be linked to.
interface LinkOffers {
  slack: boolean;
  github: boolean;
}

function linkOffers(data: MembersData): LinkOffers {
  const kind = (providerType: string) => data.connections.filter((c) => (c.providerType ?? '').toLowerCase() === providerType);
  return { slack: kind('slack').length > 0, github: kind('github').some((c) => (c.status ?? '').toLowerCase() === 'active') };
}

function MembersSections(sectionProps: Omit<SectionProps, 'links'>) {
  const props: SectionProps = { ...sectionProps, links: linkOffers(sectionProps.data) };
  const { data } = props;
  const [inviting, setInviting] = useState(false);
  const offers = {
    invitations: data.membership.capabilities.includes('workspaceMembershipInvites'),
    domains: data.membership.capabilities.includes('accountDomainDiscovery'),
  };
  return (
    <>
      <PeopleSection {...props} inviting={inviting} setInviting={setInviting} domainsOffered={offers.domains} />
      {inviting ? <InvitePanel {...props} linksOffered={offers.invitations} close={() => setInviting(false)} /> : null}
      <JoinRequestsSection {...props} />
      {offers.invitations ? <InvitationsSection {...props} closePanel={() => setInviting(false)} /> : null}
      {offers.domains ? <DomainsSection {...props} /> : null}
      <NewMembersSection {...props} />
    </>
  );
}

// ---- people ----------------------------------------------------------------------

function PeopleSection(props: SectionProps & { inviting: boolean; setInviting: (open: boolean) => void; domainsOffered: boolean }) {
  const { data, viewerId, inviting, setInviting, domainsOffered, links } = props;
  const environment = useRelayEnvironment();
  const [syncing, setSyncing] = useState(false);
  const [syncFailure, setSyncFailure] = useState<string | null>(null);
  const active = data.members.filter((m) => m.isActive);
  const deactivated = data.members.filter((m) => !m.isActive);
  const [params] = useSearchParams();
  const wanted = params.get('openUser');
  const [open, setOpen] = useState<string | null>(null);
  const [showDeactivated, setShowDeactivated] = useState(false);
  const opened = useRef(false);

  useEffect(() => {
    if (opened.current || !wanted) return;
    const member = data.members.find((m) => m.id === wanted);
    if (!member) return;
    opened.current = true;
    if (!member.isActive) setShowDeactivated(true);
    setOpen(member.id);
    requestAnimationFrame(() => document.getElementById('member-' + member.id)?.scrollIntoView({ block: 'center' }));
  }, [wanted, data.members]);

  const syncSlack = async () => {
    setSyncing(true);
    setSyncFailure(null);
    try {
      const answer = (await commitMutationAsync<SyncSlackUsers>(environment, ops.membersOperationsSyncSlackUsersMutation, { accountId: props.accountId })).syncWorkspaceSlackUsers;
      setSyncFailure(slackSyncFailure(answer));
      // Even a partial import brought people in.
      props.changed();
    } catch (error) {
      setSyncFailure(messageOf(error));
    } finally {
      setSyncing(false);
    }
  };

  const row = (member: Member) => <MemberRow key={member.id} {...props} member={member} self={member.id === viewerId} open={open === member.id} toggle={() => setOpen(open === member.id ? null : member.id)} />;

  return (
    <section className="wsp-section" aria-labelledby="wsp-people">
      <div className="wsp-section-head">
        <h2 id="wsp-people">People</h2>
        <div className="wsp-actions">
          {links.slack ? (
            <Button size="sm" variant="outline" disabled={syncing} onClick={() => void syncSlack()}>
              Sync Slack users
            </Button>
          ) : null}
          <Button size="sm" onClick={() => setInviting(!inviting)} aria-expanded={inviting}>
            Invite people
          </Button>
        </div>
      </div>
      {syncFailure ? (
        <p role="alert" className="wsp-error">
          {syncFailure}
        </p>
      ) : null}
      {active.length <= 1 && data.contacts.length === 0 && !inviting ? <p className="wsp-hint">{onlyYouText(domainsOffered)}</p> : null}
      <ul className="wsp-list" aria-label="Members">
        {active.map(row)}
        {data.contacts.map((contact) => (
          <ContactRow key={contact.id} {...props} contact={contact} />
        ))}
      </ul>
      {deactivated.length > 0 ? (
        <div>
          <Button size="sm" variant="ghost" aria-expanded={showDeactivated} onClick={() => setShowDeactivated(!showDeactivated)}>
            {deactivated.length + ' deactivated'}
          </Button>
          {showDeactivated ? (
            <ul className="wsp-list" aria-label="Deactivated members">
              {deactivated.map(row)}
            </ul>
          ) : null}
        </div>
      ) : null}
    </section>
  );
}

function memberDetail(member: Member): string {
  const email = member.email ?? '';
  if (!member.isActive) return [email, 'Deactivated'].filter(Boolean).join(' · ');
  return [email, member.slackUser ? 'Slack ' + linkedSlackName(member.slackUser) : '', member.githubLogin ? 'GitHub ' + member.githubLogin : ''].filter(Boolean).join(' · ');
}

interface Confirmation {
  title: string;
  confirm: string;
  run: () => Promise<void>;
}

function MemberRow({ data, links, member, self, open, toggle, changed }: SectionProps & { member: Member; self: boolean; open: boolean; toggle: () => void }) {
  const environment = useRelayEnvironment();
  const { workspace } = useParams();
  const [asking, setAsking] = useState<Confirmation | null>(null);
  const [failure, setFailure] = useState<ReactNode>(null);
  const name = member.displayName || member.email || 'Someone';
  const first = firstNameOf(member.displayName, name);

  const run = async (action: () => Promise<unknown>, refusalAware = false) => {
    setFailure(null);
    try {
      await action();
      changed();
    } catch (error) {
      const refusal = refusalAware ? adminRefusalOf(error) : null;
      if (!refusal) return setFailure(messageOf(error));
      const { text, signInLinkAfter } = adminRefusalText(refusal, { self, name: first });
      setFailure(
        signInLinkAfter ? (
          <>
            {text}
            <Link to={'/' + (workspace ?? '') + settingsPage('sign-in-sso').path}>Sign-in &amp; SSO</Link>.
          </>
        ) : (
          text
        ),
      );
    }
  };

  const setAdmin = (admin: boolean) =>
    setAsking({
      title: admin ? 'Make ' + first + ' an admin? Admins change every workspace setting.' : self ? 'Remove your own admin role? You lose Administration at once.' : 'Remove ' + first + "'s admin role? They lose Administration.",
      confirm: admin ? 'Make admin' : 'Remove admin',
      run: () => run(() => commitMutationAsync<SetAdmin>(environment, ops.membersOperationsSetMemberAdminMutation, { userId: member.id, admin }), true),
    });

  return (
    <li id={'member-' + member.id} className="wsp-row" data-open={open || undefined}>
      <button type="button" className="wsp-row-head" aria-expanded={open} onClick={toggle}>
        <span className="wsp-row-name">{name}</span>
        {self ? <span className="wsp-tag">You</span> : null}
        {member.isAdmin ? <span className="wsp-tag">Admin</span> : null}
        <span className="wsp-row-detail">{memberDetail(member)}</span>
      </button>
      {open ? (
        <div className="wsp-row-body">
          <dl className="wsp-facts">
            <dt>Status</dt>
            <dd>{member.isActive ? 'Active' : 'Deactivated'}</dd>
            <dt>Admin</dt>
            <dd>{member.isAdmin ? 'Yes' : 'No'}</dd>
            <dt>Slack</dt>
            <dd>
              <SlackLink member={member} data={data} offered={links.slack} run={run} />
            </dd>
            <dt>GitHub</dt>
            <dd>
              <GitHubLink member={member} offered={links.github} run={run} />
            </dd>
          </dl>
          <div className="wsp-actions">
            {member.isActive ? (
              <Button size="sm" variant="outline" onClick={() => setAdmin(!member.isAdmin)}>
                {member.isAdmin ? 'Remove admin' : 'Make admin'}
              </Button>
            ) : null}
            {!member.isActive ? (
              <Button size="sm" variant="outline" onClick={() => void run(() => commitMutationAsync<Reactivate>(environment, ops.membersOperationsReactivateUserMutation, { userId: member.id }))}>
                Reactivate
              </Button>
            ) : self ? (
              <span className="wsp-hint">Another admin can deactivate you.</span>
            ) : (
              <Button
                size="sm"
                variant="outline"
                onClick={() =>
                  setAsking({
                    title: 'Deactivate ' + name + '? They are signed out everywhere.',
                    confirm: 'Deactivate',
                    run: () => run(() => commitMutationAsync<Deactivate>(environment, ops.membersOperationsDeactivateUserMutation, { userId: member.id })),
                  })
                }
              >
                Deactivate
              </Button>
            )}
          </div>
          {failure ? (
            <p role="alert" className="wsp-error">
              {failure}
            </p>
          ) : null}
        </div>
      ) : null}
      <AlertDialog
        open={asking !== null}
        onOpenChange={(value) => !value && setAsking(null)}
        title={asking?.title ?? ''}
        confirmLabel={asking?.confirm ?? ''}
        onConfirm={() => {
          const chosen = asking;
          setAsking(null);
          void chosen?.run();
        }}
      />
    </li>
  );
}

type RowRun = (action: () => Promise<unknown>) => Promise<void>;

function SlackLink({ member, data, offered, run }: { member: Member; data: MembersData; offered: boolean; run: RowRun }) {
  const environment = useRelayEnvironment();
  const [busy, setBusy] = useState(false);
  const act = async (action: () => Promise<unknown>) => {
    setBusy(true);
    await run(action);
    setBusy(false);
  };
  if (member.slackUser) {
    return (
      <>
        {linkedSlackName(member.slackUser)}
        {offered ? (
          <Button size="sm" variant="ghost" disabled={busy} aria-label={'Unlink Slack'} onClick={() => void act(() => commitMutationAsync<UnlinkSlack>(environment, ops.membersOperationsUnlinkSlackMutation, { userId: member.id }))}>
            Unlink
          </Button>
        ) : null}
      </>
    );
  }
  if (!offered) return <>Not linked</>;
  // A Slack user already linked to someone else would only be refused.
  const taken = new Set(data.members.filter((m) => m.id !== member.id && m.slackUser).map((m) => m.slackUser!.id));
  const choices = data.slackUsers.filter((u) => !taken.has(u.id));
  if (choices.length === 0) return <>No Slack users yet</>;
  return (
    <Select
      label="Link a Slack user"
      placeholder="Link a Slack user"
      value=""
      disabled={busy}
      onValueChange={(slackUserId) => {
        if (slackUserId) void act(() => commitMutationAsync<LinkSlack>(environment, ops.membersOperationsLinkSlackMutation, { userId: member.id, slackUserId }));
      }}
      options={choices.map((u) => ({ value: u.id, label: u.email && u.email !== u.name ? u.name + ' (' + u.email + ')' : u.name }))}
    />
  );
}

function GitHubLink({ member, offered, run }: { member: Member; offered: boolean; run: RowRun }) {
  const environment = useRelayEnvironment();
  const [typed, setTyped] = useState('');
  const [busy, setBusy] = useState(false);
  const act = async (action: () => Promise<unknown>) => {
    setBusy(true);
    await run(action);
    setBusy(false);
  };
  if (member.githubLogin) {
    return (
      <>
        {member.githubLogin}
        {offered ? (
          <Button size="sm" variant="ghost" disabled={busy} aria-label="Unlink GitHub" onClick={() => void act(() => commitMutationAsync<UnlinkGitHub>(environment, ops.membersOperationsUnlinkGitHubMutation, { userId: member.id }))}>
            Unlink
          </Button>
        ) : null}
      </>
    );
  }
  if (!offered) return <>Not linked</>;
  const login = typedGitHubLogin(typed);
  return (
    <form
      className="wsp-inline-form"
      onSubmit={(event) => {
        event.preventDefault();
        if (login) void act(() => commitMutationAsync<LinkGitHub>(environment, ops.membersOperationsLinkGitHubMutation, { userId: member.id, login }).then(() => setTyped('')));
      }}
    >
      <Input aria-label="GitHub login" placeholder="GitHub login" value={typed} onChange={(event) => setTyped(event.target.value)} />
      <Button size="sm" type="submit" disabled={!login || busy}>
        Link
      </Button>
    </form>
  );
}

function ContactRow({ contact, changed }: SectionProps & { contact: Contact }) {
  const environment = useRelayEnvironment();
  const [open, setOpen] = useState(false);
  const [failure, setFailure] = useState<string | null>(null);
  const email = contact.email ?? '';
  const remove = async () => {
    setFailure(null);
    try {
      const answer = await commitMutationAsync<DeleteContact>(environment, ops.membersOperationsDeleteEmailUserMutation, { id: contact.id });
      if (answer.deleteEmailUser !== true) throw new Error('The contact was not deleted.');
      changed();
    } catch (error) {
      setFailure(messageOf(error, 'The contact was not deleted.'));
    }
  };
  return (
    <li className="wsp-row">
      <button type="button" className="wsp-row-head" aria-expanded={open} onClick={() => setOpen(!open)}>
        <span className="wsp-row-name">{contact.name || email}</span>
        <span className="wsp-row-detail">{email + ' · Email-only contact'}</span>
      </button>
      {open ? (
        <div className="wsp-row-body">
          <p className="wsp-hint">An email-only contact: they reach Tarvels by email and do not sign in.</p>
          <div className="wsp-actions">
            <Button size="sm" variant="outline" onClick={() => void remove()}>
              Delete contact
            </Button>
          </div>
          {failure ? (
            <p role="alert" className="wsp-error">
              {failure}
            </p>
          ) : null}
        </div>
      ) : null}
    </li>
  );
}

// ---- inviting --------------------------------------------------------------------

function InvitePanel({ data, accountId, changed, close, linksOffered }: SectionProps & { close: () => void; linksOffered: boolean }) {
  const [mode, setMode] = useState<'email' | 'link'>('email');
  return (
    <section className="wsp-section wsp-panel" aria-label="Invite people">
      <h2>Invite people</h2>
      {linksOffered ? (
        <div role="radiogroup" aria-label="How to invite" className="wsp-modes">
          <Button size="sm" role="radio" aria-checked={mode === 'email'} variant={mode === 'email' ? 'default' : 'outline'} onClick={() => setMode('email')}>
            By email
          </Button>
          <Button size="sm" role="radio" aria-checked={mode === 'link'} variant={mode === 'link' ? 'default' : 'outline'} onClick={() => setMode('link')}>
            Invite link
          </Button>
        </div>
      ) : null}
      {mode === 'email' || !linksOffered ? (
        <EmailInvite accountId={accountId} changed={changed} close={close} />
      ) : (
        <LinkInvite domain={data.membership.domainClaims[0]?.domain ?? null} changed={changed} />
      )}
    </section>
  );
}

function EmailInvite({ accountId, changed, close }: { accountId: string; changed: () => void; close: () => void }) {
  const environment = useRelayEnvironment();
  const [fields, setFields] = useState({ firstName: '', lastName: '', email: '', password: '' });
  const [withPassword, setWithPassword] = useState(false);
  const [busy, setBusy] = useState(false);
  const [failure, setFailure] = useState<string | null>(null);
  const ready = fields.firstName.trim() !== '' && fields.lastName.trim() !== '' && emailLooksValid(fields.email) && (!withPassword || fields.password !== '') && !busy;
  const field = (key: keyof typeof fields, label: string, type = 'text') => (
    <label className="wsp-field">
      <span>{label}</span>
      <Input type={type} value={fields[key]} onChange={(event) => setFields({ ...fields, [key]: event.target.value })} />
    </label>
  );
  const send = async () => {
    setBusy(true);
    setFailure(null);
    try {
      await commitMutationAsync<CreateUser>(environment, ops.membersOperationsCreateUserMutation, {
        input: {
          accountId,
          firstName: fields.firstName.trim(),
          lastName: fields.lastName.trim(),
          email: fields.email.trim(),
          isAdmin: false,
          password: withPassword ? fields.password : null,
          sendInvite: !withPassword,
        },
      });
      changed();
      close();
    } catch (error) {
      setFailure(messageOf(error));
      setBusy(false);
    }
  };
  return (
    <div className="wsp-form">
      {field('firstName', 'First name')}
      {field('lastName', 'Last name')}
      {field('email', 'Email', 'email')}
      {withPassword ? field('password', 'Password', 'password') : null}
      <Button size="sm" variant="link" onClick={() => setWithPassword(!withPassword)}>
        {withPassword ? 'Email a link instead' : 'Set a password'}
      </Button>
      <Button disabled={!ready} onClick={() => void send()}>
        {withPassword ? 'Add ' + (fields.firstName.trim() || 'person') : 'Send invite link'}
      </Button>
      {failure ? (
        <p role="alert" className="wsp-error">
          {failure}
        </p>
      ) : null}
    </div>
  );
}

function LinkInvite({ domain, changed }: { domain: string | null; changed: () => void }) {
  const environment = useRelayEnvironment();
  const [days, setDays] = useState(String(INVITE_LINK_DAYS.initial));
  const [uses, setUses] = useState(String(INVITE_LINK_USES.initial));
  const [domainOnly, setDomainOnly] = useState(false);
  const [approval, setApproval] = useState(false);
  const [busy, setBusy] = useState(false);
  const [failure, setFailure] = useState<string | null>(null);
  // Lives in this panel only: the service shows a link once.
  const [link, setLink] = useState<string | null>(null);
  const [copied, setCopied] = useState(false);
  const expirationDays = limitValue(days, INVITE_LINK_DAYS);
  const maximumUses = limitValue(uses, INVITE_LINK_USES);

  const create = async () => {
    if (expirationDays === null || maximumUses === null) return;
    setBusy(true);
    setFailure(null);
    try {
      const answer = await commitMutationAsync<InviteLink>(environment, ops.membersOperationsInviteLinkMutation, {
        input: { mode: 'link', expirationDays, maximumUses, claimedDomainRestriction: domainOnly && domain ? domain : null, requiresAdminApproval: approval },
      });
      setLink(answer.createMembershipInvitation.acceptUrl);
      setCopied(false);
      changed();
    } catch (error) {
      setFailure(messageOf(error));
    } finally {
      setBusy(false);
    }
  };

  const copy = async () => {
    if (!link || !navigator.clipboard) return;
    await navigator.clipboard.writeText(link);
    setCopied(true);
  };

  return (
    <div className="wsp-form">
      <label className="wsp-field">
        <span>Expires after</span>
        <Input inputMode="numeric" value={days} onChange={(event) => setDays(digitsOnly(event.target.value))} aria-describedby="wsp-link-limits" />
        <span>days</span>
      </label>
      <label className="wsp-field">
        <span>Up to</span>
        <Input inputMode="numeric" value={uses} onChange={(event) => setUses(digitsOnly(event.target.value))} aria-describedby="wsp-link-limits" />
        <span>uses</span>
      </label>
      <p id="wsp-link-limits" className="wsp-hint">
        1 to 30 days, 1 to 100 uses.
      </p>
      {domain ? (
        <label className="wsp-check">
          <input type="checkbox" checked={domainOnly} onChange={(event) => setDomainOnly(event.target.checked)} />
          {'Only people with a ' + domain + ' address'}
        </label>
      ) : null}
      <label className="wsp-check">
        <input type="checkbox" checked={approval} onChange={(event) => setApproval(event.target.checked)} />
        An admin approves each person
      </label>
      <Button disabled={expirationDays === null || maximumUses === null || busy} onClick={() => void create()}>
        Create link
      </Button>
      {failure ? (
        <p role="alert" className="wsp-error">
          {failure}
        </p>
      ) : null}
      {link ? (
        <div className="wsp-link">
          <Input readOnly value={link} aria-label="Invite link" />
          <Button size="sm" variant="outline" onClick={() => void copy()}>
            {copied ? 'Copied' : 'Copy'}
          </Button>
          <p className="wsp-hint">Copy it now: the link is shown only once.</p>
        </div>
      ) : null}
    </div>
  );
}

// ---- join requests and invitations ----------------------------------------------

function JoinRequestsSection({ data, changed, now }: SectionProps) {
  const environment = useRelayEnvironment();
  const [failure, setFailure] = useState<string | null>(null);
  const [busy, setBusy] = useState<string | null>(null);
  const decide = useReportingChange(async (requestId: string, approve: boolean) => {
    await commitMutationAsync<DecideJoinRequest>(environment, ops.membersOperationsDecideJoinRequestMutation, { requestId, approve });
  });
  const requests = data.membership.joinRequests;
  if (requests.length === 0) return null;
  const run = async (requestId: string, approve: boolean) => {
    setBusy(requestId);
    setFailure(null);
    try {
      await decide(requestId, approve);
      changed();
    } catch (error) {
      setFailure(messageOf(error));
    } finally {
      setBusy(null);
    }
  };
  return (
    <section className="wsp-section" aria-labelledby="wsp-join-requests">
      <h2 id="wsp-join-requests">
        Join requests <span className="wsp-count">{requests.length}</span>
      </h2>
      <ul className="wsp-list">
        {requests.map((request) => {
          const named = request.requesterName?.trim();
          const detail = [named ? request.requesterEmail : null, joinRequestSourceLabel(request.source) + ' ' + relativeDay(new Date(String(request.createdAt)), now())].filter(Boolean).join(' · ');
          return (
            <li key={request.id} className="wsp-row wsp-row-flat">
              <span className="wsp-row-name">{named || request.requesterEmail || 'Someone'}</span>
              <span className="wsp-row-detail">{detail}</span>
              <span className="wsp-actions">
                <Button size="sm" variant="outline" disabled={busy !== null} onClick={() => void run(request.id, false)}>
                  Decline
                </Button>
                <Button size="sm" disabled={busy !== null} onClick={() => void run(request.id, true)}>
                  Approve
                </Button>
              </span>
            </li>
          );
        })}
      </ul>
      {failure ? (
        <p role="alert" className="wsp-error">
          {failure}
        </p>
      ) : null}
    </section>
  );
}

function InvitationsSection({ data, changed, now, closePanel }: SectionProps & { closePanel: () => void }) {
  const environment = useRelayEnvironment();
  const [failure, setFailure] = useState<string | null>(null);
  // Lives here only: a link the service could not email is shown once.
  const [fallback, setFallback] = useState<{ email: string; link: string } | null>(null);
  const invitations = data.membership.invitations;
  if (invitations.length === 0) return null;
  const revoke = async (invitationId: string) => {
    setFailure(null);
    try {
      const answer = await commitMutationAsync<RevokeInvitation>(environment, ops.membersOperationsRevokeInvitationMutation, { invitationId });
      if (answer.revokeMembershipInvitation !== true) throw new Error('The invitation was not revoked.');
      closePanel();
      changed();
    } catch (error) {
      setFailure(messageOf(error, 'The invitation was not revoked.'));
    }
  };
  const resend = async (invitationId: string, invitedEmail: string) => {
    setFailure(null);
    try {
      const answer = (await commitMutationAsync<ReissueInvitation>(environment, ops.membersOperationsReissueInvitationMutation, { invitationId, invitedEmail })).reissueMembershipInvitation;
      if (!answer.delivered && answer.acceptUrl) setFallback({ email: invitedEmail, link: answer.acceptUrl });
      changed();
    } catch (error) {
      setFailure(messageOf(error));
    }
  };
  return (
    <section className="wsp-section" aria-labelledby="wsp-invitations">
      <h2 id="wsp-invitations">Invitations</h2>
      <ul className="wsp-list">
        {invitations.map((invitation) => (
          <li key={invitation.id} className="wsp-row wsp-row-flat">
            <span className="wsp-row-name">{invitationTitle(invitation)}</span>
            <span className="wsp-row-detail">
              {invitationDetail(
                {
                  ...invitation,
                  invitedEmail: invitation.invitedEmail ?? null,
                  maximumUses: invitation.maximumUses ?? null,
                  claimedDomainRestriction: invitation.claimedDomainRestriction ?? null,
                  expiresAt: invitation.expiresAt == null ? null : new Date(String(invitation.expiresAt)),
                  createdAt: new Date(String(invitation.createdAt)),
                },
                now(),
              )}
            </span>
            <span className="wsp-actions">
              {invitation.mode === 'email' && invitation.invitedEmail ? (
                <Button size="sm" variant="outline" onClick={() => void resend(invitation.id, invitation.invitedEmail!)}>
                  Resend
                </Button>
              ) : null}
              <Button size="sm" variant="outline" onClick={() => void revoke(invitation.id)}>
                Revoke
              </Button>
            </span>
          </li>
        ))}
      </ul>
      {fallback ? <FallbackLink {...fallback} done={() => setFallback(null)} /> : null}
      {failure ? (
        <p role="alert" className="wsp-error">
          {failure}
        </p>
      ) : null}
    </section>
  );
}

function FallbackLink({ email, link, done }: { email: string; link: string; done: () => void }) {
  const [copied, setCopied] = useState(false);
  return (
    <div className="wsp-link" role="group" aria-label="New invitation link">
      <p>{'The new invitation could not be emailed to ' + email + ', and the old link no longer works. Share this link with them instead:'}</p>
      <Input readOnly value={link} aria-label="New invitation link" />
      <Button size="sm" variant="outline" onClick={() => void navigator.clipboard?.writeText(link).then(() => setCopied(true), () => {})}>
        {copied ? 'Copied' : 'Copy'}
      </Button>
      <Button size="sm" onClick={done}>
        Done
      </Button>
    </div>
  );
}

type Claim = MembersData['membership']['domainClaims'][number];

function DomainsSection({ data, changed }: SectionProps) {
  const environment = useRelayEnvironment();
  const [typed, setTyped] = useState('');
  const [failure, setFailure] = useState<string | null>(null);
  // Switched flags show at once, until the page reads them back or the save fails.
  const [shown, setShown] = useState<Record<string, { discoverable: boolean; autoJoin: boolean }>>({});
  useEffect(() => setShown({}), [data.membership.domainClaims]);
  // Verification goes through an active Google Workspace connection.
  const google = data.connections.find((c) => c.providerType === 'google_workspace' && (c.status ?? '').toLowerCase() === 'active') ?? null;
  const run = async (action: () => Promise<unknown>, fallback = FIELD_FAILURE) => {
    setFailure(null);
    try {
      await action();
      changed();
      return true;
    } catch (error) {
      setFailure(messageOf(error, fallback));
      return false;
    }
  };
  const claim = async () => {
    const domain = typedDomain(typed);
    if (domain === '') return;
    if (await run(() => commitMutationAsync<ClaimDomain>(environment, ops.membersOperationsClaimDomainMutation, { domain }))) setTyped('');
  };
  const flags = async (c: Claim, discoverable: boolean, autoJoin: boolean) => {
    setShown((held) => ({ ...held, [c.id]: { discoverable, autoJoin } }));
    const saved = await run(() => commitMutationAsync<UpdateDomain>(environment, ops.membersOperationsUpdateDomainMutation, { claimId: c.id, discoverable, autoJoin }));
    if (!saved) setShown(({ [c.id]: _, ...rest }) => rest);
  };
  const revoke = (c: Claim) =>
    run(async () => {
      const answer = await commitMutationAsync<RevokeDomain>(environment, ops.membersOperationsRevokeDomainMutation, { claimId: c.id });
      if (answer.revokeAccountDomainClaim !== true) throw new Error('The domain claim was not removed.');
    }, 'The domain claim was not removed.');
  return (
    <section className="wsp-section" aria-labelledby="wsp-domains">
      <h2 id="wsp-domains">Domains</h2>
      <p className="wsp-hint">Claim your company's domain so coworkers can find this workspace and ask to join.</p>
      <ul className="wsp-list">
        {data.membership.domainClaims.map((held) => {
          const c = { ...held, ...shown[held.id] };
          const verified = c.proofLevel === 'google_directory';
          return (
            <li key={c.id} className="wsp-row wsp-row-body" aria-label={c.domain}>
              <span className="wsp-row-name">{c.domain}</span>
              <span className="wsp-row-detail">{verified ? 'Verified through the Google Workspace directory' : 'Claimed as a Google Workspace or Slack admin'}</span>
              <label className="wsp-check">
                <input type="checkbox" checked={c.discoverable} onChange={(event) => void flags(c, event.target.checked, c.autoJoin)} />
                Findable
              </label>
              <span className="wsp-hint">{'People with a ' + c.domain + ' address see this workspace and can ask to join.'}</span>
              <label className="wsp-check">
                <input type="checkbox" checked={c.autoJoin} disabled={!verified} onChange={(event) => void flags(c, c.discoverable, event.target.checked)} />
                Join automatically
              </label>
              <span className="wsp-hint">
                {verified
                  ? 'They join without waiting for an admin.'
                  : google
                    ? 'Verify the domain through your Google Workspace directory to turn this on.'
                    : 'Needs the domain verified through a Google Workspace directory connection.'}
              </span>
              <span className="wsp-actions">
                {!verified && google ? (
                  <Button size="sm" variant="outline" onClick={() => void run(() => commitMutationAsync<UpgradeDomain>(environment, ops.membersOperationsUpgradeDomainMutation, { claimId: c.id, connectionId: google.id }))}>
                    Verify
                  </Button>
                ) : null}
                <Button size="sm" variant="outline" onClick={() => void revoke(c)}>
                  Remove claim
                </Button>
              </span>
            </li>
          );
        })}
      </ul>
      <div className="wsp-field">
        <Input aria-label="Domain" placeholder="example.com" value={typed} onChange={(event) => setTyped(event.target.value)} />
        <Button size="sm" disabled={typedDomain(typed) === ''} onClick={() => void claim()}>
          Claim domain
        </Button>
      </div>
      {failure ? (
        <p role="alert" className="wsp-error">
          {failure}
        </p>
      ) : null}
    </section>
  );
}

// ---- new members -----------------------------------------------------------------

function NewMembersSection({ data, changed }: SectionProps) {
  const environment = useRelayEnvironment();
  // The list as last sent, shown at once until the page reads it back (or the
  // save fails and the saved one returns).
  const [sent, setSent] = useState<readonly string[] | null>(null);
  const [failure, setFailure] = useState<string | null>(null);
  useEffect(() => setSent(null), [data.membership.defaultTarvelIds]);
  const chosen = sent ?? data.membership.defaultTarvelIds;
  const tarvels = data.membership.tarvels;
  const nameOf = (id: string) => tarvels.find((t) => t.id === id)?.name ?? id;
  const offered = tarvels.filter((t) => t.visibility === 'account' && !chosen.includes(t.id));
  const save = async (defaultTarvelIds: string[]) => {
    setSent(defaultTarvelIds);
    setFailure(null);
    try {
      await commitMutationAsync<UpdateTarvelSettings>(environment, ops.membersOperationsUpdateTarvelSettingsMutation, { input: { defaultTarvelIds } });
      changed();
    } catch (error) {
      setSent(null);
      setFailure(messageOf(error));
    }
  };
  return (
    <section className="wsp-section" aria-labelledby="wsp-new-members">
      <h2 id="wsp-new-members">New members</h2>
      <h3>Default Tarvels</h3>
      <p className="wsp-hint">Everyone who joins is added to these.</p>
      <ul className="wsp-list" aria-label="Default Tarvels">
        {chosen.map((id) => (
          <li key={id} className="wsp-row wsp-row-flat">
            <span className="wsp-row-name">{'#' + nameOf(id)}</span>
            <span className="wsp-actions">
              <Button size="sm" variant="ghost" aria-label={'Remove #' + nameOf(id)} onClick={() => void save(chosen.filter((c) => c !== id))}>
                Remove
              </Button>
            </span>
          </li>
        ))}
      </ul>
      {offered.length > 0 ? (
        <label className="wsp-field">
          <span>Add a Tarvel</span>
          <Select
            label="Add a Tarvel"
            placeholder="Choose a Tarvel"
            value=""
            onValueChange={(id) => id && void save([...chosen, id])}
            options={offered.map((t) => ({ value: t.id, label: '#' + t.name }))}
          />
        </label>
      ) : null}
      {failure ? (
        <p role="alert" className="wsp-error">
          {failure}
        </p>
      ) : null}
    </section>
  );
}
