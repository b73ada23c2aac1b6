// The page event that asks the frame's copy dialog to copy an item, and the
// check screens make before they offer "Make a copy…".
export const COPY_ARTIFACT_EVENT = 'tarvels:copy-artifact';
// The command screens offer for it.
export const MAKE_A_COPY_LABEL = 'Make a copy…';

export interface CopyArtifactDetail {
  artifactId: string;
  artifactType: string;
  title?: string | null;
  // The tarvel the item lives in; the current tarvel when none.
  sourceTarvelId?: string | null;
}

const COPYABLE_TYPES = new Set(['document', 'datatable', 'web_search']);

let mountedDialogs = 0;

export function copyDialogMounted(): () => void {
  mountedDialogs += 1;
  let done = false;
  return () => {
    if (done) return;
    done = true;
    mountedDialogs -= 1;
  };
}

// Documents, tables and web searches, and only while a copy dialog listens.
export function canMakeCopy(artifactType: string | null | undefined): boolean {
  return mountedDialogs > 0 && COPYABLE_TYPES.has((artifactType ?? '').trim().toLowerCase());
}

export function dispatchCopyArtifact(detail: CopyArtifactDetail, target: EventTarget = window): boolean {
  return target.dispatchEvent(new CustomEvent<CopyArtifactDetail>(COPY_ARTIFACT_EVENT, { detail }));
}

export function copyDetailOf(event: Event): CopyArtifactDetail | null {
  const detail = (event as CustomEvent<unknown>).detail;
  if (typeof detail !== 'object' || detail === null) return null;
  const d = detail as Record<string, unknown>;
  if (typeof d.artifactId !== 'string' || d.artifactId === '' || typeof d.artifactType !== 'string' || d.artifactType === '') return null;
  return {
    artifactId: d.artifactId,
    artifactType: d.artifactType,
    title: typeof d.title === 'string' ? d.title : null,
    sourceTarvelId: typeof d.sourceTarvelId === 'string' && d.sourceTarvelId !== '' ? d.sourceTarvelId : null,
  };
}
