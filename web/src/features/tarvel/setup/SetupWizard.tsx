// The set-up wizard's screens: one step at a time over the run, each asking
// the service through the run's rules; nothing is made before "Finish setup".
import { useEffect, useRef, useState, type ReactNode } from 'react';
import { Alert, Button, Checkbox, Input, ProgressBar, Spinner, TextArea } from '@ground/kit/index.ts';
import { readAutomations, readBuiltPage, readIdeas, readOutline, readPurpose, readServices, readSkills, readTasks } from './answers.ts';
import {
  ApplyGate,
  FAILED_STEP,
  automationsCall,
  buildPageCall,
  handOffOf,
  ideasCall,
  needsSending,
  organizeCall,
  outlineProblems,
  peopleCall,
  purposeCall,
  servicesCall,
  skillsCall,
  tasksCall,
  type HandOff,
  type StepCall,
} from './flow.ts';
import { KINDS, kindLabel } from './kinds.ts';
import { becomesBot, buildRecord, missingRequirement, readApplyAnswer } from './record.ts';
import { isReachable, nextStep, pageIndexOf, pageStep, previousStep, progressOf, titleOf, type KeyValueStorage, type Outline, type WizardRun } from './run.ts';
import type { SetupWizardService } from './service.ts';
import './tarvel-setup.css';
import { useWizard, type WizardControls } from './useWizard.ts';
import { MEMBERS_FAILED, MEMBERS_LOADING, type SetupMembers } from './members.ts';

export interface SetupWizardProps {
  viewerId: string;
  tarvelId: string;
  tarvelName: string;
  workspace: string;
  // The tarvel already had a purpose: the run changes it.
  rerun: boolean;
  service: SetupWizardService;
  storage: KeyValueStorage | null;
  // Workspace members who may be added to the tarvel, while they load, or
  // the failure to load them.
  members: SetupMembers;
  isWorkspaceAdmin: boolean;
  projectFolder: string | null;
  today?: () => Date;
  onNotNow?(): void;
  onFinished?(): void;
  onHandOff?(handOff: HandOff): void;
}

const CONNECT = [
  { key: 'slack', label: 'Slack', detail: 'Messages from your Slack channels, and notes back when things change' },
  { key: 'email', label: 'Email', detail: 'Mail people send this Tarvel lands here' },
  { key: 'google', label: 'Google', detail: 'Your Google Calendar and files' },
  { key: 'github', label: 'GitHub', detail: 'Your repositories, issues, and pull requests' },
  { key: 'discord', label: 'Discord', detail: '' },
];

const ORGANIZE_LINES = ['Reading what you said…', 'Picking pages from the library…', 'Working out what each page keeps…', 'Naming things in your words…', 'Almost there…'];

export function SetupWizard(props: SetupWizardProps) {
  const wizard = useWizard(props.viewerId, props.tarvelId, props.service, props.storage);
  const { run, update, failure } = wizard;
  useBackgroundBuild(wizard);
  const go = (step: string | null) => step && isReachable(run, step) && update((r) => ({ ...r, step }));
  const progress = progressOf(run, run.step);
  const back = previousStep(run, run.step);

  let body: ReactNode;
  const page = pageIndexOf(run.step);
  if (run.step === 'purpose') body = <PurposeStep {...props} wizard={wizard} />;
  else if (run.step === 'pages') body = <PagesStep {...props} wizard={wizard} />;
  else if (page !== null) body = <PageStep wizard={wizard} index={page} />;
  else if (run.step === 'tasks') body = <TasksStep wizard={wizard} />;
  else if (run.step === 'people') body = <PeopleStep {...props} wizard={wizard} />;
  else if (run.step === 'connect') body = <ConnectStep wizard={wizard} />;
  else if (run.step === 'services') body = <ServicesStep wizard={wizard} />;
  else if (run.step === 'automation') body = <AutomationStep wizard={wizard} />;
  else if (run.step === 'skills') body = <SkillsStep wizard={wizard} />;
  else body = <DoneStep {...props} wizard={wizard} />;

  return (
    <section className="setup-wizard" aria-label="Setup">
      <div className="setup-wizard-progress">
        <ProgressBar value={(progress.n / progress.total) * 100} label={progress.label} />
        <p>{progress.text}</p>
      </div>
      {failure && failure.key !== 'ideas' ? (
        <Alert variant="destructive" title={failedText(run, failure.key)}>
          <Button variant="link" size="sm" onClick={failure.retry}>
            Try again
          </Button>
        </Alert>
      ) : null}
      {body}
      {back && run.step !== 'done' ? (
        <Button variant="ghost" onClick={() => go(back)}>
          Back
        </Button>
      ) : null}
    </section>
  );
}

function failedText(run: WizardRun, key: string): string {
  if (!key.startsWith('build-page:')) return FAILED_STEP;
  const name = run.outline?.pages[Number(key.slice('build-page:'.length))]?.name || 'A page';
  return `${name} couldn't be made. ${FAILED_STEP}`;
}

interface StepProps {
  wizard: WizardControls;
}

// Pages building in the background do not hold the person up.
const busy = (wizard: WizardControls) => wizard.pending !== null && !wizard.pending.startsWith('build-page:');

function Continue({ wizard, disabled, onClick, children = 'Continue' }: StepProps & { disabled?: boolean; onClick?: () => void; children?: ReactNode }) {
  const { run, update } = wizard;
  const next = nextStep(run, run.step);
  return (
    <Button disabled={disabled || busy(wizard)} onClick={onClick ?? (() => next && update((r) => ({ ...r, step: next })))}>
      {children}
    </Button>
  );
}

// 1. What it's for ------------------------------------------------------------

function PurposeStep({ wizard, rerun, onNotNow }: StepProps & Pick<SetupWizardProps, 'rerun' | 'onNotNow'>) {
  const { run, update, call, pending } = wizard;
  const [reading, setReading] = useState<null | { kind: 'unreadable' } | { kind: 'unsettled'; candidates: string[] }>(null);
  const choose = (kind: string) =>
    update((r) => ({ ...r, purpose: { statement: r.purposeText.trim(), paths: [kind] }, outline: r.locked ? r.outline : null, step: 'pages' }));
  const send = () => {
    // An unchanged text is not sent again: the kept reading goes on.
    if (run.purpose && !needsSending(run, purposeCall(run))) return update((r) => ({ ...r, step: 'pages' }));
    void call(
      purposeCall(run),
      (r, result) => {
        const read = readPurpose(result, r.purposeText.trim());
        if (read.kind === 'unreadable') {
          setReading(read);
          return r;
        }
        if (read.kind === 'unsettled') {
          setReading(read);
          return { ...r, decision: read.decision };
        }
        setReading(null);
        const changed = r.purpose?.statement !== read.purpose.statement;
        return { ...r, decision: read.decision, purpose: read.purpose, outline: changed && !r.locked ? null : r.outline, step: 'pages' };
      },
      purposeCall,
    );
  };
  return (
    <div className="setup-step">
      <h2>{rerun ? 'What\'s this Tarvel for now?' : 'What\'s this Tarvel for?'}</h2>
      <p>{rerun ? 'Change it in your own words. Setup adds what\'s new and keeps what\'s here.' : 'In your own words. Setup builds the pages from what you say.'}</p>
      <TextArea aria-label="What it's for" value={run.purposeText} onChange={(e) => update((r) => ({ ...r, purposeText: e.target.value }))} rows={4} />
      {pending === 'purpose' ? <Spinner label="Reading it…" /> : null}
      {reading?.kind === 'unreadable' ? (
        <div>
          <p>Setup couldn't read that just now. Try again, or pick the kind of Tarvel yourself below.</p>
          <KindChoice kinds={KINDS.map((k) => k.key)} onChoose={choose} />
        </div>
      ) : null}
      {reading?.kind === 'unsettled' ? (
        <div>
          <p>Sounds like {kindLabel(reading.candidates[0] ?? '')}</p>
          <KindChoice kinds={reading.candidates} onChoose={choose} />
          <p>Say who it's for and what you keep track of.</p>
          <p>Continue when it says what you'd tell a new teammate.</p>
        </div>
      ) : null}
      <div className="setup-actions">
        <Button disabled={run.purposeText.trim() === '' || pending !== null} onClick={send}>
          Continue
        </Button>
        {onNotNow ? (
          <Button variant="ghost" onClick={onNotNow}>
            Not now
          </Button>
        ) : null}
      </div>
    </div>
  );
}

function KindChoice({ kinds, onChoose }: { kinds: string[]; onChoose(kind: string): void }) {
  return (
    <ul className="setup-kinds">
      {kinds.map((key) => (
        <li key={key}>
          <Button variant="outline" onClick={() => onChoose(key)}>
            {kindLabel(key)}
          </Button>
        </li>
      ))}
    </ul>
  );
}

// 2. Pages ------------------------------------------------------------------

function PagesStep({ wizard, tarvelName }: StepProps & Pick<SetupWizardProps, 'tarvelName'>) {
  const { run, update, call, pending } = wizard;
  const [problems, setProblems] = useState<string[]>([]);
  const [group, setGroup] = useState('');
  const organize = (force = false) =>
    void call(
      organizeCall(run),
      (r, result) => {
        const read = readOutline(result);
        return read ? { ...r, outline: read.outline, things: read.things, built: [], locked: false } : r;
      },
      organizeCall,
      force,
    );
  useEffect(() => {
    if (run.purpose && !run.outline && pending === null && !wizard.failure) organize();
    // Only a missing outline asks for one.
  }, [run.outline === null]);

  const outline = run.outline;
  if (!outline) {
    // An answer without an outline leaves the person a way to ask again.
    const answered = pending !== 'organize' && run.bases.organize !== undefined;
    return (
      <div className="setup-step">
        <h2>Pages</h2>
        {pending === 'organize' ? <OrganizeProgress /> : null}
        {answered ? (
          <Button variant="outline" onClick={() => organize(true)}>
            Suggest pages again
          </Button>
        ) : null}
      </div>
    );
  }
  const change = (patch: (o: Outline) => Outline) => update((r) => (r.outline ? { ...r, outline: patch(r.outline), locked: false } : r));
  const lock = () => {
    const found = outlineProblems(outline);
    setProblems(found);
    if (found.length === 0) update((r) => ({ ...r, locked: true, built: (r.outline?.pages ?? []).map((_, i) => r.built[i] ?? null), step: pageStep(0) }));
  };
  return (
    <div className="setup-step">
      <h2>Pages</h2>
      <h3>Pages for {tarvelName}</h3>
      <p>From what you said, setup works out the pages.</p>
      <p>You'll check each one with sample entries next.</p>
      <ul aria-label="Pages">
        {outline.pages.map((p, i) => (
          <li key={i}>
            <Input aria-label="Page name" value={p.name} onChange={(e) => change((o) => ({ ...o, pages: o.pages.map((x, j) => (j === i ? { ...x, name: e.target.value } : x)) }))} />
            <Button variant="ghost" size="sm" onClick={() => change((o) => ({ ...o, pages: o.pages.filter((_, j) => j !== i).map((x) => ({ ...x, parent: x.parent === i ? null : x.parent !== null && x.parent > i ? x.parent - 1 : x.parent })) }))}>
              Remove
            </Button>
          </li>
        ))}
      </ul>
      <Button variant="outline" disabled={pending !== null} onClick={() => organize(true)}>
        Suggest pages again
      </Button>
      {pending === 'organize' ? <OrganizeProgress /> : null}
      <h3>Memory groups</h3>
      <p>Tasks and threads are filed under these.</p>
      <ul aria-label="Memory groups">
        {outline.workGroups.map((g, i) => (
          <li key={g.id || i}>
            <Input aria-label="Work area" value={g.name} onChange={(e) => change((o) => ({ ...o, workGroups: o.workGroups.map((x, j) => (j === i ? { ...x, name: e.target.value } : x)) }))} />
          </li>
        ))}
      </ul>
      <Input aria-label="New work area" value={group} onChange={(e) => setGroup(e.target.value)} />
      <Button
        variant="outline"
        disabled={group.trim() === ''}
        onClick={() => {
          change((o) => ({ ...o, workGroups: [...o.workGroups, { id: 'wg_new_' + String(o.workGroups.length + 1), name: group.trim() }] }));
          setGroup('');
        }}
      >
        Add a work area
      </Button>
      {outline.queues.length > 0 ? (
        <>
          <h3>Decisions you make</h3>
          <p>When work waits for your OK, your AI asks here and acts on your answer.</p>
          <ul>
            {outline.queues.map((q, i) => (
              <li key={q.key || i}>
                <Checkbox checked={q.keep} label={q.name} onCheckedChange={(keep) => change((o) => ({ ...o, queues: o.queues.map((x, j) => (j === i ? { ...x, keep } : x)) }))} /> {q.name}
              </li>
            ))}
          </ul>
        </>
      ) : null}
      <h3>Rules for this Tarvel</h3>
      <p>Every AI that works here follows these. Edit them later in Guidance.</p>
      <TextArea aria-label="Rules for this Tarvel" value={outline.rules} onChange={(e) => change((o) => ({ ...o, rules: e.target.value }))} rows={3} />
      {problems.length > 0 ? (
        <Alert variant="destructive">
          <ul>
            {problems.map((p) => (
              <li key={p}>{p}</li>
            ))}
          </ul>
        </Alert>
      ) : null}
      <Continue wizard={wizard} onClick={lock} />
    </div>
  );
}

function OrganizeProgress() {
  const [line, setLine] = useState(0);
  useEffect(() => {
    const timer = setInterval(() => setLine((l) => Math.min(l + 1, ORGANIZE_LINES.length - 1)), 4000);
    return () => clearInterval(timer);
  }, []);
  return <Spinner label={ORGANIZE_LINES[line]} />;
}

// 3. One page at a time ----------------------------------------------------------

// Pages are built in the background, one at a time, in the outline's order.
function useBackgroundBuild(wizard: WizardControls) {
  const { run, call, pending, failure } = wizard;
  useEffect(() => {
    if (!run.locked || pending !== null || failure) return;
    const pages = run.outline?.pages ?? [];
    const index = pages.findIndex((_, i) => run.bases[buildPageCall(run, i).key] !== JSON.stringify(buildPageCall(run, i).input));
    if (index < 0) return;
    void call(
      buildPageCall(run, index),
      (r, result) => ({ ...r, built: (r.outline?.pages ?? []).map((_, i) => (i === index ? readBuiltPage(result) : (r.built[i] ?? null))) }),
      (r) => buildPageCall(r, index),
    );
  }, [run, pending, failure, call]);
}

function PageStep({ wizard, index }: StepProps & { index: number }) {
  const { run, update, pending } = wizard;
  const page = run.outline?.pages[index];
  const name = titleOf(run, pageStep(index));
  const [change, setChange] = useState('');
  const rebuilding = pending === 'build-page:' + String(index);
  const hadChange = useRef(false);
  const built = run.built[index] ?? null;
  if (!page) return null;
  const rebuilt = hadChange.current && !rebuilding && built !== null;
  return (
    <div className="setup-step">
      <h2>{name}</h2>
      <p>Checking {name} with you, with sample entries. Nothing is made until setup finishes.</p>
      {rebuilding && page.change ? (
        <p>Rebuilding {name} with your change… The page stays as it was until it's ready.</p>
      ) : null}
      {!built && !rebuilding && run.bases['build-page:' + String(index)] !== undefined ? <p>{name} couldn't be made.</p> : null}
      {!built && rebuilding ? <Spinner label={`Checking ${name}`} /> : null}
      {built?.samples?.length ? (
        <ul aria-label="Sample entries">
          {built.samples.map((s, i) => (
            <li key={i}>{sampleTitle(s)}</li>
          ))}
        </ul>
      ) : null}
      {rebuilt ? <p>Rebuilt {name}</p> : null}
      <TextArea aria-label={`Change ${name}`} value={change} onChange={(e) => setChange(e.target.value)} rows={2} />
      <Button
        variant="outline"
        disabled={change.trim() === '' || pending !== null}
        onClick={() => {
          hadChange.current = true;
          update((r) => (r.outline ? { ...r, outline: { ...r.outline, pages: r.outline.pages.map((p, i) => (i === index ? { ...p, change: change.trim() } : p)) } } : r));
          setChange('');
        }}
      >
        Change it
      </Button>
      <Continue wizard={wizard}>{rebuilt ? 'Looks right' : 'Continue'}</Continue>
    </div>
  );
}

function sampleTitle(sample: unknown): string {
  if (sample !== null && typeof sample === 'object' && 'title' in sample && typeof sample.title === 'string') return sample.title;
  return typeof sample === 'string' ? sample : '';
}

// 4. First tasks -------------------------------------------------------------

function useProposal(wizard: WizardControls, make: (run: WizardRun) => StepCall, accept: (run: WizardRun, result: unknown) => WizardRun) {
  const { run, call, pending, failure } = wizard;
  const step = make(run);
  const stale = run.bases[step.key] !== JSON.stringify(step.input);
  useEffect(() => {
    if (stale && pending === null && !failure) void call(step, accept, make);
  }, [stale, pending, failure]);
  return pending === step.key;
}

function TasksStep({ wizard }: StepProps) {
  const { run, update } = wizard;
  const writing = useProposal(wizard, tasksCall, (r, result) => ({ ...r, tasks: readTasks(result) }));
  const [adding, setAdding] = useState<Record<string, string>>({});
  const tasks = run.tasks ?? [];
  const groups = [...new Set([...(run.outline?.workGroups ?? []).map((g) => g.name), ...tasks.map((t) => t.group)])].filter((g) => g.trim() !== '');
  const set = (i: number, patch: Partial<(typeof tasks)[number]>) => update((r) => ({ ...r, tasks: (r.tasks ?? []).map((t, j) => (j === i ? { ...t, ...patch } : t)) }));
  return (
    <div className="setup-step">
      <h2>First tasks</h2>
      {writing ? <Spinner label="Writing your first tasks…" /> : null}
      <h3>Things to start with</h3>
      <p>From what you told me. Untick any you don't want.</p>
      {groups.map((group) => (
        <div key={group}>
          <h4>{group}</h4>
          <ul>
            {tasks.map((t, i) =>
              t.group === group ? (
                <li key={i}>
                  <Checkbox checked={t.keep} label={t.title || 'Task'} onCheckedChange={(keep) => set(i, { keep })} /> {t.title}
                </li>
              ) : null,
            )}
          </ul>
          <Input aria-label={`Add another task to ${group}`} value={adding[group] ?? ''} onChange={(e) => setAdding((a) => ({ ...a, [group]: e.target.value }))} />
          <Button
            variant="outline"
            size="sm"
            disabled={(adding[group] ?? '').trim() === ''}
            onClick={() => {
              update((r) => ({ ...r, tasks: [...(r.tasks ?? []), { group, title: (adding[group] ?? '').trim(), dueInDays: null, keep: true }] }));
              setAdding((a) => ({ ...a, [group]: '' }));
            }}
          >
            Add another task to {group}
          </Button>
        </div>
      ))}
      <Continue wizard={wizard} />
    </div>
  );
}

// 5. People ----------------------------------------------------------------------

function PeopleStep({ wizard, workspace, tarvelName, members, isWorkspaceAdmin }: StepProps & Pick<SetupWizardProps, 'workspace' | 'tarvelName' | 'members' | 'isWorkspaceAdmin'>) {
  const { run, update, call } = wizard;
  const next = () => {
    if ((run.peopleText.trim() === '' && run.members.length === 0) || !needsSending(run, peopleCall(run))) return update((r) => ({ ...r, step: 'connect' }));
    void call(peopleCall(run), (r) => ({ ...r, step: 'connect' }), peopleCall);
  };
  const picked = new Set(run.members.map((m) => m.userId));
  return (
    <div className="setup-step">
      <h2>People</h2>
      {members === 'loading' ? (
        <p role="status">{MEMBERS_LOADING(workspace)}</p>
      ) : members === 'failed' ? (
        <p role="alert">{MEMBERS_FAILED(workspace)}</p>
      ) : members.length > 0 ? (
        <>
          <p>
            Pick people from {workspace}. Setup adds them to {tarvelName} when it's made.
          </p>
          <ul>
            {members.map((m) => (
              <li key={m.userId}>
                <Checkbox
                  checked={picked.has(m.userId)}
                  label={m.name}
                  onCheckedChange={(on) => update((r) => ({ ...r, members: on ? [...r.members, m] : r.members.filter((x) => x.userId !== m.userId) }))}
                />{' '}
                {m.name}
              </li>
            ))}
          </ul>
        </>
      ) : (
        <p>No one else is in {workspace} yet. Name who works with you, and setup reminds you to invite them.</p>
      )}
      <TextArea aria-label="Names and emails" placeholder="Names and emails" value={run.peopleText} onChange={(e) => update((r) => ({ ...r, peopleText: e.target.value }))} rows={3} />
      {!isWorkspaceAdmin && run.peopleText.trim() !== '' ? <p>A workspace admin adds people to {workspace}</p> : null}
      <div className="setup-actions">
        <Continue wizard={wizard} onClick={next} />
        <Button variant="ghost" onClick={() => update((r) => ({ ...r, peopleText: '', members: [], step: 'connect' }))}>
          Skip for now
        </Button>
      </div>
    </div>
  );
}

// 6. Connect -----------------------------------------------------------------

function ConnectStep({ wizard }: StepProps) {
  const { run, update } = wizard;
  return (
    <div className="setup-step">
      <h2>Connect</h2>
      <p>Pick what you'd like connected. You connect them from Build once your Tarvel is made. Anything else comes next.</p>
      <ul>
        {CONNECT.map((c) => (
          <li key={c.key}>
            <Checkbox
              checked={run.connections.includes(c.key)}
              label={c.label}
              onCheckedChange={(on) => update((r) => ({ ...r, connections: on ? [...r.connections, c.key] : r.connections.filter((x) => x !== c.key) }))}
            />{' '}
            <strong>{c.label}</strong> {c.detail}
          </li>
        ))}
      </ul>
      <Continue wizard={wizard} />
    </div>
  );
}

// 7. Other services ------------------------------------------------------------

function ServicesStep({ wizard }: StepProps) {
  const { run, update, call, pending } = wizard;
  const [names, setNames] = useState('');
  const [notes, setNotes] = useState<string[]>([]);
  const ask = () =>
    void call(
      servicesCall(run, names),
      (r, result) => {
        const read = readServices(result, r.connections);
        setNotes(read.notes);
        return { ...r, services: [...(r.services ?? []), ...read.services].slice(0, 3), connections: read.connections };
      },
      (r) => servicesCall(r, names),
    );
  return (
    <div className="setup-step">
      <h2>Other services</h2>
      <p>Bring in your other tools</p>
      <ul>
        {(run.services ?? []).map((s, i) => (
          <li key={i}>
            <Checkbox checked={s.keep} label={s.service} onCheckedChange={(keep) => update((r) => ({ ...r, services: (r.services ?? []).map((x, j) => (j === i ? { ...x, keep } : x)) }))} />{' '}
            {s.service}: {s.brings}
          </li>
        ))}
      </ul>
      {notes.map((n) => (
        <p key={n}>{n}</p>
      ))}
      {(run.services ?? []).length < 3 ? (
        <>
          <Input aria-label="Other service" value={names} onChange={(e) => setNames(e.target.value)} />
          <Button variant="outline" disabled={names.trim() === '' || pending !== null} onClick={ask}>
            Add
          </Button>
        </>
      ) : null}
      <Continue wizard={wizard} />
    </div>
  );
}

// 8. Automation ------------------------------------------------------------------

function AutomationStep({ wizard }: StepProps) {
  const { run, update } = wizard;
  const asking = useProposal(wizard, automationsCall, (r, result) => ({ ...r, automations: readAutomations(result) }));
  const items = run.automations ?? [];
  const adapters = (run.services ?? []).filter((s) => s.keep).length;
  return (
    <div className="setup-step">
      <h2>Automation</h2>
      <p>
        What should happen without anyone asking. One that uses AI becomes a Bot: setup writes the Skill it runs and leaves it paused until you turn it on. Your AI sets up
        the rest. Untick any you don't want.
      </p>
      {asking ? <Spinner label="Loading" /> : null}
      {!asking && run.automations !== null && items.length === 0 ? <p>I couldn't tell what should happen. Try “Every Monday, list what's overdue”.</p> : null}
      <ul>
        {items.map((a, i) => {
          const needs = a.needs ?? missingRequirement(a.trigger, run.connections, adapters);
          return (
            <li key={i}>
              <Checkbox checked={a.keep} label={a.title} onCheckedChange={(keep) => update((r) => ({ ...r, automations: (r.automations ?? []).map((x, j) => (j === i ? { ...x, keep } : x)) }))} />{' '}
              {a.title} {becomesBot(a) ? '· Bot' : ''} {needs ? `· Needs ${needs}` : ''}
            </li>
          );
        })}
      </ul>
      <Continue wizard={wizard} />
    </div>
  );
}

// 9. Skills ------------------------------------------------------------------------

function SkillsStep({ wizard }: StepProps) {
  const { run, update } = wizard;
  const asking = useProposal(wizard, skillsCall, (r, result) => ({ ...r, skills: readSkills(result) }));
  return (
    <div className="setup-step">
      <h2>How should the work be done?</h2>
      <p>
        A Skill is a procedure written down once, which an AI follows whenever it runs: a Bot on its own, or your AI when you type its name. You can edit any of them later.
      </p>
      {asking ? <Spinner label="Loading" /> : null}
      <ul>
        {(run.skills ?? []).map((s, i) => (
          <li key={i}>
            <Checkbox checked={s.keep} label={s.title} onCheckedChange={(keep) => update((r) => ({ ...r, skills: (r.skills ?? []).map((x, j) => (j === i ? { ...x, keep } : x)) }))} />{' '}
            {s.title}
          </li>
        ))}
      </ul>
      <Button disabled={busy(wizard)} onClick={() => update((r) => ({ ...r, step: 'done' }))}>
        Finish setup
      </Button>
    </div>
  );
}

// 10. Done ---------------------------------------------------------------------------

function DoneStep({ wizard, service, tarvelId, rerun, projectFolder, today, onFinished, onHandOff }: StepProps & SetupWizardProps) {
  const { run, update, call } = wizard;
  const [gate] = useState(() => new ApplyGate());
  const [failed, setFailed] = useState(false);
  const answer = run.applied ? readApplyAnswer(run.applied) : null;
  const apply = () => {
    const asked = wizard.current();
    const record = buildRecord(asked);
    setFailed(false);
    void gate
      .run(asked.requestId, () => service.apply(tarvelId, asked.requestId, record))
      .then(
        (got) => {
          if (!got || wizard.current().requestId !== asked.requestId) return;
          update((r) => ({ ...r, record, applied: got }));
          onFinished?.();
          const ideas = ideasCall(asked, record);
          void call(ideas, (r, result) => ({ ...r, ideas: readIdeas(result) }), (r) => ideasCall(r, buildRecord(r))).catch(() => undefined);
        },
        () => setFailed(true),
      );
  };
  useEffect(() => {
    if (!run.applied) apply();
  }, []);
  if (!answer) {
    return (
      <div className="setup-step">
        <h2>Done</h2>
        {failed ? (
          <Alert variant="destructive" title={FAILED_STEP}>
            <Button variant="link" size="sm" onClick={apply}>
              Try again
            </Button>
          </Alert>
        ) : (
          <>
            <Spinner label={rerun ? 'Updating your Tarvel…' : 'Making your Tarvel…'} />
            {rerun ? <p>Adding what's new. What the Tarvel already has stays as it is.</p> : null}
          </>
        )}
      </div>
    );
  }
  const handOff = handOffOf({ answer, record: (run.record as ReturnType<typeof buildRecord> | null) ?? buildRecord(run), folder: projectFolder, today: (today ?? (() => new Date()))() });
  return (
    <div className="setup-step">
      <h2>Done</h2>
      <div className="setup-handoff" role="region" aria-label={handOff.title}>
        <h3>{handOff.title}</h3>
        <p>{handOff.text}</p>
        {onHandOff ? <Button onClick={() => onHandOff(handOff)}>{handOff.action}</Button> : null}
      </div>
    </div>
  );
}
