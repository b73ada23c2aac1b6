// One dispatcher for the workspace commands, whether they come from the
// in-page keys, the native menu or a command list: the menu state decides
// whether a command may run, then it runs through the frame's handlers, the
// open tarvel's handlers or the route it leads to.
import { isFocusInDialog } from '@ground/kit/index.ts';
import { commandRoute, menuEnabledFlags, type CommandContext, type MenuCommandId } from './routing.ts';
import type { CreatableKind, TarvelCommandHandlers } from './tarvel-commands.tsx';

export interface FrameCommandHandlers {
  newTarvel?: () => void;
  joinTarvel?: () => void;
  newWindow?: () => void;
  // The frame's own read marking of a tarvel's sidebar rows.
  markTarvelRead?: (tarvelId: string) => void;
}

export interface DispatcherInput {
  context: CommandContext;
  // The open tarvel's handlers; ignored when they belong to another tarvel.
  tarvel: TarvelCommandHandlers | null;
  frame: FrameCommandHandlers;
  navigate: (path: string) => void;
  mentionToAi: () => void;
  openNewItemPicker: () => void;
}

export interface RunOptions {
  // Chosen from a command list inside a dialog, which may run commands.
  fromList?: boolean;
}

const CREATE_KINDS: Readonly<Record<string, CreatableKind>> = {
  'new-document': 'document',
  'new-table': 'datatable',
  'new-app': 'app',
  'new-theme': 'theme',
};

function activeHandlers(input: DispatcherInput): TarvelCommandHandlers | null {
  const t = input.tarvel;
  return t && t.tarvelId === input.context.activeTarvelId ? t : null;
}

function pageBarOf(input: DispatcherInput): readonly string[] {
  return activeHandlers(input)?.pageBar ?? input.context.pageBar;
}

export function enabledFlagsOf(input: DispatcherInput): Record<MenuCommandId, boolean> {
  const tarvel = activeHandlers(input);
  const tarvelActive = input.context.activeTarvelId !== null;
  return menuEnabledFlags({
    tarvelActive,
    canCreateItems: Boolean(tarvel?.createItem),
    handlers: { newWindow: Boolean(input.frame.newWindow), newTarvel: Boolean(input.frame.newTarvel), joinTarvel: Boolean(input.frame.joinTarvel) },
    markReadEnabled: tarvel?.markAllRead ? tarvel.markAllRead.enabled : tarvelActive && Boolean(input.frame.markTarvelRead),
    hasBuildPane: Boolean(tarvel?.toggleBuildPane),
    pageCount: pageBarOf(input).length,
    railCount: input.context.rail.length,
  });
}

// Runs a command when the menu state and the focus allow it; answers
// whether it ran.
export function dispatchCommand(id: string, input: DispatcherInput, options: RunOptions = {}, focusInDialog: () => boolean = () => isFocusInDialog()): boolean {
  const flags = enabledFlagsOf(input) as Record<string, boolean>;
  if (Object.prototype.hasOwnProperty.call(flags, id) && !flags[id]) return false;
  if (!options.fromList && focusInDialog()) return false;
  const tarvel = activeHandlers(input);
  const activeId = input.context.activeTarvelId;
  const call = (fn: (() => void) | undefined) => {
    if (!fn) return false;
    fn();
    return true;
  };
  switch (id) {
    case 'new-tarvel':
      return call(input.frame.newTarvel);
    case 'join-tarvel':
      return call(input.frame.joinTarvel);
    case 'new-window':
      return call(input.frame.newWindow);
    case 'new-item':
      input.openNewItemPicker();
      return true;
    case 'toggle-build-pane':
      return call(tarvel?.toggleBuildPane);
    case 'mention-to-ai':
      input.mentionToAi();
      return true;
    case 'mark-tarvel-read':
      if (tarvel?.markAllRead) return tarvel.markAllRead.enabled && call(tarvel.markAllRead.run);
      return activeId !== null && call(input.frame.markTarvelRead && (() => input.frame.markTarvelRead!(activeId)));
    case 'upload-file': {
      tarvel?.openUpload?.();
      const route = commandRoute(id, input.context);
      if (route && !tarvel?.boardShown) input.navigate(route);
      return true;
    }
    default: {
      const kind = CREATE_KINDS[id];
      if (kind) {
        const create = tarvel?.createItem;
        return call(create && (() => create(kind)));
      }
      const route = commandRoute(id, { ...input.context, pageBar: pageBarOf(input) });
      if (!route) return false;
      input.navigate(route);
      return true;
    }
  }
}
