// "Build" and "Point my AI here": the build command started in the Your AI
// pane (or copied), and the pointing sentence sent to the run the pane has
// open, held for a busy run until it next waits.
import { createContext, useContext, useMemo } from 'react';
import { ReactRelayContext } from 'react-relay';
import type { Environment } from 'relay-runtime';
import { toast } from '@ground/kit/index.ts';
import { desktopAnnouncer, fetchSessionRun, relayRunsServices } from '@features/ai/your-ai/index.ts';
import { useYourAiPaneBridge } from '@workspace/tarvel/index.ts';
import { AI_TEXTS, BUILD_COMMAND, buildPrompt, pointingSentence, pointRoute, type BuildTarget } from './context-line.ts';

export type PaneRun = { id: string; status: string; instructionSeq: number };

export interface PageAiPort {
  // Starts a run in the Your AI pane; false where no pane can.
  start(goal: string, slug: string): boolean;
  // The run the Your AI pane has open, as it is now; null when none is.
  openRun(): Promise<PaneRun | null>;
  send(runId: string, text: string): Promise<PaneRun>;
  // Tells this computer's runner (absent off the desktop).
  announce?(runId: string, instructionSeq: number): Promise<void>;
  // Calls back with the run each time it changes; answers the unsubscribe.
  watch(runId: string, onChange: (run: PaneRun) => void): () => void;
  copy(text: string): Promise<void>;
  notify(kind: 'success' | 'error' | 'message', title: string, description?: string): void;
}

export const PageAiPortContext = createContext<PageAiPort | null>(null);

const copyText = (text: string): Promise<void> => (navigator.clipboard ? navigator.clipboard.writeText(text) : Promise.reject(new Error('Copying is not available')));

export function relayPageAiPort(environment: Environment, bridge: ReturnType<typeof useYourAiPaneBridge>): PageAiPort {
  const runs = relayRunsServices(environment);
  const announcer = desktopAnnouncer();
  return {
    start(goal, slug) {
      if (!bridge.startRun) return false;
      bridge.startRun({ slug, description: '/' + slug, goal });
      return true;
    },
    openRun: async () => (bridge.openRunId ? await fetchSessionRun(environment, bridge.openRunId) : null),
    send: (runId, text) => runs.redirect(runId, text),
    announce: announcer ? (runId, seq) => announcer.announce(runId, seq) : undefined,
    watch: (runId, onChange) => runs.subscribe(runId, { next: (change) => onChange(change.run), error: () => undefined }),
    copy: copyText,
    notify: (kind, title, description) => toast[kind](title, description),
  };
}

// One held sentence a run: the latest pointing replaces an earlier one.
const held = new Map<string, { text: string; stop: () => void }>();

export async function sendToRun(port: PageAiPort, run: PaneRun, text: string): Promise<boolean> {
  try {
    const sent = await port.send(run.id, text);
    await port.announce?.(sent.id, sent.instructionSeq).catch(() => undefined);
    port.notify('success', AI_TEXTS.sent);
    return true;
  } catch {
    port.notify('error', AI_TEXTS.sendFailed);
    return false;
  }
}

export function holdForRun(port: PageAiPort, run: PaneRun, text: string): void {
  held.get(run.id)?.stop();
  let done = false;
  const stop = port.watch(run.id, (changed) => {
    if (done) return;
    const route = pointRoute(changed);
    if (route === 'hold') return;
    done = true;
    const entry = held.get(run.id);
    held.delete(run.id);
    entry?.stop();
    if (route === 'send') void sendToRun(port, changed, entry?.text ?? text);
  });
  held.set(run.id, { text, stop });
}

export async function startBuild(port: PageAiPort, target: BuildTarget & { pageSlug?: string | null }): Promise<void> {
  const prompt = buildPrompt(target, target.mode === 'edit' ? { slug: target.pageSlug ?? null } : null);
  if (!prompt.ok) return port.notify('error', prompt.error);
  if (port.start(prompt.text, BUILD_COMMAND.slice(1))) return;
  try {
    await port.copy(prompt.text);
    port.notify('message', 'Copied. Paste it into your AI.');
  } catch {
    port.notify('error', 'Couldn’t copy it.');
  }
}

export async function pointAi(port: PageAiPort, target: { tarvelSlug: string; pageId: string; pageTitle: string; moduleId: string; pageSlug?: string | null }): Promise<void> {
  const text = pointingSentence(target);
  const run = await port.openRun().catch(() => null);
  const route = pointRoute(run);
  if (run && route === 'send') {
    await sendToRun(port, run, text);
    return;
  }
  if (run && route === 'hold') {
    holdForRun(port, run, text);
    port.notify('message', AI_TEXTS.held);
    return;
  }
  const prompt = buildPrompt({ tarvelSlug: target.tarvelSlug, mode: 'edit', pageId: target.pageId, moduleId: target.moduleId }, { slug: target.pageSlug ?? null });
  if (prompt.ok && port.start(prompt.text + '\n\n' + text, BUILD_COMMAND.slice(1))) return;
  try {
    await port.copy(text);
    port.notify('message', AI_TEXTS.copiedMention, AI_TEXTS.pasteMention);
  } catch {
    port.notify('error', 'Couldn’t copy it.');
  }
}

export function usePageAi(): {
  build(target: BuildTarget & { pageSlug?: string | null }): Promise<void>;
  point(target: { tarvelSlug: string; pageId: string; pageTitle: string; moduleId: string; pageSlug?: string | null }): Promise<void>;
} {
  const given = useContext(PageAiPortContext);
  const relay = useContext(ReactRelayContext);
  const bridge = useYourAiPaneBridge();
  const port = useMemo(() => given ?? (relay ? relayPageAiPort(relay.environment as Environment, bridge) : null), [given, relay, bridge.startRun, bridge.openRunId]);
  return useMemo(
    () => ({
      build: async (target) => (port ? startBuild(port, target) : undefined),
      point: async (target) => (port ? pointAi(port, target) : undefined),
    }),
    [port],
  );
}
