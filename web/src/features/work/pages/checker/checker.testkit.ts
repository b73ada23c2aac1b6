import type { CheckerRecordType, CheckerTarvel } from './types.ts';

const task: CheckerRecordType = {
  id: 'rtype_task',
  key: 'task',
  singular: 'Task',
  plural: 'Tasks',
  tableId: 'dt_tasks',
  fields: [
    { id: 'dtcol_title', key: 'title', label: 'Title', kind: 'text', roles: ['title'], required: true },
    {
      id: 'dtcol_status',
      key: 'status',
      label: 'State',
      kind: 'select',
      roles: ['status'],
      options: [
        { id: 'opt_todo', label: 'To do', aliases: ['open'] },
        { id: 'opt_doing', label: 'Doing' },
        { id: 'opt_done', label: 'Done' },
        { id: 'opt_old', label: 'Parked', retired: true },
      ],
    },
    { id: 'dtcol_due', key: 'due', label: 'Due date', kind: 'date' },
    { id: 'dtcol_starts', key: 'starts', label: 'Starts', kind: 'date' },
    { id: 'dtcol_estimate', key: 'estimate', label: 'Estimate', kind: 'number' },
    { id: 'dtcol_cost', key: 'cost', label: 'Cost', kind: 'currency', currency: 'EUR' },
    { id: 'dtcol_tags', key: 'tags', label: 'Tags', kind: 'multiselect', options: [{ id: 'opt_red', label: 'red' }] },
    { id: 'dtcol_project', key: 'project', label: 'Project', kind: 'reference', reference: true },
    { id: 'dtcol_score', key: 'score', label: 'Score', kind: 'number', computed: true },
    { id: 'dtcol_assignee', key: 'assignee', label: 'Assignee', kind: 'user' },
    { id: 'dtcol_place', key: 'place', label: 'Place', kind: 'select', options: [{ id: 'opt_oslo', label: 'Oslo' }] },
  ],
};

const event: CheckerRecordType = {
  id: 'rtype_event',
  key: 'event',
  singular: 'Event',
  plural: 'Events',
  tableId: 'dt_events',
  fields: [
    { id: 'dtcol_name', key: 'name', label: 'Name', kind: 'text', roles: ['title'] },
    { id: 'dtcol_begins', key: 'begins', label: 'Begins', kind: 'date', roles: ['start'] },
    { id: 'dtcol_ends', key: 'ends', label: 'Ends', kind: 'date', roles: ['end'] },
    { id: 'dtcol_price', key: 'price', label: 'Price', kind: 'currency', currency: 'USD', roles: ['amount'] },
    { id: 'dtcol_host', key: 'host', label: 'Host', kind: 'user', roles: ['owner'] },
    { id: 'dtcol_eplace', key: 'place', label: 'Place', kind: 'select', options: [{ id: 'opt_hall', label: 'Hall' }] },
    { id: 'dtcol_uid', key: 'uid', label: 'Calendar id', kind: 'text', sourceType: 'calendar.uid', kept: true, required: true },
  ],
};

const ticket: CheckerRecordType = {
  id: 'rtype_ticket',
  key: 'ticket',
  singular: 'Ticket',
  plural: 'Tickets',
  tableId: 'dt_tickets',
  keptBy: 'sync',
  fields: [{ id: 'dtcol_subject', key: 'subject', label: 'Subject', kind: 'text', roles: ['title'], kept: true }],
};

export const tarvel: CheckerTarvel = {
  recordTypes: [task, event, ticket],
  skills: ['triage', 'weekly-review'],
  functions: [
    {
      id: 'fn_mail',
      name: 'Mailer',
      operations: [
        {
          name: 'send',
          inputSchema: {
            type: 'object',
            required: ['to', 'subject'],
            properties: { to: { type: 'string' }, subject: { type: 'string' }, body: { type: 'string' } },
            additionalProperties: false,
          },
        },
        { name: 'ping', inputSchema: { type: 'string' } },
      ],
    },
  ],
  pages: [
    { id: 'tpg_overview', slug: 'overview', kind: 'route', for: null },
    { id: 'tpg_overview2', slug: 'overview-2', kind: 'route', for: null },
    { id: 'tpg_eventview', slug: null, kind: 'record', for: 'event' },
  ],
};

// A route page around the modules given.
export function routePage(modules: unknown[], extra: Record<string, unknown> = {}): Record<string, unknown> {
  return { schemaVersion: 1, id: 'plan', title: 'Plan', modules, ...extra };
}

export function recordView(modules: unknown[], extra: Record<string, unknown> = {}): Record<string, unknown> {
  return { schemaVersion: 1, kind: 'record', for: 'type:event', modules, ...extra };
}
