// A page for the browser tests only: the workspace's Sign-in & SSO, Shared
// externally, Secrets and Audit log pages at their settings addresses, for
// the account named by `?account=`, against the stand-in named by `?api=`.
import { createRoot } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { BrowserRouter, Route, Routes, useParams } from 'react-router';
import { Toaster, TooltipProvider } from '../../src/ground/kit/index.ts';
import { SettingsAuditLogPage, SettingsSecretsPage, SettingsSharedExternallyPage, SettingsSignInSsoPage } from '../../src/features/account/workspace-security/index.ts';
import { standinEnvironment } from '../standin-relay.ts';

const params = new URLSearchParams(location.search);
const environment = standinEnvironment({ api: params.get('api') ?? '', ws: params.get('ws') ?? '' });
const accountId = params.get('account') ?? '';

function Page({ of: Of }: { of: typeof SettingsSignInSsoPage }) {
  const { workspace } = useParams();
  return <Of accountId={accountId} workspace={workspace ?? ''} />;
}

createRoot(document.getElementById('root')!).render(
  <RelayEnvironmentProvider environment={environment}>
    <TooltipProvider>
      <BrowserRouter>
        <Routes>
          <Route path="/:workspace/settings/workspace/sign-in" element={<Page of={SettingsSignInSsoPage} />} />
          <Route path="/:workspace/settings/workspace/shared-externally" element={<Page of={SettingsSharedExternallyPage} />} />
          <Route path="/:workspace/settings/workspace/secrets" element={<Page of={SettingsSecretsPage} />} />
          <Route path="/:workspace/settings/workspace/audit-log" element={<Page of={SettingsAuditLogPage} />} />
        </Routes>
      </BrowserRouter>
      <Toaster />
    </TooltipProvider>
  </RelayEnvironmentProvider>,
);
document.title = 'ready';
