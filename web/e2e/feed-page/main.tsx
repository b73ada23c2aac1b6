// A page for the browser tests only: a tarvel's activity block over a record
// store that talks to the stand-in named by `?api=` (HTTP) and `?ws=`
// (subscriptions); `?tarvel=` names the tarvel. Links the block follows are
// read through `window.__feed`.
import { createRoot } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { TarvelActivityFeed } from '../../src/features/tarvel/feed/index.ts';
import { Toaster, TooltipProvider } from '../../src/ground/kit/index.ts';
import { standinEnvironment } from '../standin-relay.ts';

const violations: string[] = [];
const opened: string[] = [];
document.addEventListener('securitypolicyviolation', (e) => violations.push(`${e.violatedDirective} ${e.blockedURI}`));

const params = new URLSearchParams(location.search);
const api = params.get('api') ?? '';
const tarvelId = params.get('tarvel') ?? 'tarvel_launch';
const environment = standinEnvironment({ api, ws: params.get('ws') ?? '' });

const members = [
  { id: 'user_ada', displayName: 'Ada Lovelace', fullName: 'Ada King', email: 'ada@example.test' },
  { id: 'user_bob', displayName: 'Bob Stone' },
  { id: 'user_me', displayName: 'Mia Chen' },
];

createRoot(document.getElementById('root')!).render(
  <RelayEnvironmentProvider environment={environment}>
    <TooltipProvider>
      <div style={{ width: 360, padding: 12 }}>
        <TarvelActivityFeed
          tarvelId={tarvelId}
          workspace="acme"
          tarvelRoute="launch-plan"
          tarvelName="Launch plan"
          members={members}
          viewer={{ userId: 'user_me', displayName: 'Mia Chen' }}
          onNavigate={(href) => opened.push(href)}
        />
      </div>
      <Toaster />
    </TooltipProvider>
  </RelayEnvironmentProvider>,
);
(window as unknown as { __feed: unknown }).__feed = { violations, opened };
document.title = 'ready';
