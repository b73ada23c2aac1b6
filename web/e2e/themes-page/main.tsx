// A page for the browser tests only: the theme editor for the theme named
// by `?theme=`, or the appearance section of the App named by `?app=`,
// against the stand-in named by `?api=`.
import { useEffect, useState } from 'react';
import { createRoot } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { Toaster, TooltipProvider } from '../../src/ground/kit/index.ts';
import { AppAppearanceSection, ThemeEditorScreen, useThemeService, type AppAppearance } from '../../src/features/account/themes/index.ts';
import { standinEnvironment } from '../standin-relay.ts';

const params = new URLSearchParams(location.search);
const environment = standinEnvironment({ api: (params.get('api') ?? '') + '/graphql' });

function AppStory({ appId }: { appId: string }) {
  const service = useThemeService();
  const [appearance, setAppearance] = useState<AppAppearance | null | undefined>(undefined);
  useEffect(() => {
    service.appearance(appId).then(setAppearance, () => setAppearance(null));
  }, [service, appId]);
  if (appearance === undefined) return null;
  return <AppAppearanceSection appId={appId} appearance={appearance} onChanged={() => (document.body.dataset.changed = String(Number(document.body.dataset.changed ?? 0) + 1))} />;
}

const app = params.get('app');
createRoot(document.getElementById('root')!).render(
  <RelayEnvironmentProvider environment={environment}>
    <TooltipProvider>
      {app ? <AppStory appId={app} /> : <ThemeEditorScreen themeId={params.get('theme') ?? ''} />}
      <Toaster />
    </TooltipProvider>
  </RelayEnvironmentProvider>,
);
document.title = 'ready';
