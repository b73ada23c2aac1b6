// What a person sees when a screen or the whole application failed.
import { MoreHorizontal } from 'lucide-react';
import type { MouseEvent } from 'react';
import { Link, useInRouterContext } from 'react-router';
import { Button, DropdownMenu } from '@ground/kit/index.ts';
import { errorCategory } from '@data/transport/index.ts';
import { forgetLastOpenedItem, itemOfAddress } from './forget-last-opened.ts';

export const NETWORK_FAILURE_MESSAGE = 'The connection was interrupted. Tarvels will retry automatically when the connection is stable.';
export const UNKNOWN_FAILURE_MESSAGE = 'An unexpected error occurred.';

export function failureMessage(error: unknown): string {
  if (errorCategory(error) === 'network') return NETWORK_FAILURE_MESSAGE;
  const message = error instanceof Error ? error.message : typeof error === 'string' ? error : '';
  return message.trim() !== '' ? message : UNKNOWN_FAILURE_MESSAGE;
}

export function ApplicationFailureScreen({ error, reset, onSignOut }: { error: unknown; reset: () => void; onSignOut?: () => void }) {
  const network = errorCategory(error) === 'network';
  return (
    <main className="recovery-screen recovery-app" role="alert">
      <p className="recovery-product">Tarvels</p>
      <h1>Something went wrong</h1>
      <p className="recovery-message">{failureMessage(error)}</p>
      <div className="recovery-actions">
        {network ? <Button onClick={reset}>Try again</Button> : <Button onClick={() => window.location.reload()}>Reload</Button>}
        {onSignOut && (
          <DropdownMenu
            label="More recovery options"
            trigger={
              <Button variant="outline" size="icon" aria-label="More recovery options">
                <MoreHorizontal aria-hidden="true" />
              </Button>
            }
            entries={[{ kind: 'item', id: 'log-out', label: 'Log out', onSelect: onSignOut }]}
          />
        )}
      </div>
    </main>
  );
}

function forgetCurrentItem(): void {
  const item = itemOfAddress(window.location.pathname, window.location.search);
  if (item) forgetLastOpenedItem(item);
}

function GoHome() {
  // The boundary around the update panel may sit outside the routes.
  const routed = useInRouterContext();
  const forget = (_event: MouseEvent) => forgetCurrentItem();
  if (routed) {
    return (
      <Button variant="outline" asChild>
        <Link to="/" onClick={forget}>
          Go home
        </Link>
      </Button>
    );
  }
  return (
    <Button variant="outline" asChild>
      <a href="/" onClick={forget}>
        Go home
      </a>
    </Button>
  );
}

export function RouteFailureScreen({ error, reset }: { error: unknown; reset: () => void }) {
  return (
    <section className="recovery-screen recovery-route" role="alert">
      <h2>Something went wrong</h2>
      <p className="recovery-message">{failureMessage(error)}</p>
      <div className="recovery-actions">
        <Button onClick={reset}>Try again</Button>
        <GoHome />
      </div>
    </section>
  );
}
