// A page for the browser tests only: the workspace's Emoji & Reactions, Email
// and Data adapters pages at their settings addresses, for the account named
// by `?account=` and the viewer by `?user=`, against the stand-in named by
// `?api=`. Each change reported to the settings shell counts in
// `window.reportedChanges`.
import { createRoot } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { BrowserRouter, Route, Routes } from 'react-router';
import { Toaster, TooltipProvider } from '../../src/ground/kit/index.ts';
import { SettingsDataChangedProvider } from '../../src/workspace/settings-kit/index.ts';
import { WorkspaceDataAdaptersPage, WorkspaceEmailPage, WorkspaceReactionsPage } from '../../src/features/account/workspace-content/index.ts';
import { standinEnvironment } from '../standin-relay.ts';

const params = new URLSearchParams(location.search);
const api = params.get('api') ?? '';
const accountId = params.get('account') ?? '';
const environment = standinEnvironment({ api: api + '/graphql' });
const counted = window as unknown as { reportedChanges: number };
counted.reportedChanges = 0;
const changed = () => void (counted.reportedChanges += 1);

createRoot(document.getElementById('root')!).render(
  <RelayEnvironmentProvider environment={environment}>
    <SettingsDataChangedProvider value={changed}>
      <TooltipProvider>
        <BrowserRouter>
          <Routes>
            <Route path="/:workspace/settings/workspace/reactions" element={<WorkspaceReactionsPage accountId={accountId} />} />
            <Route path="/:workspace/settings/workspace/email" element={<WorkspaceEmailPage accountId={accountId} workspace="acme" />} />
            <Route path="/:workspace/settings/workspace/data-adapters" element={<WorkspaceDataAdaptersPage accountId={accountId} workspace="acme" viewerId={params.get('user')} />} />
          </Routes>
        </BrowserRouter>
        <Toaster />
      </TooltipProvider>
    </SettingsDataChangedProvider>
  </RelayEnvironmentProvider>,
);
document.title = 'ready';
