// A page for the browser tests only: the workspace's Setup, Profile and
// Members pages at their settings addresses, for the account `?account=` and
// the viewer `?user=`, against the stand-in named by `?api=` (subscriptions
// at `?ws=`). Each change a page reports to the shell is counted in
// `window.settingsChanges`.
import { createRoot } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { BrowserRouter, Route, Routes } from 'react-router';
import { Toaster, TooltipProvider } from '../../src/ground/kit/index.ts';
import { SettingsDataChangedProvider } from '../../src/workspace/settings-kit/index.ts';
import { SettingsWorkspaceMembersPage, SettingsWorkspaceProfilePage, SettingsWorkspaceSetupPage } from '../../src/features/account/workspace-people/index.ts';
import { standinEnvironment } from '../standin-relay.ts';

const params = new URLSearchParams(location.search);
const api = params.get('api') ?? '';
const ws = params.get('ws') ?? undefined;
const accountId = params.get('account') ?? 'acct_1';
const viewerId = params.get('user') ?? '';
const environment = standinEnvironment({ api: api + '/graphql', ws });
const counted = window as unknown as { settingsChanges: number; userRefetches: number };
counted.settingsChanges = 0;
counted.userRefetches = 0;

createRoot(document.getElementById('root')!).render(
  <RelayEnvironmentProvider environment={environment}>
    <SettingsDataChangedProvider value={() => (counted.settingsChanges += 1)}>
      <TooltipProvider>
        <BrowserRouter>
          <Routes>
            <Route path="/:workspace/settings/workspace/setup" element={<SettingsWorkspaceSetupPage accountId={accountId} />} />
            <Route
              path="/:workspace/settings/workspace/profile"
              element={<SettingsWorkspaceProfilePage accountId={accountId} refetchUser={() => (counted.userRefetches += 1)} webOrigin="https://web.tarvels.test" />}
            />
            <Route path="/:workspace/settings/workspace/members" element={<SettingsWorkspaceMembersPage accountId={accountId} viewerId={viewerId} />} />
          </Routes>
        </BrowserRouter>
        <Toaster />
      </TooltipProvider>
    </SettingsDataChangedProvider>
  </RelayEnvironmentProvider>,
);
document.title = 'ready';
