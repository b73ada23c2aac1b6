// A page for the browser tests only: the document editor of "Launch plan"
// over a record store that talks to the stand-in named by `?api=`, with a
// session whose token is "test-token". The page's build names the service's
// own origin; requests to it go to the stand-in instead. `window.__editor`
// sets the value from outside and holds every value the editor emitted.
import { useState } from 'react';
import { createRoot } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { DocumentEditor } from '../../src/features/common/editor/index.ts';
import { Toaster, TooltipProvider } from '../../src/ground/kit/index.ts';
import { installDesktopSessionHooks } from '../../src/data/transport/index.ts';
import { standinEnvironment } from '../standin-relay.ts';

const params = new URLSearchParams(location.search);
const api = params.get('api') ?? '';
const environment = standinEnvironment({ api });
const SERVICE = 'https://api.tarvels.app/';
const standinBase = api.replace(/\/graphql$/, '/');
const pageFetch = window.fetch.bind(window);
window.fetch = (input, init) => pageFetch(typeof input === 'string' && input.startsWith(SERVICE) ? standinBase + input.slice(SERVICE.length) : input, init);
installDesktopSessionHooks({ getAccessToken: () => 'test-token' });

const state = { emitted: [] as string[], setValue: (_value: string) => {} };
(window as unknown as { __editor: typeof state }).__editor = state;

function Page() {
  const [value, setValue] = useState('');
  state.setValue = setValue;
  return (
    <DocumentEditor
      value={value}
      tarvelId="tarvel_launch"
      onChange={(next) => {
        state.emitted.push(next);
        setValue(next);
      }}
    />
  );
}

createRoot(document.getElementById('root')!).render(
  <RelayEnvironmentProvider environment={environment}>
    <TooltipProvider>
      <Page />
      <Toaster />
    </TooltipProvider>
  </RelayEnvironmentProvider>,
);
document.title = 'ready';
