// AI sessions and the Activity page: the explorer, one AI session's detail,
// the day view, and their routes inside a tarvel's page.
export { ActivityHome, TarvelActivityTypeHomeRoute, TarvelWorkstreamDetailRoute, workstreamPathOf, type ActivityPlace } from './routes.tsx';
export { AiActivityContext, type AiActivityEnvironment } from './context.ts';
export { WorkstreamDetail } from './WorkstreamDetail.tsx';
export { relayAiActivityServices, type AiActivityServices } from './services.ts';
export { runtimeLabel, RUNTIME_LABELS, type Runtime } from './runtimes.ts';
