// "Your agents": the AI apps signed in directly, the member's computers with
// their folders and problems, and the projects the program asked about.
import { useEffect, useState } from 'react';
import { AlertDialog, Button, Collapsible, Select, Spinner, Switch, toast } from '@ground/kit/index.ts';
import {
  DIRECT_APPS_NOTE,
  NO_AGENTS,
  PERSONAL_NOTE,
  PROJECT_ANSWERS,
  checkInLine,
  computerProblems,
  delegationLabel,
  deviceKeyLabel,
  directAppLines,
  fixPrompt,
  folderRow,
  foldersShown,
  foldersSummary,
  platformLabel,
  problemCount,
  projectAnswerLabel,
  quietComputersHeading,
  splitComputers,
  type ComputerInput,
  type FolderProblem,
  type ProjectAnswer,
} from './agents.ts';
import type { CliHealth, Project } from './service.ts';
import { copyText, useGuidanceService, useRead } from './use-guidance.ts';
import './guidance.css';

export interface YourAgentsProps {
  // The tarvel the page is about, or null for every tarvel.
  tarvelId: string | null;
  tarvelName?: string | null;
  // The folder names the computers reported, for the memory stores beside this.
  onFolderNames?: (names: ReadonlyMap<string, string>) => void;
  // Off where the page lists the member's AI connections itself.
  showDirectApps?: boolean;
  now?: () => number;
}

export function YourAgents({ tarvelId, tarvelName = null, onFolderNames, showDirectApps = true, now = Date.now }: YourAgentsProps) {
  const service = useGuidanceService();
  const [health, reload, setHealth] = useRead(() => service.cliHealth(tarvelId), [service, tarvelId]);
  const computers = health.status === 'ready' ? health.value.computers : null;
  useEffect(() => {
    if (computers && onFolderNames) onFolderNames(new Map(computers.flatMap((c) => c.folders.map((f) => [f.folderKey, f.name] as const))));
  }, [computers, onFolderNames]);
  if (health.status === 'loading') return <Spinner label="Loading your agents" />;
  if (health.status === 'failed')
    return (
      <div className="guidance-section" role="alert">
        <p>Couldn’t load your agents. {health.message}</p>
        <Button variant="outline" onClick={reload}>
          Try again
        </Button>
      </div>
    );
  const value = health.value;
  const at = now();
  const { listed, quiet } = splitComputers(value.computers, at);
  const forgotten = (id: string) => setHealth({ ...value, computers: value.computers.filter((c) => c.id !== id) });
  return (
    <>
      {showDirectApps ? (
        <section className="guidance-section" aria-labelledby="guidance-signed-in">
          <h3 id="guidance-signed-in">Signed in to Tarvels</h3>
          {value.directApps.length === 0 && value.computers.length === 0 ? (
            <p className="guidance-muted">{NO_AGENTS}</p>
          ) : value.directApps.length > 0 ? (
            <>
              <p className="guidance-muted">{DIRECT_APPS_NOTE}</p>
              <ul aria-label="AI apps signed in directly">
                {value.directApps.map((app) => {
                  const lines = directAppLines(app, at);
                  return (
                    <li key={app.id}>
                      <p>{lines.name}</p>
                      <p className="guidance-muted">{lines.state}</p>
                      {app.personal ? <p className="guidance-muted">{PERSONAL_NOTE}</p> : null}
                    </li>
                  );
                })}
              </ul>
            </>
          ) : null}
        </section>
      ) : null}
      <section className="guidance-section" aria-labelledby="guidance-computers">
        <h3 id="guidance-computers">Computers</h3>
        <p className="guidance-muted">Where the Tarvels CLI runs your AI apps, as each computer last reported. Each lists the AI apps set up in its linked folders.</p>
        <AskNewProjects health={value} onChange={(askNewProjects) => setHealth({ ...value, askNewProjects })} />
        {value.computers.length === 0 ? (
          <p className="guidance-muted">
            No computers yet. AI apps such as Claude Code and Codex appear here with the computer they run on after their first AI session in a folder linked to a Tarvel.
          </p>
        ) : null}
        <ul aria-label="Computers">
          {listed.map((c) => (
            <li key={c.id}>
              <Computer computer={c} tarvelId={tarvelId} now={at} onForgotten={forgotten} />
            </li>
          ))}
        </ul>
        {quiet.length > 0 ? (
          <Collapsible trigger={<Button variant="ghost">{quietComputersHeading(quiet.length)}</Button>}>
            <ul aria-label={quietComputersHeading(quiet.length)}>
              {quiet.map((c) => (
                <li key={c.id}>
                  <Computer computer={c} tarvelId={tarvelId} now={at} onForgotten={forgotten} />
                </li>
              ))}
            </ul>
          </Collapsible>
        ) : null}
      </section>
      <Projects projects={value.projects} tarvelId={tarvelId} tarvelName={tarvelName} />
    </>
  );
}

function AskNewProjects({ health, onChange }: { health: CliHealth; onChange: (on: boolean) => void }) {
  const service = useGuidanceService();
  const change = (on: boolean) => {
    onChange(on);
    service.setAskNewProjects(on).catch(() => {
      onChange(!on);
      toast.error('Couldn’t save');
    });
  };
  return (
    <div className="guidance-row">
      <Switch checked={health.askNewProjects} onCheckedChange={change} label="Ask about new projects" />
      <div>
        <p>Ask about new projects</p>
        <p className="guidance-muted">
          {health.askNewProjects
            ? 'When your AI starts in a project that isn’t connected, it asks once which Tarvel its sessions go to.'
            : 'Your AI never asks. Projects already connected keep recording.'}
        </p>
      </div>
    </div>
  );
}

function Computer({ computer, tarvelId, now, onForgotten }: { computer: ComputerInput; tarvelId: string | null; now: number; onForgotten: (id: string) => void }) {
  const service = useGuidanceService();
  const folders = foldersShown(computer.folders, tarvelId);
  const rows = folders.map((f) => folderRow(f, now));
  const own = computerProblems(computer);
  const details = [platformLabel(computer.platform), computer.cliVersion ? `CLI ${computer.cliVersion}` : null, deviceKeyLabel(computer.deviceKey), delegationLabel(computer.delegation)].filter(
    (part): part is string => part !== null,
  );
  const forget = () => {
    service.forget(computer.id).then(
      () => onForgotten(computer.id),
      () => toast.error('Couldn’t forget it'),
    );
  };
  const folderProblems = rows.filter((r) => r.problems.length > 0);
  const problemTotal = own.length + folderProblems.reduce((n, r) => n + r.problems.length, 0);
  return (
    <article className="guidance-card" aria-label={computer.displayName}>
      <div className="guidance-row">
        <h4>{computer.displayName}</h4>
        <AlertDialog
          trigger={<Button variant="ghost" size="sm">{`Forget ${computer.displayName}`}</Button>}
          title={`Forget ${computer.displayName}?`}
          description={`Removes ${computer.displayName} here until its CLI checks in again`}
          confirmLabel="Forget"
          destructive
          onConfirm={forget}
        />
      </div>
      <p className="guidance-muted">{details.join(' · ')}</p>
      <p>{checkInLine(computer, now)}</p>
      <p>{foldersSummary(folders, now, tarvelId !== null)}</p>
      {rows.length > 0 ? (
        <ul aria-label={`Folders on ${computer.displayName}`}>
          {rows.map((row) => (
            <li key={row.folderKey} data-quiet={row.quiet} data-waiting={row.waiting}>
              <p>{row.tools ? `${row.name} · ${row.tools}` : row.name}</p>
              <p className="guidance-muted">{row.activity}</p>
            </li>
          ))}
        </ul>
      ) : null}
      {problemTotal > 0 ? (
        <section aria-label={`Problems on ${computer.displayName}`}>
          <p className="guidance-row">
            <strong>{`Problems on ${computer.displayName}`}</strong>
            <span className="guidance-muted">{problemCount(problemTotal)}</span>
          </p>
          <ul>
            {own.map((p) => (
              <li key={p.id}>
                <Problem problem={p} computer={computer.displayName} folders={[]} />
              </li>
            ))}
          </ul>
          {folderProblems.length > 0 ? (
            <>
              <p>
                <strong>Folder problems</strong>
              </p>
              <ul>
                {folderProblems.flatMap((row) =>
                  row.problems.map((p) => (
                    <li key={row.folderKey + p.id}>
                      <Problem problem={p} computer={computer.displayName} folders={[row.name]} />
                    </li>
                  )),
                )}
              </ul>
            </>
          ) : null}
        </section>
      ) : null}
    </article>
  );
}

function Problem({ problem, computer, folders }: { problem: FolderProblem; computer: string; folders: string[] }) {
  const copyCommand = (command: string) =>
    copyText(command).then(
      () => toast.success('Command copied'),
      () => toast.error('Could not copy command'),
    );
  const copyPrompt = () =>
    copyText(fixPrompt({ computer, folders, problem: problem.detail || problem.title, command: problem.command })).then(
      () => toast.success('Prompt copied', 'Paste it into your AI.'),
      () => toast.error("Couldn't copy the prompt"),
    );
  return (
    <div className="guidance-problem">
      <p>
        <strong>{problem.title}</strong>
        {folders.length > 0 ? <span className="guidance-muted">{` · ${folders.join(', ')}`}</span> : null}
      </p>
      {problem.detail && problem.detail !== problem.title ? <p className="guidance-muted">{problem.detail}</p> : null}
      <div className="guidance-row">
        {problem.command ? (
          <>
            <span className="guidance-command">{`Fix: ${problem.command}`}</span>
            <Button size="sm" variant="outline" onClick={() => void copyCommand(problem.command!)}>
              Copy command
            </Button>
          </>
        ) : (
          <Button size="sm" variant="outline" onClick={() => void copyPrompt()}>
            Copy fix prompt
          </Button>
        )}
      </div>
    </div>
  );
}

function Projects({ projects, tarvelId, tarvelName }: { projects: Project[]; tarvelId: string | null; tarvelName: string | null }) {
  const service = useGuidanceService();
  // Without a tarvel of its own the page offers the member's tarvels to record to.
  const [tarvels] = useRead(() => (tarvelId === null ? service.tarvels() : Promise.resolve([])), [service, tarvelId]);
  const [answers, setAnswers] = useState<Record<string, string | null>>({});
  const [chosen, setChosen] = useState<Record<string, string>>({});
  const [saved, setSaved] = useState<Record<string, boolean>>({});
  const choices = tarvels.status === 'ready' ? tarvels.value : [];
  const answer = (p: Project, a: ProjectAnswer, to: string | null) => {
    const before = answers[p.id] ?? p.answer;
    setAnswers({ ...answers, [p.id]: a });
    service.setProjectAnswer(p.id, a, a === 'record' ? to : null).then(
      () => setSaved((s) => ({ ...s, [p.id]: true })),
      () => {
        setAnswers((s) => ({ ...s, [p.id]: before }));
        toast.error('Couldn’t save');
      },
    );
  };
  return (
    <section className="guidance-section" aria-labelledby="guidance-projects">
      <h3 id="guidance-projects">Projects</h3>
      {projects.length === 0 ? <p className="guidance-muted">Tarvels hasn’t asked about a project here yet</p> : null}
      <ul>
        {projects.map((p) => {
          const current = answers[p.id] ?? p.answer;
          const to = tarvelId ?? chosen[p.id] ?? p.tarvelId ?? choices[0]?.id ?? null;
          const toName = tarvelId !== null ? (tarvelName ?? 'this Tarvel') : (choices.find((t) => t.id === to)?.name ?? 'a Tarvel');
          return (
            <li key={p.id} aria-label={p.name}>
              <p>
                {p.name} <span className="guidance-muted">{`· ${p.computerName}`}</span>
              </p>
              {tarvelId === null && choices.length > 1 ? (
                <Select value={to ?? undefined} onValueChange={(v) => setChosen({ ...chosen, [p.id]: v })} options={choices.map((t) => ({ value: t.id, label: t.name }))} label="Tarvel to record to" />
              ) : null}
              <div className="guidance-row" role="group" aria-label={`What ${p.name} records`}>
                {PROJECT_ANSWERS.map((a) => (
                  <Button key={a} size="sm" variant={current === a ? 'default' : 'outline'} aria-pressed={current === a} disabled={a === 'record' && to === null} onClick={() => answer(p, a, to)}>
                    {projectAnswerLabel(a, toName)}
                  </Button>
                ))}
              </div>
              {saved[p.id] ? <p className="guidance-muted">{`Applies on ${p.computerName} next session`}</p> : null}
            </li>
          );
        })}
      </ul>
    </section>
  );
}
