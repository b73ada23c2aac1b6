// Moving a selection from the Library into a work group (or the Inbox):
// files stay where they are; the rest go in one request.
export const MOVE_FAILED = 'Couldn’t move the selected artifacts.';

export interface ItemRef {
  kind: 'ARTIFACT';
  id: string;
}

export function movableOf(selected: readonly { id: string; type: string }[]): ItemRef[] {
  return selected.filter((a) => a.type !== 'file').map((a) => ({ kind: 'ARTIFACT', id: a.id }));
}

const counted = (n: number) => `${n} ${n === 1 ? 'artifact' : 'artifacts'}`;

// The toast once the move is answered: what moved where, and what could not.
export function movedText(moved: number, skipped: number, groupName: string): string {
  const parts = [moved > 0 ? `Moved ${counted(moved)} to ${groupName}.` : `Nothing moved to ${groupName}.`];
  if (skipped > 0) parts.push(`${counted(skipped)} couldn’t move.`);
  return parts.join(' ');
}
