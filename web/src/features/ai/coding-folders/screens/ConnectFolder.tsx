// Connecting a project folder of this computer to one tarvel from outside
// the folder list (the build guide): the same picker, checks, clone offer
// and settings as "Add folder", under the caller's label.
import { useState } from 'react';
import type { TarvelCodeSource } from '@workspace/tarvel/index.ts';
import type { CodingFoldersController } from '@workspace/local-folders/index.ts';
import { AddFolderButton } from './AddFolder.tsx';
import { FolderSettingsDialog } from './FolderSettingsDialog.tsx';
import type { SettingsSubject } from './settings.ts';
import { useFolderState, useHomeDir } from './shared.tsx';
import { settingsTarvel } from './FolderList.tsx';

export interface ConnectFolderButtonProps {
  controller: CodingFoldersController;
  tarvel: { id: string; codeSources: TarvelCodeSource[] };
  label: string;
  onSaved?(message: string | null): void;
}

export function ConnectFolderButton({ controller, tarvel, label, onSaved }: ConnectFolderButtonProps) {
  const state = useFolderState(controller);
  const home = useHomeDir(controller);
  const [settings, setSettings] = useState<SettingsSubject | null>(null);
  const shown = state.roots.filter((r) => r.tarvelId === tarvel.id);
  return (
    <>
      <AddFolderButton controller={controller} home={home} label={label} onSettings={setSettings} scope={{ tarvelId: tarvel.id, codeSources: tarvel.codeSources, shownRoots: shown }} />
      {settings ? (
        <FolderSettingsDialog
          key={settings.root.rootDir}
          controller={controller}
          subject={settings}
          fixedTarvelId={settingsTarvel(settings, tarvel.id)}
          home={home}
          onClose={() => setSettings(null)}
          onSaved={(message) => {
            setSettings(null);
            onSaved?.(message);
          }}
        />
      ) : null}
    </>
  );
}
