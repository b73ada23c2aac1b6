// "Running Skills": the run choices this browser or app remembers, each
// with the way to forget it.
import { useState } from 'react';
import { Button, Card } from '@ground/kit/index.ts';
import { useDesktopAuth } from '@data/session/index.ts';
import { HANDOFF_TARGETS, offeredTargets, RUN_CHOICE_KEY, RUN_FOLDERS_KEY, type HandoffTarget } from '@features/ai/your-ai/index.ts';
import { DEFAULT_RUNNER_KEY, preferredRunnerId, preferredRunnerLabel } from '@features/ai/runners/index.ts';

type Store = Pick<Storage, 'getItem' | 'removeItem'>;

const read = (storage: Store, key: string): string | null => {
  try {
    return storage.getItem(key);
  } catch {
    return null;
  }
};

export function runChoiceText(choice: string | null): string {
  if (!choice) return 'Ask each time';
  if (choice === 'copy') return 'Copy the prompt';
  if (!Object.hasOwn(HANDOFF_TARGETS, choice)) return 'Ask each time';
  const target = choice as HandoffTarget;
  const name = HANDOFF_TARGETS[target].label;
  // The desktop opens only the links it verifies; the others are copied.
  return offeredTargets({ allowUnverified: false }).includes(target) ? 'Open in ' + name : 'Copy the prompt for ' + name;
}

export function RunningSkills({ userId, storage = localStorage }: { userId: string | null; storage?: Store }) {
  const [, setRound] = useState(0);
  const forget = (...keys: string[]) => {
    try {
      for (const key of keys) storage.removeItem(key);
    } catch {
      // A closed storage remembers nothing to forget.
    }
    setRound((n) => n + 1);
  };
  const choice = read(storage, RUN_CHOICE_KEY);
  const runner = userId ? preferredRunnerId(storage as Storage, userId) : null;
  const runnerName = userId && runner ? preferredRunnerLabel(storage as Storage, userId) : null;
  return (
    <div className="ai-setup">
      <header className="ai-setup-header">
        <h1>Running Skills</h1>
        <p>Saved in this browser or app only. It never follows you to another device.</p>
      </header>
      <Card className="ai-setup-card" role="region" aria-label="When you run a Skill">
        <h2>When you run a Skill</h2>
        <p>{runChoiceText(choice)}</p>
        <p>Choose “Remember my choice” in the run dialog to skip it.</p>
        <Button variant="outline" disabled={choice === null} onClick={() => forget(RUN_CHOICE_KEY, RUN_FOLDERS_KEY)}>
          Forget
        </Button>
      </Card>
      <Card className="ai-setup-card" role="region" aria-label="When you run something in the agent pane">
        <h2>When you run something in the agent pane</h2>
        <p>{runner ? (runnerName ?? 'An AI app you chose') : 'Ask each time'}</p>
        <p>Choose “Remember my choice” in the agent pane's Run dialog to skip it.</p>
        <Button variant="outline" disabled={runner === null} onClick={() => forget(DEFAULT_RUNNER_KEY)}>
          Forget
        </Button>
      </Card>
    </div>
  );
}

export function SettingsYouAiRunsRoute() {
  const auth = useDesktopAuth();
  return <RunningSkills userId={auth.user?.id ?? null} />;
}
