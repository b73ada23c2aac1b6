// A page for the browser tests only: the member's Profile, Appearance and
// Notifications pages at their settings addresses, the member named by `?user=`, against
// the stand-in named by `?api=`.
import { createRoot } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { BrowserRouter, Route, Routes } from 'react-router';
import { FileContentContext, type FileContentIO } from '../../src/features/work/files/index.ts';
import { Toaster, TooltipProvider } from '../../src/ground/kit/index.ts';
import { SettingsProfilePage, SettingsYouAppearanceRoute, SettingsYouNotificationsRoute } from '../../src/features/account/profile/index.ts';
import { standinEnvironment } from '../standin-relay.ts';

const params = new URLSearchParams(location.search);
const api = params.get('api') ?? '';
const environment = standinEnvironment({ api: api + '/graphql' });
// The photo's bytes are fetched with this token, on the stand-in's origin only.
const io: FileContentIO = { apiBase: () => api, token: async () => 'tok', fetch: (...args) => fetch(...args) };

createRoot(document.getElementById('root')!).render(
  <RelayEnvironmentProvider environment={environment}>
    <FileContentContext.Provider value={io}>
    <TooltipProvider>
      <BrowserRouter>
        <Routes>
          <Route path="/:workspace/settings/profile" element={<SettingsProfilePage userId={params.get('user') ?? ''} />} />
          <Route path="/:workspace/settings/notifications" element={<SettingsYouNotificationsRoute />} />
          <Route path="/:workspace/settings/appearance" element={<SettingsYouAppearanceRoute />} />
        </Routes>
      </BrowserRouter>
      <Toaster />
    </TooltipProvider>
    </FileContentContext.Provider>
  </RelayEnvironmentProvider>,
);
document.title = 'ready';
