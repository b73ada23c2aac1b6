// Where each workspace command leads, and which commands the menu offers
// now. Pure, so the menu state the frame reports and the routes the
// dispatcher follows are the same answers everywhere.
import { typeHomePath } from '@ground/item-types/index.ts';
import { tarvelSlotOf, WORKSPACE_COMMAND_IDS, type WorkspaceCommandId } from './ids.ts';

export interface RailTarvel {
  id: string;
  // The tarvel's own link, workspace included ("/<ws>/tarvels/<name>").
  href: string;
  title: string;
}

export interface CommandContext {
  rail: readonly RailTarvel[];
  // The open tarvel; its link is `activeTarvelHref`.
  activeTarvelId: string | null;
  activeTarvelHref: string | null;
  // The current path, query and hash allowed.
  path: string;
  // The open tarvel's page bar links, in order.
  pageBar: readonly string[];
  workspaceRoot: string;
}

export interface MenuStateInput {
  tarvelActive: boolean;
  canCreateItems: boolean;
  handlers: { newWindow: boolean; newTarvel: boolean; joinTarvel: boolean };
  markReadEnabled: boolean;
  hasBuildPane: boolean;
  pageCount: number;
  railCount: number;
}

const NEW_ITEM_COMMANDS = ['new-item', 'new-thread', 'new-document', 'new-table', 'new-app', 'new-theme', 'upload-file'] as const;
const GO_COMMANDS = ['go-home', 'go-work', 'go-activity', 'go-skill'] as const;

export type MenuCommandId = Exclude<WorkspaceCommandId, `tarvel-${number}`>;

// The numbered tarvels are not flags: the menu holds one item per rail
// tarvel, named by the titles sent beside these flags.
export function menuEnabledFlags(input: MenuStateInput): Record<MenuCommandId, boolean> {
  const flags = Object.fromEntries(WORKSPACE_COMMAND_IDS.filter((id) => tarvelSlotOf(id) === null).map((id) => [id, false])) as Record<MenuCommandId, boolean>;
  for (const id of NEW_ITEM_COMMANDS) flags[id] = input.canCreateItems;
  flags['new-window'] = input.handlers.newWindow;
  flags['new-tarvel'] = input.handlers.newTarvel;
  flags['join-tarvel'] = input.handlers.joinTarvel;
  flags['show-agents'] = true;
  flags['mention-to-ai'] = true;
  flags['mark-tarvel-read'] = input.markReadEnabled;
  flags['toggle-build-pane'] = input.tarvelActive && input.hasBuildPane;
  flags['previous-page'] = flags['next-page'] = input.pageCount > 1;
  flags['previous-tarvel'] = flags['next-tarvel'] = input.railCount > 1;
  for (const id of GO_COMMANDS) flags[id] = input.tarvelActive;
  return flags;
}

function pathOnly(path: string): string {
  const cut = path.search(/[?#]/);
  const bare = cut < 0 ? path : path.slice(0, cut);
  return bare.length > 1 && bare.endsWith('/') ? bare.slice(0, -1) : bare;
}

function isUnder(path: string, link: string): boolean {
  return path === link || path.startsWith(link.endsWith('/') ? link : link + '/');
}

// The index of the longest link that matches the path, else -1.
function longestMatch(links: readonly string[], path: string, prefixAllowed: (link: string) => boolean): number {
  let best = -1;
  let bestLength = -1;
  links.forEach((raw, i) => {
    const link = pathOnly(raw);
    const matches = path === link || (prefixAllowed(link) && isUnder(path, link));
    if (matches && link.length > bestLength) {
      best = i;
      bestLength = link.length;
    }
  });
  return best;
}

function neighbour<T>(items: readonly T[], current: number, by: 1 | -1): T | undefined {
  if (items.length === 0) return undefined;
  if (current < 0) return by === 1 ? items[0] : items[items.length - 1];
  return items[(current + by + items.length) % items.length];
}

function tarvelHome(ctx: CommandContext): string | null {
  return ctx.activeTarvelHref ? pathOnly(ctx.activeTarvelHref) : null;
}

// The type homes of a tarvel, by the go command that opens them.
const TYPE_HOME_PATH: Readonly<Record<(typeof GO_COMMANDS)[number], string>> = {
  'go-home': '',
  'go-work': '/' + typeHomePath('work'),
  'go-activity': '/' + typeHomePath('workstream'),
  'go-skill': '/' + typeHomePath('skill'),
};

export function commandRoute(id: string, ctx: CommandContext): string | null {
  const path = pathOnly(ctx.path);
  const slot = tarvelSlotOf(id);
  if (slot !== null) return ctx.rail[slot - 1]?.href ?? null;
  const home = tarvelHome(ctx);
  switch (id) {
    case 'previous-tarvel':
    case 'next-tarvel': {
      let current = ctx.activeTarvelId ? ctx.rail.findIndex((t) => t.id === ctx.activeTarvelId) : -1;
      if (current < 0) current = longestMatch(ctx.rail.map((t) => t.href), path, () => true);
      return neighbour(ctx.rail, current, id === 'next-tarvel' ? 1 : -1)?.href ?? null;
    }
    case 'previous-page':
    case 'next-page': {
      // The tarvel's own link matches only itself, or it would hold every page.
      const current = longestMatch(ctx.pageBar, path, (link) => link !== home);
      return neighbour(ctx.pageBar, current, id === 'next-page' ? 1 : -1) ?? null;
    }
    case 'show-agents':
      return home ? home + '/connections/agents' : ctx.workspaceRoot.replace(/\/$/, '') + '/settings/agents';
    case 'go-home':
    case 'go-work':
    case 'go-activity':
    case 'go-skill':
      return home ? home + TYPE_HOME_PATH[id] : null;
    case 'new-thread':
      return home ? home + TYPE_HOME_PATH['go-work'] + '?compose=new' : null;
    case 'upload-file':
      return home ? home + TYPE_HOME_PATH['go-work'] : null;
    default:
      return null;
  }
}
