// Where a research source or a touched file leads: service objects by their
// identifier's prefix, files on their code host.

export function researchSourceHref(workspace: string, id: string | null | undefined): string | null {
  if (!id) return null;
  const ws = '/' + workspace;
  const artifact = `${ws}/artifacts/${encodeURIComponent(id)}`;
  if (id.startsWith('ws_') || id.startsWith('abf_') || id.startsWith('ttmd_')) return `${ws}/tarvels`;
  if (id.startsWith('cal_tx_')) return artifact;
  if (id.startsWith('cal_event_') || id.startsWith('cal_')) return `${ws}/calendar/${encodeURIComponent(id)}`;
  if (id.startsWith('user_')) return `${ws}/users/${encodeURIComponent(id)}`;
  if (['doc_', 'dt_', 'sl_', 'athr_'].some((p) => id.startsWith(p))) return artifact;
  return null;
}

// The remote as an address of its web host, or none.
export function normaliseRemote(remote: string | null | undefined): URL | null {
  if (!remote) return null;
  let text = remote.trim();
  const short = /^(?:([^@/\s]+)@)?([^:/\s]+):(?!\/\/)(.+)$/.exec(text);
  if (short && !/^[a-z][a-z0-9+.-]*:\/\//i.test(text)) text = `https://${short[2]}/${short[3]}`;
  // The parser would resolve dot segments away; an address holding any is refused.
  if (text.includes('\\') || text.split('/').some((s) => s === '..' || s === '.')) return null;
  let url: URL;
  try {
    url = new URL(text);
  } catch {
    return null;
  }
  if (!['http:', 'https:', 'ssh:', 'git:'].includes(url.protocol)) return null;
  const segments = url.pathname.replace(/\.git$/, '').split('/').filter((s) => s !== '');
  if (segments.length === 0 || segments.some((s) => s === '..' || s === '.' || s.includes('\\'))) return null;
  return new URL(`https://${url.hostname}/${segments.join('/')}`);
}

export function repositoryRef(headSha: string | null | undefined, branch: string | null | undefined): { kind: 'commit' | 'branch' | 'head'; value: string } {
  if (headSha && /^[0-9a-f]{7,64}$/i.test(headSha)) return { kind: 'commit', value: headSha };
  if (branch && !branch.includes('..') && !/\s/.test(branch)) return { kind: 'branch', value: branch };
  return { kind: 'head', value: 'HEAD' };
}

export function repositoryFileHref(remote: string | null | undefined, headSha: string | null | undefined, branch: string | null | undefined, path: string): string | null {
  const base = normaliseRemote(remote);
  const file = path.replace(/^\/+/, '');
  if (!base || file === '' || file.split('/').some((s) => s === '..' || s === '.' || s.includes('\\'))) return null;
  const ref = repositoryRef(headSha, branch);
  const host = base.hostname.toLowerCase();
  const root = base.href.replace(/\/$/, '');
  const encoded = file.split('/').map(encodeURIComponent).join('/');
  if (host === 'github.com') return `${root}/blob/${ref.value}/${encoded}`;
  if (host === 'gitlab.com') return `${root}/-/blob/${ref.value}/${encoded}`;
  if (host === 'bitbucket.org') return `${root}/src/${ref.value}/${encoded}`;
  if (host === 'dev.azure.com' || host.endsWith('.visualstudio.com')) {
    const params = new URLSearchParams({ path: '/' + file });
    if (ref.kind !== 'head') params.set('version', (ref.kind === 'commit' ? 'GC' : 'GB') + ref.value);
    return `${root}?${params.toString()}`;
  }
  return null;
}
