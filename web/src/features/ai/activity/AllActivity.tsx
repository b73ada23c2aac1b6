// The Activity page's feed across the tarvel's workstreams: cards without
// pinning, learnings left out, each naming its workstream.
import { useEffect, useState } from 'react';
import { useNavigate } from 'react-router';
import { useAiActivity } from './context.ts';
import { collectionClasses, collectionTitle } from './collection.ts';
import type { ListScope } from './query-state.ts';
import type { CollectionItem } from './services.ts';
import { FeedRow } from './WorkstreamDetail.tsx';

export function AllActivity({ tarvelId, scope, search, workstreamPath }: { tarvelId: string; scope: ListScope; search: string; workstreamPath: (id: string) => string }) {
  const env = useAiActivity();
  const navigate = useNavigate();
  const [items, setItems] = useState<CollectionItem[] | null>(null);
  const classes = collectionClasses(scope);
  const classKey = classes?.join(',') ?? '';
  useEffect(() => {
    let live = true;
    env.services.collection(tarvelId, search, classKey === '' ? null : classKey.split(',')).then(
      (answer) => live && setItems(answer),
      () => live && setItems([]),
    );
    return () => {
      live = false;
    };
  }, [env.services, tarvelId, search, classKey]);
  const shown = (items ?? []).filter((entry) => entry.item.kind !== 'LEARNING');
  if (shown.length === 0) return null;
  const now = Date.now();
  return (
    <section className="ai-activity-card" aria-label={collectionTitle(scope)}>
      <h3>{collectionTitle(scope)}</h3>
      <ol className="ai-activity-feed">
        {shown.map(({ item, sourceWorkstream }) => (
          <li key={sourceWorkstream.id + ':' + item.id} className="ai-activity-collection__item">
            <a
              href={workstreamPath(sourceWorkstream.id)}
              onClick={(event) => {
                event.preventDefault();
                navigate(workstreamPath(sourceWorkstream.id));
              }}
            >
              {sourceWorkstream.name}
            </a>
            <ul>
              <FeedRow item={item} now={now} />
            </ul>
          </li>
        ))}
      </ol>
    </section>
  );
}
