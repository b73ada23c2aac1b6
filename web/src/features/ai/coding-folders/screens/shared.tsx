// Pieces every folder screen uses: the controller's state as React sees it,
// the home folder, and the lines a failed batch leaves in a dialog.
import { useEffect, useState, useSyncExternalStore } from 'react';
import type { CodingFoldersController, CodingFoldersState } from '@workspace/local-folders/index.ts';

export const NEEDS_DESKTOP = 'Linking a folder needs Tarvels Desktop.';

export function useFolderState(controller: CodingFoldersController): CodingFoldersState {
  return useSyncExternalStore(controller.subscribe, controller.getState, controller.getState);
}

// The controller reads it once (again after a failure); paths show in full
// until it is known.
export function useHomeDir(controller: CodingFoldersController | null): string | null {
  const [home, setHome] = useState<string | null>(null);
  useEffect(() => {
    if (!controller) return;
    let live = true;
    void controller.homeDir().then(
      (h) => live && setHome(h),
      () => undefined,
    );
    return () => {
      live = false;
    };
  }, [controller]);
  return home;
}

export function FailureLines({ lines }: { lines: string[] }) {
  if (!lines.length) return null;
  return (
    <ul data-slot="folder-failures" role="alert">
      {lines.map((line) => (
        <li key={line}>{line}</li>
      ))}
    </ul>
  );
}

export function ErrorLine({ text }: { text: string | null }) {
  return text ? (
    <p data-slot="folder-error" role="alert">
      {text}
    </p>
  ) : null;
}

// A message the list shows after a dialog closed, with an optional undo.
export interface Notice {
  text: string;
  undo?: () => Promise<void>;
}
