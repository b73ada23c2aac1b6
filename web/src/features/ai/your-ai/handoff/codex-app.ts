// Connecting the Codex desktop app: the desktop sets up a folder for it.

export const CODEX_APP_TEXTS = {
  title: 'Connect the Codex app',
  description: 'Tarvels sets Codex up on this computer. No password.',
  noPath: "Tarvels couldn't find the folder it set up.",
  failed: "Tarvels couldn't set up the Codex app.",
  after: "Quit and reopen the Codex app so it loads Tarvels. If Codex asks whether to trust Tarvels' hooks, say yes.",
} as const;

export type CodexAppOutcome = { ok: true; path: string } | { ok: false; message: string };

export async function connectCodexApp(
  input: { tarvelId: string; workspace: string; apiUrl: string },
  invoke: (cmd: string, args: Record<string, unknown>) => Promise<unknown>,
): Promise<CodexAppOutcome> {
  let answer: unknown;
  try {
    answer = await invoke('link_codex_app_tarvel_folder', { ...input });
  } catch {
    return { ok: false, message: CODEX_APP_TEXTS.failed };
  }
  const path = (answer as { path?: unknown } | null)?.path;
  if (typeof path !== 'string' || path === '') return { ok: false, message: CODEX_APP_TEXTS.noPath };
  return { ok: true, path };
}
