// The service's answer on a workspace identifier that passed the local
// rules, asked 300 ms after the last change; older answers are dropped.
import { useEffect, useRef, useState } from 'react';
import { desktopAccountSignupAvailabilityQuery } from '@data/session/index.ts';
import { executeGraphQLRequest } from '@data/transport/index.ts';
import { checkWorkspaceIdLocally, workspaceIdMessage, type Availability } from '@data/session/index.ts';

export const AVAILABILITY_DELAY_MS = 300;

type Check = (workspace: string) => Promise<{ available?: boolean | null; reason?: string | null } | null>;

const serviceCheck: Check = async (workspace) => {
  const answer = await executeGraphQLRequest(desktopAccountSignupAvailabilityQuery, { workspace });
  return ((answer.data as { signupWorkspaceAvailability?: unknown } | null)?.signupWorkspaceAvailability ?? null) as Awaited<
    ReturnType<Check>
  >;
};

export function useWorkspaceAvailability(identifier: string, check: Check = serviceCheck): Availability {
  const [availability, setAvailability] = useState<Availability>({ state: 'idle' });
  const generation = useRef(0);

  useEffect(() => {
    generation.current += 1;
    const mine = generation.current;
    const local = identifier === '' ? null : checkWorkspaceIdLocally(identifier);
    if (identifier === '') {
      setAvailability({ state: 'idle' });
      return;
    }
    if (local) {
      setAvailability({ state: 'unavailable', message: workspaceIdMessage(local) });
      return;
    }
    setAvailability({ state: 'checking' });
    const timer = setTimeout(() => {
      check(identifier).then(
        (answer) => {
          if (mine !== generation.current) return;
          if (!answer) setAvailability({ state: 'idle' });
          else if (answer.available) setAvailability({ state: 'available' });
          else setAvailability({ state: 'unavailable', message: workspaceIdMessage(answer.reason ?? 'invalid') });
        },
        () => mine === generation.current && setAvailability({ state: 'idle' }),
      );
    }, AVAILABILITY_DELAY_MS);
    return () => clearTimeout(timer);
  }, [identifier, check]);

  return availability;
}
