// What the first-tarvels offer reads from the frame: whether the sidebar
// lane has finished loading, whether the user already has a tarvel others
// see that is for ordinary work, and which tarvels have a purpose yet.
// The purpose is the sidebar row's `purpose`; a tarvel made from a folder
// has none until it is set up.

interface TarvelRecordLike {
  readonly metadata: Readonly<Record<string, unknown>>;
}

export interface FirstTarvelsFrameInput {
  readonly snapshot: {
    readonly coverage: { readonly sidebar: { readonly state: string } };
    readonly tarvelsById: ReadonlyMap<string, TarvelRecordLike>;
  };
  readonly groups: readonly { readonly tarvel: { readonly tarvelId: string; readonly isPrivate: boolean } }[];
}

export const STANDARD_PURPOSE = 'standard';

export function purposeOf(record: TarvelRecordLike | undefined): string | null {
  const purpose = record?.metadata.purpose;
  return typeof purpose === 'string' && purpose.trim() !== '' ? purpose : null;
}

export function laneComplete(input: FirstTarvelsFrameInput): boolean {
  return input.snapshot.coverage.sidebar.state === 'complete';
}

export function hasSharedStandardTarvel(input: FirstTarvelsFrameInput): boolean {
  return input.groups.some((g) => !g.tarvel.isPrivate && purposeOf(input.snapshot.tarvelsById.get(g.tarvel.tarvelId)) === STANDARD_PURPOSE);
}

export function hasPurpose(input: FirstTarvelsFrameInput, tarvelId: string): boolean {
  return purposeOf(input.snapshot.tarvelsById.get(tarvelId)) !== null;
}
