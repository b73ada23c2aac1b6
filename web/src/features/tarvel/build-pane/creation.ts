// Where creating something from the tarvel's page goes. Events and meetings
// and plain artifacts open their creation screens; Apps, data adapters and
// Tools are made first and then opened.
import { tarvelPath } from '@workspace/tarvel/index.ts';

export interface TarvelAddress {
  workspace: string;
  routeName: string;
  tarvelId: string;
}

export type CreationRequest =
  | { kind: 'event' | 'meeting'; startAt?: string | null; endAt?: string | null }
  | { kind: 'artifact'; artifactType: string }
  | { kind: 'app' | 'data_adapter' | 'tool' };

export type CreationStep = { kind: 'open'; to: string } | { kind: 'create'; type: 'app' | 'data_adapter' | 'tool'; failure: string };

export const CREATE_FAILURES = {
  app: 'Couldn’t create app',
  data_adapter: 'Couldn’t create data adapter',
  tool: 'Couldn’t create tool',
  table: 'Couldn’t create table',
} as const;

const isoOf = (value: string | null | undefined): string | null => {
  if (!value) return null;
  const time = Date.parse(value);
  return Number.isNaN(time) ? null : new Date(time).toISOString();
};

export function creationStep(request: CreationRequest, address: TarvelAddress): CreationStep {
  switch (request.kind) {
    case 'event':
    case 'meeting': {
      const query = new URLSearchParams({ preset: request.kind, tarvelId: address.tarvelId });
      const start = isoOf(request.startAt);
      const end = isoOf(request.endAt);
      if (start) query.set('startAt', start);
      // An end before its start is no range: the screen picks its own.
      if (end && (!start || Date.parse(end) >= Date.parse(start))) query.set('endAt', end);
      return { kind: 'open', to: tarvelPath(address.workspace, address.routeName) + '/events/new?' + query.toString() };
    }
    case 'artifact': {
      const query = new URLSearchParams({ type: request.artifactType, tarvelId: address.tarvelId });
      return { kind: 'open', to: '/' + encodeURIComponent(address.workspace) + '/artifacts/new?' + query.toString() };
    }
    default:
      return { kind: 'create', type: request.kind, failure: CREATE_FAILURES[request.kind] };
  }
}

export function artifactPath(address: TarvelAddress, id: string): string {
  return tarvelPath(address.workspace, address.routeName) + '/artifacts/' + encodeURIComponent(id);
}

export interface CreationDeps {
  create(type: 'app' | 'data_adapter' | 'tool', tarvelId: string): Promise<{ id: string }>;
  navigate(to: string): void;
  fail(title: string, message: string): void;
}

const messageOf = (error: unknown) => (error instanceof Error && error.message.trim() !== '' ? error.message : 'Please try again.');

// Runs one creation; answers whether something opened.
export async function runCreation(request: CreationRequest, address: TarvelAddress, deps: CreationDeps): Promise<boolean> {
  const step = creationStep(request, address);
  if (step.kind === 'open') {
    deps.navigate(step.to);
    return true;
  }
  try {
    const made = await deps.create(step.type, address.tarvelId);
    deps.navigate(artifactPath(address, made.id));
    return true;
  } catch (error) {
    deps.fail(step.failure, messageOf(error));
    return false;
  }
}

export { messageOf as failureMessage };
