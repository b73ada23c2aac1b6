// The workspace window's commands in one place: the native menu's
// `menu-command` and `menu-open-search`, the in-page keys where the page
// owns them, the search key, the new-item picker, the search dialog and
// "Mention to AI". Every command runs through the one dispatcher.
import { createContext, lazy, Suspense, useCallback, useContext, useEffect, useMemo, useRef, useState, type Dispatch, type ReactNode, type SetStateAction } from 'react';
import { useMenuBridge } from '@workspace/desktop-signals/index.ts';
import { keyModeOf, useWorkspaceKeys, type KeyMode, type WorkspaceKeysOptions } from '@workspace/desktop-signals/index.ts';
import { isFocusInDialog } from '@ground/kit/index.ts';
import { loadSearchDialog, type SearchDialogProps } from '@features/common/search/index.ts';
import { dispatchCommand, enabledFlagsOf, type DispatcherInput, type FrameCommandHandlers, type RunOptions } from './dispatcher.ts';
import { WORKSPACE_COMMAND_IDS } from './ids.ts';
import { commandForKey, isSearchKey } from './keys.ts';
import { MentionToAiProvider, useMentionToAi, type MentionClipboard } from './MentionToAi.tsx';
import type { CommandContext } from './routing.ts';
import { TarvelCommandsProvider, useTarvelCommandHandlers } from './tarvel-commands.tsx';

export interface WorkspaceCommandsProps {
  context: CommandContext;
  frame: FrameCommandHandlers;
  navigate: (path: string) => void;
  tarvelTitles: readonly string[];
  // The open tarvel's shown name, for the picker's title.
  tarvelLabel: string | null;
  // Read from the user agent unless given.
  keyMode?: KeyMode;
  search: Omit<SearchDialogProps, 'open' | 'onOpenChange'>;
  workspaceKeys: Omit<WorkspaceKeysOptions, 'mode'>;
  mention: { tarvel: string | null; workspace: string | null; location: string; origin?: string; clipboard?: MentionClipboard | null };
  children?: ReactNode;
}

// The command lists load on first use, so the first frame never waits for them.
const SearchDialog = lazy(() => loadSearchDialog().then((m) => ({ default: m.SearchDialog })));
const NewItemPicker = lazy(() => import('./NewItemPicker.tsx').then((m) => ({ default: m.NewItemPicker })));

const OpenSearchContext = createContext<(() => void) | null>(null);

// Opens the search dialog from elsewhere in the window (the account menu).
export function useOpenWorkspaceSearch(): (() => void) | null {
  return useContext(OpenSearchContext);
}

type CommandsProps = Omit<WorkspaceCommandsProps, 'children' | 'mention'> & { searchOpen: boolean; setSearchOpen: Dispatch<SetStateAction<boolean>> };

function Commands({ context, frame, navigate, tarvelTitles, tarvelLabel, keyMode, search, workspaceKeys, searchOpen, setSearchOpen }: CommandsProps) {
  const tarvel = useTarvelCommandHandlers();
  const mentionToAi = useMentionToAi();
  const [pickerOpen, setPickerOpen] = useState(false);
  const mode = keyMode ?? keyModeOf();

  const input = useMemo<DispatcherInput>(
    () => ({ context, tarvel, frame, navigate, mentionToAi: () => void mentionToAi(), openNewItemPicker: () => setPickerOpen(true) }),
    [context, tarvel, frame, navigate, mentionToAi],
  );
  const latest = useRef(input);
  latest.current = input;
  const run = useCallback((id: string, options?: RunOptions) => dispatchCommand(id, latest.current, options), []);
  const enabled = useMemo(() => enabledFlagsOf(input), [input]);

  // The bridge asks its table which ids exist; every id runs through the dispatcher.
  const commands = useMemo(() => Object.fromEntries(WORKSPACE_COMMAND_IDS.map((id) => [id, () => void run(id)])), [run]);
  const openSearch = useCallback(() => setSearchOpen(true), [setSearchOpen]);
  useMenuBridge({ commands, enabled, tarvelTitles, openSearch });
  useWorkspaceKeys({ ...workspaceKeys, mode });

  const enabledRef = useRef(enabled);
  enabledRef.current = enabled;
  const searchOpenRef = useRef(searchOpen);
  searchOpenRef.current = searchOpen;
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (event.defaultPrevented || event.isComposing || event.repeat) return;
      if (isSearchKey(event)) {
        // Closing is always allowed; opening not over another dialog.
        if (searchOpenRef.current) {
          event.preventDefault();
          setSearchOpen(false);
        } else if (!isFocusInDialog()) {
          event.preventDefault();
          setSearchOpen(true);
        }
        return;
      }
      if (mode !== 'windows') return;
      const id = commandForKey(event);
      if (!id || (enabledRef.current as Record<string, boolean>)[id] === false) return;
      event.preventDefault();
      run(id);
    };
    window.addEventListener('keydown', onKey);
    return () => window.removeEventListener('keydown', onKey);
  }, [mode, run, setSearchOpen]);

  const pickerShown = pickerOpen && enabled['new-item'];
  return (
    <Suspense fallback={null}>
      {searchOpen ? <SearchDialog open onOpenChange={setSearchOpen} {...search} /> : null}
      {pickerShown ? (
        <NewItemPicker
          open
          onOpenChange={setPickerOpen}
          tarvelLabel={tarvelLabel}
          onChoose={(entry) => {
            setPickerOpen(false);
            run(entry.command, { fromList: true });
          }}
        />
      ) : null}
    </Suspense>
  );
}

export function WorkspaceCommands({ mention, children, ...props }: WorkspaceCommandsProps) {
  const [searchOpen, setSearchOpen] = useState(false);
  const openSearch = useCallback(() => {
    if (!isFocusInDialog()) setSearchOpen(true);
  }, []);
  return (
    <TarvelCommandsProvider>
      <MentionToAiProvider {...mention}>
        <OpenSearchContext.Provider value={openSearch}>
          <Commands {...props} searchOpen={searchOpen} setSearchOpen={setSearchOpen} />
          {children}
        </OpenSearchContext.Provider>
      </MentionToAiProvider>
    </TarvelCommandsProvider>
  );
}
