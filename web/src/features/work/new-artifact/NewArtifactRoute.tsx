// "/:workspace/artifacts/new": makes the artifact its address asks for and
// puts its page in this one's place, or asks the web search's question first.
import { useEffect, useId, useMemo, useRef, useState, type FormEvent } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { Navigate, useLocation, useNavigate, useParams } from 'react-router';
import { Alert, Button, Spinner, TextArea } from '@ground/kit/index.ts';
import { mutationFailure } from '@data/transport/index.ts';
import { createdTarget, creationPlan, WEB_SEARCH_FAILURE, type CreatedKind } from './creation.ts';
import { once, relayNewArtifactServices, type NewArtifactServices } from './services.ts';
import './new-artifact.css';

export interface NewArtifactRouteProps {
  // Replaces the service calls (tests).
  services?: NewArtifactServices;
}

function ownMessage(error: unknown, fallback: string): string | null {
  const message = mutationFailure(error).message;
  return message && message !== fallback ? message : null;
}

function CreateNow({ workspace, type, title, failure, requestId, tarvelId, draft, services }: {
  workspace: string;
  type: CreatedKind;
  title: string;
  failure: string;
  requestId: string | null;
  tarvelId: string | null;
  draft: string | null;
  services: NewArtifactServices;
}) {
  const navigate = useNavigate();
  const [attempt, setAttempt] = useState(0);
  const [error, setError] = useState<string | null | undefined>(undefined);
  useEffect(() => {
    let live = true;
    setError(undefined);
    const key = [type, tarvelId ?? '', draft ?? '', requestId ?? '', attempt].join('\u0000');
    once(key, () => services.create({ type, tarvelId, title, requestId })).then(
      (answer) => {
        if (live) navigate(createdTarget(workspace, type, answer), { replace: true });
      },
      (cause: unknown) => {
        if (live) setError(ownMessage(cause, failure));
      },
    );
    return () => {
      live = false;
    };
  }, [workspace, type, title, failure, requestId, tarvelId, draft, services, navigate, attempt]);
  if (error === undefined) {
    return (
      <div className="new-artifact" data-slot="new-artifact-creating">
        <Spinner label={'Creating ' + title} />
      </div>
    );
  }
  return (
    <div className="new-artifact" data-slot="new-artifact-failed">
      <Alert variant="destructive" title={failure}>
        {error}
      </Alert>
      <Button onClick={() => setAttempt((n) => n + 1)}>Try again</Button>
    </div>
  );
}

function WebSearchQuestion({ workspace, tarvelId, requestId, handedOver, services }: {
  workspace: string;
  tarvelId: string | null;
  requestId: string;
  handedOver: string | null;
  services: NewArtifactServices;
}) {
  const navigate = useNavigate();
  const [question, setQuestion] = useState(handedOver ?? '');
  const [busy, setBusy] = useState(false);
  const [failed, setFailed] = useState<string | null>(null);
  const fieldId = useId();
  const started = useRef(false);
  const start = (query: string) => {
    const text = query.trim();
    if (text === '' || started.current) return;
    // Once per page: the search keeps this page's request id however often
    // the button is pressed.
    started.current = true;
    setBusy(true);
    setFailed(null);
    once('web_search\u0000' + requestId, () => services.startWebSearch({ tarvelId, query: text, clientRequestId: requestId })).then(
      (answer) => navigate(createdTarget(workspace, 'web_search', answer), { replace: true }),
      (cause: unknown) => {
        started.current = false;
        setBusy(false);
        setFailed(ownMessage(cause, WEB_SEARCH_FAILURE) ?? '');
      },
    );
  };
  const startRef = useRef(start);
  startRef.current = start;
  useEffect(() => {
    if (handedOver && handedOver.trim() !== '') startRef.current(handedOver);
  }, [handedOver]);
  const submit = (event: FormEvent) => {
    event.preventDefault();
    start(question);
  };
  return (
    <form className="new-artifact new-artifact-question" data-slot="new-web-search" onSubmit={submit}>
      <label htmlFor={fieldId} className="new-artifact-heading">
        What should this Tarvel learn?
      </label>
      <TextArea
        id={fieldId}
        value={question}
        disabled={busy}
        rows={3}
        autoFocus
        onChange={(event) => setQuestion(event.target.value)}
        onKeyDown={(event) => {
          if (event.key === 'Enter' && !event.shiftKey && !event.nativeEvent.isComposing) submit(event);
        }}
      />
      <p className="new-artifact-hint">Adds a dated, cited public-web snapshot to this Tarvel.</p>
      {failed !== null ? (
        <Alert variant="destructive" title={WEB_SEARCH_FAILURE}>
          {failed === '' ? null : failed}
        </Alert>
      ) : null}
      <Button type="submit" disabled={busy || question.trim() === ''}>
        Search the web
      </Button>
    </form>
  );
}

export function NewArtifactRoute({ services }: NewArtifactRouteProps) {
  const environment = useRelayEnvironment();
  const calls = useMemo(() => services ?? relayNewArtifactServices(environment), [services, environment]);
  const { workspace = '' } = useParams();
  const location = useLocation();
  const query = new URLSearchParams(location.search);
  const type = query.get('type');
  const tarvelId = query.get('tarvelId') || null;
  const draft = query.get('draft');
  // The random id of a draftless search stays the same while the page is open.
  const [random] = useState(() => crypto.randomUUID());
  const plan = creationPlan(workspace, type, tarvelId, draft, () => random);
  const state = location.state as { question?: unknown } | null;
  const handedOver = typeof state?.question === 'string' ? state.question : null;
  switch (plan.kind) {
    case 'create':
      return <CreateNow key={location.key} workspace={workspace} {...plan} tarvelId={tarvelId} draft={draft} services={calls} />;
    case 'webSearch':
      return <WebSearchQuestion key={location.key} workspace={workspace} tarvelId={tarvelId} requestId={plan.requestId} handedOver={handedOver} services={calls} />;
    case 'theme':
    case 'home':
      return <Navigate to={plan.to} replace />;
  }
}
