// Loading a tarvel's board: the first load opens a view and keeps its
// snapshot token, later loads read under the token (opening a fresh view
// once the token has expired). Type filters and the rows the person loaded
// beyond the first page are replayed after each refresh. One refresh runs at
// a time; asking during one queues exactly one more.
import { PER_GROUP_FIRST } from './columns.ts';
import type { RawBoard, RawGroup, RawRow } from './types.ts';

export const MORE_STEP = 30;
export const REPLAY_PAGE = 100;
export const LOAD_ERROR_TEXT = 'Couldn’t load Memory.';
export const FILTER_EXPIRED_TEXT = 'Couldn’t refresh Memory. Try the filter again.';

export interface BoardFilter {
  workGroupId: string | null;
  typeKey: string;
}

export interface SectionPage {
  rows: RawRow[];
  hasNextPage: boolean;
  endCursor: string | null;
}

export interface BoardReads {
  open(input: { tarvelId: string; requestId: string; perGroupFirst: number; filters: BoardFilter[]; selectedItemId: string | null }): Promise<RawBoard>;
  read(input: { tarvelId: string; snapshotToken: string; perGroupFirst: number; filters: BoardFilter[]; selectedItemId: string | null }): Promise<RawBoard>;
  group(input: { tarvelId: string; snapshotToken: string; workGroupId: string | null; typeKey: string | null; first: number }): Promise<RawGroup>;
  section(input: { tarvelId: string; snapshotToken: string; workGroupId: string | null; section: string; typeKey: string; completed: boolean; first: number; after: string | null }): Promise<SectionPage>;
}

export interface BoardState {
  board: RawBoard | null;
  loading: boolean;
  error: string | null;
  // Per group (`inbox` for the Inbox): a filter's failure, shown under the column.
  filterErrors: ReadonlyMap<string, string>;
  filtering: ReadonlySet<string>;
}

const groupKey = (workGroupId: string | null) => workGroupId ?? 'inbox';
const isExpired = (error: unknown) => /expired/i.test(error instanceof Error ? error.message : String(error));

// The last board of each tarvel, so that coming back shows it at once.
const LAST_BOARDS = new Map<string, RawBoard>();
export const lastBoard = (tarvelId: string): RawBoard | null => LAST_BOARDS.get(tarvelId) ?? null;
export const forgetBoards = (): void => LAST_BOARDS.clear();

interface Extra {
  workGroupId: string | null;
  section: string;
  typeKey: string;
  completed: boolean;
  rows: number;
}

export class BoardLoader {
  private state: BoardState;
  private token: string | null = null;
  private selectedItemId: string | null = null;
  private readonly filters = new Map<string, BoardFilter>();
  private readonly extras = new Map<string, Extra>();
  private running: Promise<void> | null = null;
  private queued: Promise<void> | null = null;
  private readonly listeners = new Set<() => void>();

  constructor(
    readonly tarvelId: string,
    private readonly reads: BoardReads,
    private readonly newRequestId: () => string = () => crypto.randomUUID(),
  ) {
    const board = lastBoard(tarvelId);
    this.token = board?.snapshotToken ?? null;
    this.state = { board, loading: false, error: null, filterErrors: new Map(), filtering: new Set() };
  }

  snapshot = (): BoardState => this.state;

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  private set(change: Partial<BoardState>): void {
    this.state = { ...this.state, ...change };
    if (change.board) LAST_BOARDS.set(this.tarvelId, change.board);
    for (const listener of this.listeners) listener();
  }

  // The item open beside the board: its group answers it even beyond the
  // first page. The next refresh carries it.
  select(itemId: string | null): void {
    this.selectedItemId = itemId;
  }

  filterOf(workGroupId: string | null): string | null {
    return this.filters.get(groupKey(workGroupId))?.typeKey ?? null;
  }

  // Resolves once the refresh asked for has run (a queued one included).
  refresh(): Promise<void> {
    if (!this.running) {
      this.running = this.load().finally(() => (this.running = null));
      return this.running;
    }
    this.queued ??= this.running.then(() => {
      this.queued = null;
      return this.refresh();
    });
    return this.queued;
  }

  private async load(): Promise<void> {
    this.set({ loading: true });
    const filters = [...this.filters.values()];
    try {
      let board: RawBoard;
      if (this.token === null) board = await this.openView(filters);
      else {
        try {
          board = await this.reads.read({ tarvelId: this.tarvelId, snapshotToken: this.token, perGroupFirst: PER_GROUP_FIRST, filters, selectedItemId: this.selectedItemId });
        } catch (error) {
          if (!isExpired(error)) throw error;
          board = await this.openView(filters);
        }
      }
      board = await this.replayExtras(board);
      this.set({ board, loading: false, error: null, filterErrors: new Map() });
    } catch {
      this.set({ loading: false, error: LOAD_ERROR_TEXT });
    }
  }

  private async openView(filters: BoardFilter[]): Promise<RawBoard> {
    const board = await this.reads.open({ tarvelId: this.tarvelId, requestId: this.newRequestId(), perGroupFirst: PER_GROUP_FIRST, filters, selectedItemId: this.selectedItemId });
    this.token = board.snapshotToken;
    return board;
  }

  // Only that group reloads. A snapshot that expired meanwhile refreshes
  // the whole board once, under a fresh view.
  async setFilter(workGroupId: string | null, typeKey: string | null): Promise<void> {
    const key = groupKey(workGroupId);
    if (typeKey === null) this.filters.delete(key);
    else this.filters.set(key, { workGroupId, typeKey });
    for (const [k, extra] of this.extras) if (groupKey(extra.workGroupId) === key) this.extras.delete(k);
    const token = this.token;
    if (token === null) return this.refresh();
    this.set({ filtering: new Set([...this.state.filtering, key]) });
    const done = () => new Set([...this.state.filtering].filter((k) => k !== key));
    try {
      const group = await this.reads.group({ tarvelId: this.tarvelId, snapshotToken: token, workGroupId, typeKey, first: PER_GROUP_FIRST });
      const board = this.state.board;
      const errors = new Map(this.state.filterErrors);
      errors.delete(key);
      this.set({ filtering: done(), filterErrors: errors, board: board ? replaceGroup(board, workGroupId, group) : board });
    } catch (error) {
      const errors = new Map(this.state.filterErrors);
      errors.set(key, isExpired(error) ? FILTER_EXPIRED_TEXT : 'Couldn’t read the group');
      this.set({ filtering: done(), filterErrors: errors });
      if (isExpired(error)) {
        this.token = null;
        await this.refresh();
        // The refresh clears errors; the person still has to learn the filter did not apply.
        this.set({ filterErrors: errors });
      }
    }
  }

  async loadMore(workGroupId: string | null, section: string, typeKey: string, completed = false): Promise<void> {
    const board = this.state.board;
    if (!board || this.token === null) return;
    const key = [groupKey(workGroupId), section, typeKey, completed].join('|');
    const extra = this.extras.get(key) ?? { workGroupId, section, typeKey, completed, rows: 0 };
    const next = await this.fetchRows(board, this.token, extra, MORE_STEP);
    this.extras.set(key, { ...extra, rows: extra.rows + MORE_STEP });
    this.set({ board: next });
  }

  private async replayExtras(board: RawBoard): Promise<RawBoard> {
    let next = board;
    for (const extra of this.extras.values()) next = await this.fetchRows(next, next.snapshotToken, extra, extra.rows);
    return next;
  }

  // `count` more rows of one section and type, in pages of at most 100.
  private async fetchRows(board: RawBoard, token: string, extra: Extra, count: number): Promise<RawBoard> {
    let next = board;
    let left = count;
    while (left > 0) {
      const info = sectionOf(next, extra.workGroupId, extra.section)?.types.find((t) => t.typeKey === extra.typeKey);
      if (!info?.hasNextPage) break;
      const first = Math.min(left, REPLAY_PAGE);
      const page = await this.reads.section({
        tarvelId: this.tarvelId,
        snapshotToken: token,
        workGroupId: extra.workGroupId,
        section: extra.section,
        typeKey: extra.typeKey,
        completed: extra.completed,
        first,
        after: info.endCursor,
      });
      next = appendRows(next, extra, page);
      left -= first;
    }
    return next;
  }
}

function sectionOf(board: RawBoard, workGroupId: string | null, key: string) {
  return board.groups.find((g) => (g.workGroup?.id ?? null) === workGroupId)?.sections.find((s) => s.key === key);
}

function replaceGroup(board: RawBoard, workGroupId: string | null, group: RawGroup): RawBoard {
  return { ...board, groups: board.groups.map((g) => ((g.workGroup?.id ?? null) === workGroupId ? group : g)) };
}

function appendRows(board: RawBoard, extra: Extra, page: SectionPage): RawBoard {
  return {
    ...board,
    groups: board.groups.map((g) =>
      (g.workGroup?.id ?? null) !== extra.workGroupId
        ? g
        : {
            ...g,
            sections: g.sections.map((s) =>
              s.key !== extra.section
                ? s
                : {
                    ...s,
                    rows: extra.completed ? s.rows : [...s.rows, ...page.rows],
                    doneRows: extra.completed ? [...s.doneRows, ...page.rows] : s.doneRows,
                    types: s.types.map((t) => (t.typeKey === extra.typeKey ? { ...t, hasNextPage: page.hasNextPage, endCursor: page.endCursor } : t)),
                  },
            ),
          },
    ),
  };
}
