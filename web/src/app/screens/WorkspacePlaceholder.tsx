// The signed-in workspace until the workspace frame exists: who is signed
// in, where, and a way out.
import { useState } from 'react';
import { useDesktopAuth } from '@data/session/index.ts';
import { CliAuthDialog } from './CliAuth.tsx';
import { ScreenFrame } from './ScreenFrame.tsx';

export function WorkspacePlaceholder() {
  const auth = useDesktopAuth();
  const [busy, setBusy] = useState(false);
  return (
    <ScreenFrame id="workspace-screen">
      <div className="stack">
        <h1 id="workspace-user">{auth.user?.displayName ?? auth.user?.id}</h1>
        <p className="hint" id="workspace-name">
          {auth.workspace}
        </p>
        <button
          className="primary"
          id="sign-out"
          name="signOut"
          autoFocus
          disabled={busy}
          onClick={async () => {
            setBusy(true);
            try {
              await auth.logout();
            } finally {
              setBusy(false);
            }
          }}
        >
          Sign out
        </button>
      </div>
      <CliAuthDialog />
    </ScreenFrame>
  );
}
