// Opening a built hand-off link: the desktop hands it to the native opener
// (which checks it again); a browser page clicks a hidden link, and only
// for links it can tell are plain, fully encoded app links.
import { buildHandoffLink, HANDOFF_TARGETS, launchableLink, type HandoffTarget, type LinkRefusal } from './links.ts';
import { COPY_FAILED } from '@features/ai/runners/index.ts';

export type Surface = 'desktop' | 'web';

export type LaunchOutcome = { kind: 'opened' } | { kind: 'unsupported' } | { kind: 'failed'; message: string };

export interface LaunchPorts {
  surface: Surface;
  // The desktop's `open_ai_tool_url`.
  openNative(url: string): Promise<unknown>;
  doc?: Document;
}

function clickHiddenLink(url: string, doc: Document): void {
  const a = doc.createElement('a');
  a.href = url;
  a.rel = 'noopener noreferrer';
  a.style.display = 'none';
  doc.body.appendChild(a);
  try {
    a.click();
  } finally {
    a.remove();
  }
}

export async function launchHandoffLink(url: string, ports: LaunchPorts): Promise<LaunchOutcome> {
  if (!launchableLink(url)) return { kind: 'unsupported' };
  if (ports.surface === 'desktop') {
    try {
      await ports.openNative(url);
      return { kind: 'opened' };
    } catch (error) {
      return { kind: 'failed', message: error instanceof Error ? error.message : String(error) };
    }
  }
  clickHiddenLink(url, ports.doc ?? document);
  return { kind: 'opened' };
}

export type HandoffOutcome =
  | { kind: 'opened'; copied: boolean; title: string }
  | { kind: 'copied_instead'; copied: boolean; title: string; reason: LinkRefusal | 'unsupported' | 'failed'; description: string };

export const COPIED_INSTEAD = 'Copied instead';
export { COPY_FAILED };

function why(reason: LinkRefusal | 'unsupported' | 'failed', app: string, copied: boolean): string {
  const paste = copied ? ` The prompt is on your clipboard: paste it into ${app}.` : ` ${COPY_FAILED}`;
  switch (reason) {
    case 'secret_in_prompt':
      return `The prompt looks like it holds a secret, so Tarvels didn't put it in a link.${paste}`;
    case 'too_long':
      return `The prompt is too long to open in ${app} directly.${paste}`;
    case 'folder_not_absolute':
      return `That folder isn't a full path, so ${app} couldn't be opened in it.${paste}`;
    case 'empty_prompt':
      return 'There is no prompt to open yet.';
    case 'unsupported':
      return `${app} can't be opened from here.${paste}`;
    case 'failed':
      return `${app} didn't open.${paste}`;
  }
}

// Choosing an app in the run dialog: the prompt is copied first, so that it
// is at hand whatever happens to the link; then the draft opens.
export async function handOff(
  target: HandoffTarget,
  input: { prompt: string; folder?: string | null },
  ports: LaunchPorts & { copy(text: string): Promise<void> },
): Promise<HandoffOutcome> {
  const app = HANDOFF_TARGETS[target].label;
  let copied = true;
  try {
    await ports.copy(input.prompt.trim());
  } catch {
    copied = false;
  }
  const link = buildHandoffLink(target, input);
  if (!link.ok) return { kind: 'copied_instead', copied, title: COPIED_INSTEAD, reason: link.reason, description: why(link.reason, app, copied) };
  const launched = await launchHandoffLink(link.url, ports);
  if (launched.kind === 'opened') return { kind: 'opened', copied, title: `Draft opened in ${app}` };
  return { kind: 'copied_instead', copied, title: COPIED_INSTEAD, reason: launched.kind, description: why(launched.kind, app, copied) };
}
