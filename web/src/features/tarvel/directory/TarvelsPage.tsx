// The tarvels page: the directory beside the chosen tarvel.
import type { ReactNode } from 'react';
import { Button } from '@ground/kit/index.ts';
import { EmptyState } from '@ground/kit/index.ts';
import { ListDetailSplit } from '@ground/kit/index.ts';
import { TarvelsDirectory, type TarvelsDirectoryProps } from './TarvelsDirectory';

export const TARVELS_SPLIT_STORAGE_KEY = 'tarvels:l1-left-pane:tarvels:v1';

export interface TarvelsPageProps extends TarvelsDirectoryProps {
  // The open tarvel's pane, or null for none.
  detail: ReactNode | null;
  onBack: () => void;
  onCreateNew?: () => void;
}

function EmptyDetail({ onCreateNew }: { onCreateNew?: () => void }) {
  return (
    <EmptyState
      size="lg"
      title="Tarvel detail"
      message="Select a tarvel to open the conversation here."
      action={onCreateNew ? <Button onClick={onCreateNew}>Create new tarvel</Button> : undefined}
    />
  );
}

export function TarvelsPage({ detail, onBack, onCreateNew, ...directory }: TarvelsPageProps) {
  return (
    <div data-slot="tarvels-page">
      <ListDetailSplit
        storageKey={TARVELS_SPLIT_STORAGE_KEY}
        list={<TarvelsDirectory variant="card" {...directory} />}
        detail={detail}
        emptyDetail={<EmptyDetail onCreateNew={onCreateNew} />}
        onBack={onBack}
        backLabel="Back to tarvels"
      />
    </div>
  );
}
