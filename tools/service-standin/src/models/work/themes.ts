// Themes as the service keeps them: a working draft with a revision that
// grows with every change, saved versions with a current one, an archived
// flag, Apps' assignments of a version (frozen once their source is
// archived or gone), the workspace default and generations that finish
// after a seeded number of polls. Every change names the revision it was
// made against; an older one is refused STALE_REVISION and changes nothing.
// Saves, restores, creations and duplicates answer once per request id.
//
// Control routes: `POST themes/seed` ({themes, apps, generationPolls,
// generatedDefinition}), `POST themes/refuse` ({field, code?, message?}:
// the next call of that root field answers that error), `GET themes/state`
// (themes, apps, generations and the request log).
import type { FixtureProblem, ModelControlAnswer, RecordChecker, StandinModel } from '../../contract.ts';
import { isRecord } from '../../records.ts';

type Json = Record<string, unknown>;

export interface ThemeVersionRecord {
  id: string;
  version: number;
  definition: Json;
  note?: string | null;
  createdAt?: string;
}

export interface ThemeRecord {
  id: string;
  name: string;
  description?: string | null;
  definition: Json;
  workingRevision: number;
  archived: boolean;
  currentVersionId: string | null;
  versions: ThemeVersionRecord[];
  isWorkspaceDefault: boolean;
  canEdit: boolean;
  updatedAt: string;
}

export interface AppThemeRecord {
  appId: string;
  preset: string | null;
  canManageTheme: boolean;
  blockedReason: string | null;
  themeId: string | null;
  themeVersionId: string | null;
  assignmentRevision: number;
  followState: 'active' | 'frozen';
  // the version the App shows, kept when its source goes away
  definition: Json | null;
  themeName: string | null;
  themeVersion: number | null;
}

export interface ThemesSeed {
  themes?: (Partial<ThemeRecord> & { id: string; name: string })[];
  apps?: (Partial<AppThemeRecord> & { appId: string })[];
  generationPolls?: number;
  generatedDefinition?: Json;
}

interface Generation {
  id: string;
  themeId: string;
  status: 'running' | 'completed' | 'cancelled' | 'failed';
  prompt: string;
  definition: Json | null;
  message: string | null;
  polls: number;
}

export const STALE_MESSAGE = 'This theme changed since you opened it. Your draft was kept; reload to see the latest version.';
export const ARCHIVED_MESSAGE = 'This theme is archived. Restore it to change it.';
const STALE_ASSIGNMENT = 'This app’s appearance changed since you opened it. Reload to see it.';

const OPERATIONS = new Set([
  'themeOperationsReadableQuery',
  'themeOperationsDetailQuery',
  'themeOperationsCreateMutation',
  'themeOperationsUpdateDraftMutation',
  'themeOperationsSaveMutation',
  'themeOperationsRestoreMutation',
  'themeOperationsArchiveMutation',
  'themeOperationsDeleteMutation',
  'themeOperationsDuplicateAppThemeMutation',
  'themeOperationsSetAppThemeMutation',
  'themeOperationsSetWorkspaceDefaultMutation',
  'themeOperationsStartGenerationMutation',
  'themeOperationsGenerationQuery',
  'themeOperationsCancelGenerationMutation',
  'themeOperationsCreateChatMessageMutation',
  'appThemeAppearanceQuery',
]);

const copy = <T>(value: T): T => structuredClone(value);
const text = (value: unknown): string => (typeof value === 'string' ? value : '');
const error = (code: string, message: string) => ({ code, message });

export function themesSeedProblems(checker: RecordChecker, section: unknown): FixtureProblem[] {
  if (section === undefined) return [];
  const problems: FixtureProblem[] = [];
  if (!isRecord(section)) return [{ path: 'themes', expected: 'an object', message: 'themes: expected {themes, apps, generationPolls}' }];
  const list = (value: unknown) => (Array.isArray(value) ? value : []);
  list(section.themes).forEach((theme, i) => {
    const record = { workingRevision: 1, archived: false, currentVersionId: null, versions: [], isWorkspaceDefault: false, canEdit: true, definition: {}, updatedAt: '2026-01-01T00:00:00Z', ...(isRecord(theme) ? theme : {}) };
    problems.push(...checker.checkRecord('Theme', { ...record, currentVersion: null }, `themes.themes[${i}]`));
  });
  list(section.apps).forEach((app, i) => {
    if (!isRecord(app) || !text(app.appId)) problems.push({ path: `themes.apps[${i}]`, expected: 'an App appearance', message: `themes.apps[${i}]: needs an appId` });
  });
  return problems.map((p) => ({ ...p, message: p.message.startsWith('themes') ? p.message : 'themes: ' + p.message }));
}

export class ThemesModel implements StandinModel {
  private themes = new Map<string, ThemeRecord>();
  private apps = new Map<string, AppThemeRecord>();
  private generations = new Map<string, Generation>();
  private requests = new Map<string, unknown>();
  private refusals = new Map<string, { code: string; message: string }>();
  private messages: Json[] = [];
  private log: Json[] = [];
  private generationPolls = 2;
  private generatedDefinition: Json | null = null;
  private counter = 0;

  constructor(private readonly clock: () => number = Date.now) {}

  reset(): void {
    this.themes.clear();
    this.apps.clear();
    this.generations.clear();
    this.requests.clear();
    this.refusals.clear();
    this.messages = [];
    this.log = [];
    this.generationPolls = 2;
    this.generatedDefinition = null;
    this.counter = 0;
  }

  private id(prefix: string): string {
    this.counter += 1;
    return `${prefix}_${String(this.counter).padStart(4, '0')}`;
  }

  private now(): string {
    return new Date(this.clock()).toISOString();
  }

  seed(seed: ThemesSeed | undefined): string[] {
    if (seed === undefined) return [];
    for (const theme of seed.themes ?? []) {
      this.themes.set(theme.id, {
        description: null,
        definition: {},
        workingRevision: 1,
        archived: false,
        currentVersionId: null,
        versions: [],
        isWorkspaceDefault: false,
        canEdit: true,
        updatedAt: this.now(),
        ...copy(theme),
      });
    }
    for (const app of seed.apps ?? []) {
      const theme = app.themeId ? this.themes.get(app.themeId) : undefined;
      const version = theme?.versions.find((v) => v.id === (app.themeVersionId ?? theme.currentVersionId));
      this.apps.set(app.appId, {
        preset: null,
        canManageTheme: true,
        blockedReason: null,
        themeId: null,
        themeVersionId: version?.id ?? null,
        assignmentRevision: 1,
        followState: 'active',
        definition: version ? copy(version.definition) : null,
        themeName: theme?.name ?? null,
        themeVersion: version?.version ?? null,
        ...copy(app),
      });
    }
    if (typeof seed.generationPolls === 'number') this.generationPolls = seed.generationPolls;
    if (seed.generatedDefinition) this.generatedDefinition = copy(seed.generatedDefinition);
    return [];
  }

  private view(theme: ThemeRecord): Json {
    return { ...copy(theme), currentVersion: copy(theme.versions.find((v) => v.id === theme.currentVersionId) ?? null) };
  }

  private appearance(appId: string): Json {
    const app = this.apps.get(appId);
    if (!app) return { appId, preset: null, canManageTheme: false, blockedReason: null, theme: null };
    const source = app.themeId ? this.themes.get(app.themeId) : undefined;
    return {
      appId,
      preset: app.preset,
      canManageTheme: app.canManageTheme,
      blockedReason: app.blockedReason,
      theme:
        app.themeId === null && app.definition === null
          ? null
          : {
              appId,
              themeId: app.themeId,
              themeVersionId: app.themeVersionId,
              themeVersion: app.themeVersion,
              themeName: app.themeName,
              assignmentRevision: app.assignmentRevision,
              followState: app.followState,
              definition: copy(app.definition),
              canEditSource: Boolean(source && source.canEdit && !source.archived),
            },
    };
  }

  // Apps that follow a theme keep the version they show once it goes away.
  private freezeFollowers(themeId: string): void {
    for (const app of this.apps.values()) if (app.themeId === themeId && app.followState === 'active') app.followState = 'frozen';
  }

  private refused(field: string): { code: string; message: string } | undefined {
    const refusal = this.refusals.get(field);
    if (refusal) this.refusals.delete(field);
    return refusal;
  }

  private once(requestId: string, run: () => Json): Json {
    if (requestId && this.requests.has(requestId)) return copy(this.requests.get(requestId) as Json);
    const answer = run();
    if (requestId && answer.ok) this.requests.set(requestId, copy(answer));
    return answer;
  }

  // The theme a change may touch, or the refusal to answer instead.
  private editable(themeId: string, expectedWorkingRevision: unknown, archivedAllowed = false): { theme: ThemeRecord } | { refusal: Json } {
    const theme = this.themes.get(themeId);
    const refuse = (code: string, message: string) => ({ refusal: { ok: false, theme: theme ? this.view(theme) : null, error: error(code, message) } });
    if (!theme) return refuse('NOT_FOUND', 'This theme isn’t available any more.');
    if (!theme.canEdit) return refuse('FORBIDDEN', 'You can’t edit this theme.');
    if (expectedWorkingRevision !== theme.workingRevision) return refuse('STALE_REVISION', STALE_MESSAGE);
    if (theme.archived && !archivedAllowed) return refuse('THEME_ARCHIVED', ARCHIVED_MESSAGE);
    return { theme };
  }

  private touch(theme: ThemeRecord): Json {
    theme.workingRevision += 1;
    theme.updatedAt = this.now();
    return { ok: true, theme: this.view(theme), error: null };
  }

  private root(field: string, args: Json): unknown {
    this.log.push({ field, args: copy(args) });
    const input = isRecord(args.input) ? args.input : {};
    const refusal = this.refused(field);
    if (refusal) {
      if (field === 'readableThemes' || field === 'theme' || field === 'themeGeneration' || field === 'appThemeAppearance') throw new Error(refusal.message);
      return { ok: false, error: refusal };
    }
    switch (field) {
      case 'readableThemes':
        return [...this.themes.values()]
          .filter((t) => args.includeArchived === true || !t.archived)
          .sort((a, b) => b.updatedAt.localeCompare(a.updatedAt))
          .map((t) => this.view(t));
      case 'theme': {
        const theme = this.themes.get(text(args.id));
        return theme ? this.view(theme) : null;
      }
      case 'createTheme':
        return this.once(text(input.requestId), () => {
          const name = text(input.name).trim();
          if (!name) return { ok: false, theme: null, error: error('INVALID_INPUT', 'Name the theme.') };
          const theme: ThemeRecord = {
            id: this.id('theme'),
            name,
            description: null,
            definition: isRecord(input.definition) ? copy(input.definition) : {},
            workingRevision: 1,
            archived: false,
            currentVersionId: null,
            versions: [],
            isWorkspaceDefault: false,
            canEdit: true,
            updatedAt: this.now(),
          };
          this.themes.set(theme.id, theme);
          return { ok: true, theme: this.view(theme), error: null };
        });
      case 'updateThemeDraft': {
        const found = this.editable(text(input.themeId), input.expectedWorkingRevision);
        if ('refusal' in found) return found.refusal;
        const record = found.theme;
        if (!isRecord(input.definition)) return { ok: false, theme: this.view(record), error: error('INVALID_INPUT', 'A theme definition is an object.') };
        record.definition = copy(input.definition);
        if (text(input.name).trim()) record.name = text(input.name).trim();
        return this.touch(record);
      }
      case 'saveTheme':
        return this.once(text(input.requestId), () => {
          const found = this.editable(text(input.themeId), input.expectedWorkingRevision);
          if ('refusal' in found) return found.refusal;
          const record = found.theme;
          const version: ThemeVersionRecord = { id: this.id('themever'), version: record.versions.length + 1, definition: copy(record.definition), note: text(input.note) || null, createdAt: this.now() };
          record.versions.push(version);
          record.currentVersionId = version.id;
          // Apps that follow the theme move to the new version.
          for (const app of this.apps.values()) {
            if (app.themeId !== record.id || app.followState !== 'active') continue;
            Object.assign(app, { themeVersionId: version.id, themeVersion: version.version, definition: copy(version.definition), themeName: record.name });
            app.assignmentRevision += 1;
          }
          return this.touch(record);
        });
      case 'restoreTheme':
        return this.once(text(input.requestId), () => {
          const found = this.editable(text(input.themeId), input.expectedWorkingRevision);
          if ('refusal' in found) return found.refusal;
          const record = found.theme;
          if ((input.expectedCurrentVersionId ?? null) !== record.currentVersionId) return { ok: false, theme: this.view(record), error: error('STALE_REVISION', STALE_MESSAGE) };
          const version = record.versions.find((v) => v.id === input.versionId);
          if (!version) return { ok: false, theme: this.view(record), error: error('NOT_FOUND', 'That version isn’t available any more.') };
          record.definition = copy(version.definition);
          return this.touch(record);
        });
      case 'archiveTheme': {
        const found = this.editable(text(input.themeId), input.expectedWorkingRevision, true);
        if ('refusal' in found) return found.refusal;
        const record = found.theme;
        record.archived = input.archived === true;
        if (record.archived) this.freezeFollowers(record.id);
        return this.touch(record);
      }
      case 'deleteTheme': {
        const theme = this.themes.get(text(args.themeId));
        if (!theme) return { ok: false, themeId: null, error: error('NOT_FOUND', 'This theme isn’t available any more.') };
        if (!theme.canEdit) return { ok: false, themeId: theme.id, error: error('FORBIDDEN', 'You can’t delete this theme.') };
        this.themes.delete(theme.id);
        this.freezeFollowers(theme.id);
        return { ok: true, themeId: theme.id, error: null };
      }
      case 'setAppTheme':
        return this.setAppTheme(input);
      case 'duplicateAppTheme':
        return this.once(text(input.requestId), () => {
          const app = this.apps.get(text(input.appId));
          if (!app || !app.canManageTheme) return { ok: false, appearance: null, theme: null, error: error('FORBIDDEN', 'You can’t change this app’s appearance.') };
          if (!app.definition) return { ok: false, appearance: this.appearance(app.appId), theme: null, error: error('NOT_FOUND', 'This app has no published theme to duplicate.') };
          const version: ThemeVersionRecord = { id: this.id('themever'), version: 1, definition: copy(app.definition), note: null, createdAt: this.now() };
          const theme: ThemeRecord = {
            id: this.id('theme'),
            name: `${app.themeName ?? 'Theme'} copy`,
            description: null,
            definition: copy(app.definition),
            workingRevision: 1,
            archived: false,
            currentVersionId: version.id,
            versions: [version],
            isWorkspaceDefault: false,
            canEdit: true,
            updatedAt: this.now(),
          };
          this.themes.set(theme.id, theme);
          Object.assign(app, { themeId: theme.id, themeVersionId: version.id, themeVersion: 1, themeName: theme.name, followState: 'active' });
          app.assignmentRevision += 1;
          return { ok: true, appearance: this.appearance(app.appId), theme: this.view(theme), error: null };
        });
      case 'setWorkspaceDefaultTheme': {
        const themeId = args.themeId == null ? null : text(args.themeId);
        const theme = themeId ? this.themes.get(themeId) : undefined;
        if (themeId && (!theme || theme.archived || !theme.currentVersionId)) return { ok: false, theme: null, error: error('NOT_FOUND', 'Only a published theme can be the workspace default.') };
        for (const t of this.themes.values()) t.isWorkspaceDefault = t.id === themeId;
        return { ok: true, theme: theme ? this.view(theme) : null, error: null };
      }
      case 'startThemeGeneration':
        return this.once(text(input.requestId), () => {
          const theme = this.themes.get(text(input.themeId));
          if (!theme) return { ok: false, generation: null, error: error('NOT_FOUND', 'This theme isn’t available any more.') };
          const prompt = text(input.prompt).trim();
          if (!prompt) return { ok: false, generation: null, error: error('INVALID_INPUT', 'Describe the theme you want.') };
          const generation: Generation = { id: this.id('themegen'), themeId: theme.id, status: 'running', prompt, definition: null, message: null, polls: 0 };
          this.generations.set(generation.id, generation);
          return { ok: true, generation: this.generationView(generation), error: null };
        });
      case 'themeGeneration': {
        const generation = this.generations.get(text(args.id));
        if (!generation) return null;
        if (generation.status === 'running') {
          generation.polls += 1;
          if (generation.polls >= this.generationPolls) {
            generation.status = 'completed';
            generation.definition = copy(this.generatedDefinition ?? this.themes.get(generation.themeId)?.definition ?? {});
          }
        }
        return this.generationView(generation);
      }
      case 'cancelThemeGeneration': {
        const generation = this.generations.get(text(args.id));
        if (!generation) return { ok: false, generation: null, error: error('NOT_FOUND', 'This generation isn’t available any more.') };
        if (generation.status !== 'running') return { ok: false, generation: this.generationView(generation), error: error('FAILED_PRECONDITION', 'This generation already finished.') };
        generation.status = 'cancelled';
        return { ok: true, generation: this.generationView(generation), error: null };
      }
      case 'createThemeChatMessage': {
        const theme = this.themes.get(text(input.themeId));
        if (!theme) return { ok: false, messageId: null, generation: null, error: error('NOT_FOUND', 'This theme isn’t available any more.') };
        const body = text(input.body).trim();
        if (!body) return { ok: false, messageId: null, generation: null, error: error('INVALID_INPUT', 'Write a message first.') };
        const messageId = this.id('msg');
        this.messages.push({ id: messageId, themeId: theme.id, body, generationId: input.generationId ?? null });
        const generation = input.generationId ? this.generations.get(text(input.generationId)) : undefined;
        return { ok: true, messageId, generation: generation ? this.generationView(generation) : null, error: null };
      }
      case 'appThemeAppearance':
        return this.appearance(text(args.appId));
      default:
        return undefined;
    }
  }

  private generationView(generation: Generation): Json {
    const { polls: _polls, ...view } = generation;
    return copy(view);
  }

  private setAppTheme(input: Json): Json {
    const app = this.apps.get(text(input.appId));
    if (!app || !app.canManageTheme) return { ok: false, appearance: null, theme: null, error: error('FORBIDDEN', 'You can’t change this app’s appearance.') };
    if (input.expectedAssignmentRevision != null && input.expectedAssignmentRevision !== app.assignmentRevision) {
      return { ok: false, appearance: this.appearance(app.appId), theme: null, error: error('STALE_REVISION', STALE_ASSIGNMENT) };
    }
    if (input.themeId == null) {
      Object.assign(app, { themeId: null, themeVersionId: null, themeVersion: null, themeName: null, definition: null, followState: 'active' });
      app.assignmentRevision += 1;
      return { ok: true, appearance: this.appearance(app.appId), theme: null, error: null };
    }
    const theme = this.themes.get(text(input.themeId));
    const version = theme?.versions.find((v) => v.id === (input.themeVersionId ?? theme.currentVersionId));
    if (!theme || theme.archived || !version) return { ok: false, appearance: this.appearance(app.appId), theme: null, error: error('NOT_FOUND', 'This theme has no published version to apply.') };
    Object.assign(app, { themeId: theme.id, themeVersionId: version.id, themeVersion: version.version, themeName: theme.name, definition: copy(version.definition), followState: 'active' });
    app.assignmentRevision += 1;
    return { ok: true, appearance: this.appearance(app.appId), theme: this.view(theme), error: null };
  }

  rootFor(operationName: string | undefined): Record<string, unknown> | undefined {
    if (operationName === undefined || !OPERATIONS.has(operationName)) return undefined;
    const field = (name: string) => (args: Json) => this.root(name, args);
    return Object.fromEntries(
      [
        'readableThemes',
        'theme',
        'themeGeneration',
        'appThemeAppearance',
        'createTheme',
        'updateThemeDraft',
        'saveTheme',
        'restoreTheme',
        'archiveTheme',
        'deleteTheme',
        'duplicateAppTheme',
        'setAppTheme',
        'setWorkspaceDefaultTheme',
        'startThemeGeneration',
        'cancelThemeGeneration',
        'createThemeChatMessage',
      ].map((name) => [name, field(name)]),
    );
  }

  control(key: string, body: Json): ModelControlAnswer | undefined {
    switch (key) {
      case 'POST themes/seed':
        return { ok: true, value: this.seed(body as ThemesSeed) };
      case 'POST themes/refuse': {
        const field = text(body.field);
        if (!field) return { ok: false, error: 'expected {field, code?, message?}' };
        this.refusals.set(field, { code: text(body.code) || 'UNAVAILABLE', message: text(body.message) || 'The service could not do that.' });
        return { ok: true, value: null };
      }
      case 'GET themes/state':
        return {
          ok: true,
          value: {
            themes: [...this.themes.values()].map((t) => copy(t)),
            apps: [...this.apps.values()].map((a) => copy(a)),
            generations: [...this.generations.values()].map((g) => this.generationView(g)),
            messages: copy(this.messages),
            requests: copy(this.log),
          },
        };
      default:
        return undefined;
    }
  }
}
