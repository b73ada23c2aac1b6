// App properties as the service keeps them, and the Apps & Themes home of
// each tarvel. Every change names the revision it was made against: an
// older one is refused (CONFLICT) and nothing changes; a change that lands
// grows the revision. Changing the style preset publishes a new App
// version (a new publication and release). Outside access is refused for
// an App that must stay in the workspace. A workflow run that needs repair
// can be resumed; a provider's outcome is confirmed once, and a run whose
// outcomes are all confirmed has succeeded. Every change is logged.
//
// Control routes: `POST app-properties/seed` ({apps: [{id, tarvelId,
// title, description, presentation, properties}], homes: [{tarvelId, items,
// entries}]}) and `GET app-properties/state` (the properties by App id and
// the change log).
import { GraphQLError } from 'graphql';
import type { FixtureProblem, ModelControlAnswer, RecordChecker, StandinModel } from '../../contract.ts';
import { isRecord } from '../../records.ts';

type Json = Record<string, unknown>;

export interface AppPropertiesSeedApp {
  id: string;
  tarvelId?: string;
  title: string;
  description?: string | null;
  presentation?: string;
  properties: Json;
}

export interface AppPropertiesSeed {
  apps?: AppPropertiesSeedApp[];
  homes?: { tarvelId: string; items?: Json[]; entries?: Json[] }[];
}

export const STALE_APP = 'This App changed since you opened it. Reload to see the latest.';
export const APP_GONE = 'This App isn’t here any more.';
export const WORKSPACE_ONLY = "Can't be shared outside the workspace.";

export const STYLE_PRESETS = ['NONE', 'TARVELS_V1', 'TARVELS_V2', 'TARVELS_V3', 'TARVELS_V4', 'TARVELS_V5', 'TARVELS_V6'];
const AUDIENCES = ['TARVEL', 'WORKSPACE', 'SPECIFIC_PEOPLE', 'PUBLIC'];
const GENERAL_ACCESS = ['RESTRICTED', 'PUBLIC'];
const OUTCOMES = ['APPLIED', 'NOT_APPLIED'];

const OPERATIONS = new Set([
  'artifactGraphqlAppPropertiesQuery',
  'artifactGraphqlUpdateAppMetadataMutation',
  'artifactGraphqlUpdateAppSharingMutation',
  'artifactGraphqlSetAppExternalAccessMutation',
  'artifactGraphqlApproveAppExternalAccessMutation',
  'artifactGraphqlSetAppStylePresetMutation',
  'artifactGraphqlResumeAppWorkflowRunMutation',
  'artifactGraphqlReconcileAppWorkflowEffectMutation',
  'appsHomeQuery',
]);

const copy = <T>(value: T): T => structuredClone(value);
const text = (value: unknown): string => (typeof value === 'string' ? value : '');
const refuse = (message: string, code: string) => new GraphQLError(message, { extensions: { code } });

// A seeded App's properties with the lists a page iterates filled in.
function withDefaults(properties: Json): Json {
  const access = isRecord(properties.accessSummary) ? properties.accessSummary : {};
  return {
    revision: 1,
    manifestVersion: null,
    activePublicationId: null,
    authorityDigest: null,
    publication: null,
    appearance: null,
    externalAccess: null,
    ...copy(properties),
    permissionGroups: copy(Array.isArray(properties.permissionGroups) ? properties.permissionGroups : []),
    accessSummary: { connections: [], creates: [], sendsOutside: false, workspaceOnlyReason: null, assistants: [], ...copy(access) },
    workflows: copy(Array.isArray(properties.workflows) ? properties.workflows : []),
  };
}

export function appPropertiesSeedProblems(checker: RecordChecker, section: unknown): FixtureProblem[] {
  if (section === undefined) return [];
  if (!isRecord(section)) return [{ path: 'appProperties', expected: 'an object', message: 'appProperties: expected {apps, homes}' }];
  const problems: FixtureProblem[] = problemsOf(section as AppPropertiesSeed).map((message) => ({ path: 'appProperties', expected: 'an App properties seed', message: 'appProperties: ' + message }));
  const seed = section as AppPropertiesSeed;
  for (const [i, app] of (Array.isArray(seed.apps) ? seed.apps : []).entries()) {
    if (isRecord(app) && isRecord(app.properties)) problems.push(...checker.checkRecord('AppProperties', withDefaults(app.properties), `appProperties.apps[${i}].properties`));
  }
  for (const [h, home] of (Array.isArray(seed.homes) ? seed.homes : []).entries()) {
    if (!isRecord(home)) continue;
    for (const [i, item] of (Array.isArray(home.items) ? home.items : []).entries()) problems.push(...checker.checkRecord('AppsHomeItem', item, `appProperties.homes[${h}].items[${i}]`));
    for (const [i, entry] of (Array.isArray(home.entries) ? home.entries : []).entries()) problems.push(...checker.checkRecord('AppsHomeEntry', entry, `appProperties.homes[${h}].entries[${i}]`));
  }
  return problems;
}

function problemsOf(seed: AppPropertiesSeed): string[] {
  const problems: string[] = [];
  if (seed.apps !== undefined && !Array.isArray(seed.apps)) problems.push('apps: expected a list');
  if (seed.homes !== undefined && !Array.isArray(seed.homes)) problems.push('homes: expected a list');
  for (const [i, app] of (Array.isArray(seed.apps) ? seed.apps : []).entries()) {
    if (!isRecord(app) || !text(app.id).startsWith('app_') || !text(app.title) || !isRecord(app.properties)) problems.push(`apps[${i}] needs an id ("app_…"), a title and properties`);
  }
  for (const [i, home] of (Array.isArray(seed.homes) ? seed.homes : []).entries()) {
    if (!isRecord(home) || !text(home.tarvelId)) problems.push(`homes[${i}] needs a tarvelId`);
  }
  return problems;
}

type AppState = { id: string; tarvelId: string | null; title: string; description: string | null; presentation: string; properties: Json };

export class AppPropertiesModel implements StandinModel {
  private apps = new Map<string, AppState>();
  private homes = new Map<string, { items: Json[]; entries: Json[] }>();
  private log: Json[] = [];
  private counter = 0;

  // `origin` is where the service's public App links point.
  constructor(
    private readonly origin: () => string,
    private readonly clock: () => number = Date.now,
  ) {}

  reset(): void {
    this.apps.clear();
    this.homes.clear();
    this.log = [];
    this.counter = 0;
  }

  seed(seed: AppPropertiesSeed | undefined): string[] {
    if (seed === undefined) return [];
    const problems = problemsOf(seed);
    if (problems.length > 0) return problems;
    for (const app of seed.apps ?? []) {
      this.apps.set(app.id, {
        id: app.id,
        tarvelId: app.tarvelId ?? null,
        title: app.title,
        description: app.description ?? null,
        presentation: app.presentation ?? 'app',
        properties: withDefaults(app.properties),
      });
    }
    for (const home of seed.homes ?? []) this.homes.set(home.tarvelId, { items: copy(home.items ?? []), entries: copy(home.entries ?? []) });
    return [];
  }

  private answer(app: AppState): Json {
    return { id: app.id, title: app.title, description: app.description, presentation: app.presentation, properties: copy(app.properties) };
  }

  // The App a change is for, at the revision the change was made against.
  private change(operation: string, args: Json, expected: 'revision' | 'none', apply: (app: AppState) => void): Json {
    this.log.push({ operation, ...copy(args) });
    const app = this.apps.get(text(args.appId));
    if (!app) throw refuse(APP_GONE, 'NOT_FOUND');
    if (expected === 'revision' && args.expectedRevision !== app.properties.revision) throw refuse(STALE_APP, 'CONFLICT');
    apply(app);
    app.properties.revision = (app.properties.revision as number) + 1;
    return this.answer(app);
  }

  private id(prefix: string): string {
    this.counter += 1;
    return `${prefix}_${this.counter}`;
  }

  private externalAccess(app: AppState): Json {
    const current = isRecord(app.properties.externalAccess) ? app.properties.externalAccess : null;
    return current ?? { enabled: false, shareUrl: null, generalAccess: 'RESTRICTED', recipients: [] };
  }

  private workspaceOnly(app: AppState): boolean {
    const reason = (app.properties.accessSummary as Json).workspaceOnlyReason;
    return typeof reason === 'string' && reason !== '';
  }

  private runs(app: AppState): Json[] {
    return (app.properties.workflows as Json[]).flatMap((w) => (Array.isArray(w.runs) ? (w.runs as Json[]) : []));
  }

  private root(): Json {
    return {
      app: ({ id }: { id: string }) => {
        const app = this.apps.get(id);
        return app ? this.answer(app) : null;
      },
      appsHome: ({ tarvelId }: { tarvelId: string }) => {
        const home = this.homes.get(tarvelId);
        return { tarvelId, items: copy(home?.items ?? []), entries: copy(home?.entries ?? []) };
      },
      updateAppMetadata: (args: Json) =>
        this.change('updateAppMetadata', args, 'revision', (app) => {
          if (typeof args.title === 'string') {
            if (args.title.trim() === '') throw refuse('An App needs a title.', 'BAD_USER_INPUT');
            app.title = args.title.trim();
          }
          if (typeof args.description === 'string') app.description = args.description.trim() === '' ? null : args.description.trim();
        }),
      updateAppSharing: (args: Json) =>
        this.change('updateAppSharing', args, 'revision', (app) => {
          const audience = text(args.audience);
          if (!AUDIENCES.includes(audience)) throw refuse('Choose who can open this App.', 'BAD_USER_INPUT');
          if (audience === 'PUBLIC' && this.workspaceOnly(app)) throw refuse(WORKSPACE_ONLY, 'FAILED_PRECONDITION');
          const publication = isRecord(app.properties.publication) ? app.properties.publication : { releaseId: null, publishedAt: null, capabilities: [] };
          app.properties.publication = { ...publication, audience };
        }),
      setAppExternalAccess: (args: Json) =>
        this.change('setAppExternalAccess', args, 'revision', (app) => {
          if (args.enabled === true && this.workspaceOnly(app)) throw refuse(WORKSPACE_ONLY, 'FAILED_PRECONDITION');
          const general = args.generalAccess === null || args.generalAccess === undefined ? null : text(args.generalAccess);
          if (general !== null && !GENERAL_ACCESS.includes(general)) throw refuse('Choose who the link is for.', 'BAD_USER_INPUT');
          const access = this.externalAccess(app);
          const enabled = args.enabled === true;
          app.properties.externalAccess = {
            ...access,
            enabled,
            generalAccess: general ?? access.generalAccess,
            shareUrl: enabled ? (access.shareUrl ?? `${this.origin()}/app/${encodeURIComponent(app.id)}`) : access.shareUrl,
          };
        }),
      approveAppExternalAccess: (args: Json) =>
        this.change('approveAppExternalAccess', args, 'none', (app) => {
          const recipient = (this.externalAccess(app).recipients as Json[]).find((r) => r.id === args.recipientId);
          if (!recipient) throw refuse('This person no longer asks for access.', 'NOT_FOUND');
          recipient.status = 'APPROVED';
        }),
      setAppStylePreset: (args: Json) =>
        this.change('setAppStylePreset', args, 'revision', (app) => {
          const preset = text(args.preset);
          if (!STYLE_PRESETS.includes(preset)) throw refuse('Choose a Tarvels style.', 'BAD_USER_INPUT');
          const appearance = isRecord(app.properties.appearance) ? app.properties.appearance : { preset: 'NONE', canManageTheme: true, blockedReason: null, theme: null };
          if (appearance.canManageTheme === false) throw refuse(text(appearance.blockedReason) || 'You can’t change how this App looks.', 'FORBIDDEN');
          if ((appearance.preset ?? 'NONE') === preset) throw refuse('This App already uses these styles.', 'FAILED_PRECONDITION');
          app.properties.appearance = { ...appearance, preset };
          // A new version of the App wears the new styles.
          const publicationId = this.id('apppub');
          const publication = isRecord(app.properties.publication) ? app.properties.publication : { audience: 'TARVEL', capabilities: [] };
          app.properties.activePublicationId = publicationId;
          app.properties.publication = { ...publication, releaseId: this.id('apprel'), publishedAt: new Date(this.clock()).toISOString() };
        }),
      resumeAppWorkflowRun: (args: Json) =>
        this.change('resumeAppWorkflowRun', args, 'none', (app) => {
          const run = this.runs(app).find((r) => r.id === args.runId);
          if (!run) throw refuse('This run isn’t here any more.', 'NOT_FOUND');
          if (run.status !== 'NEEDS_REPAIR') throw refuse('This run doesn’t need a repair.', 'FAILED_PRECONDITION');
          run.status = 'RUNNING';
          run.error = null;
        }),
      reconcileAppWorkflowEffect: (args: Json) =>
        this.change('reconcileAppWorkflowEffect', args, 'none', (app) => {
          const outcome = text(args.outcome);
          if (!OUTCOMES.includes(outcome)) throw refuse('Say whether the change was applied.', 'BAD_USER_INPUT');
          const run = this.runs(app).find((r) => Array.isArray(r.effects) && (r.effects as Json[]).some((e) => e.id === args.effectId));
          const effect = (run?.effects as Json[] | undefined)?.find((e) => e.id === args.effectId);
          if (!run || !effect) throw refuse('This outcome isn’t here any more.', 'NOT_FOUND');
          if (effect.outcome !== 'UNKNOWN') throw refuse('This outcome was already confirmed.', 'FAILED_PRECONDITION');
          effect.outcome = outcome;
          if (run.status === 'AWAITING_OUTCOME' && (run.effects as Json[]).every((e) => e.outcome !== 'UNKNOWN')) run.status = 'SUCCEEDED';
        }),
    };
  }

  rootFor(operationName: string | undefined): Record<string, unknown> | undefined {
    return operationName !== undefined && OPERATIONS.has(operationName) ? this.root() : undefined;
  }

  control(key: string, body: Json): ModelControlAnswer | undefined {
    switch (key) {
      case 'POST app-properties/seed': {
        const problems = this.seed(body as AppPropertiesSeed);
        return problems.length > 0 ? { ok: false, error: problems.join('; ') } : { ok: true, value: null };
      }
      case 'GET app-properties/state':
        return {
          ok: true,
          value: { apps: Object.fromEntries([...this.apps].map(([id, app]) => [id, { title: app.title, description: app.description, properties: copy(app.properties) }])), requests: copy(this.log) },
        };
      default:
        return undefined;
    }
  }
}
