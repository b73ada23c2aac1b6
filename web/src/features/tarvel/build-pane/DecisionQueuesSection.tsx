// Build › Automation: the tarvel's decision queues, where a Bot, Tool or
// check waits for a person.
import type { DecisionQueue } from './types.ts';
import { DECIDERS_NOTE, QUEUES_ARCHIVED, QUEUES_EMPTY, queueLines } from './wording.ts';

export function DecisionQueuesSection({ queues, archived }: { queues: DecisionQueue[]; archived: boolean }) {
  return (
    <section aria-label="Decision queues" className="build-queues">
      <h3>Decision queues</h3>
      {archived ? <p>{QUEUES_ARCHIVED}</p> : null}
      {queues.length === 0 ? (
        <p>{QUEUES_EMPTY}</p>
      ) : (
        <ul className="build-list">
          {queues.map((queue) => {
            const lines = queueLines(queue);
            return (
              <li key={queue.id} className="build-item" aria-label={queue.name}>
                <h4>{queue.name}</h4>
                <p>{lines.open}</p>
                <dl>
                  <dt>Who decides</dt>
                  <dd>
                    {lines.deciders}
                    <br />
                    {DECIDERS_NOTE}
                  </dd>
                  <dt>Who raises</dt>
                  <dd>{lines.raisers.join(', ')}</dd>
                  <dt>Once answered</dt>
                  <dd>{lines.answered}</dd>
                </dl>
                {lines.closes ? <p>{lines.closes}</p> : null}
                <p>{lines.notify}</p>
                <p>{lines.reason}</p>
              </li>
            );
          })}
        </ul>
      )}
    </section>
  );
}
