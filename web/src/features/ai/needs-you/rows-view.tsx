// One row of the popover and what it opens into: the repair card of a
// problem, a decision answered in place, a review finding and its override.
import { useEffect, useState, type ReactNode } from 'react';
import { Button, Checkbox, DropdownMenu, Skeleton, TextArea } from '@ground/kit/index.ts';
import { useNeedsYou } from './context.tsx';
import { answerInput, canSubmitReason, decisionSubtitle, findingDecided, findingHeader, isInlineDecision, overrideNote, reasonPrompt, REVIEW_RESULTS, reviewReasonValid, type Decision, type DecisionOption } from './decisions.ts';
import { repairCardOf, rowText, type RepairHandlers } from './rows.ts';
import type { ReviewOverride } from './service.ts';
import { isInAppPath } from './problem-filter.ts';
import { requestNeedsYouFocus } from './focus-request.ts';
import type { NeedsYouRow, RepairFix, RepairRunState, RowAction } from './types.ts';

export interface RowViewProps {
  row: NeedsYouRow;
  // Follows an in-app path (closing the popover).
  onOpen: (row: NeedsYouRow) => void;
  follow: (path: string) => void;
  focused?: boolean;
  // Runs a problem's in-place fix; answers its confirmation text.
  runFix?: RepairHandlers['runFix'];
}

const errorText = (error: unknown, fallback: string) => (error instanceof Error && error.message ? error.message : fallback);

function copyText(text: string): Promise<void> {
  return navigator.clipboard ? navigator.clipboard.writeText(text) : Promise.reject(new Error('Copying is not available'));
}

function actionHref(row: NeedsYouRow, action: RowAction): string | null {
  if (action.kind === 'open') return action.path && isInAppPath(action.path) ? row.tarvel.href + action.path : null;
  if (action.kind === 'settings') return row.tarvel.href + '/settings' + (action.section ? '?section=' + encodeURIComponent(action.section) : '');
  if (action.kind === 'agent_guidance') return row.tarvel.href + '/agents' + (action.section ? '?section=' + encodeURIComponent(action.section) : '');
  return null;
}

function FixButton({ fix, follow }: { fix: RepairFix; follow: (path: string) => void }) {
  const [state, setState] = useState<RepairRunState>({ status: 'idle' });
  const run = () => {
    if (fix.run) {
      setState({ status: 'busy' });
      fix.run().then(
        (text) => setState({ status: 'done', text: text || 'Done.' }),
        (error: unknown) => setState({ status: 'error', text: errorText(error, 'Something went wrong.') }),
      );
    } else if (fix.href) follow(fix.href);
    else fix.onOpen?.();
  };
  return (
    <div data-slot="needs-you-fix" data-kind={fix.kind}>
      <Button size="sm" variant={fix.destructive ? 'destructive' : 'outline'} disabled={state.status === 'busy'} onClick={run}>
        {state.status === 'busy' ? 'Working…' : fix.label}
      </Button>
      {fix.does ? <span data-slot="needs-you-fix-does">{fix.does}</span> : null}
      {state.status === 'done' || state.status === 'error' ? (
        <p data-slot="needs-you-fix-result" role={state.status === 'error' ? 'alert' : 'status'}>
          {state.text}
        </p>
      ) : null}
    </div>
  );
}

// `outside` the popover a fix that runs becomes a way to the row in the
// popover, where it runs.
export function RepairCardView({ row, follow, runFix, outside = false }: { row: NeedsYouRow; follow: (path: string) => void; runFix?: RepairHandlers['runFix']; outside?: boolean }) {
  const made = row.repair ?? repairCardOf(row, { runFix: runFix ?? (() => Promise.reject(new Error('This fix runs from the Tarvel page.'))), copy: copyText, hrefOf: actionHref });
  if (!made) return null;
  const card = outside ? { ...made, fixes: made.fixes.map((f) => (f.kind === 'run' ? { label: f.label, does: f.does, kind: 'go' as const, destructive: f.destructive, onOpen: () => void requestNeedsYouFocus(row.id) } : f)) } : made;
  return (
    <div data-slot="needs-you-repair">
      <p data-slot="needs-you-repair-headline">{card.headline}</p>
      {card.why ? <p data-slot="needs-you-repair-why">{card.why}</p> : null}
      {card.command ? (
        <pre data-slot="needs-you-repair-command">
          <code>{card.command.command}</code>
        </pre>
      ) : null}
      {card.askAdmins ? <p data-slot="needs-you-repair-ask">{card.askAdmins}</p> : null}
      {card.fixes.map((fix) => (
        <FixButton key={fix.label} fix={fix} follow={follow} />
      ))}
    </div>
  );
}

function DecisionView({ row, follow }: { row: NeedsYouRow; follow: (path: string) => void }) {
  const needsYou = useNeedsYou();
  const [decision, setDecision] = useState<Decision | null>(null);
  const [chosen, setChosen] = useState<DecisionOption | null>(null);
  const [reason, setReason] = useState('');
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const q = row.queueDecision;
  useEffect(() => {
    if (!needsYou || !q) return;
    let live = true;
    needsYou.loadDecision(row.tarvel.id, q.rootMessageId).then(
      (d) => live && setDecision(d),
      () => {},
    );
    return () => {
      live = false;
    };
    // Loaded once per row.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [row.tarvel.id, q?.rootMessageId]);
  if (!needsYou || !q) return null;
  const subtitle = decisionSubtitle(decision, new Date(needsYou.now()));
  if (decision?.answer) return <p data-slot="needs-you-decision-answered">Answered: {decision.answer.optionLabel}</p>;
  const send = (option: DecisionOption, text: string) => {
    if (!decision) return;
    setBusy(true);
    setError(null);
    needsYou.answerDecision(answerInput(decision, option, text)).then(
      (answered) => setDecision(answered.answer ? answered : { ...decision, answer: { optionId: option.id, optionLabel: option.label, reason: text || null } }),
      (e: unknown) => {
        setError(errorText(e, 'Couldn’t save the answer.'));
        setBusy(false);
      },
    );
  };
  const choose = (option: DecisionOption) => {
    if (option.reason === 'none') send(option, '');
    else {
      setChosen(option);
      setReason('');
    }
  };
  return (
    <div data-slot="needs-you-decision">
      <p data-slot="needs-you-decision-subtitle">{subtitle}</p>
      {decision && isInlineDecision(decision) ? (
        <div data-slot="needs-you-decision-options">
          {decision.options.map((o) => (
            <Button key={o.id} size="sm" variant={chosen?.id === o.id ? 'default' : 'outline'} disabled={busy} onClick={() => choose(o)}>
              {o.label}
            </Button>
          ))}
        </div>
      ) : decision ? (
        <Button size="sm" variant="link" onClick={() => row.href && follow(row.href)}>
          Decide…
        </Button>
      ) : null}
      {chosen && reasonPrompt(chosen) ? (
        <form
          data-slot="needs-you-decision-reason"
          onSubmit={(e) => {
            e.preventDefault();
            if (canSubmitReason(chosen, reason)) send(chosen, reason);
          }}
        >
          <TextArea aria-label={reasonPrompt(chosen)!} placeholder={reasonPrompt(chosen)!} value={reason} onChange={(e) => setReason(e.target.value)} rows={2} />
          <Button size="sm" type="submit" disabled={busy || !canSubmitReason(chosen, reason)}>
            Send
          </Button>
        </form>
      ) : null}
      {error ? (
        <p data-slot="needs-you-row-error" role="alert">
          {error}
        </p>
      ) : null}
    </div>
  );
}

type FindingState = { status: 'loading' } | { status: 'error' } | { status: 'gone' } | { status: 'none' } | { status: 'ready'; finding: ReviewOverride };

function ReviewFindingView({ row, follow }: { row: NeedsYouRow; follow: (path: string) => void }) {
  const needsYou = useNeedsYou();
  const [state, setState] = useState<FindingState>({ status: 'loading' });
  const [reason, setReason] = useState('');
  const [coverRule, setCoverRule] = useState(false);
  const [busy, setBusy] = useState(false);
  const [result, setResult] = useState<string | null>(null);
  const [error, setError] = useState<string | null>(null);
  const id = row.reviewOverrideId;
  const load = needsYou?.loadReviewOverride ?? null;
  useEffect(() => {
    if (!id) return;
    if (!load) {
      setState({ status: 'none' });
      return;
    }
    let live = true;
    load(id).then(
      (finding) => live && setState(finding ? { status: 'ready', finding } : { status: 'gone' }),
      () => live && setState({ status: 'error' }),
    );
    return () => {
      live = false;
    };
  }, [id, load]);
  if (!needsYou) return null;
  if (state.status === 'loading') return <p data-slot="needs-you-finding">Loading finding…</p>;
  if (state.status === 'error') return <p data-slot="needs-you-finding">Couldn’t load this finding.</p>;
  if (state.status === 'gone') return <p data-slot="needs-you-finding">This finding is no longer available.</p>;
  if (state.status === 'none') return <p data-slot="needs-you-finding">Finding details are unavailable.</p>;
  const f = state.finding;
  const decided = findingDecided(f);
  const decide = (decision: 'GRANT' | 'DECLINE') => {
    setBusy(true);
    setError(null);
    needsYou.decideReviewOverride({ id: f.id, decision, reason: reason.trim(), coverRule: decision === 'GRANT' && coverRule }).then(
      (next) => {
        setResult(REVIEW_RESULTS[decision]);
        setState({ status: 'ready', finding: next });
        setBusy(false);
      },
      () => {
        setError('Couldn’t save this decision.');
        setBusy(false);
      },
    );
  };
  return (
    <div data-slot="needs-you-finding">
      <p data-slot="needs-you-finding-header">{findingHeader(f)}</p>
      {f.rule ? <p>Rule: {f.rule}</p> : null}
      {f.file ? <p data-slot="needs-you-finding-place">{f.line !== null ? `${f.file}:${f.line}` : f.file}</p> : null}
      <p>{f.problem}</p>
      {f.failure ? <p>Failure: {f.failure}</p> : null}
      {f.otherPlaces.map((p) => (
        <p key={p.file + ':' + String(p.line)}>{`Also ${p.file}:${p.line ?? ''}: ${p.problem}`}</p>
      ))}
      {f.notChecked.length > 0 ? <p>Not checked: {f.notChecked.join('; ')}</p> : null}
      {result ? (
        <p data-slot="needs-you-finding-result" role="status">
          {result}{' '}
          {f.reviewRunPath && isInAppPath(f.reviewRunPath) ? (
            <Button size="sm" variant="link" onClick={() => follow(f.reviewRunPath!)}>
              Open the review run
            </Button>
          ) : null}
        </p>
      ) : decided ? (
        <p data-slot="needs-you-finding-decided">{decided}</p>
      ) : f.viewerCanDecide ? (
        <div data-slot="needs-you-finding-decide">
          <TextArea aria-label="Reason (shown on the PR)" placeholder="Reason (shown on the PR)" value={reason} maxLength={2000} onChange={(e) => setReason(e.target.value)} rows={2} />
          {f.rule ? (
            <div data-slot="needs-you-finding-rule">
              <Checkbox checked={coverRule} onCheckedChange={setCoverRule} label="Also accept this rule in these files on later pushes of this PR" />
              <span aria-hidden="true">Also accept this rule in these files on later pushes of this PR</span>
            </div>
          ) : null}
          <p data-slot="needs-you-finding-note">{overrideNote(coverRule)}</p>
          <Button size="sm" disabled={busy || !reviewReasonValid(reason)} onClick={() => decide('GRANT')}>
            Override finding
          </Button>
          <Button size="sm" variant="outline" disabled={busy || !reviewReasonValid(reason)} onClick={() => decide('DECLINE')}>
            Decline
          </Button>
        </div>
      ) : (
        <p>A workspace admin decides review overrides.</p>
      )}
      {error ? (
        <p data-slot="needs-you-row-error" role="alert">
          {error}
        </p>
      ) : null}
    </div>
  );
}

function SnoozeControl({ row }: { row: NeedsYouRow }) {
  const needsYou = useNeedsYou();
  if (!needsYou || !row.snoozeAction) return null;
  if (row.snoozeAction === 'unsnooze') {
    return (
      <Button size="xs" variant="ghost" onClick={() => void needsYou.unsnooze(row)}>
        Unsnooze
      </Button>
    );
  }
  return (
    <DropdownMenu
      label="Snooze until"
      trigger={
        <Button size="xs" variant="ghost">
          Snooze until
        </Button>
      }
      entries={[
        { kind: 'item', id: 'tomorrow', label: 'Tomorrow', onSelect: () => void needsYou.snooze(row, 'tomorrow') },
        { kind: 'item', id: 'next-week', label: 'Next week', onSelect: () => void needsYou.snooze(row, 'next-week') },
      ]}
    />
  );
}

export function RowView({ row, onOpen, follow, focused, runFix }: RowViewProps) {
  const needsYou = useNeedsYou();
  const expandable = !!row.reviewOverrideId || (row.kind === 'problem' && !!(row.problem || row.repair));
  const [expanded, setExpanded] = useState(!!focused && expandable);
  useEffect(() => {
    if (focused && expandable) setExpanded(true);
  }, [focused, expandable]);
  const text = rowText(row);
  let body: ReactNode = null;
  if (expanded && row.reviewOverrideId) body = <ReviewFindingView row={row} follow={follow} />;
  else if (expanded && (row.problem || row.repair)) body = <RepairCardView row={row} follow={follow} runFix={runFix} />;
  return (
    <li data-slot="needs-you-row" data-row-id={row.id} data-kind={row.kind} data-severity={text.severity ?? undefined} data-unread={row.unread || undefined} data-focused={focused || undefined}>
      <div data-slot="needs-you-row-main">
        <button type="button" data-slot="needs-you-row-open" onClick={() => onOpen(row)}>
          <span data-slot="needs-you-row-title">{text.title}</span>
          <span data-slot="needs-you-row-detail">{text.detail}</span>
          <span data-slot="needs-you-row-tarvel">{row.tarvel.name}</span>
        </button>
        {expandable ? (
          <Button size="xs" variant="ghost" aria-expanded={expanded} onClick={() => setExpanded((v) => !v)}>
            {expanded ? 'Less' : 'More'}
          </Button>
        ) : null}
        <SnoozeControl row={row} />
        {row.clearAction && needsYou ? (
          <Button size="xs" variant="ghost" onClick={() => void needsYou.clear(row)}>
            {row.clearAction.label}
          </Button>
        ) : null}
      </div>
      {row.queueDecision ? <DecisionView row={row} follow={follow} /> : null}
      {body}
    </li>
  );
}

export function RowSkeletons() {
  return (
    <ul data-slot="needs-you-skeletons">
      {[0, 1, 2, 3].map((i) => (
        <li key={i}>
          <Skeleton />
        </li>
      ))}
    </ul>
  );
}
