// The settings window around every settings page: the searchable page list,
// the top bar and the content column, and what the pages share through it.
import { createContext, useCallback, useContext, useEffect, useMemo, useRef, useState, type KeyboardEvent as ReactKeyboardEvent, type ReactNode } from 'react';
import { Link, Outlet, useLocation, useNavigate, useParams } from 'react-router';
import { PersonAvatar } from '@features/common/avatars/index.ts';
import { useOptionalTarvelChrome, useOptionalWorkspaceFrame } from '@workspace/frame/index.ts';
import { readLastTarvel, useFrameAccountMenu } from '@app/frame/index.ts';
import { Button, PageHeaderNav, Sheet, useMediaQuery } from '@ground/kit/index.ts';
import { useNavigation } from '@data/navigation/index.ts';
import { useAuth } from '@data/session/index.ts';
import { SettingsDataChangedProvider, useAiConnectionsUpdated } from '@workspace/settings-kit/index.ts';
import { GROUP_LABELS, type SettingsGroup } from '@workspace/settings-kit/index.ts';
import {
  activeSettingsPage,
  backTarget,
  emptyListText,
  firstMatch,
  needsYouCount,
  settingsEntries,
  setupProgress,
  visibleEntries,
  type SettingsEntry,
  type SetupProgress,
} from '@workspace/settings-kit/index.ts';
import { useSettingsWindowData } from './window-data.ts';
import './settings.css';

export interface SettingsShellValue {
  isAdmin: boolean;
  progress: SetupProgress | null;
  // The first answer about the workspace came (or failed).
  loaded: boolean;
}

// Outside the shell nothing is known to wait for.
const SettingsShellContext = createContext<SettingsShellValue>({ isAdmin: false, progress: null, loaded: true });

export function useSettingsShell(): SettingsShellValue {
  return useContext(SettingsShellContext);
}

// The settings window is never narrower than 800 pixels; below this the list folds away.
const NARROW_QUERY = '(max-width: 900px)';

function isTypingTarget(element: Element | null): boolean {
  if (!element) return false;
  const tag = element.tagName;
  return tag === 'INPUT' || tag === 'TEXTAREA' || tag === 'SELECT' || (element as HTMLElement).isContentEditable;
}


function StatusLine({ entry, fallback }: { entry: SettingsEntry; fallback?: string }) {
  if (!entry.status) return fallback ? <span className="settings-entry-status">{fallback}</span> : null;
  return (
    <span className="settings-entry-status" data-tone={entry.status.tone}>
      {entry.status.text}
    </span>
  );
}

function EntryLink({ entry, href, active, onOpen, children }: { entry: SettingsEntry; href: string; active: boolean; onOpen: () => void; children?: ReactNode }) {
  return (
    <li>
      <Link to={href} className="settings-entry" aria-current={active ? 'page' : undefined} data-page={entry.page.id} onClick={onOpen}>
        {children ?? (
          <>
            <span className="settings-entry-label">{entry.page.label}</span>
            <StatusLine entry={entry} />
          </>
        )}
      </Link>
    </li>
  );
}

interface PageListProps {
  entries: readonly SettingsEntry[];
  workspace: string;
  workspaceName: string;
  workspaceLogo: string | null;
  member: { displayName: string | null; avatarUrl: string | null; id: string | null };
  activeId: string;
  needsYouOnly: boolean;
  onShowAll: () => void;
  // After a page was opened from the list (the side sheet closes).
  onOpened: () => void;
  // The field takes the "/" key only while it is on screen.
  listensForSlash: boolean;
}

function PageList({ entries, workspace, workspaceName, workspaceLogo, member, activeId, needsYouOnly, onShowAll, onOpened, listensForSlash }: PageListProps) {
  const [query, setQuery] = useState('');
  const field = useRef<HTMLInputElement>(null);
  const navigate = useNavigate();
  const shown = useMemo(() => visibleEntries(entries, query, needsYouOnly), [entries, query, needsYouOnly]);
  const href = (entry: SettingsEntry) => '/' + workspace + entry.page.path;

  useEffect(() => {
    if (!listensForSlash) return;
    const onKey = (event: KeyboardEvent) => {
      if (event.key !== '/' || event.metaKey || event.ctrlKey || event.defaultPrevented) return;
      if (isTypingTarget(document.activeElement)) return;
      event.preventDefault();
      field.current?.focus();
    };
    document.addEventListener('keydown', onKey);
    return () => document.removeEventListener('keydown', onKey);
  }, [listensForSlash]);

  const onFieldKey = (event: ReactKeyboardEvent<HTMLInputElement>) => {
    if (event.key === 'Escape') {
      if (query !== '') event.stopPropagation();
      setQuery('');
    } else if (event.key === 'Enter') {
      const first = firstMatch(shown);
      if (!first) return;
      event.preventDefault();
      setQuery('');
      navigate(href(first));
      onOpened();
    }
  };

  const profile = shown.find((e) => e.page.id === 'profile');
  const you = shown.filter((e) => e.page.scope === 'you' && e.page.id !== 'profile');
  const setup = shown.find((e) => e.page.id === 'setup');
  const workspacePages = shown.filter((e) => e.page.scope === 'workspace' && e.page.id !== 'setup');
  const groups: SettingsGroup[] = [];
  for (const entry of workspacePages) if (!groups.includes(entry.page.group)) groups.push(entry.page.group);
  const headed = !needsYouOnly;
  const entryLink = (entry: SettingsEntry) => <EntryLink key={entry.page.id} entry={entry} href={href(entry)} active={entry.page.id === activeId} onOpen={onOpened} />;

  return (
    <nav className="settings-page-list" aria-label="Settings pages">
      <div className="settings-search">
        <input
          ref={field}
          type="search"
          aria-label="Search settings"
          placeholder="Search settings"
          value={query}
          onChange={(event) => setQuery(event.target.value)}
          onKeyDown={onFieldKey}
        />
        {query !== '' ? (
          <Button variant="ghost" size="sm" onClick={() => setQuery('')}>
            Clear search
          </Button>
        ) : null}
      </div>
      {needsYouOnly ? (
        <div className="settings-needs-you-heading">
          <h2>Needs you</h2>
          <Button variant="ghost" size="sm" onClick={onShowAll}>
            Show all
          </Button>
        </div>
      ) : null}
      {shown.length === 0 ? (
        <p className="settings-list-empty">{emptyListText(query, needsYouOnly)}</p>
      ) : (
        <>
          {profile ? (
            <ul className="settings-identity">
              <EntryLink entry={profile} href={href(profile)} active={profile.page.id === activeId} onOpen={onOpened}>
                <PersonAvatar entity={{ id: member.id, displayName: member.displayName, avatarUrl: member.avatarUrl }} size="sm" />
                <span className="settings-entry-text">
                  <span className="settings-entry-label">{member.displayName || 'You'}</span>
                  <StatusLine entry={profile} fallback="Your profile" />
                </span>
              </EntryLink>
            </ul>
          ) : null}
          {you.length > 0 ? (
            <section aria-label={GROUP_LABELS.you}>
              {headed ? <h2 className="settings-group-label">{GROUP_LABELS.you}</h2> : null}
              <ul>{you.map(entryLink)}</ul>
            </section>
          ) : null}
          {setup || workspacePages.length > 0 ? (
            <section aria-label="Workspace" className="settings-workspace">
              <div className="settings-workspace-block">
                <PersonAvatar entity={{ id: workspace, displayName: workspaceName, avatarUrl: workspaceLogo }} size="sm" shape="square" />
                <span className="settings-entry-text">
                  <span className="settings-entry-label">{workspaceName}</span>
                  <span className="settings-entry-status">Workspace</span>
                </span>
              </div>
              {setup ? <ul>{entryLink(setup)}</ul> : null}
              {headed ? (
                groups.map((group) => (
                  <section key={group} aria-label={GROUP_LABELS[group]}>
                    <h2 className="settings-group-label">{GROUP_LABELS[group]}</h2>
                    <ul>{workspacePages.filter((e) => e.page.group === group).map(entryLink)}</ul>
                  </section>
                ))
              ) : (
                <ul>{workspacePages.map(entryLink)}</ul>
              )}
            </section>
          ) : null}
        </>
      )}
    </nav>
  );
}

export function SettingsWindowLayoutRoute() {
  const auth = useAuth();
  const frame = useOptionalWorkspaceFrame();
  const chrome = useOptionalTarvelChrome();
  const accountMenu = useFrameAccountMenu();
  const { workspace = '' } = useParams();
  const location = useLocation();
  const navigation = useNavigation();
  const narrow = useMediaQuery(NARROW_QUERY);
  const [needsYouOn, setNeedsYouOn] = useState(false);
  const [sheetOpen, setSheetOpen] = useState(false);

  const identity = frame?.identity ?? null;
  const isAdmin = auth.user?.isAdmin === true;
  const accountId = identity?.accountId ?? auth.account?.id ?? null;
  // The workspace's pages are the administrators' only: nobody else asks for their counts.
  const data = useSettingsWindowData(isAdmin ? accountId : null);
  useAiConnectionsUpdated(data.refresh);
  const progress = useMemo(() => (data.signals ? setupProgress(data.signals) : null), [data.signals]);
  const entries = useMemo(() => settingsEntries({ isAdmin, attention: data.attention, progress }), [isAdmin, data.attention, progress]);
  const needingYou = needsYouCount(entries, isAdmin);
  const needsYouOnly = needsYouOn && needingYou > 0;
  const active = activeSettingsPage(location.pathname);
  const shell = useMemo<SettingsShellValue>(() => ({ isAdmin, progress, loaded: data.loaded }), [isAdmin, progress, data.loaded]);

  // The settings window draws its own bar; the frame's would repeat it.
  const setChromeHidden = chrome?.setTarvelChromeHidden;
  useEffect(() => {
    if (!setChromeHidden || !frame) return;
    setChromeHidden(true);
    return () => setChromeHidden(false);
  }, [setChromeHidden, frame]);

  // The main window may have moved to another tarvel since this window opened.
  const [lastTarvel, setLastTarvel] = useState(() => readLastTarvel(workspace));
  useEffect(() => {
    const read = () => setLastTarvel(readLastTarvel(workspace));
    read();
    window.addEventListener('focus', read);
    return () => window.removeEventListener('focus', read);
  }, [workspace]);

  const closeSheet = useCallback(() => setSheetOpen(false), []);
  // A workspace page never shows for a member: the gate below sends them away.
  const pages = (
    <SettingsShellContext.Provider value={shell}>
      <SettingsDataChangedProvider value={data.refresh}>
        <Outlet />
      </SettingsDataChangedProvider>
    </SettingsShellContext.Provider>
  );
  // Without the frame's identity and user menu there is no shell to draw.
  if (!frame || !identity) return pages;

  const workspaceName = auth.user?.account?.businessName || auth.account?.businessName || workspace;
  const workspaceLogo = auth.user?.account?.logoUrl ?? auth.account?.logoUrl ?? null;
  const back = backTarget(chrome?.tarvel ?? lastTarvel, { name: workspaceName, root: '/' + workspace });
  const list = (
    <PageList
      entries={entries}
      workspace={workspace}
      workspaceName={workspaceName}
      workspaceLogo={workspaceLogo}
      member={{ id: identity.userId, displayName: identity.displayName, avatarUrl: identity.avatarUrl }}
      activeId={active.id}
      needsYouOnly={needsYouOnly}
      onShowAll={() => setNeedsYouOn(false)}
      onOpened={closeSheet}
      listensForSlash={!narrow || sheetOpen}
    />
  );

  return (
    <div className="settings-window" data-slot="settings-window">
      <header className="settings-topbar" data-drag-region="">
        <a
          className="settings-back"
          href={back.href}
          onClick={(event) => {
            event.preventDefault();
            navigation.navigate(back.href);
          }}
        >
          {back.label}
        </a>
        {narrow ? (
          <Sheet
            side="left"
            title="Settings pages"
            hideHeading
            open={sheetOpen}
            onOpenChange={setSheetOpen}
            trigger={
              <Button variant="ghost" size="sm">
                Settings pages
              </Button>
            }
          >
            {list}
          </Sheet>
        ) : null}
        <PageHeaderNav label="Breadcrumb" className="settings-breadcrumb">
          <span>Settings</span>
          <span aria-hidden="true">›</span>
          {active.scope === 'workspace' ? (
            <Link to={'/' + workspace + '/settings/workspace'} className="settings-breadcrumb-workspace">
              <PersonAvatar entity={{ id: workspace, displayName: workspaceName, avatarUrl: workspaceLogo }} size="xs" shape="square" />
              {workspaceName}
            </Link>
          ) : (
            <Link to={'/' + workspace + '/settings/profile'}>You</Link>
          )}
          <span aria-hidden="true">›</span>
          <span aria-current="page">{active.label}</span>
        </PageHeaderNav>
        <span className="settings-topbar-spacer" />
        {needingYou > 0 ? (
          <Button
            variant={needsYouOnly ? 'secondary' : 'ghost'}
            size="sm"
            aria-pressed={needsYouOnly}
            title={needsYouOnly ? 'Show every setting' : 'Show only what needs you'}
            onClick={() => setNeedsYouOn((on) => !on)}
          >
            {needingYou + ' need you'}
          </Button>
        ) : null}
        {accountMenu}
      </header>
      <div className="settings-body">
        {narrow ? null : <aside className="settings-sidebar">{list}</aside>}
        <div className="settings-content" data-slot="settings-content">
          {pages}
        </div>
      </div>
    </div>
  );
}
