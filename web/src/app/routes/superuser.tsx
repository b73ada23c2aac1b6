// Superuser tools live on the web; the desktop lists them and opens each
// in the system browser.
import { useCallback, useEffect, useRef, useState } from 'react';
import { Navigate, Outlet, useParams } from 'react-router';
import { useNavigation } from '@data/navigation/index.ts';
import { WEB_ORIGIN } from '@data/transport/index.ts';
import './routes.css';

interface Tool {
  label: string;
  description: string;
  path: string;
}

// Paths below "/<workspace>/superadmin/".
export const WORKSPACE_TOOLS: readonly Tool[] = [
  { label: 'Connections Dev', description: 'Inspect and test the workspace’s connections.', path: 'connections_dev' },
  { label: 'Transcripts', description: 'Browse meeting transcripts of the workspace.', path: 'transcripts' },
  { label: 'Canonical Actors', description: 'Review the people and bots behind connected accounts.', path: 'connections_dev/actors' },
];

// Paths of the web origin.
export const GLOBAL_TOOLS: readonly Tool[] = [
  { label: 'Developer Tools', description: 'Service-wide developer tools.', path: '/devtools' },
  { label: 'Workspaces', description: 'Every workspace of the service.', path: '/devtools#workspaces' },
  { label: 'Users', description: 'Every user of the service.', path: '/devtools#users' },
];

export const ADMIN_TOOL_FAILURE = 'Failed to open admin tool';

export function workspaceToolUrl(workspace: string, path: string, origin: string = WEB_ORIGIN): string {
  return origin.replace(/\/+$/, '') + '/' + encodeURIComponent(workspace) + '/superadmin/' + path;
}

function useOpenTool() {
  const { openExternal } = useNavigation();
  const [error, setError] = useState<string | null>(null);
  const open = useCallback(
    (url: string) => {
      setError(null);
      openExternal(url).catch((cause: unknown) => {
        console.error(ADMIN_TOOL_FAILURE, cause);
        setError(ADMIN_TOOL_FAILURE);
      });
    },
    [openExternal],
  );
  return { open, error };
}

export function SuperuserGate({ isSuperuser, workspace }: { isSuperuser: boolean; workspace: string }) {
  if (!isSuperuser) return <Navigate to={'/' + workspace} replace />;
  return <Outlet />;
}

export function SuperuserHub() {
  const { workspace } = useNavigation();
  const { open, error } = useOpenTool();
  const section = (title: string, tools: readonly Tool[], url: (t: Tool) => string) => (
    <section>
      <h2>{title}</h2>
      <ul>
        {tools.map((tool) => (
          <li key={tool.label}>
            <button type="button" className="secondary" onClick={() => open(url(tool))}>
              {tool.label}
            </button>
            <span className="hint">{tool.description}</span>
          </li>
        ))}
      </ul>
    </section>
  );
  return (
    <div className="superuser-tools" id="superuser-hub">
      {section('Workspace Tools', WORKSPACE_TOOLS, (t) => workspaceToolUrl(workspace ?? '', t.path))}
      {section('Global Tools', GLOBAL_TOOLS, (t) => WEB_ORIGIN.replace(/\/+$/, '') + t.path)}
      {error && <div className="error-box">{error}</div>}
    </div>
  );
}

// A tool's own route: opens the page on arrival and offers it again.
export function SuperuserToolPage({ path }: { path: string }) {
  const params = useParams();
  const { navigate, workspace } = useNavigation();
  const { open, error } = useOpenTool();
  const resolved = path.replace(':connectionId', encodeURIComponent(params.connectionId ?? ''));
  const url = workspaceToolUrl(workspace ?? '', resolved);
  // Once per arrival at the tool's route.
  const opened = useRef<string | null>(null);
  useEffect(() => {
    if (opened.current === url) return;
    opened.current = url;
    open(url);
  }, [url, open]);
  return (
    <div className="superuser-tools">
      <p>{url}</p>
      <button type="button" className="primary" onClick={() => open(url)}>
        Open again
      </button>
      <button type="button" className="secondary" onClick={() => navigate('/' + (workspace ?? '') + '/superadmin')}>
        Back to Superadmins
      </button>
      {error && <div className="error-box">{error}</div>}
    </div>
  );
}
