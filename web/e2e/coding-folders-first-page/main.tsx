// A page for the browser tests only: the frame's first-tarvels offer over
// the window's coding-folders controller (the fake shell's folder
// commands), for a user whose sidebar lane is complete and who has no
// tarvels yet. Where it navigates is read through `window.__first`.
import { createRoot } from 'react-dom/client';
import { MemoryRouter, useLocation } from 'react-router';
import { useEffect } from 'react';
import { CodingFoldersProvider } from '../../src/features/ai/coding-folders/index.ts';
import { FirstTarvelsHost } from '../../src/app/frame/layout/FirstTarvelsHost.tsx';
import { Toaster, TooltipProvider } from '../../src/ground/kit/index.ts';

const visited: string[] = [];
const snapshot = { coverage: { sidebar: { state: 'complete' } }, tarvelsById: new Map() };

function Visits() {
  const location = useLocation();
  useEffect(() => void visited.push(location.pathname + location.search), [location]);
  return null;
}

createRoot(document.getElementById('root')!).render(
  <TooltipProvider>
    <MemoryRouter initialEntries={['/acme']}>
      <CodingFoldersProvider workspace="acme" accountId="acct_1" tarvels={[]}>
        <FirstTarvelsHost workspace="acme" userId="user_new" snapshot={snapshot} groups={[]} />
      </CodingFoldersProvider>
      <Visits />
    </MemoryRouter>
    <Toaster />
  </TooltipProvider>,
);
(window as unknown as { __first: unknown }).__first = { visited };
document.title = 'ready';
