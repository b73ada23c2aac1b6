// A tarvel's set-up page: the member picks the AI app they work in, pastes
// the prompt with a one-time code into it, and the page follows the intent
// until the app has set the tarvel up. The code lives in this component's
// state only, and a code that runs out is replaced while the page waits.
import { useCallback, useEffect, useRef, useState, type ReactNode } from 'react';
import { useNavigate } from 'react-router';
import { Button, Preformatted } from '@ground/kit/index.ts';
import { currentWindowLabel, invoke, isDesktop } from '@ground/platform/index.ts';
import { publicOrigin } from '@features/ai/skills/index.ts';
import { useTarvelRoute } from '@workspace/tarvel/index.ts';
import { connectorUrl } from '@features/ai/your-ai/index.ts';
import { useSetupIntentService, type SetupSessionItem } from './services.ts';
import {
  codeRenewDelay,
  FINISH_SEEN_KEY,
  intentOfTarvel,
  setupApp,
  setupOs,
  setupPhase,
  setupPrompt,
  setupWindowTitle,
  SETUP_APPS,
  SETUP_TEXTS as T,
  type SetupApp,
  type SetupIntentView,
} from './setup-state.ts';
import { TarvelSetupChecklist } from './TarvelSetupChecklist.tsx';
import './setup-intent.css';

// While the app works, the page reads the intent again this often.
export const FOLLOW_MS = 5_000;

interface ShownCode {
  code: string;
  expiresAt: string;
  // Made because the one before had run out.
  renewed: boolean;
}

// The desktop's window takes the title itself; a page's own title is not
// the window's.
function showTitle(title: string) {
  document.title = title;
  const label = currentWindowLabel();
  if (isDesktop() && label) void invoke('plugin:window|set_title', { label, value: title }).catch(() => undefined);
}

function useWindowTitle(title: string) {
  const before = useRef<string | null>(null);
  useEffect(() => {
    before.current ??= document.title;
    showTitle(title);
  }, [title]);
  useEffect(
    () => () => {
      if (before.current) showTitle(before.current);
    },
    [],
  );
}

function copy(text: string) {
  void navigator.clipboard?.writeText(text).catch(() => undefined);
}

export function DesktopTarvelSetupRoute() {
  const route = useTarvelRoute();
  const service = useSetupIntentService();
  const navigate = useNavigate();
  const tarvelId = route.tarvel.id;
  const [intent, setIntent] = useState<SetupIntentView | null | undefined>(undefined);
  const [loadFailed, setLoadFailed] = useState(false);
  const [connectorSignedIn, setConnectorSignedIn] = useState(false);
  const [rerun, setRerun] = useState(false);
  const [code, setCode] = useState<ShownCode | null>(null);
  const [minting, setMinting] = useState(false);
  const [mintFailed, setMintFailed] = useState(false);
  const [items, setItems] = useState<SetupSessionItem[] | null>(null);
  const [itemsFailed, setItemsFailed] = useState(false);
  const [jobError, setJobError] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);
  const [chooseFailed, setChooseFailed] = useState(false);

  const load = useCallback(
    () =>
      service.loadIntent().then(
        (value) => {
          setIntent(intentOfTarvel(value, tarvelId));
          setLoadFailed(false);
        },
        () => setLoadFailed(true),
      ),
    [service, tarvelId],
  );
  useEffect(() => void load(), [load]);

  let phase = setupPhase(intent ?? null, connectorSignedIn);
  if (phase === 'stopped' && rerun) phase = 'code';
  const app = setupApp(intent?.tool);
  const intentId = intent?.status === 'open' ? intent.id : null;

  // An app connecting is pushed; the intent says whether it is this one.
  useEffect(() => {
    if (!intentId) return;
    return service.watchConnections(intentId, (connection) => {
      if (connection.surface === 'connector') setConnectorSignedIn(true);
      void load();
    });
  }, [service, intentId, load]);

  // Following what the app does once it is connected.
  const following = intentId !== null && (phase === 'connected' || phase === 'question' || phase === 'stopped');
  useEffect(() => {
    if (!following || !intentId) return;
    const read = () =>
      service.loadItems(intentId).then(
        (value) => {
          setItems(value);
          setItemsFailed(false);
        },
        () => setItemsFailed(true),
      );
    void read();
    const timer = setInterval(() => {
      void load();
      void read();
    }, FOLLOW_MS);
    return () => clearInterval(timer);
  }, [following, intentId, service, load]);

  const mint = useCallback(
    (renewed: boolean) => {
      if (!intentId) return;
      setMinting(true);
      setMintFailed(false);
      service.mintCode(intentId).then(
        (minted) => {
          setCode({ ...minted, renewed });
          setMinting(false);
        },
        () => {
          setCode(null);
          setMinting(false);
          setMintFailed(true);
        },
      );
    },
    [service, intentId],
  );

  // A code is made when the prompt is due, and made again when it runs out.
  const wantsCode = phase === 'code';
  useEffect(() => {
    if (!wantsCode) setCode(null);
    else if (!code && !minting && !mintFailed) mint(false);
  }, [wantsCode, code, minting, mintFailed, mint]);
  useEffect(() => {
    if (!wantsCode || !code) return;
    const timer = setTimeout(() => mint(true), codeRenewDelay(code.expiresAt, Date.now()));
    return () => clearTimeout(timer);
  }, [wantsCode, code, mint]);

  useWindowTitle(setupWindowTitle(phase, app, wantsCode && code !== null));

  async function choose(chosen: SetupApp) {
    setBusy(true);
    setChooseFailed(false);
    try {
      setIntent(intentOfTarvel(await service.chooseApp(tarvelId, chosen.id, setupOs(navigator.platform)), tarvelId));
      setConnectorSignedIn(false);
      setRerun(false);
      setCode(null);
      setMintFailed(false);
    } catch {
      setChooseFailed(true);
    } finally {
      setBusy(false);
    }
  }

  async function pickAnother() {
    if (!intentId) return;
    setBusy(true);
    try {
      setIntent(intentOfTarvel(await service.abandon(intentId), tarvelId));
    } catch {
      void load();
    } finally {
      setBusy(false);
    }
  }

  async function chooseFirstJob(job: string) {
    setJobError(null);
    if (!intent || intent.status !== 'open') return setJobError(T.notOpen);
    try {
      setIntent(intentOfTarvel(await service.chooseFirstJob(intent.id, job), tarvelId));
    } catch (error) {
      setJobError(error instanceof Error && error.message === T.notOpen ? T.notOpen : T.firstJobFailed);
    }
  }

  function finish() {
    if (intent) {
      try {
        localStorage.setItem(FINISH_SEEN_KEY(intent.id), '1');
      } catch {
        // Without storage the finish screen only shows again.
      }
    }
    navigate(`/${route.workspace}/tarvels/${route.tarvel.routeName}`);
  }

  const name = app?.name ?? '';
  let body: ReactNode = null;
  if (intent === undefined)
    body = loadFailed ? (
      <div role="alert">
        <p>{T.loadFailed}</p>
        <Button variant="outline" size="sm" onClick={() => void load()}>
          Try again
        </Button>
      </div>
    ) : (
      <p role="status">Loading…</p>
    );
  else if (phase === 'choose') body = <AppChoice busy={busy} failed={chooseFailed} onChoose={(a) => void choose(a)} />;
  else if (phase === 'connector' && app) {
    const url = connectorUrl(publicOrigin().origin);
    body = (
      <section className="setup-intent__step" aria-label={T.addConnector(name)}>
        <h2>{T.addConnector(name)}</h2>
        <p>{T.connectorBody(name)}</p>
        <div className="setup-intent__copy">
          <code>{url}</code>
          <Button variant="outline" size="sm" onClick={() => copy(url)}>
            {T.copyUrl}
          </Button>
        </div>
        <p role="status">{T.waitingSignIn(name)}</p>
        <p className="setup-intent__note">{T.connectorFailed(name)}</p>
        <PickAnother busy={busy} onPick={() => void pickAnother()} />
      </section>
    );
  } else if (phase === 'code' && app) {
    const prompt = code ? setupPrompt({ app, code: code.code, os: setupOs(navigator.platform), tarvelName: route.tarvel.name }) : null;
    body = (
      <section className="setup-intent__step" aria-label={T.pasteInto(name)}>
        <h2>{app.kind === 'chat' ? T.lastStep(name) : T.pasteInto(name)}</h2>
        {app.kind === 'coding' ? <p>{T.pasteBody}</p> : null}
        {code?.renewed ? <p role="status" data-slot="code-renewed">{T.renewed}</p> : null}
        {prompt ? (
          <div className="setup-intent__prompt">
            <Preformatted data-slot="setup-prompt" label={'Set-up prompt for ' + name}>
              {prompt}
            </Preformatted>
            <Button size="sm" onClick={() => copy(prompt)}>
              Copy
            </Button>
          </div>
        ) : mintFailed ? (
          <div role="alert">
            <p>{T.makeFailed}</p>
            <Button variant="outline" size="sm" onClick={() => mint(false)}>
              Try again
            </Button>
          </div>
        ) : (
          <p role="status">{T.making}</p>
        )}
        <p className="setup-intent__note">{T.codeNote(name)}</p>
        <PickAnother busy={busy} onPick={() => void pickAnother()} />
      </section>
    );
  } else if (phase === 'finished') {
    body = (
      <section className="setup-intent__step" aria-label={T.finished}>
        <h2>{T.finished}</h2>
        <p>{T.finishedBody(name || 'Your AI')}</p>
        <Button onClick={finish}>{T.goToTarvel}</Button>
      </section>
    );
  } else if (intent) {
    body = (
      <section className="setup-intent__step" aria-label={phase === 'stopped' ? T.stopped(name) : T.connected(name)}>
        {phase === 'stopped' ? (
          <>
            <h2>{T.stopped(name)}</h2>
            <p>{T.stoppedBody(name)}</p>
            <Button variant="outline" onClick={() => setRerun(true)}>
              Run setup again
            </Button>
          </>
        ) : (
          <>
            <h2>{T.connected(name)}</h2>
            <p>{T.connectedBody(name)}</p>
            <p className="setup-intent__note">{T.starting(name)}</p>
          </>
        )}
        {phase === 'question' ? (
          <div className="setup-intent__question" role="status">
            <strong>{T.question(name)}</strong>
            <p>{intent.questionText}</p>
          </div>
        ) : null}
        <FirstJob intent={intent} error={jobError} onChoose={(job) => void chooseFirstJob(job)} />
        <MadeSoFar items={items} failed={itemsFailed} />
      </section>
    );
  }

  return (
    <div className="setup-intent" data-phase={phase}>
      {body}
      {intent !== undefined ? <TarvelSetupChecklist tarvelId={tarvelId} /> : null}
    </div>
  );
}

function AppChoice({ busy, failed, onChoose }: { busy: boolean; failed: boolean; onChoose(app: SetupApp): void }) {
  const group = (kind: SetupApp['kind'], title: string) => (
    <div className="setup-intent__apps" role="group" aria-label={title}>
      <h3>{title}</h3>
      {SETUP_APPS.filter((a) => a.kind === kind).map((a) => (
        <Button key={a.id} variant="outline" disabled={busy} onClick={() => onChoose(a)}>
          {a.name}
        </Button>
      ))}
    </div>
  );
  return (
    <section className="setup-intent__step" aria-label={T.chooseTitle}>
      <h2>{T.chooseTitle}</h2>
      <p>{T.chooseBody}</p>
      {group('coding', 'For coding')}
      {group('chat', 'Chat apps')}
      {failed ? <p role="alert">{T.firstJobFailed}</p> : null}
      <p className="setup-intent__note">{T.chooseMore}</p>
    </section>
  );
}

function PickAnother({ busy, onPick }: { busy: boolean; onPick(): void }) {
  return (
    <Button variant="ghost" size="sm" disabled={busy} onClick={onPick}>
      Pick another app
    </Button>
  );
}

function FirstJob({ intent, error, onChoose }: { intent: SetupIntentView; error: string | null; onChoose(job: string): void }) {
  if (intent.knownProjects.length === 0) return null;
  return (
    <div className="setup-intent__first-job" role="group" aria-label="First job">
      <h3>What should it start on first?</h3>
      {intent.knownProjects.map((p) => (
        <Button key={p.title} variant={intent.firstJob === p.title ? 'default' : 'outline'} size="sm" aria-pressed={intent.firstJob === p.title} onClick={() => onChoose(p.title)}>
          {p.title}
        </Button>
      ))}
      {error ? <p role="alert">{error}</p> : null}
    </div>
  );
}

function MadeSoFar({ items, failed }: { items: SetupSessionItem[] | null; failed: boolean }) {
  return (
    <div className="setup-intent__made" aria-label={T.madeSoFar}>
      <h3>{T.madeSoFar}</h3>
      {failed ? <p>{T.madeFailed}</p> : null}
      {items && items.length > 0 ? (
        <ul>
          {items.map((i) => (
            <li key={i.id} data-kind={i.kind}>
              {i.title}
            </li>
          ))}
        </ul>
      ) : null}
    </div>
  );
}
