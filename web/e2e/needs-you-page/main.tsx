// A page for the browser tests only: the needs-you context, the bell and its
// popover, and the Dock badge, against the stand-in named by `?api=`. The
// activity lane's open requests are set through `window.__needsYou`; every
// request carries the window's name (`?window=`) so tests can tell windows
// apart in the stand-in's log.
import { useMemo, useState } from 'react';
import { createRoot } from 'react-dom/client';
import { BrowserRouter, useLocation } from 'react-router';
import type { ActivityFeedItem } from '../../src/data/data/activity-lane/store.ts';
import { useDockBadge } from '../../src/workspace/desktop-signals/index.ts';
import { Toaster, TooltipProvider } from '../../src/ground/kit/index.ts';
import { NeedsYouBell, NeedsYouProvider, relayNeedsYouService, useNeedsYou, type AttentionSource, type RowTarvel } from '../../src/features/ai/needs-you/index.ts';
import { standinEnvironment } from '../standin-relay.ts';

const params = new URLSearchParams(location.search);
const api = params.get('api') ?? '';
const windowName = params.get('window') ?? 'main';
const violations: string[] = [];
document.addEventListener('securitypolicyviolation', (e) => violations.push(`${e.violatedDirective} ${e.blockedURI}`));

const environment = standinEnvironment({ api: api + '/graphql', headers: { 'X-Test-Window': windowName } });
const service = relayNeedsYouService(environment);

const TARVELS: RowTarvel[] = [
  { id: 'tarvel_a', name: 'Launch plan', href: '/acme/tarvels/Launch%20plan' },
  { id: 'tarvel_b', name: 'Ops', href: '/acme/tarvels/Ops' },
];

const hooks = {
  setFeed: (_feed: ActivityFeedItem[]) => {},
  marked: [] as string[],
  violations,
};

function Badge() {
  useDockBadge(useNeedsYou()?.count ?? 0);
  return null;
}

function Where() {
  const location = useLocation();
  return <p id="where">{location.pathname + location.search}</p>;
}

function Page() {
  const [feed, setFeed] = useState<ActivityFeedItem[]>([]);
  hooks.setFeed = setFeed;
  const attention = useMemo<AttentionSource>(
    () => ({
      feed,
      markRead: (sourceId) => {
        hooks.marked.push(sourceId);
        const before = feed;
        setFeed((list) => list.map((f) => (f.row.sourceId === sourceId ? { ...f, unread: false } : f)));
        return { rollback: () => setFeed(before) };
      },
    }),
    [feed],
  );
  return (
    <TooltipProvider>
      <NeedsYouProvider pair="acct_acme:user_ada" workspace="acme" tarvels={TARVELS} attention={attention} service={service}>
        <header style={{ display: 'flex', justifyContent: 'flex-end', padding: 8 }}>
          <NeedsYouBell />
        </header>
        <Badge />
        <Where />
      </NeedsYouProvider>
      <Toaster />
    </TooltipProvider>
  );
}

createRoot(document.getElementById('root')!).render(
  <BrowserRouter>
    <Page />
  </BrowserRouter>,
);
(window as unknown as { __needsYou: typeof hooks }).__needsYou = hooks;
document.title = 'ready';
