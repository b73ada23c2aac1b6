// Offered once to a new user in the main window: make tarvels from the
// projects already on this computer, then pick the one the AI sets up first.
import { useEffect, useRef, useState } from 'react';
import { Button, Checkbox, Dialog, toast } from '@ground/kit/index.ts';
import type { CodingFoldersController } from '@workspace/local-folders/index.ts';
import {
  classifyMake,
  failedLine,
  firstTarvelsPlan,
  localProgressStore,
  makeButtonLabel,
  readCandidates,
  recordResult,
  setUpFirstPath,
  STEP_DELAY_MS,
  STORAGE_FAILED,
  unresolvedLine,
  type Candidate,
  type MadeEntry,
  type Progress,
  type ProgressStore,
} from './first-tarvels.ts';
import { useHomeDir } from './shared.tsx';
import { displayPath, errorText } from './text.ts';

// What is kept while the page lives: who was already offered, and each
// user's candidates, fetched once.
export interface FirstTarvelsMemory {
  started: Set<string>;
  candidates: Map<string, Promise<Candidate[]>>;
}
export function firstTarvelsMemory(): FirstTarvelsMemory {
  return { started: new Set(), candidates: new Map() };
}
const pageMemory = firstTarvelsMemory();

export interface FirstTarvelsProps {
  controller: CodingFoldersController | null;
  windowLabel: string | undefined;
  userId: string | null;
  workspace: string | null;
  // The sidebar lane has finished loading.
  laneComplete: boolean;
  // The user already has a tarvel of purpose "standard" that is not private.
  hasSharedStandardTarvel: boolean;
  // A tarvel with a purpose was set up already.
  hasPurpose(tarvelId: string): boolean;
  // The tarvel's route name; by default from the controller's tarvels.
  routeNameOf?(tarvelId: string): string | null;
  navigate(path: string): void;
  storage?: Pick<Storage, 'getItem' | 'setItem'>;
  memory?: FirstTarvelsMemory;
  onWarning?(title: string, description: string): void;
}

type View = { kind: 'hidden' } | { kind: 'pick'; candidates: Candidate[] } | { kind: 'setup'; made: MadeEntry[] };

const STILL_CHECKING = 'Tarvels is still checking whether it was made';

function emptyProgress(): Progress {
  return { made: [], pending: [], answered: false };
}

async function makeOne(controller: CodingFoldersController, rootDir: string, name: string, reconciling: boolean) {
  try {
    return classifyMake(await controller.firstTarvelsMake({ rootDir, name }), name, reconciling);
  } catch (e) {
    return { state: 'unresolved' as const, message: errorText(e, 'Tarvels Desktop got no answer.') };
  }
}

// Retries the makes whose answer never arrived; quiet about storage.
async function reconcile(controller: CodingFoldersController, store: ProgressStore, start: Progress): Promise<Progress> {
  let progress = start;
  for (const entry of start.pending) {
    progress = recordResult(progress, entry, await makeOne(controller, entry.candidate.path, entry.name, true));
    try {
      store.save(progress);
    } catch {
      // Tried again at the next start.
    }
  }
  return progress;
}

export function FirstTarvels(props: FirstTarvelsProps) {
  const { controller, windowLabel, userId, workspace, laneComplete, hasSharedStandardTarvel } = props;
  const memory = props.memory ?? pageMemory;
  const home = useHomeDir(controller);
  const [view, setView] = useState<View>({ kind: 'hidden' });
  const [chosen, setChosen] = useState<Set<string>>(new Set());
  const [lines, setLines] = useState<string[]>([]);
  const [busy, setBusy] = useState(false);
  const progressRef = useRef<Progress>(emptyProgress());
  const storeRef = useRef<ProgressStore | null>(null);
  const live = useRef(true);
  const latest = useRef(props);
  latest.current = props;
  useEffect(() => {
    live.current = true;
    return () => {
      live.current = false;
    };
  }, []);

  const madeWithoutPurpose = () => progressRef.current.made.filter((m) => !latest.current.hasPurpose(m.tarvelId));

  useEffect(() => {
    if (!controller || !userId || !workspace || memory.started.has(userId)) return;
    const storage = props.storage ?? (typeof localStorage === 'undefined' ? null : localStorage);
    if (!storage) return;
    const store = localProgressStore(storage, userId);
    const progress = store.load();
    const plan = firstTarvelsPlan({ windowLabel, progress, laneComplete, hasSharedStandardTarvel });
    // Without progress the offer waits for the lane.
    if (plan === 'none' && windowLabel === 'main' && !progress && !laneComplete) return;
    memory.started.add(userId);
    if (plan === 'none') return;
    storeRef.current = store;
    progressRef.current = progress ?? emptyProgress();
    void (async () => {
      if (plan === 'retry' || plan === 'resume') {
        progressRef.current = await reconcile(controller, store, progressRef.current);
        if (plan === 'resume' && live.current) {
          const made = madeWithoutPurpose();
          if (made.length) setView({ kind: 'setup', made });
        }
        return;
      }
      let candidates = memory.candidates.get(userId);
      if (!candidates) {
        candidates = controller.firstTarvelsCandidates().then(readCandidates, () => []);
        memory.candidates.set(userId, candidates);
      }
      const list = await candidates;
      if (!live.current || !list.some((c) => !c.tarvelId)) return;
      setChosen(new Set(list.filter((c) => !c.tarvelId && c.selectable).map((c) => c.path)));
      setView({ kind: 'pick', candidates: list });
    })();
    // Once per user per page life; later changes of the inputs do not restart it.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [controller, userId, workspace, windowLabel, laneComplete, hasSharedStandardTarvel]);

  if (!controller || !workspace || view.kind === 'hidden') return null;

  const warn = props.onWarning ?? ((title: string, description: string) => void toast.error(title, description));
  const answer = (): void => {
    progressRef.current = { ...progressRef.current, answered: true };
    try {
      storeRef.current?.save(progressRef.current);
    } catch {
      warn('Couldn\'t save your answer on this Mac', `${STORAGE_FAILED} Tarvels may ask again the next time you open it.`);
    }
  };

  const make = async (candidates: Candidate[]) => {
    const store = storeRef.current!;
    setBusy(true);
    setLines([]);
    const out: string[] = [];
    let progress = await reconcile(controller, store, progressRef.current);
    let waiting = false;
    for (const candidate of candidates.filter((c) => chosen.has(c.path))) {
      const name = candidate.name;
      if (progress.made.some((m) => m.path === candidate.path)) continue;
      if (progress.pending.some((p) => p.candidate.path === candidate.path)) {
        out.push(`${name}: ${STILL_CHECKING}`);
        waiting = true;
        continue;
      }
      const entry = { candidate, name };
      const withPending = { ...progress, pending: [...progress.pending, entry] };
      try {
        store.save(withPending);
      } catch {
        out.push(`${name}: ${STORAGE_FAILED}`);
        waiting = true;
        continue;
      }
      const result = await makeOne(controller, candidate.path, name, false);
      progress = recordResult(withPending, entry, result);
      try {
        store.save(progress);
      } catch {
        out.push(`${name}: ${STORAGE_FAILED}`);
      }
      if (result.state === 'failed') out.push(failedLine(name, result.message));
      if (result.state === 'unresolved') {
        out.push(unresolvedLine(name, result.message));
        waiting = true;
      }
    }
    progressRef.current = progress;
    if (!live.current) return;
    setBusy(false);
    setLines(out);
    if (waiting) return;
    setTimeout(() => {
      if (!live.current) return;
      const made = madeWithoutPurpose();
      setView(made.length ? { kind: 'setup', made } : { kind: 'hidden' });
    }, STEP_DELAY_MS);
  };

  if (view.kind === 'pick') {
    const cliCurrent = controller.getState().cliStatus?.installState === 'current';
    const count = view.candidates.filter((c) => chosen.has(c.path)).length;
    return (
      <Dialog open onOpenChange={(open) => !open && !busy && (answer(), setView({ kind: 'hidden' }))} title="Which projects should get a Tarvel?" footer={
        <>
          <Button variant="outline" disabled={busy} onClick={() => {
            answer();
            setView({ kind: 'hidden' });
          }}>Not now</Button>
          <Button disabled={busy || count === 0} onClick={() => void make(view.candidates)}>{makeButtonLabel(count)}</Button>
        </>
      }>
        <ul data-slot="first-tarvels-candidates">
          {view.candidates.map((c) => (
            <li key={c.path}>
              {c.tarvelId ? null : (
                <Checkbox label={c.name} checked={chosen.has(c.path)} disabled={busy || !c.selectable} onCheckedChange={(on) => setChosen((s) => {
                  const next = new Set(s);
                  if (on) next.add(c.path);
                  else next.delete(c.path);
                  return next;
                })} />
              )}
              <strong>{c.name}</strong>
              <span>{displayPath(c.path, home)}</span>
              <span>{c.repository ?? 'No repository'}</span>
              {c.tarvelId ? <span>Already in a Tarvel</span> : null}
            </li>
          ))}
        </ul>
        {cliCurrent ? (
          <p>Your terminal and AI apps can use Tarvels too: <code>tarvels</code> is already installed.</p>
        ) : null}
        {lines.length ? (
          <ul role="alert">
            {lines.map((l) => <li key={l}>{l}</li>)}
          </ul>
        ) : null}
      </Dialog>
    );
  }

  const ws = workspace;
  return (
    <Dialog open onOpenChange={(open) => !open && (answer(), setView({ kind: 'hidden' }))} title="Which Tarvel should your AI set up first?" description="Your AI sets it up in the agent pane, asking you as it goes. The others wait in Notifications until you set them up." footer={
      <Button variant="outline" onClick={() => {
        answer();
        setView({ kind: 'hidden' });
        props.navigate(`/${ws}`);
      }}>Not now</Button>
    }>
      <ul data-slot="first-tarvels-made">
        {view.made.map((m) => (
          <li key={m.tarvelId}>
            <strong>{m.name}</strong>
            <span>This Tarvel is only visible to you until you set it up</span>
            <Button onClick={() => {
              answer();
              setView({ kind: 'hidden' });
              const routeName = props.routeNameOf
                ? props.routeNameOf(m.tarvelId)
                : (controller.getState().tarvels.find((t) => t.id === m.tarvelId)?.routeName ?? null);
              props.navigate(setUpFirstPath(m, ws, routeName));
            }}>Set up first</Button>
          </li>
        ))}
      </ul>
    </Dialog>
  );
}
