// The tarvels page: the directory beside the chosen tarvel.
import type { ReactNode } from 'react';
import { ArrowLeft } from 'lucide-react';
import { Button } from '../kit/controls';
import { EmptyState } from '../kit/blocks';
import { ResizablePanels } from '../kit/layout';
import { SMALL_SCREEN_QUERY, useMediaQuery } from '../kit/surfaces';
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
  const small = useMediaQuery(SMALL_SCREEN_QUERY);
  const list = <TarvelsDirectory variant="card" {...directory} />;
  if (small) {
    return detail ? (
      <div data-slot="tarvels-page" data-pane="detail">
        <Button variant="ghost" size="sm" onClick={onBack}>
          <ArrowLeft aria-hidden="true" size={14} />
          Back to tarvels
        </Button>
        {detail}
      </div>
    ) : (
      <div data-slot="tarvels-page" data-pane="list">
        {list}
      </div>
    );
  }
  return (
    <div data-slot="tarvels-page">
      <ResizablePanels
        storageKey={TARVELS_SPLIT_STORAGE_KEY}
        panels={[
          { id: 'list', defaultSize: 30, minSize: 22, maxSize: 44, content: list },
          { id: 'detail', defaultSize: 70, minSize: 44, content: detail ?? <EmptyDetail onCreateNew={onCreateNew} /> },
        ]}
      />
    </div>
  );
}
