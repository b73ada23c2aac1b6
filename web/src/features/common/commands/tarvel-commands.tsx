// What the open tarvel offers the workspace commands: its page bar, its
// create handlers, its upload dialog, its mark-all-read and its build pane.
// The tarvel's page registers them; the dispatcher reads the newest.
import { createContext, useCallback, useContext, useEffect, useMemo, useRef, useState, type ReactNode } from 'react';

export type CreatableKind = 'document' | 'datatable' | 'app' | 'theme';

export interface TarvelCommandHandlers {
  tarvelId: string;
  // Links of the tarvel's page bar, in order.
  pageBar?: readonly string[];
  createItem?: (kind: CreatableKind) => void;
  startThread?: () => void;
  // Asks the Memory board to open its upload dialog.
  openUpload?: () => void;
  // The board is on screen already, so uploading does not navigate.
  boardShown?: boolean;
  markAllRead?: { enabled: boolean; run: () => void };
  toggleBuildPane?: () => void;
}

interface Registry {
  current: TarvelCommandHandlers | null;
  register: (handlers: TarvelCommandHandlers) => () => void;
}

const TarvelCommandsContext = createContext<Registry | null>(null);

export function TarvelCommandsProvider({ children }: { children: ReactNode }) {
  const stack = useRef<TarvelCommandHandlers[]>([]);
  const [current, setCurrent] = useState<TarvelCommandHandlers | null>(null);
  // Stable, so a page's registration does not run again when it lands.
  const register = useCallback((handlers: TarvelCommandHandlers) => {
    stack.current = [...stack.current, handlers];
    setCurrent(handlers);
    return () => {
      stack.current = stack.current.filter((h) => h !== handlers);
      setCurrent(stack.current.at(-1) ?? null);
    };
  }, []);
  const registry = useMemo<Registry>(() => ({ current, register }), [current, register]);
  return <TarvelCommandsContext.Provider value={registry}>{children}</TarvelCommandsContext.Provider>;
}

export function useTarvelCommandHandlers(): TarvelCommandHandlers | null {
  return useContext(TarvelCommandsContext)?.current ?? null;
}

// For a tarvel's page: offers its handlers while mounted. Pass a memoised
// value, since every new value registers again.
export function useRegisterTarvelCommands(handlers: TarvelCommandHandlers | null): void {
  const registry = useContext(TarvelCommandsContext);
  const register = registry?.register;
  useEffect(() => (handlers && register ? register(handlers) : undefined), [handlers, register]);
}
