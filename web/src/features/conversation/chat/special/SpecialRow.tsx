// A special message in the chat: an event line or a card. The chat row puts
// it in place of the body or under it (see `specialPlacementOf`); actions
// that reach the service (answering a question, sending an e-mail draft,
// opening an App) are the host's callbacks.
import { Hand } from 'lucide-react';
import { useLayoutEffect, useRef, useState, type ReactNode } from 'react';
import { ContentLink, formatDateText, MarkdownView, useContentEnvironment, type Message } from '@features/conversation/message-content/index.ts';
import { Button, TextArea } from '@ground/kit/index.ts';
import {
  emailDetailsOf, SESSION_UPDATE_TITLE, SESSION_UPDATES_TITLE, specialRowOf, stepKindLabel, type SpecialRowModel, type WorkflowStep,
} from './rows.ts';

export const RESEARCH_COLLAPSED_PX = 4_000;

export interface SpecialRowProps {
  message: Message;
  // Further AI session updates shown under one heading with this one.
  group?: readonly Message[];
  onAnswerQuestion?(questionId: string, answerText: string): Promise<void>;
  onSendEmail?(message: Message): Promise<void>;
  onOpenApp?(appId: string): void;
}

function Card({ kind, title, children }: { kind: string; title?: ReactNode; children?: ReactNode }) {
  return (
    <section data-slot="special-row" data-kind={kind} className="special-card">
      {title ? <header data-slot="special-title">{title}</header> : null}
      {children}
    </section>
  );
}

function WorkflowDetails({ summary, steps }: { summary: string | null; steps: WorkflowStep[] }) {
  const [open, setOpen] = useState(false);
  return (
    <div data-slot="special-row" data-kind="workflow">
      <Button variant="link" size="sm" aria-expanded={open} onClick={() => setOpen(!open)}>
        {summary ?? 'Workflow'}
      </Button>
      {open ? (
        steps.length === 0 ? (
          <p>No steps executed</p>
        ) : (
          <ol data-slot="workflow-steps">
            {steps.map((step, i) => (
              <li key={i}>
                <strong>{stepKindLabel(step.kind)}</strong> <span data-slot="step-status">{step.status}</span>
                <pre>{step.output ?? 'No output'}</pre>
              </li>
            ))}
          </ol>
        )
      ) : null}
    </div>
  );
}

function ResearchCard({ model }: { model: Extract<SpecialRowModel, { kind: 'research' }> }) {
  const body = useRef<HTMLDivElement>(null);
  const [tall, setTall] = useState(false);
  const [expanded, setExpanded] = useState(false);
  useLayoutEffect(() => {
    const el = body.current;
    if (!el) return undefined;
    const measure = () => setTall(el.scrollHeight > RESEARCH_COLLAPSED_PX);
    measure();
    if (typeof ResizeObserver === 'undefined') return undefined;
    const observer = new ResizeObserver(measure);
    observer.observe(el);
    return () => observer.disconnect();
  }, [model.answer]);
  return (
    <Card kind="research" title="Tarvels Research">
      {model.status === 'pending' ? <p role="status">Researching…</p> : null}
      {model.status === 'failed' ? (
        <div role="alert">
          <p>Research failed</p>
          {model.error ? <p>{model.error}</p> : null}
        </div>
      ) : null}
      {model.status === 'complete' ? (
        <>
          <div ref={body} data-slot="research-answer" style={tall && !expanded ? { maxHeight: RESEARCH_COLLAPSED_PX, overflow: 'hidden' } : undefined}>
            <MarkdownView source={model.answer} />
          </div>
          {tall ? (
            <Button variant="link" size="sm" onClick={() => setExpanded(!expanded)}>
              {expanded ? 'Collapse' : 'Show more'}
            </Button>
          ) : null}
          {model.sources.length > 0 ? (
            <div data-slot="research-sources">
              <h4>Sources</h4>
              <ul>
                {model.sources.map((s, i) => (
                  <li key={i}>
                    <ContentLink href={s.url}>{s.title}</ContentLink>
                  </li>
                ))}
              </ul>
            </div>
          ) : null}
        </>
      ) : null}
    </Card>
  );
}

function QuestionCard({ message, onAnswer }: { message: Message; onAnswer?: SpecialRowProps['onAnswerQuestion'] }) {
  const env = useContentEnvironment();
  const asked = message.workstreamQuestion;
  const [why, setWhy] = useState(false);
  const [other, setOther] = useState(false);
  const [draft, setDraft] = useState('');
  const [busy, setBusy] = useState(false);
  if (!asked) return null;
  const { question } = asked;
  const open = question.status === 'open';
  const send = async (text: string) => {
    const answer = text.trim();
    if (!onAnswer || answer === '' || busy) return;
    setBusy(true);
    try {
      await onAnswer(question.id, answer);
      setOther(false);
      setDraft('');
    } catch {
      // The host logs "Failed to answer question"; the question stays open.
    } finally {
      setBusy(false);
    }
  };
  const time = (iso: string | null | undefined) => (iso ? formatDateText(iso, { timeZone: env.timeZone, now: env.now(), ...env.dateOptions }) ?? iso : null);
  const askedAt = time(message.createdAt);
  return (
    <Card kind="question" title={asked.workstreamName ?? undefined}>
      <p data-slot="question-text">{question.question}</p>
      <span data-slot="question-status" data-status={question.status}>
        {question.status}
      </span>
      {question.rationale ? (
        <>
          <Button variant="link" size="sm" aria-expanded={why} onClick={() => setWhy(!why)}>
            Why this question?
          </Button>
          {why ? <p data-slot="question-rationale">{question.rationale}</p> : null}
        </>
      ) : null}
      {open && onAnswer ? (
        <div data-slot="question-answers" aria-label="Answer question" role="group">
          {(question.suggestedAnswers ?? []).map((answer) => (
            <Button key={answer} variant="outline" size="sm" disabled={busy} onClick={() => void send(answer)}>
              {answer}
            </Button>
          ))}
          <Button variant="ghost" size="sm" disabled={busy} onClick={() => setOther(true)}>
            Something else…
          </Button>
          {other ? (
            <form
              onSubmit={(e) => {
                e.preventDefault();
                void send(draft);
              }}
            >
              <TextArea aria-label="Answer question" value={draft} onChange={(e) => setDraft(e.target.value)} />
              <Button type="submit" size="sm" disabled={busy || draft.trim() === ''}>
                Answer
              </Button>
            </form>
          ) : null}
        </div>
      ) : null}
      {question.status === 'answered' ? (
        <p data-slot="question-answered">
          {(question.answeredBy?.displayName ?? 'Someone') + ' answered'}
          {question.answerText ? <q>{question.answerText}</q> : null}
        </p>
      ) : null}
      {askedAt ? <p data-slot="question-asked">{'Asked ' + askedAt}</p> : null}
    </Card>
  );
}

function EmailDetailsView({ message, onSend }: { message: Message; onSend?: SpecialRowProps['onSendEmail'] }) {
  const details = emailDetailsOf(message);
  const env = useContentEnvironment();
  const [sending, setSending] = useState(false);
  const [failed, setFailed] = useState(false);
  const [sent, setSent] = useState(false);
  if (!details) return null;
  const received = details.receivedAt ? formatDateText(details.receivedAt, { timeZone: env.timeZone, now: env.now(), ...env.dateOptions }) ?? details.receivedAt : null;
  return (
    <div data-slot="special-row" data-kind="email">
      {details.to.length > 0 ? <p>To {details.to.join(', ')}</p> : null}
      {details.subject ? <p>Subject {details.subject}</p> : null}
      {details.attachments.length > 0 ? (
        <ul data-slot="email-attachments">
          {details.attachments.map((a, i) => (
            <li key={i}>
              {a.filename}
              {a.retained ? null : <span> not retained</span>}
            </li>
          ))}
        </ul>
      ) : null}
      {received ? <p>Received {received}</p> : null}
      {details.sent || sent ? (
        <p>Sent by email</p>
      ) : details.draft ? (
        <div>
          <p>Draft reply · not emailed yet</p>
          {onSend ? (
            <Button
              size="sm"
              disabled={sending}
              onClick={() => {
                setSending(true);
                setFailed(false);
                onSend(message).then(
                  () => setSent(true),
                  () => setFailed(true),
                ).finally(() => setSending(false));
              }}
            >
              {sending ? 'Sending…' : 'Send as email'}
            </Button>
          ) : null}
          {failed ? <p role="alert">The email could not be sent</p> : null}
        </div>
      ) : null}
    </div>
  );
}

function UpdateEntry({ message }: { message: Message }) {
  const model = specialRowOf(message);
  if (!model || model.kind !== 'session-update') return null;
  return (
    <li data-slot="session-update">
      <strong>{model.label}</strong>
      {model.title ? <span> {model.title}</span> : null}
      {model.body ? <p>{model.body}</p> : null}
    </li>
  );
}

export function SpecialRow({ message, group, onAnswerQuestion, onSendEmail, onOpenApp }: SpecialRowProps) {
  if (message.type === 'user_message') return <EmailDetailsView message={message} onSend={onSendEmail} />;
  const model = specialRowOf(message);
  if (!model) return null;
  switch (model.kind) {
    case 'line':
      return (
        <div data-slot="special-row" data-kind="line" role="note">
          {model.icon === 'hand' ? <Hand size={14} aria-label="Raised hand" /> : null}
          <span>{model.text}</span>
        </div>
      );
    case 'session-update':
      if (group && group.length > 1) {
        return (
          <Card kind="session-updates" title={SESSION_UPDATES_TITLE}>
            <ul>
              {group.map((m) => (
                <UpdateEntry key={m.id} message={m} />
              ))}
            </ul>
          </Card>
        );
      }
      return (
        <Card kind="session-update" title={SESSION_UPDATE_TITLE}>
          <strong data-slot="session-update-label">{model.label}</strong>
          {model.title ? <span> {model.title}</span> : null}
          {model.body ? <p>{model.body}</p> : null}
        </Card>
      );
    case 'session-ended':
      return (
        <div data-slot="special-row" data-kind="session-ended" role="note">
          <span>{model.text}</span>
          {model.details ? <span> {model.details}</span> : null}
        </div>
      );
    case 'brief-change':
    case 'artifact':
      return (
        <Card kind={model.kind}>
          <strong>{model.label}</strong>
          {model.title ? <span> {model.title}</span> : null}
        </Card>
      );
    case 'workflow':
      return <WorkflowDetails summary={model.summary} steps={model.steps} />;
    case 'research':
      return <ResearchCard model={model} />;
    case 'question':
      return <QuestionCard message={message} onAnswer={onAnswerQuestion} />;
    case 'app-share':
      return (
        <Card kind="app-share">
          <p>{model.text}</p>
          {model.appName ? (
            onOpenApp && model.appId ? (
              <Button variant="outline" size="sm" onClick={() => onOpenApp(model.appId!)}>
                {model.appName}
              </Button>
            ) : (
              <strong>{model.appName}</strong>
            )
          ) : null}
        </Card>
      );
  }
}
