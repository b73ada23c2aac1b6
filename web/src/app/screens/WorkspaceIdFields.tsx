// The account name and the workspace identifier it proposes, with the
// identifier's availability under it.
import { useEffect, useState } from 'react';
import { Select } from '@ground/kit/index.ts';
import { useWorkspaceAvailability } from './useWorkspaceAvailability.ts';
import {
  ACCOUNT_NAME_MAX_LENGTH,
  availabilityHint,
  ROLES,
  sanitizeWorkspaceIdInput,
  serviceWebDomain,
  WORKSPACE_ID_MAX_LENGTH,
  workspaceIdFromName,
  type Availability,
} from '@data/session/index.ts';

export interface WorkspaceDraft {
  name: string;
  identifier: string;
  edited: boolean;
  role: string | null;
}

export function emptyDraft(name = ''): WorkspaceDraft {
  return { name, identifier: workspaceIdFromName(name), edited: false, role: null };
}

export function WorkspaceIdFields({
  draft,
  onChange,
  onAvailability,
  refusal,
  prefix,
}: {
  draft: WorkspaceDraft;
  onChange: (draft: WorkspaceDraft) => void;
  onAvailability: (availability: Availability) => void;
  refusal: string | null;
  prefix: string;
}) {
  const availability = useWorkspaceAvailability(draft.identifier);
  const [shownRefusal, setShownRefusal] = useState(refusal);
  useEffect(() => setShownRefusal(refusal), [refusal]);
  useEffect(() => onAvailability(availability), [availability, onAvailability]);
  const hint = shownRefusal ?? availabilityHint(availability, draft.identifier);
  const bad = shownRefusal !== null || availability.state === 'unavailable';

  return (
    <>
      <label>
        Account name
        <input
          id={prefix + '-account-name'}
          name="accountName"
          value={draft.name}
          maxLength={ACCOUNT_NAME_MAX_LENGTH}
          onChange={(e) => {
            const name = e.target.value;
            onChange({ ...draft, name, identifier: draft.edited ? draft.identifier : workspaceIdFromName(name) });
          }}
        />
      </label>
      <label>
        Workspace ID
        <span className="suffix-field">
          <input
            id={prefix + '-workspace-id'}
            name="workspaceId"
            value={draft.identifier}
            maxLength={WORKSPACE_ID_MAX_LENGTH}
            onChange={(e) => {
              setShownRefusal(null);
              onChange({ ...draft, identifier: sanitizeWorkspaceIdInput(e.target.value), edited: true });
            }}
          />
          <span>.{serviceWebDomain()}</span>
        </span>
      </label>
      {hint && (
        <p id={prefix + '-workspace-hint'} className={bad ? 'hint bad' : 'hint'}>
          {hint}
        </p>
      )}
      <label>
        What do you do?
        <Select
          id={prefix + '-role'}
          label="What do you do?"
          placeholder="Choose one"
          value={draft.role ?? ''}
          onValueChange={(role) => onChange({ ...draft, role: role === '' ? null : role })}
          options={[{ value: '', label: 'Choose one' }, ...ROLES]}
        />
      </label>
    </>
  );
}
