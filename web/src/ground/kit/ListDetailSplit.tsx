// A list beside its detail. The split is kept under the page's storage key;
// on small screens one pane shows at a time, the detail under a back header.
import { useCallback, useState, type ReactNode } from 'react';
import { Group, Panel, Separator, type Layout } from 'react-resizable-panels';
import { ArrowLeft } from 'lucide-react';
import { SMALL_SCREEN_QUERY, useMediaQuery } from './surfaces.tsx';
import { DEFAULT_SPLIT_LIMITS, initialListSize, splitRecorder, type SplitLimits } from './split-layout.ts';

export interface ListDetailSplitProps {
  // Local storage key of this page's split record.
  storageKey: string;
  list: ReactNode;
  // The chosen item's pane; null shows `emptyDetail` (wide) or the list (small).
  detail: ReactNode | null;
  emptyDetail?: ReactNode;
  // Small screens: the back header's action and label.
  onBack?: () => void;
  backLabel?: string;
  limits?: SplitLimits;
  defaultListSize?: number;
}

function readStored(key: string): string | null {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
}

export function ListDetailSplit({ storageKey, list, detail, emptyDetail = null, onBack, backLabel = 'Back', limits = DEFAULT_SPLIT_LIMITS, defaultListSize }: ListDetailSplitProps) {
  const small = useMediaQuery(SMALL_SCREEN_QUERY);
  const [listSize] = useState(() => initialListSize(readStored(storageKey), limits, defaultListSize));
  const [record] = useState(() =>
    splitRecorder((text) => {
      try {
        localStorage.setItem(storageKey, text);
      } catch {
        // a full storage keeps the split for this page only
      }
    }, limits),
  );
  const onLayoutChanged = useCallback((layout: Layout) => {
    if (typeof layout.list === 'number') record(layout.list);
  }, [record]);

  if (small) {
    if (detail === null) return <div data-slot="list-detail" data-pane="list">{list}</div>;
    return (
      <div data-slot="list-detail" data-pane="detail">
        <header data-slot="list-detail-back">
          <button type="button" onClick={onBack}>
            <ArrowLeft aria-hidden="true" size={14} />
            {backLabel}
          </button>
        </header>
        {detail}
      </div>
    );
  }
  const ceiling = Math.min(limits.listMax, 100 - limits.detailMin);
  return (
    <div data-slot="list-detail" data-pane="both">
      <Group orientation="horizontal" defaultLayout={{ list: listSize, detail: 100 - listSize }} onLayoutChanged={onLayoutChanged}>
        <Panel id="list" defaultSize={`${listSize}%`} minSize={`${Math.min(limits.listMin, ceiling)}%`} maxSize={`${ceiling}%`}>
          {list}
        </Panel>
        <Separator className="kit-resizable-handle" data-slot="resizable-handle" />
        <Panel id="detail" defaultSize={`${100 - listSize}%`} minSize={`${limits.detailMin}%`}>
          {detail ?? emptyDetail}
        </Panel>
      </Group>
    </div>
  );
}
