// What the page hands each module body.
import type { ReactNode } from 'react';
import type { PageRecord } from './data.ts';

export type ModuleDefinition = { id: string; type: string; v?: number; span?: 4 | 6 | 8 | 12; title?: string; actions?: unknown[]; [key: string]: unknown };

export type ReadMoreArgs = { cursor?: string | null; rangeStart?: string | null; search?: string | null; chip?: string | null };

export type ModuleContext = {
  tarvelId: string;
  tarvelSlug: string;
  workspace: string;
  pageId: string | null;
  revisionId: string | null;
  draftId: string | null;
  recordId: string | null;
  // The page-wide filter value.
  filter: string | null;
  timeZone: string;
  now: () => Date;
  // Reads another page of this module (cursor, date range, search, chip); answers one ModuleData.
  readMore(args: ReadMoreArgs): Promise<unknown>;
  // The actions of a module or of one of its records.
  renderActions(args: { module: ModuleDefinition; record: PageRecord | null }): ReactNode;
  // False while a draft is previewed: buttons off.
  applied: boolean;
  // The page's own record (a record page only), for the modules that show
  // it when their own answer does not carry it.
  record?: PageRecord | null;
  // Sends the text of a capture module to where it goes (its `into` and
  // `group`); rejects with a message to show. Without it the field is off.
  onCapture?(args: { module: ModuleDefinition; text: string }): Promise<void>;
};
