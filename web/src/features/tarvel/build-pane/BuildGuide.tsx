// The build guide of one kind: how it is used, what it can use in this
// tarvel, and the prompt for the member's AI coder, copied or handed to an
// AI app; beside it, whether a project folder on this computer is connected.
import { useMemo, useState } from 'react';
import { Button, toast } from '@ground/kit/index.ts';
import { localFoldersOf, useCodingFolders, useCodingFoldersState } from '@features/ai/coding-folders/index.ts';
import { ConnectFolderButton, NEEDS_DESKTOP } from '@features/ai/coding-folders/index.ts';
import { invoke, isDesktop } from '@ground/platform/index.ts';
import { useTarvelRoute } from '@workspace/tarvel/index.ts';
import { RunDialog } from '@features/ai/your-ai/index.ts';
import {
  CHECKING_FOLDER,
  CHOOSE_FOLDER,
  CONNECT_FOLDER,
  GUIDE_TITLE,
  PROMPT_COPIED,
  PROMPT_COPY_FAILED,
  folderCheck,
  guideKindText,
  guidePrompt,
  guideSourceList,
  type GuideKind,
} from './build-guide.ts';
import type { GuideSources } from './types.ts';

export interface BuildGuideProps {
  kind: GuideKind;
  sources: GuideSources | null | undefined;
  // Tests hand in their own clipboard.
  copy?(text: string): Promise<void>;
}

const clipboardCopy = (text: string): Promise<void> =>
  navigator.clipboard ? navigator.clipboard.writeText(text) : Promise.reject(new Error('no clipboard'));

function FolderCheckLine({ tarvelId, tarvelName }: { tarvelId: string; tarvelName: string }) {
  const route = useTarvelRoute();
  const controller = useCodingFolders();
  const state = useCodingFoldersState();
  const bound = useMemo(() => (state ? localFoldersOf(state.roots, tarvelId).filter((f) => !f.stale).length : 0), [state, tarvelId]);
  const check = folderCheck({ hasController: controller !== null, loading: state?.loading ?? false, boundRoots: bound, tarvelName });
  let body;
  switch (check.kind) {
    case 'desktop-only':
      body = <p className="build-note">{NEEDS_DESKTOP}</p>;
      break;
    case 'checking':
      body = <p className="build-note">{CHECKING_FOLDER}</p>;
      break;
    case 'connected':
      body = <p>{check.text}</p>;
      break;
    case 'none':
      body = controller ? (
        <ConnectFolderButton
          controller={controller}
          tarvel={{ id: tarvelId, codeSources: route.tarvel.codeSources }}
          label={CHOOSE_FOLDER}
          onSaved={(message) => message && toast.success(message)}
        />
      ) : null;
  }
  return (
    <section aria-label={CONNECT_FOLDER} data-slot="build-guide-folder" data-state={check.kind}>
      {check.kind === 'connected' ? null : <h4>{CONNECT_FOLDER}</h4>}
      {body}
    </section>
  );
}

export function BuildGuide({ kind, sources, copy = clipboardCopy }: BuildGuideProps) {
  const route = useTarvelRoute();
  const [handing, setHanding] = useState(false);
  const text = guideKindText(kind);
  const list = guideSourceList(kind, sources);
  const tarvel = { id: route.tarvel.id, name: route.tarvel.name };
  const prompt = useMemo(() => guidePrompt(kind, tarvel), [kind, tarvel.id, tarvel.name]);
  const desktop = isDesktop();

  const copyPrompt = () =>
    copy(prompt).then(
      () => void toast.success(PROMPT_COPIED),
      () => void toast.error(PROMPT_COPY_FAILED),
    );

  return (
    <section className="build-guide" aria-label={`${text.label} build guide`} data-kind={kind}>
      <h3>How it's used</h3>
      <p>{text.usage}</p>
      <h4>What it can use</h4>
      <ul aria-label="What it can use">
        {list.rows.map((row) => (
          <li key={row.title}>
            <strong>{row.title}</strong> <span className="build-note">{row.detail}</span>
          </li>
        ))}
      </ul>
      {list.notConnected ? <p className="build-note">{list.notConnected}</p> : null}
      <h3>{GUIDE_TITLE}</h3>
      <pre data-slot="build-guide-prompt">{prompt}</pre>
      <div className="build-guide-actions">
        <Button onClick={() => void copyPrompt()}>Copy prompt</Button>
        <Button variant="outline" onClick={() => setHanding(true)}>
          Send to your AI coder
        </Button>
      </div>
      <FolderCheckLine tarvelId={tarvel.id} tarvelName={tarvel.name} />
      {handing ? (
        <RunDialog
          open
          onOpenChange={setHanding}
          prompt={prompt}
          surface={desktop ? 'desktop' : 'web'}
          openNative={(url) => invoke('open_ai_tool_url', { url })}
          copy={copy}
        />
      ) : null}
    </section>
  );
}
