// "Create Tarvel": name, icon, visibility, protection and members.
import { useId, useState } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { Button } from '@ground/kit/index.ts';
import { Checkbox, RadioGroup, Switch } from '@ground/kit/index.ts';
import { Input } from '@ground/kit/index.ts';
import { Dialog } from '@ground/kit/index.ts';
import { encodeTarvelIcon, LEGACY_TARVEL_ICONS } from '@features/common/avatars/index.ts';
import { CREATE_FAILED_LOG, createTarvel, type CreatedTarvel } from './requests';
import { canCreateTarvel, matchingMembers, memberLabel, type MemberCandidate, type TarvelVisibility } from './rules';

// The reactions offered as icons; "Letter" shows the name's first letter.
const REACTIONS = [...new Set(Object.values(LEGACY_TARVEL_ICONS))];

export interface CreateTarvelDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  // The workspace's people who can be added as members.
  memberCandidates: readonly MemberCandidate[];
  onCreated: (tarvel: CreatedTarvel) => void;
}

export function CreateTarvelDialog({ open, onOpenChange, memberCandidates, onCreated }: CreateTarvelDialogProps) {
  const environment = useRelayEnvironment();
  const ids = useId();
  const [name, setName] = useState('');
  const [emoji, setEmoji] = useState<string | null>(null);
  const [visibility, setVisibility] = useState<TarvelVisibility>('ACCOUNT');
  const [isProtected, setProtected] = useState(false);
  const [search, setSearch] = useState('');
  const [members, setMembers] = useState<string[]>([]);
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);

  const reset = () => {
    setName('');
    setEmoji(null);
    setVisibility('ACCOUNT');
    setProtected(false);
    setSearch('');
    setMembers([]);
    setError(null);
  };

  const submit = async () => {
    if (busy || !canCreateTarvel({ name })) return;
    setBusy(true);
    setError(null);
    try {
      const created = await createTarvel(environment, {
        name,
        visibility,
        memberUserIds: members,
        iconReaction: emoji ? encodeTarvelIcon({ kind: 'unicode', emoji }) : null,
        isProtected,
      });
      reset();
      onOpenChange(false);
      onCreated(created);
    } catch (failure) {
      console.error(CREATE_FAILED_LOG, failure);
      setError(failure instanceof Error && failure.message !== '' ? failure.message : CREATE_FAILED_LOG);
    } finally {
      setBusy(false);
    }
  };

  const found = matchingMembers(memberCandidates, search);
  const toggle = (id: string, on: boolean) => setMembers((list) => (on ? [...list.filter((m) => m !== id), id] : list.filter((m) => m !== id)));

  return (
    <Dialog
      open={open}
      onOpenChange={(next) => !busy && onOpenChange(next)}
      title="Create Tarvel"
      description="Tarvels group related AI sessions together."
      footer={
        <>
          <Button variant="outline" onClick={() => onOpenChange(false)} disabled={busy}>
            Cancel
          </Button>
          <Button data-action="create-tarvel" onClick={() => void submit()} disabled={busy || !canCreateTarvel({ name })}>
            Create Tarvel
          </Button>
        </>
      }
    >
      <div data-slot="create-tarvel-form">
        <label data-slot="field" htmlFor={`${ids}-name`}>
          Name
        </label>
        <Input
          id={`${ids}-name`}
          name="tarvel-name"
          placeholder="e.g. product, engineering, design"
          value={name}
          onChange={(event) => setName(event.target.value)}
          onKeyDown={(event) => {
            if (event.key !== 'Enter' || event.nativeEvent.isComposing) return;
            event.preventDefault();
            void submit();
          }}
          autoFocus
        />
        <div role="group" aria-label="Icon" data-slot="tarvel-icon-choices">
          <Button variant={emoji === null ? 'secondary' : 'ghost'} size="sm" aria-pressed={emoji === null} onClick={() => setEmoji(null)}>
            Letter
          </Button>
          {REACTIONS.map((reaction) => (
            <Button key={reaction} variant={emoji === reaction ? 'secondary' : 'ghost'} size="icon-sm" aria-pressed={emoji === reaction} aria-label={reaction} onClick={() => setEmoji(reaction)}>
              {reaction}
            </Button>
          ))}
        </div>
        <RadioGroup
          label="Visibility"
          value={visibility}
          onValueChange={(value) => setVisibility(value === 'PRIVATE' ? 'PRIVATE' : 'ACCOUNT')}
          options={[
            { value: 'ACCOUNT', label: 'Workspace' },
            { value: 'PRIVATE', label: 'Private' },
          ]}
        />
        <div data-slot="field">
          <Switch id={`${ids}-protected`} checked={isProtected} onCheckedChange={setProtected} label="Protected" />
          <label htmlFor={`${ids}-protected`}>Protected: AI in your other Tarvels can't see this Tarvel.</label>
        </div>
        <Input type="search" placeholder="Search users..." aria-label="Search users..." value={search} onChange={(event) => setSearch(event.target.value)} />
        <ul data-slot="member-candidates" aria-label="Members">
          {found.map((user) => (
            <li key={user.id} data-user-id={user.id}>
              <Checkbox id={`${ids}-member-${user.id}`} checked={members.includes(user.id)} onCheckedChange={(on) => toggle(user.id, on)} label={memberLabel(user)} />
              <label htmlFor={`${ids}-member-${user.id}`}>
                {memberLabel(user)}
                {user.email && user.displayName ? <span data-slot="member-email"> {user.email}</span> : null}
              </label>
            </li>
          ))}
        </ul>
        {found.length === 0 ? <p data-slot="member-empty">No users found</p> : null}
        {error ? (
          <p data-slot="create-tarvel-error" role="alert">
            {error}
          </p>
        ) : null}
      </div>
    </Dialog>
  );
}
