// Members and access: who is in the tarvel with which role, adding people,
// making someone an admin, removing them, and leaving (checked first).
import { useMemo, useState } from 'react';
import { useNavigate } from 'react-router';
import { AlertDialog, Button, Dialog, Input, toast } from '@ground/kit/index.ts';
import { useTarvelRoute } from '@workspace/tarvel/index.ts';
import { errorText, EVERYONE_IN_TEXT, leaveCheck, memberCandidates, ROLE_LABEL, ROLES_TEXT, type Member, type WorkspaceUser } from './rules.ts';
import { useTarvelSettingsService } from './service.ts';

// `members` is null while the list is still loading.
export function LeaveTarvel({ members, onLeft }: { members: readonly Member[] | null; onLeft?: () => void }) {
  const route = useTarvelRoute();
  const service = useTarvelSettingsService();
  const navigate = useNavigate();
  const [refusal, setRefusal] = useState<string | null>(null);
  const [asking, setAsking] = useState(false);

  const start = () => {
    const check = leaveCheck(route.userId, members, route.isAdmin);
    setRefusal(check.ok ? null : check.message);
    setAsking(check.ok);
  };
  const leave = async () => {
    setAsking(false);
    try {
      await service.removeMember(route.tarvel.id, route.userId);
    } catch (error) {
      setRefusal(errorText(error) ?? 'Failed to leave tarvel');
      return;
    }
    service.clearMembership(route.tarvel.id);
    onLeft?.();
    route.refresh();
    void navigate('/' + route.workspace + '/tarvels');
  };

  return (
    <div className="tarvel-settings-field">
      <Button variant="outline" onClick={start}>
        Leave Tarvel
      </Button>
      {refusal ? <p role="alert">{refusal}</p> : null}
      <AlertDialog
        open={asking}
        onOpenChange={setAsking}
        title={`Leave ${route.tarvel.name}?`}
        confirmLabel="Leave Tarvel"
        destructive
        onConfirm={() => void leave()}
      />
    </div>
  );
}

function AddPeople({ members, onAdded }: { members: readonly Member[]; onAdded: () => void }) {
  const route = useTarvelRoute();
  const service = useTarvelSettingsService();
  const [open, setOpen] = useState(false);
  const [users, setUsers] = useState<WorkspaceUser[] | null>(null);
  const [filter, setFilter] = useState('');
  const [failure, setFailure] = useState<string | null>(null);

  const openDialog = () => {
    setOpen(true);
    setUsers(null);
    setFailure(null);
    service.loadUsers().then(setUsers, (error: unknown) => {
      setUsers([]);
      setFailure(errorText(error) ?? 'Could not load the workspace’s people.');
    });
  };
  const all = useMemo(() => (users ? memberCandidates(users, members, route.userId) : []), [users, members, route.userId]);
  const candidates = useMemo(() => {
    const needle = filter.trim().toLowerCase();
    return needle === '' ? all : all.filter((u) => u.displayName.toLowerCase().includes(needle));
  }, [all, filter]);
  const everyoneIn = users !== null && all.length === 0;

  const add = async (user: WorkspaceUser) => {
    setFailure(null);
    try {
      await service.addMember(route.tarvel.id, user.id, 'EDITOR');
    } catch (error) {
      setFailure(errorText(error) ?? 'Could not add ' + user.displayName);
      return;
    }
    toast.success(`Added ${user.displayName}`);
    onAdded();
  };

  return (
    <>
      <Button onClick={openDialog}>Add people</Button>
      <Dialog open={open} onOpenChange={setOpen} title="Add people" description={`Add people from your workspace to ${route.tarvel.name}.`}>
        {users === null ? (
          <p className="tarvel-settings-hint">Loading…</p>
        ) : everyoneIn ? (
          <p className="tarvel-settings-hint">{EVERYONE_IN_TEXT}</p>
        ) : (
          <>
            <Input aria-label="Find people" placeholder="Find people" value={filter} onChange={(e) => setFilter(e.target.value)} />
            <ul className="tarvel-settings-list" aria-label="People to add">
              {candidates.map((user) => (
                <li key={user.id}>
                  <span>{user.displayName}</span>
                  <Button size="sm" variant="outline" onClick={() => void add(user)}>
                    Add
                  </Button>
                </li>
              ))}
            </ul>
          </>
        )}
        {failure ? <p role="alert">{failure}</p> : null}
      </Dialog>
    </>
  );
}

export function TarvelMembers({ members, failed, onChanged }: { members: readonly Member[] | null; failed: boolean; onChanged: () => void }) {
  const route = useTarvelRoute();
  const service = useTarvelSettingsService();
  const [failure, setFailure] = useState<string | null>(null);
  const [removing, setRemoving] = useState<Member | null>(null);
  const manage = route.isAdmin && route.tarvel.archivedAt === null;

  const act = async (what: () => Promise<unknown>, fallback: string) => {
    setFailure(null);
    try {
      await what();
    } catch (error) {
      setFailure(errorText(error) ?? fallback);
      return;
    }
    onChanged();
    route.refresh();
  };

  return (
    <section className="tarvel-settings-section" aria-label="Members">
      <div className="tarvel-settings-row">
        <h3>Members</h3>
        {manage && members ? <AddPeople members={members} onAdded={onChanged} /> : null}
      </div>
      <p className="tarvel-settings-hint">{ROLES_TEXT}</p>
      {members === null ? <p className="tarvel-settings-hint">Loading…</p> : null}
      {failed ? <p className="tarvel-settings-hint">The member list could not be loaded.</p> : null}
      <ul className="tarvel-settings-list" aria-label="Members">
        {(members ?? []).map((member) => (
          <li key={member.userId}>
            {member.avatarUrl ? <img src={member.avatarUrl} alt="" className="tarvel-settings-avatar" /> : <span className="tarvel-settings-avatar" aria-hidden="true" />}
            <span className="tarvel-settings-member-name">{member.displayName}</span>
            <span className="tarvel-settings-role">{ROLE_LABEL[member.role]}</span>
            {manage && member.role !== 'ADMIN' ? (
              <Button size="sm" variant="outline" onClick={() => void act(() => service.addMember(route.tarvel.id, member.userId, 'ADMIN'), 'Could not make ' + member.displayName + ' an admin')}>
                Make admin
              </Button>
            ) : null}
            {manage && member.userId !== route.userId ? (
              <Button size="sm" variant="ghost" onClick={() => setRemoving(member)}>
                Remove from Tarvel
              </Button>
            ) : null}
          </li>
        ))}
      </ul>
      {failure ? <p role="alert">{failure}</p> : null}
      {route.isMember ? <LeaveTarvel members={failed ? null : members} onLeft={onChanged} /> : null}
      <AlertDialog
        open={removing !== null}
        onOpenChange={(open) => !open && setRemoving(null)}
        title={`Remove ${removing?.displayName ?? ''} from ${route.tarvel.name}?`}
        confirmLabel="Remove from Tarvel"
        destructive
        onConfirm={() => {
          const member = removing;
          setRemoving(null);
          if (member) void act(() => service.removeMember(route.tarvel.id, member.userId), 'Could not remove ' + member.displayName);
        }}
      />
    </section>
  );
}
