// The kinds of tarvel offered when the purpose cannot be read.
export const KINDS = [
  { key: 'client_work', label: 'Delivering client projects' },
  { key: 'pipeline', label: 'Sales or fundraising' },
  { key: 'hiring', label: 'Hiring' },
  { key: 'intake', label: 'Orders or requests coming in' },
  { key: 'product', label: 'Building software' },
  { key: 'team_process', label: 'A review or checklist you repeat' },
  { key: 'operations', label: 'Running a place' },
  { key: 'content', label: 'Publishing on a schedule' },
  { key: 'event_trip', label: 'Planning an event or trip' },
  { key: 'research', label: 'Making a decision' },
  { key: 'personal', label: 'Your own week' },
  { key: 'hub', label: 'A home for a Slack channel or community' },
  { key: 'build', label: 'An app you\'ll make in Tarvels' },
] as const;

export const kindLabel = (key: string): string => KINDS.find((k) => k.key === key)?.label ?? key;
