// Pages: a tarvel's pages at their route, drafts previewed and applied, and
// a record shown through its type's registered record view.
export { TarvelPageRouteDesktop, type TarvelPageRouteProps } from './route/TarvelPageRouteDesktop.tsx';
export { RecordViewPage, type RecordViewPageProps } from './route/RecordViewPage.tsx';
export { AiSessionEventsContext, runsEventSource, type AiSessionEventSource, type RunsLike } from './route/ai-events.ts';
export { PagesServiceContext, relayPagesService, usePagesService, type PagesService } from './route/service.ts';
export { FindingsList } from './route/DraftPanel.tsx';
export { PAGE_TEXTS } from './route/texts.ts';
export { draftLinksIn, pageFilterKey, type AiSessionEvent, type DraftLink } from './route/rules.ts';
export type * from './route/types.ts';
export { tarvelPageActionsUndoMutation, type TarvelPageActionsUndoMutation } from './actions/index.ts';
