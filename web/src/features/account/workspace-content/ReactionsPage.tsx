// Emoji & Reactions: who may add custom reactions, the workspace's library,
// and the dialog that makes or changes one from a small uploaded image.
import { useCallback, useMemo, useRef, useState, type ChangeEvent } from 'react';
import { useLazyLoadQuery, useRelayEnvironment } from 'react-relay';
import type { Environment } from 'relay-runtime';
import { Button, Dialog, FormField, Input, RadioGroup, toast } from '@ground/kit/index.ts';
import { CustomReactionImage, normalizeReactionTypeName, parseAliasesInput, validateReactionTypeName } from '@features/conversation/reactions/index.ts';
import { SettingsPageBoundary } from '@workspace/settings-kit/index.ts';
import { useDesktopAuth } from '@data/session/index.ts';
import { commitMutationAsync } from '@data/transport/index.ts';
import { uploadErrorText, uploadForPurpose, type PurposeUploadServices } from '@features/common/upload/index.ts';
import { CHANGE_FAILED, PageHeading, failureText, fetchPolicyOf, useReread } from './page-bits.tsx';
import * as docs from './reactionsSettingsWindow.ts';
import { aliasesLine, checkReactionDraft, libraryCount, policyOf, sortedLibrary, type ReactionPolicy } from './rules.ts';
import type { reactionsSettingsWindowQuery as ListQuery } from './__generated__/reactionsSettingsWindowQuery.graphql.ts';
import type { reactionsSettingsWindowUpdateAccountMutation as PolicyMutation } from './__generated__/reactionsSettingsWindowUpdateAccountMutation.graphql.ts';
import type { reactionsSettingsWindowCreateMutation as CreateMutation } from './__generated__/reactionsSettingsWindowCreateMutation.graphql.ts';
import type { reactionsSettingsWindowUpdateMutation as UpdateMutation } from './__generated__/reactionsSettingsWindowUpdateMutation.graphql.ts';
import type { reactionsSettingsWindowDeleteMutation as DeleteMutation } from './__generated__/reactionsSettingsWindowDeleteMutation.graphql.ts';
import type { reactionsSettingsWindowUploadSessionMutation as SessionMutation } from './__generated__/reactionsSettingsWindowUploadSessionMutation.graphql.ts';
import type { reactionsSettingsWindowConfirmUploadMutation as ConfirmMutation } from './__generated__/reactionsSettingsWindowConfirmUploadMutation.graphql.ts';
import type { reactionsSettingsWindowGenerateImageMutation as GenerateMutation } from './__generated__/reactionsSettingsWindowGenerateImageMutation.graphql.ts';
import { ReactionStudio } from './studio/ReactionStudio.tsx';
import './content.css';

type Library = ListQuery['response']['workspaceReactionSettings']['reactionTypes'];
type Reaction = Library[number];

export function SettingsWorkspaceReactionsRoute() {
  const { account } = useDesktopAuth();
  if (!account) return null;
  return <WorkspaceReactionsPage accountId={account.id} />;
}

export function WorkspaceReactionsPage({ accountId }: { accountId: string }) {
  return (
    <div className="workspace-content">
      <PageHeading title="Emoji & Reactions">Custom reactions are shared by everyone in this workspace, beside the standard emoji.</PageHeading>
      <SettingsPageBoundary failureText="Couldn’t load reactions.">{(fetchKey) => <ReactionsData accountId={accountId} fetchKey={fetchKey} />}</SettingsPageBoundary>
    </div>
  );
}

function ReactionsData({ accountId, fetchKey }: { accountId: string; fetchKey: string }) {
  const [reread, again] = useReread();
  const data = useLazyLoadQuery<ListQuery>(docs.reactionsSettingsWindowQuery, { accountId }, { fetchKey: fetchKey + ':' + reread, fetchPolicy: reread > 0 ? 'network-only' : fetchPolicyOf(fetchKey) });
  const settings = data.workspaceReactionSettings;
  const library = useMemo(() => sortedLibrary(settings.reactionTypes), [settings.reactionTypes]);
  const [editing, setEditing] = useState<Reaction | 'new' | null>(null);
  const environment = useRelayEnvironment();
  const generate = useCallback(async ({ prompt }: { prompt: string }) => {
    const answer = await commitMutationAsync<GenerateMutation>(environment, docs.reactionsSettingsWindowGenerateImageMutation, { prompt });
    const image = answer.generateReactionImage;
    return image?.imageBase64 && image.contentType ? { imageBase64: image.imageBase64, contentType: image.contentType } : null;
  }, [environment]);
  return (
    <>
      <PolicySection accountId={accountId} saved={policyOf(settings.reactionTypeCreationPolicy)} onChanged={again} />
      <section aria-labelledby="reaction-library">
        <h2 id="reaction-library">Library</h2>
        <p className="workspace-content-hint">{libraryCount(library.length)}</p>
        {library.length === 0 ? <p>No custom reactions yet. Make one below.</p> : null}
        <ul aria-label="Custom reactions" style={{ listStyle: 'none', margin: 0, padding: 0 }}>
          {library.map((reaction) => (
            <LibraryRow key={reaction.id} reaction={reaction} onEdit={() => setEditing(reaction)} onDeleted={again} />
          ))}
        </ul>
        <div>
          <Button onClick={() => setEditing('new')}>Add reaction</Button>
        </div>
      </section>
      <ReactionStudio
        normalizeReactionTypeName={normalizeReactionTypeName}
        validateReactionTypeName={validateReactionTypeName}
        parseAliasesInput={parseAliasesInput}
        onGenerateReactionImage={generate}
        onSubmit={async ({ name, aliases, imageFile }) => {
          await createReaction(environment, accountId, name, aliases, imageFile);
          toast.success('Added :' + name + ': to the library.');
          again();
        }}
      />
      {editing !== null ? (
        <ReactionDialog
          accountId={accountId}
          reaction={editing === 'new' ? null : editing}
          onClose={() => setEditing(null)}
          onSaved={(name, created) => {
            setEditing(null);
            if (created) toast.success('Added :' + name + ': to the library.');
            again();
          }}
        />
      ) : null}
    </>
  );
}

const POLICY_OPTIONS = [
  { value: 'admins_only', label: 'Admins only' },
  { value: 'all_members', label: 'Every member' },
];

function PolicySection({ accountId, saved, onChanged }: { accountId: string; saved: ReactionPolicy; onChanged: () => void }) {
  const environment = useRelayEnvironment();
  // The member's choice shows at once; a refusal puts the saved one back.
  const [shown, setShown] = useState<ReactionPolicy | null>(null);
  const [error, setError] = useState<string | null>(null);
  const choose = async (value: string) => {
    const policy = policyOf(value);
    if (policy === (shown ?? saved)) return;
    setShown(policy);
    setError(null);
    try {
      await commitMutationAsync<PolicyMutation>(environment, docs.reactionsSettingsWindowUpdateAccountMutation, { input: { accountId, reactionTypeCreationPolicy: policy } });
      onChanged();
    } catch (failure) {
      setError(failureText(failure, CHANGE_FAILED));
    } finally {
      setShown(null);
    }
  };
  return (
    <section aria-labelledby="reaction-policy">
      <h2 id="reaction-policy">Policy</h2>
      <p>Who can add reactions</p>
      <p className="workspace-content-hint">Everyone can always react with standard emoji.</p>
      <RadioGroup label="Who can add reactions" value={shown ?? saved} onValueChange={(value) => void choose(value)} options={POLICY_OPTIONS} />
      {error ? <p role="alert" className="workspace-content-error">{error}</p> : null}
    </section>
  );
}

function LibraryRow({ reaction, onEdit, onDeleted }: { reaction: Reaction; onEdit: () => void; onDeleted: () => void }) {
  const environment = useRelayEnvironment();
  const [deleting, setDeleting] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const remove = async () => {
    setDeleting(true);
    setError(null);
    try {
      const answer = await commitMutationAsync<DeleteMutation>(environment, docs.reactionsSettingsWindowDeleteMutation, { reactionTypeId: reaction.id });
      if (answer.deleteReactionType !== true) throw new Error('');
      onDeleted();
    } catch (failure) {
      setError(failureText(failure, 'The reaction was not deleted.'));
      setDeleting(false);
    }
  };
  return (
    <li className="workspace-content-row" aria-label={':' + reaction.name + ':'}>
      <CustomReactionImage name={reaction.name} imageUrl={reaction.imageUrl} size="md" />
      <div className="grow">
        <span>{':' + reaction.name + ':'}</span>
        <span className="workspace-content-hint">{aliasesLine(reaction.aliases)}</span>
        {error ? <p role="alert" className="workspace-content-error">{error}</p> : null}
      </div>
      <Button variant="outline" size="sm" onClick={onEdit}>
        Edit
      </Button>
      <Button variant="outline" size="sm" disabled={deleting} onClick={() => void remove()}>
        {deleting ? 'Deleting…' : 'Delete'}
      </Button>
    </li>
  );
}

// Which step of an image's upload failed, for the member's words.
class StepFailure extends Error {}

function reactionUploads(environment: Environment): PurposeUploadServices {
  return {
    createSession: async (input) => {
      try {
        const made = (await commitMutationAsync<SessionMutation>(environment, docs.reactionsSettingsWindowUploadSessionMutation, { input })).createFileUploadSession;
        const headers = made.uploadHeaders;
        return { ...made, uploadHeaders: typeof headers === 'object' && headers !== null && !Array.isArray(headers) ? (headers as Record<string, unknown>) : null };
      } catch (error) {
        throw new StepFailure(failureText(error, 'Failed to create upload session.'));
      }
    },
    confirm: async (fileId) => {
      try {
        return await commitMutationAsync<ConfirmMutation>(environment, docs.reactionsSettingsWindowConfirmUploadMutation, { fileId });
      } catch (error) {
        throw new StepFailure(failureText(error, 'Failed to confirm reaction image upload.'));
      }
    },
  };
}

function uploadFailure(fileName: string, error: unknown): string {
  if (error instanceof StepFailure) return error.message;
  const text = uploadErrorText(fileName, error);
  return text.title + ' - ' + text.description;
}

// The upload of a new type's image, then the type itself; a failure
// carries the member's words.
async function createReaction(environment: Environment, accountId: string, name: string, aliases: string[], image: File): Promise<void> {
  let fileId: string;
  try {
    fileId = await uploadForPurpose(image, 'custom_emoji', reactionUploads(environment));
  } catch (failure) {
    throw new StepFailure(uploadFailure(image.name, failure));
  }
  try {
    const made = await commitMutationAsync<CreateMutation>(environment, docs.reactionsSettingsWindowCreateMutation, { input: { accountId, name, aliases, fileId } });
    if (!made.createReactionType) throw new StepFailure('Failed to create reaction type.');
  } catch (failure) {
    throw failure instanceof StepFailure ? failure : new StepFailure(failureText(failure, 'Failed to save reaction type.'));
  }
}

function ReactionDialog({ accountId, reaction, onClose, onSaved }: { accountId: string; reaction: Reaction | null; onClose: () => void; onSaved: (name: string, created: boolean) => void }) {
  const environment = useRelayEnvironment();
  const input = useRef<HTMLInputElement>(null);
  const [name, setName] = useState(reaction?.name ?? '');
  const [aliasesText, setAliasesText] = useState(reaction?.aliases.join(', ') ?? '');
  const [image, setImage] = useState<File | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [saving, setSaving] = useState(false);
  const hasImage = image !== null || Boolean(reaction?.fileId || reaction?.imageUrl);

  const choose = (event: ChangeEvent<HTMLInputElement>) => {
    const file = event.target.files?.[0] ?? null;
    event.target.value = '';
    if (file) setImage(file);
    setError(null);
  };

  const save = async () => {
    const check = checkReactionDraft({ name, aliasesText, image, hasSavedImage: reaction !== null && Boolean(reaction.fileId || reaction.imageUrl) });
    if (!check.ok) return setError(check.error);
    setSaving(true);
    setError(null);
    try {
      if (reaction === null) {
        await createReaction(environment, accountId, check.name, check.aliases, image!);
      } else {
        let fileId: string | null = null;
        if (image) {
          try {
            fileId = await uploadForPurpose(image, 'custom_emoji', reactionUploads(environment));
          } catch (failure) {
            throw new StepFailure(uploadFailure(image.name, failure));
          }
        }
        const changed = await commitMutationAsync<UpdateMutation>(environment, docs.reactionsSettingsWindowUpdateMutation, {
          input: { reactionTypeId: reaction.id, name: check.name, aliases: check.aliases, ...(fileId ? { fileId } : {}) },
        });
        if (!changed.updateReactionType) throw new StepFailure('Failed to update reaction type.');
      }
      onSaved(check.name, reaction === null);
    } catch (failure) {
      setSaving(false);
      setError(failure instanceof StepFailure ? failure.message : failureText(failure, 'Failed to save reaction type.'));
    }
  };

  return (
    <Dialog
      open
      onOpenChange={(open) => (open ? undefined : onClose())}
      title="Edit reaction type"
      description="Upload a small custom image and optional aliases. Standard emoji are always available without setup."
      footer={
        <>
          <Button variant="outline" onClick={onClose}>
            Cancel
          </Button>
          <Button disabled={saving} onClick={() => void save()}>
            {saving ? 'Saving...' : 'Save changes'}
          </Button>
        </>
      }
    >
      <div className="workspace-content">
        <div>
          <input ref={input} type="file" accept="image/png,image/jpeg,image/gif,image/webp" hidden aria-label="Reaction image" onChange={choose} />
          <Button variant="outline" onClick={() => input.current?.click()}>
            {hasImage ? 'Replace image' : 'Upload image'}
          </Button>
          <p className="workspace-content-hint">{image ? image.name : 'PNG, JPEG, GIF, or WebP up to 512KB.'}</p>
        </div>
        <FormField label="Name">{(ids) => <Input {...ids} value={name} placeholder="party_parrot" onChange={(e) => setName(e.target.value)} />}</FormField>
        <FormField label="Aliases" hint="Optional comma-separated names users can search for.">
          {(ids) => <Input {...ids} value={aliasesText} placeholder="parrot, party" onChange={(e) => setAliasesText(e.target.value)} />}
        </FormField>
        {error ? <p role="alert" className="workspace-content-error">{error}</p> : null}
      </div>
    </Dialog>
  );
}
