// "Join existing tarvel": every visible tarvel, to open and review before
// joining; no create or join buttons here.
import { Sheet } from '@ground/kit/index.ts';
import { TarvelsDirectory, type TarvelsDirectoryProps } from './TarvelsDirectory';
import type { DirectoryEntry } from './rules';

export interface JoinTarvelSheetProps extends Omit<TarvelsDirectoryProps, 'onJoin' | 'onCreate' | 'showJoin' | 'initialFilter' | 'onReorder'> {
  open: boolean;
  onOpenChange: (open: boolean) => void;
}

export function JoinTarvelSheet({ open, onOpenChange, onOpen, ...directory }: JoinTarvelSheetProps) {
  const choose = (entry: DirectoryEntry) => {
    onOpenChange(false);
    onOpen(entry);
  };
  return (
    <Sheet open={open} onOpenChange={onOpenChange} title="Join existing tarvel" description="Browse visible tarvels, then open one to review and join it.">
      <TarvelsDirectory {...directory} onOpen={choose} showJoin={false} initialFilter={{ view: 'all', activity: 'any' }} />
    </Sheet>
  );
}
