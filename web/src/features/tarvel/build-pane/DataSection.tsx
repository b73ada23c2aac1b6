// Build › Data: the record types the tarvel keeps, and how their syncs fare.
import { Alert, Button, EmptyState } from '@ground/kit/index.ts';
import type { RecordType } from './types.ts';
import { fieldsText, keeperText, scheduleText, syncHealth, type SyncAction } from './wording.ts';

export const DATA_EMPTY_TITLE = 'No data yet';
export const DATA_EMPTY_TEXT = 'The lists this Tarvel keeps, like bookings or bugs, show up here. Build makes them from what this Tarvel is for.';

export function DataSection({ recordTypes, onOpenBuild, onOpenAdapter, formatTime }: {
  recordTypes: RecordType[];
  onOpenBuild(): void;
  onOpenAdapter(adapterId: string, target: SyncAction): void;
  formatTime(iso: string): string;
}) {
  if (recordTypes.length === 0) {
    return <EmptyState title={DATA_EMPTY_TITLE} message={DATA_EMPTY_TEXT} action={<Button onClick={onOpenBuild}>Open Build</Button>} />;
  }
  return (
    <ul className="build-list" aria-label="Record types">
      {recordTypes.map((type) => {
        const health = type.sync ? syncHealth(type.sync, formatTime) : null;
        const schedule = type.keptBy === 'sync' ? scheduleText(type.sync?.everyMinutes ?? null) : null;
        return (
          <li key={type.id} className="build-item" aria-label={type.name}>
            <h3>{type.name}</h3>
            <p>{fieldsText(type.fieldCount)}</p>
            {type.storedIn ? <p>Stored in {type.storedIn.name}</p> : null}
            {type.shownOn.length > 0 ? <p>Shown on {type.shownOn.join(', ')}</p> : null}
            <p>{schedule ? `${keeperText(type)} · ${schedule}` : keeperText(type)}</p>
            {health && type.sync ? (
              <Alert variant="destructive" title={health.text}>
                {health.detail ? <p>{health.detail}</p> : null}
                <Button variant="outline" size="sm" onClick={() => onOpenAdapter(type.sync!.adapterId, health.action.target)}>
                  {health.action.label}
                </Button>
              </Alert>
            ) : null}
          </li>
        );
      })}
    </ul>
  );
}
