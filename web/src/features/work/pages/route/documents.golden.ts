// The shapes of the page route's documents, held by the documents table
// beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as pages from './tarvelPages.ts';

const node = (n: unknown) => n as ConcreteRequest;
const FINDING = 'path code message severity';
const PAGE =
  'id tarvelId slug kind title icon purpose recordType { id key singular plural } isRecordView ' +
  `appliedRevision { id number createdAt createdBySessionId revertsRevisionId definition } inBar problems { ${FINDING} } updatedAt webUrl`;
const DRAFT = `id pageId baseRevisionId version status kind title definition findings { ${FINDING} } valid requestedBy createdBySessionId previewUrl changeSummary expiresAt`;
const BAR = 'tarvelId version entries';

export const PAGES_DOCUMENTS: [ConcreteRequest, string][] = [
  [node(pages.tarvelPagesQuery), `($tarvelId: ID!) tarvelPages(tarvelId) { tarvelId viewerCanEdit viewerCanBuild bar { ${BAR} } pages { ${PAGE} } recordViews { ${PAGE} } drafts { ${DRAFT} } }`],
  [node(pages.tarvelPagesDataQuery), '($tarvelId: ID!, $revisionId: ID, $draftId: ID, $recordId: ID, $filter: String) tarvelPageData(tarvelId, revisionId, draftId, recordId, filter)'],
  [
    node(pages.tarvelPagesModuleDataQuery),
    '($tarvelId: ID!, $revisionId: ID, $draftId: ID, $recordId: ID, $filter: String, $moduleId: String!, $cursor: String, $rangeStart: String, $search: String, $chip: String) ' +
      'tarvelPageModuleData(tarvelId, revisionId, draftId, recordId, filter, moduleId, cursor, rangeStart, search, chip)',
  ],
  [node(pages.tarvelPagesDraftMutation), `($input: DraftTarvelPageInput!) draftTarvelPage(input) { draft { ${DRAFT} } findings { ${FINDING} } previewSummary }`],
  [node(pages.tarvelPagesApplyMutation), `($input: ApplyTarvelPageDraftInput!) applyTarvelPageDraft(input) { stale undoRevisionId page { ${PAGE} } revision { id number } bar { ${BAR} } }`],
  [node(pages.tarvelPagesDiscardMutation), '($draftId: ID!) discardTarvelPageDraft(draftId) { id status }'],
  [node(pages.tarvelPagesRevertMutation), `($pageId: ID!, $revisionId: ID!) revertTarvelPage(pageId, revisionId) { ${PAGE} }`],
  [node(pages.tarvelPagesRemoveMutation), `($pageId: ID!) removeTarvelPage(pageId) { pageId bar { ${BAR} } }`],
  [node(pages.tarvelPagesSetPageBarMutation), `($tarvelId: ID!, $expectedVersion: Int!, $entries: [ID!]!) setTarvelPageBar(tarvelId, expectedVersion, entries) { ${BAR} }`],
];
