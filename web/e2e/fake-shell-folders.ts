// The fake shell's coding-folder commands, answering from a scenario the way
// the native commands answer with the companion stand-in behind them. Kept
// apart from fake-shell.ts, which registers them; a test reaches this state
// through `foldersOf(shell)`:
// - `scenario.roots`: the registry, each root as `list_tarvels_roots`
//   answers it (`rootDir`, `workspace`, `tarvelId`, `healthIssues`, …);
//   `scenario.folders`: further folders that exist on this computer;
// - `scenario.repairErrors`: rootDir → the error a repair of that folder
//   answers; otherwise a repair removes the issue (tool and code) from the
//   folder, unless `scenario.keepAfterRepair` lists that code;
// - `scenario.cloneCodes`: destinationDir → the clone failure
//   ({code, message, cleanedUp}); `scenario.destinations`: destinationDir →
//   "matches", "empty" or "mismatch";
// - `scenario.candidates`, `scenario.makes` (rootDir → the answer of
//   `first_tarvels_make`), `scenario.agentContext`, `scenario.listError`
//   (a listing rejection), `scenario.relocations`; this computer's device
//   record is the Your AI part's (`agentOf(shell).device`);
// - `health`: the health memory, namespace → key → value, with claims as
//   the native store keeps them (true once, false after).
import type { FakeShell } from './fake-shell.ts';
import { Rejection } from './fake-shell.ts';
import { desktopOf } from './fake-shell-desktop.ts';

type Json = Record<string, unknown>;

export interface FolderScenario {
  roots: Json[];
  folders: string[];
  codexCommandAccess: string;
  codexNetworkOptOut: boolean;
  repairErrors: Record<string, string>;
  keepAfterRepair: string[];
  cloneCodes: Record<string, { code: string; message: string; cleanedUp: boolean }>;
  destinations: Record<string, 'matches' | 'empty' | 'mismatch'>;
  candidates: Json[];
  makes: Record<string, unknown>;
  agentContext: Json[];
  listError: string | null;
  home: string;
}

const TOOLS = ['claude', 'codex', 'cursor', 'copilot', 'gemini'];
const MAX_FOLDERS = 64;
const FOLDER_GONE = 'The coding folder is no longer available.';
const ISSUE_CODE = /^[a-z_]{1,40}$/;
const PREFIXED = (prefix: string) => new RegExp(`^${prefix}[A-Za-z0-9_-]{1,100}$`);
const FOLDER_NAME = /^[a-z0-9-]{1,63}$/;

const controlChars = (s: string) => [...s].some((c) => c.charCodeAt(0) < 0x20 || c.charCodeAt(0) === 0x7f);
const folderKey = (p: string) => (p.length > 1 ? p.replace(/\/+$/, '') : p);

function absoluteRoot(rootDir: unknown): string {
  const root = String(rootDir);
  if (root === '' || !root.startsWith('/') || controlChars(root)) throw new Rejection('The folder must be an absolute path.');
  return root;
}

const refuse = (code: string, message: string) => new Rejection({ code, message });

type Args = [string, 'text' | 'bool' | 'list' | 'any' | { record: string }, boolean?][];
type Command = { args: Args; run: (call: { window: string; args: Record<string, unknown> }) => unknown };

export class FakeFolders {
  readonly scenario: FolderScenario = {
    roots: [],
    folders: [],
    codexCommandAccess: 'unknown',
    codexNetworkOptOut: false,
    repairErrors: {},
    keepAfterRepair: [],
    cloneCodes: {},
    destinations: {},
    candidates: [],
    makes: {},
    agentContext: [],
    listError: null,
    home: '/home/tester',
  };
  readonly health = new Map<string, Map<string, unknown>>();

  // A folder exists when the scenario names it or a live root sits there.
  exists(path: string): boolean {
    const key = folderKey(path);
    if (this.scenario.folders.some((f) => folderKey(f) === key)) return true;
    return this.scenario.roots.some((r) => folderKey(String(r.rootDir)) === key && r.stale !== true && r.statusIssue !== 'folder_missing');
  }

  private root(rootDir: string): Json | undefined {
    return this.scenario.roots.find((r) => folderKey(String(r.rootDir)) === folderKey(rootDir));
  }

  // One folder's repair: its error, or the mended issues taken off the folder.
  private repairOne(rootDir: string, mends: (issue: Json) => boolean): Json {
    let error: string | null = null;
    if (!this.exists(rootDir)) error = FOLDER_GONE;
    else if (this.scenario.repairErrors[rootDir]) error = this.scenario.repairErrors[rootDir];
    else {
      const root = this.root(rootDir);
      if (root && Array.isArray(root.healthIssues))
        root.healthIssues = (root.healthIssues as Json[]).filter((i) => !mends(i) || this.scenario.keepAfterRepair.includes(String(i.code)));
    }
    return { rootDir, repaired: error === null, files: [], error };
  }

  private checkFolders(list: unknown, verb: 'repaired' | 'approved'): string[] {
    const dirs = [...new Set(list as string[])];
    if (dirs.length === 0) throw new Rejection(`Choose at least one coding folder to ${verb === 'repaired' ? 'repair' : 'approve'}.`);
    if ((list as string[]).length > MAX_FOLDERS) throw new Rejection(`At most 64 coding folders can be ${verb} at once.`);
    return dirs;
  }

  private init(call: { args: Record<string, unknown> }, apply: boolean): Json {
    const rootDir = absoluteRoot(call.args.rootDir);
    const answers = (call.args.answers ?? {}) as Json;
    const existing = this.root(rootDir);
    const changes = [{ action: existing ? 'update' : 'create', path: rootDir + '/.tarvels/config.json', scope: 'repository' }];
    const tools = Array.isArray(answers.enabledTools) ? (answers.enabledTools as string[]) : [];
    for (const tool of tools) if (tool === 'codex') changes.push({ action: 'update', path: this.scenario.home + '/.codex/config.toml', scope: 'user' });
    if (apply) {
      const saved: Json = {
        ...(existing ?? {}),
        rootDir,
        displayName: existing?.displayName ?? rootDir.split('/').filter(Boolean).pop() ?? rootDir,
        workspace: call.args.workspace,
        tarvelId: answers.tarvelId ?? existing?.tarvelId ?? null,
        bindingId: existing?.bindingId ?? 'bind_' + (this.scenario.roots.length + 1),
        stale: false,
        statusIssue: null,
        healthIssues: [],
        enabledTools: tools,
        integrationsExplicit: true,
        bindingScope: answers.bindingScope ?? 'family',
        codexNetworkAccessOptOut: answers.codexNetworkAccess === 'preserve' && tools.includes('codex'),
        installSkills: answers.installSkills === true,
        generalGuidance: answers.generalGuidance === true,
      };
      if (existing) Object.assign(existing, saved);
      else this.scenario.roots.push(saved);
    }
    return { root: rootDir, changes, warnings: [], profile: 'default', workspace: call.args.workspace, ...(apply ? { integrationResults: [] } : {}) };
  }

  commands(): Record<string, Command> {
    const scoped: Args = [['workspace', 'text'], ['apiUrl', 'text']];
    return {
      list_tarvels_roots: {
        args: [['workspace', 'text', true], ['apiUrl', 'text', true]],
        run: () => {
          if (this.scenario.listError) throw new Rejection(this.scenario.listError);
          return { ok: true, roots: structuredClone(this.scenario.roots), codexCommandAccess: this.scenario.codexCommandAccess, codexNetworkOptOut: this.scenario.codexNetworkOptOut };
        },
      },
      inspect_tarvels_root: {
        args: [['rootDir', 'text']],
        run: (c) => {
          const rootDir = absoluteRoot(c.args.rootDir);
          const root = this.root(rootDir);
          return { ok: true, root: root ? structuredClone(root) : { rootDir, exists: this.exists(rootDir), linkedWorktree: false } };
        },
      },
      preview_tarvels_init: { args: [['rootDir', 'text'], ['answers', 'any'], ...scoped], run: (c) => this.init(c, false) },
      apply_tarvels_init: { args: [['rootDir', 'text'], ['answers', 'any'], ...scoped], run: (c) => this.init(c, true) },
      preview_tarvels_uninit: {
        args: [['rootDir', 'text'], ...scoped],
        run: (c) => ({ root: absoluteRoot(c.args.rootDir), changes: [{ action: 'remove', path: absoluteRoot(c.args.rootDir) + '/.tarvels/config.json', scope: 'repository' }], warnings: [] }),
      },
      apply_tarvels_uninit: {
        args: [['rootDir', 'text'], ...scoped],
        run: (c) => {
          const rootDir = absoluteRoot(c.args.rootDir);
          this.scenario.roots = this.scenario.roots.filter((r) => folderKey(String(r.rootDir)) !== folderKey(rootDir));
          return { root: rootDir, changes: [], warnings: [] };
        },
      },
      repair_tarvels_folder_issue: {
        args: [['rootDirs', 'list'], ['tool', 'text'], ['code', 'text']],
        run: (c) => {
          const dirs = this.checkFolders(c.args.rootDirs, 'repaired');
          if (!TOOLS.includes(c.args.tool as string)) throw new Rejection('Unknown coding tool.');
          if (!ISSUE_CODE.test(c.args.code as string)) throw new Rejection('Unknown folder issue.');
          const results = dirs.map((d) => this.repairOne(d, (i) => i.tool === c.args.tool && i.code === c.args.code));
          return { ok: results.every((r) => r.repaired), results };
        },
      },
      repair_tarvels_codex_hooks: {
        args: [['rootDirs', 'list'], ['codexNetworkAccess', 'text', true], ['preserveCommandAccess', 'bool', true]],
        run: (c) => {
          const dirs = this.checkFolders(c.args.rootDirs, 'repaired');
          const access = c.args.codexNetworkAccess;
          if (access !== undefined && access !== null && access !== 'enable' && access !== 'preserve')
            throw new Rejection('Codex network access must be either enable or preserve when provided.');
          // Hook files mend every Codex issue but recording; network access only when asked.
          const mends = (i: Json) => i.tool === 'codex' && !String(i.code).startsWith('recording_') && (i.code !== 'network_access_missing' || access === 'enable');
          const results = dirs.map((d) => this.repairOne(d, mends));
          return { ok: results.every((r) => r.repaired), results };
        },
      },
      approve_tarvels_codex_hooks: {
        args: [['rootDirs', 'list']],
        run: (c) => {
          const dirs = this.checkFolders(c.args.rootDirs, 'approved');
          const results = dirs.map((d) => {
            const error = !this.exists(d) ? FOLDER_GONE : this.scenario.repairErrors[d] ?? null;
            return { rootDir: d, approved: error === null, approvedCount: error === null ? 1 : 0, error };
          });
          return { ok: results.every((r) => r.approved), results };
        },
      },
      disable_tarvels_codex: {
        args: [['rootDir', 'text']],
        run: (c) => {
          const rootDir = absoluteRoot(c.args.rootDir);
          const root = this.root(rootDir);
          if (root) root.enabledTools = ((root.enabledTools as string[]) ?? []).filter((t) => t !== 'codex');
          return { results: [{ rootDir, error: root ? null : FOLDER_GONE }] };
        },
      },
      link_tarvel_folder: {
        args: [['rootDir', 'text'], ['tarvelId', 'text'], ['repository', 'text'], ['tools', 'list'], ...scoped],
        run: (c) => {
          const rootDir = String(c.args.rootDir);
          if (!rootDir.startsWith('/') || controlChars(rootDir)) throw refuse('folder_unavailable', 'The folder must be an absolute path.');
          if (!this.exists(rootDir)) throw refuse('folder_unavailable', 'The folder is no longer there.');
          if (!PREFIXED('tarvel_').test(String(c.args.tarvelId))) throw refuse('invalid_tarvel', "That Tarvel can't be linked.");
          const unknown = (c.args.tools as string[]).find((t) => !TOOLS.includes(t));
          if (unknown !== undefined) throw refuse('invalid_tools', `Tarvels doesn't set up a tool named ${unknown}.`);
          const repository = String(c.args.repository);
          if (repository !== 'none' && !PREFIXED('cs_').test(repository)) throw refuse('invalid_repository', "A folder links to one of the Tarvel's repositories, or to none.");
          const existing = this.root(rootDir);
          if (existing?.tarvelId && existing.tarvelId !== c.args.tarvelId) throw refuse('binding_confirmation_required', 'That folder is linked to another Tarvel.');
          const saved = { rootDir, displayName: rootDir.split('/').filter(Boolean).pop(), workspace: c.args.workspace, tarvelId: c.args.tarvelId, bindingId: 'bind_' + (this.scenario.roots.length + 1), codeSourceId: repository === 'none' ? null : repository, enabledTools: c.args.tools, integrationsExplicit: true, healthIssues: [] };
          if (existing) Object.assign(existing, saved);
          else this.scenario.roots.push(saved);
          return { ok: true, root: { rootDir } };
        },
      },
      relocate_tarvel_folder: {
        args: [['from', 'text'], ['to', 'text'], ['plan', 'bool', true], ...scoped],
        run: (c) => {
          const from = String(c.args.from);
          const to = String(c.args.to);
          if (!from.startsWith('/') || controlChars(from)) throw refuse('folder_unavailable', 'The old folder must be an absolute path.');
          if (!to.startsWith('/') || controlChars(to)) throw refuse('folder_unavailable', 'The new folder must be an absolute path.');
          if (!this.exists(to)) throw refuse('folder_unavailable', 'The new folder is no longer there.');
          if (folderKey(from) === folderKey(to)) throw refuse('relocate_same_folder', 'The folder is already there.');
          const root = this.root(from);
          if (!root) throw refuse('not_linked', 'That folder is not linked to a Tarvel.');
          const answer = { ok: true, tarvelId: root.tarvelId ?? null, fromFolderKey: folderKey(from), toFolderKey: folderKey(to) };
          if (c.args.plan !== true) Object.assign(root, { rootDir: to, displayName: to.split('/').filter(Boolean).pop(), stale: false, statusIssue: null });
          return answer;
        },
      },
      prepare_tarvel_repository: {
        args: [['input', { record: 'PrepareTarvelRepositoryInput' }]],
        run: (c) => {
          const input = c.args.input as Json;
          const destination = String(input.destinationDir ?? '');
          const failure = this.scenario.cloneCodes[destination];
          if (failure) throw new Rejection({ ...failure });
          this.scenario.folders.push(destination);
          return { rootDir: destination, action: 'cloned', repositoryFingerprint: input.repositoryFingerprint ?? null, remoteName: 'origin' };
        },
      },
      inspect_tarvel_repository_destination: {
        args: [['input', { record: 'InspectTarvelRepositoryDestinationInput' }]],
        run: (c) => ({ status: this.scenario.destinations[String((c.args.input as Json).destinationDir)] ?? 'empty' }),
      },
      setup_folder_suggestions: {
        args: [['folderName', 'text']],
        run: (c) => {
          const name = String(c.args.folderName);
          const path = `${this.scenario.home}/Tarvels/${name}`;
          return { notes: [], newFolder: FOLDER_NAME.test(name) ? { path, exists: this.exists(path) } : null };
        },
      },
      create_setup_folder: {
        args: [['folderName', 'text']],
        run: (c) => {
          const name = String(c.args.folderName);
          if (!FOLDER_NAME.test(name)) throw new Rejection("That folder name can't be used.");
          const path = `${this.scenario.home}/Tarvels/${name}`;
          if (!this.exists(path)) this.scenario.folders.push(path);
          return path;
        },
      },
      coding_folder_health_state: {
        args: [['namespace', 'text'], ['key', 'text'], ['operation', 'text'], ['value', 'any', true]],
        run: (c) => {
          const ns = String(c.args.namespace);
          const key = String(c.args.key);
          if (ns === '' || key === '') throw new Rejection('A health state scope is required.');
          let store = this.health.get(ns);
          if (!store) this.health.set(ns, (store = new Map()));
          const value = c.args.value ?? null;
          switch (c.args.operation) {
            case 'read':
              return store.has(key) ? store.get(key) : null;
            case 'write':
              store.set(key, value);
              return null;
            case 'claim':
              if (store.has(key)) return false;
              store.set(key, value === null ? true : value);
              return true;
            default:
              throw new Rejection('Unknown health state operation.');
          }
        },
      },
      tarvels_agent_context: { args: [], run: () => ({ ok: true, roots: structuredClone(this.scenario.agentContext) }) },
      first_tarvels_candidates: { args: [], run: () => ({ ok: true, candidates: structuredClone(this.scenario.candidates) }) },
      first_tarvels_make: {
        args: [['rootDir', 'text'], ['name', 'text'], ...scoped],
        run: (c) => {
          const scripted = this.scenario.makes[String(c.args.rootDir)];
          if (scripted !== undefined) return structuredClone(scripted);
          const id = 'tarvel_' + String(c.args.name).toLowerCase().replace(/[^a-z0-9_-]/g, '-');
          return { ok: true, tarvelId: id, tarvelName: c.args.name, webUrl: `/${String(c.args.workspace)}/tarvels/${encodeURIComponent(String(c.args.name))}` };
        },
      },
      retry_cli_reconciliation: { args: [], run: () => structuredClone(this.cliStatus()) },
      backup_and_replace_cli: { args: [], run: () => ({ repaired: true, adminRequired: false, message: 'Replaced the tarvels command.', status: this.cliStatus() }) },
    };
  }

  // The command-line status lives with the desktop part of the fake.
  cliStatus: () => unknown = () => ({ installState: 'current' });
}

const folders = new WeakMap<FakeShell, FakeFolders>();

export function foldersOf(shell: FakeShell): FakeFolders {
  let f = folders.get(shell);
  if (!f) {
    const made = new FakeFolders();
    made.cliStatus = () => desktopOf(shell).cliStatus;
    folders.set(shell, (f = made));
  }
  return f;
}
