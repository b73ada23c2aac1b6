// A tarvel's Google: the grants people made of their own accounts, what
// each lets the tarvel read (Drive files chosen one by one, calendars, Gmail
// labels and saved searches) and write, whether it is shared with the
// tarvel, and the sign-ins that connect, reconnect or widen a grant.
import { useState } from 'react';
import { useRelayEnvironment } from 'react-relay';
import type { Environment } from 'relay-runtime';
import { AlertDialog, Button, Card, Checkbox, Input } from '@ground/kit/index.ts';
import { commitMutationAsync, fetchQueryAsync } from '@data/transport/index.ts';
import type { ConnectionKindProps } from '../kind-props.ts';
import { GOOGLE_PRODUCTS, PRODUCT_LABELS, authorizationUrlOf, googleCapabilitiesFor, googleInitiateRequest, type GoogleInitiateAction, type GoogleProduct } from './initiate.ts';
import { PICKER, runPicker } from './picker.ts';
import { useServiceCalls, type ServiceCalls } from './service-calls.tsx';
import { Notice, ReadState, messageOf, useRead, type Tone } from './shared.tsx';
import * as ops from './tarvelGoogleOperations.ts';
import type { tarvelGoogleOperationsHomeQuery as HomeQuery, tarvelGoogleOperationsHomeQuery$data } from './__generated__/tarvelGoogleOperationsHomeQuery.graphql.ts';
import type { tarvelGoogleOperationsCreateGrantMutation as CreateGrant } from './__generated__/tarvelGoogleOperationsCreateGrantMutation.graphql.ts';
import type { tarvelGoogleOperationsRevokeGrantMutation as RevokeGrant } from './__generated__/tarvelGoogleOperationsRevokeGrantMutation.graphql.ts';
import type { tarvelGoogleOperationsSetGrantPausedMutation as SetPaused } from './__generated__/tarvelGoogleOperationsSetGrantPausedMutation.graphql.ts';
import type { tarvelGoogleOperationsUpdateGrantPolicyMutation as UpdatePolicy } from './__generated__/tarvelGoogleOperationsUpdateGrantPolicyMutation.graphql.ts';
import type { tarvelGoogleOperationsUpsertResourceRuleMutation as UpsertRule } from './__generated__/tarvelGoogleOperationsUpsertResourceRuleMutation.graphql.ts';
import type { tarvelGoogleOperationsRemoveResourceRuleMutation as RemoveRule } from './__generated__/tarvelGoogleOperationsRemoveResourceRuleMutation.graphql.ts';
import type { tarvelGoogleOperationsRequestShareMutation as RequestShare } from './__generated__/tarvelGoogleOperationsRequestShareMutation.graphql.ts';
import type { tarvelGoogleOperationsApproveShareMutation as ApproveShare } from './__generated__/tarvelGoogleOperationsApproveShareMutation.graphql.ts';
import type { tarvelGoogleOperationsDisconnectProductGrantMutation as DisconnectProduct } from './__generated__/tarvelGoogleOperationsDisconnectProductGrantMutation.graphql.ts';

type Home = tarvelGoogleOperationsHomeQuery$data['tarvelGoogleHome'];
type Grant = Home['grants'][number];

export const GOOGLE_INTRO = 'Google actions always ask a person to confirm.';
export const GRANT_GONE = 'This Google grant is no longer available.';
export const DRIVE_GRANT_GONE = 'This Google Drive grant is no longer available.';
export const QUERY_PRIVATE = 'Tarvels keeps this search private. The search text is hidden after you save it.';
export const QUERY_HIDDEN = 'Saved Gmail query · query contents hidden';
const UPDATE_FAILED = 'The connection could not be updated. Try again.';

export const WRITE_ACTIONS: Record<GoogleProduct, readonly string[]> = {
  drive: ['Create files', 'Upload files', 'Edit files', 'Rename files'],
  gmail: ['Create drafts', 'Send email', 'Reply to email', 'Apply labels', 'Archive email'],
  calendar: ['Create events', 'Update events', 'Respond to invitations'],
};

const ITEM_NOUNS: Record<string, string> = { DRIVE_FILE: 'Drive file', CALENDAR: 'Calendar', GMAIL_LABEL: 'Gmail label' };

// Asks the service for a Google sign-in and opens it in the browser.
// A request that cannot be right is refused before anything is sent.
export async function startGoogleSignIn(
  calls: ServiceCalls,
  request: { product: GoogleProduct; action: GoogleInitiateAction; tarvelId: string; grant: Grant | null },
): Promise<string | null> {
  const capabilities = googleCapabilitiesFor(request.action, request.product, request.grant);
  if (capabilities === null) return null;
  const checked = googleInitiateRequest({
    product: request.product,
    action: request.action,
    capabilities,
    tarvelId: request.tarvelId,
    reconnectConnectionId: request.action === 'connect' ? null : (request.grant?.connectionId ?? null),
  });
  if (!checked.ok) return checked.error;
  let answer;
  try {
    answer = await calls.post(checked.value.path, checked.value.body);
  } catch {
    return 'Google could not be reached. Try again.';
  }
  const url = authorizationUrlOf(answer.status >= 200 && answer.status < 300 ? answer.body : null);
  if (!url.ok) return url.error;
  try {
    await calls.open(url.value);
  } catch {
    return 'Google could not be opened in the browser.';
  }
  return null;
}

function service(environment: Environment) {
  return {
    home: async (tarvelId: string) => (await fetchQueryAsync<HomeQuery>(environment, ops.tarvelGoogleOperationsHomeQuery, { tarvelId })).tarvelGoogleHome,
    create: (tarvelId: string, product: string) => commitMutationAsync<CreateGrant>(environment, ops.tarvelGoogleOperationsCreateGrantMutation, { tarvelId, product }),
    revoke: (grantId: string) => commitMutationAsync<RevokeGrant>(environment, ops.tarvelGoogleOperationsRevokeGrantMutation, { grantId }),
    setPaused: (grantId: string, paused: boolean) => commitMutationAsync<SetPaused>(environment, ops.tarvelGoogleOperationsSetGrantPausedMutation, { grantId, paused }),
    policy: (grantId: string, allowedWriteActions: string[]) => commitMutationAsync<UpdatePolicy>(environment, ops.tarvelGoogleOperationsUpdateGrantPolicyMutation, { grantId, allowedWriteActions }),
    makePrivate: (grantId: string) => commitMutationAsync<UpdatePolicy>(environment, ops.tarvelGoogleOperationsUpdateGrantPolicyMutation, { grantId, scope: 'PRIVATE' }),
    disconnect: (grantId: string) => commitMutationAsync<DisconnectProduct>(environment, ops.tarvelGoogleOperationsDisconnectProductGrantMutation, { grantId }),
    upsert: (input: UpsertRule['variables']['input']) => commitMutationAsync<UpsertRule>(environment, ops.tarvelGoogleOperationsUpsertResourceRuleMutation, { input }),
    remove: (grantId: string, itemId: string) => commitMutationAsync<RemoveRule>(environment, ops.tarvelGoogleOperationsRemoveResourceRuleMutation, { grantId, itemId }),
    requestShare: (grantId: string) => commitMutationAsync<RequestShare>(environment, ops.tarvelGoogleOperationsRequestShareMutation, { grantId }),
    approveShare: (grantId: string) => commitMutationAsync<ApproveShare>(environment, ops.tarvelGoogleOperationsApproveShareMutation, { grantId }),
  };
}

type Service = ReturnType<typeof service>;

export function TarvelGoogleConnections({ tarvelId, canManage }: ConnectionKindProps) {
  const environment = useRelayEnvironment();
  const calls = useServiceCalls();
  const api = service(environment);
  const { read, reload } = useRead(() => api.home(tarvelId), tarvelId);
  const [notice, setNotice] = useState<{ tone: Tone; text: string } | null>(null);

  const act = async (work: () => Promise<unknown>, fallback = UPDATE_FAILED, product?: GoogleProduct) => {
    setNotice(null);
    try {
      await work();
    } catch (error) {
      const message = messageOf(error, fallback);
      // A Drive grant that went away says so by its own name.
      setNotice({ tone: 'error', text: message === GRANT_GONE && product === 'drive' ? DRIVE_GRANT_GONE : message });
    }
    reload();
  };

  const signIn = async (product: GoogleProduct, action: GoogleInitiateAction, grant: Grant | null) => {
    setNotice(null);
    const failure = await startGoogleSignIn(calls, { product, action, tarvelId, grant });
    if (failure) setNotice({ tone: 'error', text: failure });
  };

  return (
    <section className="connection-kind" aria-label="Google">
      <h2>Google</h2>
      {notice ? <Notice tone={notice.tone}>{notice.text}</Notice> : null}
      <ReadState read={read} retry={reload}>
        {(home) => (
          <>
            {canManage ? (
              <div className="connection-actions">
                {GOOGLE_PRODUCTS.filter((p) => !home.grants.some((g) => g.product === p)).map((product) => (
                  <Button key={product} variant="outline" onClick={() => void signIn(product, 'connect', null)}>
                    Connect {PRODUCT_LABELS[product]}
                  </Button>
                ))}
              </div>
            ) : null}
            {home.grants.map((grant) => (
              <GrantCard
                key={grant.id}
                grant={grant}
                canManage={canManage}
                canApprove={home.viewerCanApproveShares}
                api={api}
                calls={calls}
                tarvelId={tarvelId}
                act={act}
                signIn={signIn}
                onNotice={setNotice}
              />
            ))}
          </>
        )}
      </ReadState>
    </section>
  );
}

interface GrantCardProps {
  grant: Grant;
  canManage: boolean;
  canApprove: boolean;
  api: Service;
  calls: ServiceCalls;
  tarvelId: string;
  act: (work: () => Promise<unknown>, fallback?: string, product?: GoogleProduct) => Promise<void>;
  signIn: (product: GoogleProduct, action: GoogleInitiateAction, grant: Grant | null) => Promise<void>;
  onNotice: (notice: { tone: Tone; text: string } | null) => void;
}

function GrantCard({ grant, canManage, canApprove, api, calls, tarvelId, act: actOn, signIn, onNotice }: GrantCardProps) {
  const product = (GOOGLE_PRODUCTS as readonly string[]).includes(grant.product) ? (grant.product as GoogleProduct) : 'drive';
  const act = (work: () => Promise<unknown>, fallback?: string) => actOn(work, fallback, product);
  const label = PRODUCT_LABELS[product];
  const [label_, setLabel] = useState('');
  const [query, setQuery] = useState('');
  const [calendar, setCalendar] = useState('');
  const reconnect = grant.state === 'RECONNECT_NEEDED';
  const allowed = new Set(grant.allowedWriteActions);

  const toggleAction = (action: string, on: boolean) =>
    act(async () => {
      const next = WRITE_ACTIONS[product].filter((a) => (a === action ? on : allowed.has(a)));
      const updated = (await api.policy(grant.id, next)).updateTarvelGoogleGrantPolicy;
      // Writing needs Google's consent beyond reading: ask for it once.
      if (googleCapabilitiesFor('expand_scopes', product, updated) !== null && updated.allowedWriteActions.length > 0) await signIn(product, 'expand_scopes', updated);
    });

  const chooseFiles = () =>
    act(async () => {
      onNotice(null);
      // The session's token lives only in this call.
      const created = (await api.create(tarvelId, 'drive')).createTarvelGoogleGrant;
      const result = await runPicker(calls.picker(), created.pickerSession, calls.now);
      if (result.kind === 'failed') throw new Error(result.error);
      if (result.kind === 'cancelled') return;
      for (const file of result.files) await api.upsert({ grantId: created.grant.id, kind: 'DRIVE_FILE', resourceId: file.id, displayName: file.name });
    }, PICKER.couldNotOpen);

  return (
    <Card className="google-grant" aria-label={`${label} through ${grant.accountEmail}`} role="group">
      <h3>
        {label} · {grant.accountEmail}
      </h3>
      {reconnect ? (
        <div role="status">
          <p>Reconnect needed</p>
          <p>The connected Google account must be reauthorized.</p>
          <p>Reconnect Google, then reverify before content is served.</p>
          {canManage ? <Button onClick={() => void signIn(product, 'reconnect', grant)}>Reconnect {label}</Button> : null}
        </div>
      ) : grant.state === 'PAUSED' ? (
        <p>Google access is paused</p>
      ) : null}
      {grant.scope === 'SHARED' ? (
        <>
          <p>Everyone in this Tarvel can use the items below through {grant.accountEmail}. Tarvel AI can use them too.</p>
          <p>Current and future members get this access.</p>
        </>
      ) : grant.shareState === 'PENDING' ? (
        <div>
          <p>Waiting for approval</p>
          {canApprove ? <Button onClick={() => void act(() => api.approveShare(grant.id))}>Review sharing</Button> : null}
        </div>
      ) : canManage ? (
        <Button variant="outline" onClick={() => void act(() => api.requestShare(grant.id))}>
          {canApprove ? 'Share with Tarvel' : 'Request approval'}
        </Button>
      ) : null}
      <ul aria-label={`${label} items`}>
        {grant.items.map((item) => (
          <li key={item.id}>
            {item.kind === 'GMAIL_QUERY' ? QUERY_HIDDEN : `${ITEM_NOUNS[item.kind] ?? 'Item'} · ${item.displayName ?? ''}`}
            {canManage ? (
              <Button variant="ghost" size="xs" onClick={() => void act(() => api.remove(grant.id, item.id))}>
                Remove
              </Button>
            ) : null}
          </li>
        ))}
      </ul>
      {canManage && !reconnect ? (
        <>
          {product === 'drive' ? (
            <Button variant="outline" onClick={() => void chooseFiles()}>
              Choose individual files
            </Button>
          ) : null}
          {product === 'calendar' ? (
            <form
              onSubmit={(e) => {
                e.preventDefault();
                const name = calendar.trim();
                if (name) void act(() => api.upsert({ grantId: grant.id, kind: 'CALENDAR', resourceId: name, displayName: name })).then(() => setCalendar(''));
              }}
            >
              <Input aria-label="Calendar" value={calendar} onChange={(e) => setCalendar(e.target.value)} placeholder="Calendar" />
              <Button type="submit">Use calendar</Button>
            </form>
          ) : null}
          {product === 'gmail' ? (
            <>
              <form
                onSubmit={(e) => {
                  e.preventDefault();
                  const name = label_.trim();
                  if (name) void act(() => api.upsert({ grantId: grant.id, kind: 'GMAIL_LABEL', resourceId: name, displayName: name })).then(() => setLabel(''));
                }}
              >
                <Input aria-label="Gmail label" value={label_} onChange={(e) => setLabel(e.target.value)} placeholder="Label" />
                <Button type="submit">Add label</Button>
              </form>
              <form
                onSubmit={(e) => {
                  e.preventDefault();
                  const search = query.trim();
                  // The search text leaves the field once sent: it is never shown again.
                  setQuery('');
                  if (search) void act(() => api.upsert({ grantId: grant.id, kind: 'GMAIL_QUERY', query: search }));
                }}
              >
                <Input aria-label="Gmail search" value={query} onChange={(e) => setQuery(e.target.value)} placeholder="from:press@example.com" />
                <p className="hint">{QUERY_PRIVATE}</p>
                <Button type="submit">Save search</Button>
              </form>
            </>
          ) : null}
          <fieldset>
            <legend>Allowed write actions</legend>
            {WRITE_ACTIONS[product].map((action) => (
              <Checkbox key={action} label={action} checked={allowed.has(action)} onCheckedChange={(on) => void toggleAction(action, on)} />
            ))}
            <p className="hint">{GOOGLE_INTRO}</p>
          </fieldset>
          <div className="connection-actions">
            <Button variant="outline" onClick={() => void act(() => api.setPaused(grant.id, grant.state !== 'PAUSED'))}>
              {grant.state === 'PAUSED' ? 'Resume Google access' : 'Pause Google access'}
            </Button>
            {grant.scope === 'SHARED' ? (
              <Button variant="outline" onClick={() => void act(() => api.makePrivate(grant.id))}>
                Make private
              </Button>
            ) : null}
            <Button variant="destructive" onClick={() => void act(() => api.revoke(grant.id))}>
              Remove from Tarvel
            </Button>
            <AlertDialog
              trigger={<Button variant="ghost">Disconnect everywhere</Button>}
              title={`Disconnect ${label} everywhere?`}
              description={`Every Tarvel stops using ${label} through ${grant.accountEmail}.`}
              confirmLabel="Disconnect everywhere"
              destructive
              onConfirm={() => void act(() => api.disconnect(grant.id))}
            />
          </div>
        </>
      ) : null}
    </Card>
  );
}
