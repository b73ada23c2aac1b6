// Sharing: the members of the tarvel and, for a tarvel shared across
// workspaces, the share surface: a one-time link or an email invitation to
// another workspace's admin, the pending invitations, the workspaces that
// joined, and a guest workspace leaving. A one-time link lives only in this
// component's memory and the clipboard.
import { useCallback, useEffect, useId, useState } from 'react';
import { useNavigate } from 'react-router';
import { AlertDialog, Button, Input, Switch, TextArea, toast } from '@ground/kit/index.ts';
import { useTarvelRoute } from '@workspace/tarvel/index.ts';
import { errorText, expiryText } from './rules.ts';
import { useTarvelSettingsService, type ShareGrant, type ShareSurface, type ShareWorkspace } from './service.ts';
import { TarvelMembers } from './TarvelMembers.tsx';
import { useTarvelSettingsData } from './useSettingsData.ts';
import './settings.css';

export const LINK_TEXT = 'Any admin of another workspace can use it once, within 7 days.';
export const REMOVE_GRANT_TEXT = 'Their people lose access now. What they posted stays. You can invite them again later.';
export const GUEST_LEAVE_TEXT = "Leave this tarvel on behalf of your workspace? All your team's access will be revoked.";
export const SLACK_TITLE = 'Share Slack sources with another workspace?';
export const SLACK_TEXT = 'This is recorded in the Slack security audit history. Other Tarvels and Slack channels stay private.';

const workspaceName = (workspace: ShareWorkspace) => workspace.businessName ?? workspace.workspace;

function useShareSurface(tarvelId: string) {
  const service = useTarvelSettingsService();
  const [share, setShare] = useState<{ tarvelId: string; surface: ShareSurface | null; failed: boolean } | null>(null);
  const [key, setKey] = useState(0);
  const reload = useCallback(() => setKey((k) => k + 1), []);
  useEffect(() => {
    let live = true;
    service.loadShare(tarvelId).then(
      (surface) => live && setShare({ tarvelId, surface, failed: false }),
      () => live && setShare({ tarvelId, surface: null, failed: true }),
    );
    return () => {
      live = false;
    };
  }, [service, tarvelId, key]);
  useEffect(() => service.watchShare(tarvelId, reload), [service, tarvelId, reload]);
  return { share: share?.tarvelId === tarvelId ? share : null, reload };
}

type Pending = { kind: 'link' } | { kind: 'invite'; email: string; note: string | null };

function ShareSurfaceView({ surface, reload }: { surface: ShareSurface; reload: () => void }) {
  const route = useTarvelRoute();
  const service = useTarvelSettingsService();
  const navigate = useNavigate();
  const emailId = useId();
  const noteId = useId();
  const [email, setEmail] = useState('');
  const [note, setNote] = useState('');
  const [link, setLink] = useState<{ url: string; expiresAt: string } | null>(null);
  const [failure, setFailure] = useState<string | null>(null);
  const [slackAsk, setSlackAsk] = useState<Pending | null>(null);
  const [removing, setRemoving] = useState<ShareGrant | null>(null);
  const [leaving, setLeaving] = useState(false);
  const tarvelId = route.tarvel.id;
  const now = Date.now();

  const attempt = async (what: () => Promise<unknown>, fallback: string, done?: string) => {
    setFailure(null);
    try {
      await what();
    } catch (error) {
      setFailure(errorText(error) ?? fallback);
      return false;
    }
    if (done) toast.success(done);
    reload();
    return true;
  };

  const copy = async (invitationId: string | null, acknowledged: boolean) => {
    const made = await service.copyLink(tarvelId, invitationId, acknowledged);
    setLink({ url: made.url, expiresAt: made.expiresAt });
    try {
      await navigator.clipboard.writeText(made.url);
    } catch {
      throw new Error('Couldn’t copy the link. Copy it from the field below.');
    }
  };

  const send = (pending: Pending, acknowledged: boolean) => {
    if (surface.hasSlackSources && !acknowledged) {
      setSlackAsk(pending);
      return;
    }
    if (pending.kind === 'link') void attempt(() => copy(null, acknowledged), 'The link could not be made.', 'Link copied');
    else
      void attempt(() => service.invite({ tarvelId, email: pending.email, note: pending.note, acknowledgeSlackSharing: acknowledged }), 'The invitation could not be sent.', 'Invitation sent').then(
        (ok) => {
          if (ok) {
            setEmail('');
            setNote('');
          }
        },
      );
  };

  const canShare = surface.viewerCanShare && (surface.side === 'host' || surface.guestsMayInvite);

  return (
    <section className="tarvel-settings-section" aria-label="Sharing">
      <h3>Share with another workspace</h3>
      {surface.side === 'guest' && surface.hostWorkspace ? (
        <p className="tarvel-settings-hint">Shared by {workspaceName(surface.hostWorkspace)}.</p>
      ) : null}

      {!surface.crossWorkspaceSharingEnabled ? (
        <div className="tarvel-settings-notice" role="note">
          <strong>Cross-workspace sharing is turned off</strong>
          <p>An account admin needs to enable Tarvels Connect before this tarvel can be shared with another workspace.</p>
          <Button variant="outline" onClick={() => void navigate('/' + route.workspace + '/account-portal/external-connections')}>
            Open External Connections
          </Button>
        </div>
      ) : canShare && surface.needsTeam ? (
        <div className="tarvel-settings-notice">
          <p>A personal workspace makes a team before it shares a Tarvel.</p>
          <Button
            onClick={() =>
              void attempt(async () => {
                const intent = await service.beginTeamSetup(tarvelId);
                void navigate('/' + route.workspace + '/team-setup?intent=' + encodeURIComponent(intent));
              }, 'Team setup could not start.')
            }
          >
            Create a team
          </Button>
        </div>
      ) : canShare ? (
        <>
          <div className="tarvel-settings-field">
            <Button variant="outline" onClick={() => send({ kind: 'link' }, false)}>
              Copy one-time link
            </Button>
            <p className="tarvel-settings-hint">{LINK_TEXT}</p>
            {link ? (
              <div className="tarvel-settings-row">
                <Input aria-label="One-time link" readOnly value={link.url} onFocus={(e) => e.target.select()} />
                <span className="tarvel-settings-hint">{expiryText(link.expiresAt, now)}</span>
              </div>
            ) : null}
          </div>
          <form
            className="tarvel-settings-field"
            aria-label="Invite by email"
            onSubmit={(e) => {
              e.preventDefault();
              if (email.trim() === '') return;
              send({ kind: 'invite', email: email.trim(), note: note.trim() === '' ? null : note.trim() }, false);
            }}
          >
            <label htmlFor={emailId}>Email of another workspace’s admin</label>
            <Input id={emailId} type="email" value={email} onChange={(e) => setEmail(e.target.value)} />
            <label htmlFor={noteId}>Note (optional)</label>
            <TextArea id={noteId} value={note} onChange={(e) => setNote(e.target.value)} />
            <Button type="submit" disabled={email.trim() === ''}>
              Send invitation
            </Button>
          </form>
        </>
      ) : null}

      {surface.side === 'host' && surface.viewerCanShare ? (
        <div className="tarvel-settings-field tarvel-settings-row">
          <span className="tarvel-settings-label">Joined workspaces may invite others</span>
          <Switch
            checked={surface.guestsMayInvite}
            label="Joined workspaces may invite others"
            onCheckedChange={(on) => void attempt(() => service.updateGuestInvites(tarvelId, on), 'That change could not be saved.')}
          />
        </div>
      ) : null}

      {surface.pendingInvitations.length > 0 ? (
        <>
          <h4>Pending invitations</h4>
          <ul className="tarvel-settings-list" aria-label="Pending invitations">
            {surface.pendingInvitations.map((invitation) => (
              <li key={invitation.id}>
                <span className="tarvel-settings-member-name">{invitation.kind === 'email' ? invitation.email : 'One-time link'}</span>
                <span className="tarvel-settings-hint">{expiryText(invitation.expiresAt, now)}</span>
                {surface.viewerCanShare ? (
                  <>
                    <Button size="sm" variant="outline" onClick={() => void attempt(() => copy(invitation.id, false), 'The link could not be made.', 'Link copied')}>
                      Copy link
                    </Button>
                    {invitation.kind === 'email' ? (
                      <Button size="sm" variant="outline" onClick={() => void attempt(() => service.resendInvitation(tarvelId, invitation.id), 'The invitation could not be sent.', 'Invitation sent')}>
                        Resend
                      </Button>
                    ) : null}
                    <Button size="sm" variant="ghost" onClick={() => void attempt(() => service.revokeInvitation(tarvelId, invitation.id), 'The invitation could not be cancelled.', 'Invitation cancelled')}>
                      Cancel invitation
                    </Button>
                  </>
                ) : null}
              </li>
            ))}
          </ul>
        </>
      ) : null}

      {surface.grants.length > 0 ? (
        <>
          <h4>Joined workspaces</h4>
          <ul className="tarvel-settings-list" aria-label="Joined workspaces">
            {surface.grants.map((grant) => (
              <li key={grant.id}>
                <span className="tarvel-settings-member-name">{workspaceName(grant.workspace)}</span>
                {surface.side === 'host' && surface.viewerCanShare ? (
                  <Button size="sm" variant="ghost" onClick={() => setRemoving(grant)}>
                    Remove
                  </Button>
                ) : null}
              </li>
            ))}
          </ul>
        </>
      ) : null}

      {surface.side === 'guest' && surface.viewerCanLeave ? (
        <Button variant="outline" onClick={() => setLeaving(true)}>
          Leave this tarvel
        </Button>
      ) : null}

      {failure ? (
        <p role="alert" className="tarvel-settings-failure">
          {failure}
        </p>
      ) : null}

      <AlertDialog
        open={slackAsk !== null}
        onOpenChange={(open) => !open && setSlackAsk(null)}
        title={SLACK_TITLE}
        description={SLACK_TEXT}
        confirmLabel="Acknowledge and share"
        onConfirm={() => {
          const pending = slackAsk;
          setSlackAsk(null);
          if (pending) send(pending, true);
        }}
      />
      <AlertDialog
        open={removing !== null}
        onOpenChange={(open) => !open && setRemoving(null)}
        title={`Remove ${removing ? workspaceName(removing.workspace) : ''}?`}
        description={REMOVE_GRANT_TEXT}
        confirmLabel="Remove"
        destructive
        onConfirm={() => {
          const grant = removing;
          setRemoving(null);
          if (grant) void attempt(() => service.revokeGrant(tarvelId, grant.id), 'The workspace could not be removed.');
        }}
      />
      <AlertDialog
        open={leaving}
        onOpenChange={setLeaving}
        title="Leave this tarvel?"
        description={GUEST_LEAVE_TEXT}
        confirmLabel="Leave"
        destructive
        onConfirm={() => {
          setLeaving(false);
          void attempt(async () => {
            await service.leaveAsWorkspace(tarvelId);
            service.clearMembership(tarvelId);
            route.refresh();
            void navigate('/' + route.workspace + '/tarvels');
          }, 'Failed to leave tarvel');
        }}
      />
    </section>
  );
}

export function TarvelSharingSection() {
  const route = useTarvelRoute();
  const { data, reload } = useTarvelSettingsData();
  const { share, reload: reloadShare } = useShareSurface(route.tarvel.id);
  return (
    <div className="tarvel-settings" data-slot="tarvel-sharing-section">
      <TarvelMembers members={data ? data.members : null} failed={data?.failed ?? false} onChanged={reload} />
      {share?.surface ? <ShareSurfaceView surface={share.surface} reload={reloadShare} /> : null}
      {share?.failed ? <p className="tarvel-settings-hint">Sharing could not be loaded.</p> : null}
    </div>
  );
}
