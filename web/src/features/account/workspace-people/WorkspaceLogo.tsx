// The workspace's logo: chosen, cropped square and uploaded for the logo
// purpose, or removed.
import { Suspense, useMemo, useRef, useState, type ChangeEvent } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { Button } from '@ground/kit/index.ts';
import { CROP_PRESETS, CROP_TYPES, CROP_TYPE_LABEL, CropDialog } from '@ground/image-crop/index.ts';
import { uploadErrorLine, uploadErrorText, uploadForPurpose, type PurposeUploadServices } from '@features/common/upload/index.ts';
import { commitMutationAsync } from '@data/transport/index.ts';
import * as ops from './profileSettingsWindow.ts';
import type { profileSettingsWindowCreateLogoUploadMutation as SessionMutation } from './__generated__/profileSettingsWindowCreateLogoUploadMutation.graphql.ts';
import type { profileSettingsWindowConfirmLogoMutation as ConfirmMutation } from './__generated__/profileSettingsWindowConfirmLogoMutation.graphql.ts';
import type { profileSettingsWindowClearLogoMutation as ClearMutation } from './__generated__/profileSettingsWindowClearLogoMutation.graphql.ts';

const failedWith = (fallback: string) => (error: unknown) => {
  throw new Error(error instanceof Error && error.message ? error.message : fallback);
};

export function WorkspaceLogo({ account, changed }: { account: { logoUrl?: string | null | undefined }; changed: () => void }) {
  const environment = useRelayEnvironment();
  const input = useRef<HTMLInputElement>(null);
  const [chosen, setChosen] = useState<File | null>(null);
  const [busy, setBusy] = useState<'uploading' | 'removing' | null>(null);
  const [message, setMessage] = useState<string | null>(null);

  const services: PurposeUploadServices = useMemo(
    () => ({
      createSession: async (session) => {
        const made = (await commitMutationAsync<SessionMutation>(environment, ops.profileSettingsWindowCreateLogoUploadMutation, { input: session }).catch(failedWith('Failed to create upload session.')))
          .createFileUploadSession;
        const headers = made.uploadHeaders;
        return { ...made, uploadHeaders: typeof headers === 'object' && headers !== null && !Array.isArray(headers) ? (headers as Record<string, unknown>) : null };
      },
      confirm: (fileId) => commitMutationAsync<ConfirmMutation>(environment, ops.profileSettingsWindowConfirmLogoMutation, { fileId }).catch(failedWith('Failed to confirm logo upload.')),
    }),
    [environment],
  );

  const choose = (event: ChangeEvent<HTMLInputElement>) => {
    const file = event.target.files?.[0];
    event.target.value = '';
    if (!file) return;
    if (!CROP_TYPES.includes(file.type)) return setMessage(`Please select a valid ${CROP_TYPE_LABEL} image.`);
    setMessage(null);
    setChosen(file);
  };

  const upload = async (source: File, cropped: File) => {
    setChosen(null);
    setBusy('uploading');
    try {
      await uploadForPurpose(cropped, 'logo', services);
      changed();
    } catch (error) {
      setMessage(uploadErrorLine(uploadErrorText(source.name, error)));
    } finally {
      setBusy(null);
    }
  };

  const remove = async () => {
    setBusy('removing');
    setMessage(null);
    try {
      await commitMutationAsync<ClearMutation>(environment, ops.profileSettingsWindowClearLogoMutation, {});
      changed();
    } catch (error) {
      setMessage(error instanceof Error && error.message ? error.message : 'Failed to remove logo');
    } finally {
      setBusy(null);
    }
  };

  return (
    <div className="wsp-form" aria-label="Logo" role="group">
      <span>Logo</span>
      {account.logoUrl ? <img className="wsp-logo" src={account.logoUrl} alt="Workspace logo" width={64} height={64} /> : null}
      <div className="wsp-actions">
        <Button size="sm" variant="outline" disabled={busy !== null || chosen !== null} onClick={() => input.current?.click()}>
          {busy === 'uploading' ? 'Uploading...' : chosen ? 'Processing...' : account.logoUrl ? 'Change Logo' : 'Upload Logo'}
        </Button>
        {account.logoUrl ? (
          <Button size="sm" variant="ghost" disabled={busy !== null} onClick={() => void remove()}>
            {busy === 'removing' ? 'Removing...' : 'Remove Logo'}
          </Button>
        ) : null}
      </div>
      <p className="wsp-hint">{'Shown in the sidebar, invitations, and emails. Square, at least 256×256; ' + CROP_TYPE_LABEL + '.'}</p>
      {message ? (
        <p role="alert" className="wsp-error">
          {message}
        </p>
      ) : null}
      <input ref={input} type="file" accept={CROP_TYPES.join(',')} hidden aria-label="Logo file" onChange={choose} />
      {chosen ? (
        <Suspense fallback={null}>
          <CropDialog file={chosen} preset={CROP_PRESETS['account-logo']} onCancel={() => setChosen(null)} onCropped={(cropped) => upload(chosen, cropped)} />
        </Suspense>
      ) : null}
    </div>
  );
}
