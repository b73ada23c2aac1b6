// Stands where the Memory board goes until it lands; same props.
import { EmptyState } from '../kit/index.ts';

export function MemoryBoardPlaceholder(_props: { tarvelId: string }) {
  return <EmptyState title="Memory" message="Everything made for this Tarvel will be listed here." />;
}
