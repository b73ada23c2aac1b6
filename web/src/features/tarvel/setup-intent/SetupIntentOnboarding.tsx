// The Your AI pane's onboarding while the viewer's set-up of this tarvel is
// open: which AI they use and where its files are, remembered per tarvel.
import { useEffect, useState } from 'react';
import { Button } from '@ground/kit/index.ts';
import { readOnboardingChoice, writeOnboardingChoice, type OnboardingChoice } from './onboarding-choice.ts';
import { useSetupIntentService } from './services.ts';
import { intentOfTarvel, setupApp, SETUP_APPS, type SetupApp, type SetupIntentView } from './setup-state.ts';

export interface SetupIntentOnboardingProps {
  tarvelId: string;
  // Opens this computer's folder chooser; without it the choice is not offered.
  onChooseFolder?(): void;
  storage?: Pick<Storage, 'getItem' | 'setItem'>;
}

export function SetupIntentOnboarding({ tarvelId, onChooseFolder, storage = localStorage }: SetupIntentOnboardingProps) {
  const service = useSetupIntentService();
  const [intent, setIntent] = useState<SetupIntentView | null>(null);
  const [choice, setChoice] = useState<OnboardingChoice>(() => readOnboardingChoice(storage, tarvelId));
  useEffect(() => {
    let live = true;
    setChoice(readOnboardingChoice(storage, tarvelId));
    service.loadIntent().then(
      (value) => live && setIntent(intentOfTarvel(value, tarvelId)),
      () => live && setIntent(null),
    );
    return () => {
      live = false;
    };
  }, [service, tarvelId, storage]);
  if (!intent || intent.status !== 'open') return null;

  const recommended = setupApp(intent.tool);
  const pick = (patch: Partial<OnboardingChoice>) => setChoice(writeOnboardingChoice(storage, tarvelId, patch));
  const tag = (app: SetupApp, index: number) => {
    if (recommended) return app.id === recommended.id ? 'Recommended for ' + recommended.name : 'Also works';
    return index === 0 ? 'Most people start here' : 'Also works';
  };
  const group = (kind: SetupApp['kind'], title: string) => (
    <div role="group" aria-label={title}>
      <h4>{title}</h4>
      {SETUP_APPS.filter((a) => a.kind === kind).map((app, i) => (
        <Button key={app.id} size="sm" variant={choice.choice === app.id ? 'default' : 'outline'} aria-pressed={choice.choice === app.id} onClick={() => pick({ choice: app.id })}>
          {app.name}
          {kind === 'coding' ? <span className="setup-onboarding__tag">{tag(app, i)}</span> : null}
        </Button>
      ))}
    </div>
  );
  return (
    <section className="setup-onboarding" aria-label="Which AI do you use?">
      <h3>Which AI do you use?</h3>
      {group('coding', 'For coding')}
      {group('chat', 'Chat apps')}
      <h3>Have files for this?</h3>
      <p>Link their folder and setup brings them in.</p>
      {onChooseFolder ? (
        <Button size="sm" variant="outline" onClick={onChooseFolder}>
          Choose a folder…
        </Button>
      ) : null}
      <Button size="sm" variant={choice.folder ? 'default' : 'outline'} aria-pressed={choice.folder} onClick={() => pick({ folder: true })}>
        Let Tarvels keep one
      </Button>
      <p className="setup-intent__note">No files yet? Pick this.</p>
    </section>
  );
}
