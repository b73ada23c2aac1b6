// "/settings/agents/:provider": connects one AI app to the service for the
// signed-in member, on this computer where the app is installed, else with
// the hosted instructions, then proves it with a check only the app can pass.
import { useEffect, useState, type ReactNode } from 'react';
import { Link, useSearchParams } from 'react-router';
import { Button, Card } from '@ground/kit/index.ts';
import { useDesktopAuth } from '@data/session/index.ts';
import { buildConnectAppPrompt } from '@features/ai/skills/index.ts';
import { WEB_ORIGIN } from '@data/transport/index.ts';
import { aiProviderOf, chosenClient, isAgentProvider, lookupAiClient, mcpAddress, providerClients, providerFamily, runsLocalSetup, type AiAgentProvider, type AiClient } from '@data/navigation/index.ts';
import { CopyField } from './CopyField.tsx';
import { DESKTOP_DOWNLOAD_PAGE, SUPPORT_PAGE, VENDOR_PAGES } from './deployment.ts';
import { CHECK_TEXTS, checkIdentity, checkPrompt, connectedLine, hostedCommand, isAuthorised, matchingSession, type McpSessionView, type SetupResult } from './setup-rules.ts';
import { useInstalledApps, useLocalSetup, type NativeInvoke, type SetupIdentity, type LocalSetup } from './useLocalSetup.ts';
import { reportSetupOutcome } from './telemetry.ts';
import { useVerification } from './useVerification.ts';
import './ai-setup.css';

export interface AiProviderSetupProps {
  // The route's provider.
  provider: string;
  // The member's MCP sessions, as the settings data holds them.
  sessions?: readonly McpSessionView[];
  // The member and workspace; the signed-in ones when left out.
  identity?: SetupIdentity | null;
  // The service's web origin the hosted MCP address is built on.
  webOrigin?: string;
  invoke?: NativeInvoke;
  // Where set-up outcomes are counted; the service's telemetry when left out.
  report?: typeof reportSetupOutcome;
}

export function AiProviderSetup(props: AiProviderSetupProps) {
  if (props.identity !== undefined) return <ProviderSetup {...props} identity={props.identity} />;
  return <SignedInProviderSetup {...props} />;
}

function SignedInProviderSetup(props: AiProviderSetupProps) {
  const auth = useDesktopAuth();
  const identity = auth.user && auth.account && auth.workspace ? { workspace: auth.workspace, accountId: auth.account.id, userId: auth.user.id } : null;
  return <ProviderSetup {...props} identity={identity} />;
}

const CODEX_HOSTED_NOTE =
  'The hosted server is saved in Codex, but authorization has not been confirmed. Authenticate Tarvels in Codex MCP settings, then restart Codex Desktop so its tools load.';

function ProviderSetup({ provider: routeProvider, sessions = [], identity, webOrigin = WEB_ORIGIN, invoke, report }: AiProviderSetupProps & { identity: SetupIdentity | null }) {
  const parsed = aiProviderOf(routeProvider);
  const provider: AiAgentProvider = isAgentProvider(parsed) ? parsed : 'mcp';
  const [search, setSearch] = useSearchParams();
  const installed = useInstalledApps(invoke);
  const client = chosenClient(provider, search.get('client'), installed);
  const family = providerFamily(provider);
  const address = mcpAddress(webOrigin);
  const local = useLocalSetup({ client, mcpUrl: address, identity, enabled: runsLocalSetup(client.client), invoke, report });
  const session = matchingSession(sessions, client, local.result);
  const authorised = isAuthorised(local.result, session);
  const expectedSessionId = local.result?.sessionId ?? null;
  const identityKey = checkIdentity({ workspace: identity?.workspace ?? '', userId: identity?.userId ?? '', client, expectedSessionId, session, local: local.result });
  const verification = useVerification({ enabled: authorised, identity: identityKey, client, expectedSessionId });
  // Times are shown once the page is on screen, never in its first paint.
  const [rendered, setRendered] = useState(false);
  useEffect(() => setRendered(true), []);

  const choose = (next: string) =>
    setSearch(
      (current) => {
        const query = new URLSearchParams(current);
        query.set('client', next);
        return query;
      },
      { replace: true },
    );
  const installedClients = new Set(installed.map((a) => lookupAiClient(provider, a.client).client));
  const usable = local.result !== null && local.result.state !== 'unavailable';
  const checklist = <Checklist client={client} authorised={authorised} session={session} rendered={rendered} />;

  return (
    <div className="ai-setup">
      <header className="ai-setup-header">
        <Link to={identity ? '/' + identity.workspace + '/settings/agents' : '../agents'}>Your agents</Link>
        <h1>{family.title}</h1>
        <p>{family.detail}</p>
      </header>

      <div role="group" aria-label="Choose an app" className="ai-setup-choices">
        {providerClients(provider).map((c) => (
          <Button key={c.client} variant={c.client === client.client ? 'default' : 'outline'} aria-pressed={c.client === client.client} onClick={() => choose(c.client)}>
            {c.name + (installedClients.has(c.client) ? ' · Installed' : '')}
          </Button>
        ))}
      </div>

      <Card className="ai-setup-card" role="region" aria-label={'Connect ' + client.name}>
        <h2>{'Connect ' + client.name}</h2>
        <p>Find context and save progress across conversations, including work outside a coding project.</p>
        <p>
          The connection does not select a Tarvel. Your assistant asks you to choose one when several are available for a task. You approve access in your browser and can revoke each
          connection below. Existing coding-folder integrations continue to provide their project context.
        </p>
        {client.local && (
          <p>
            {'The local connection uses the installed Tarvels CLI and keeps working when the Tarvels window is closed.' +
              (client.tool === 'codex' ? ' ChatGPT / Codex Desktop and Codex CLI share their MCP configuration.' : '')}
          </p>
        )}
        {usable ? (
          <LocalState client={client} local={local} result={local.result!} session={session} checklist={checklist} />
        ) : client.local ? (
          <ManualLocal client={client} local={local} authorised={authorised} checklist={checklist} />
        ) : (
          <HostedSteps provider={provider} address={address} />
        )}
        {client.local && client.client !== 'claude-desktop' && (
          <section aria-label="Hosted setup" className="ai-setup-section">
            <h3>Hosted setup</h3>
            <p>You can keep using a hosted connection with OAuth.</p>
            <CopyField label="Hosted setup command" value={hostedCommand(client.tool, address)} />
            <p>Sign in using the app’s MCP settings after adding Tarvels.</p>
          </section>
        )}
      </Card>

      <VerificationSection client={client} authorised={authorised} hostedCodex={client.tool === 'codex' && local.result?.state === 'hosted'} verification={verification} />
      {authorised && <TryTarvels />}
      <ConnectionHelp />
    </div>
  );
}

function Checklist({ client, authorised, session, rendered }: { client: AiClient; authorised: boolean; session: McpSessionView | null; rendered: boolean }) {
  return (
    <ul aria-label="Connection checklist" className="ai-setup-checklist">
      <li>{authorised ? 'Authorized' : 'Not authorized yet'}</li>
      <li>{connectedLine(client, authorised ? session : null, rendered)}</li>
    </ul>
  );
}

function LocalState({ client, local, result, session, checklist }: { client: AiClient; local: LocalSetup; result: SetupResult; session: McpSessionView | null; checklist: ReactNode }) {
  const replacing = result.state === 'hosted' || result.state === 'conflict';
  const action = result.state === 'hosted' ? 'Switch to local connection' : result.state === 'conflict' ? 'Replace connection' : 'Connect';
  return (
    <section aria-label="Set up on this computer" className="ai-setup-section">
      <p role="status">{result.message}</p>
      {result.state === 'working' && <Button onClick={local.cancel}>Cancel setup</Button>}
      {result.state === 'authorized' && checklist}
      {result.state === 'hosted' && (
        <p>{session ? 'Configured · Authorized' + (session.verifiedAt ? ' · Verified' : ' · Awaiting client check') : 'Configured · Authorization not confirmed'}</p>
      )}
      {result.state === 'authorized' && client.client === 'claude-desktop' && (
        <div>
          <p>Save your current work before restarting Claude Desktop to load the connection.</p>
          <Button onClick={local.restart}>I’ve saved my work — restart Claude Desktop</Button>
        </div>
      )}
      {result.state !== 'working' && result.state !== 'authorized' && (
        // A written entry that was never authorised needs the consent, not a new entry.
        <Button disabled={local.running} onClick={result.state === 'configured' ? local.authorise : local.connect}>
          {action}
        </Button>
      )}
      {replacing && <p>This changes only this app’s Tarvels entry. Other assistant settings stay in place. Keep your current connection by leaving this page.</p>}
    </section>
  );
}

function ManualLocal({ client, local, authorised, checklist }: { client: AiClient; local: LocalSetup; authorised: boolean; checklist: ReactNode }) {
  return (
    <section aria-label="Set up on this computer" className="ai-setup-section">
      <Button onClick={local.retry}>Retry automatic setup</Button>
      <a href={DESKTOP_DOWNLOAD_PAGE} target="_blank" rel="noreferrer">
        Get the latest Tarvels desktop
      </a>
      {local.result && <p role="status">{local.result.message}</p>}
      <CopyField label="Connect prompt" value={buildConnectAppPrompt({ app: client.name, client: client.client })} buttonLabel="Copy connect prompt" block />
      <p>{authorised ? 'Authorized' : 'Not authorized yet. This updates when you come back here.'}</p>
      {checklist}
    </section>
  );
}

function HostedSteps({ provider, address }: { provider: AiAgentProvider; address: string }) {
  return (
    <section aria-label="Hosted connection" className="ai-setup-section">
      {provider === 'chatgpt' && (
        <>
          <a href={VENDOR_PAGES.chatgpt} target="_blank" rel="noreferrer">
            Open ChatGPT
          </a>
          <p>
            In ChatGPT, enable Developer mode in Settings → Apps → Advanced Settings, then create a custom MCP app in Apps using the URL below. Availability depends on your plan and
            workspace policy; an administrator may need to enable custom apps.
          </p>
        </>
      )}
      {provider === 'claude' && (
        <>
          <a href={VENDOR_PAGES.claude} target="_blank" rel="noreferrer">
            Open Connectors
          </a>
          <p>Add a custom connector in Claude’s Connectors settings using the URL below. Your organization may require an owner or administrator to add it.</p>
        </>
      )}
      {provider === 'mcp' && (
        <p>
          Choose Streamable HTTP and OAuth for a hosted client. For Claude Desktop, Claude Code or Codex on this computer, choose the app above; your AI app sets it up with{' '}
          <code>tarvels mcp configure</code>. For another local app, run <code>tarvels mcp connect --client generic</code> and add the <code>mcp serve --connection &lt;id&gt;</code>{' '}
          command it prints to that app’s MCP settings.
        </p>
      )}
      <CopyField label="Hosted MCP URL" value={address} buttonLabel="Copy hosted MCP URL" />
      <p>Name the connection Tarvels, complete browser consent, and enable its tools in the conversation.</p>
    </section>
  );
}

function VerificationSection({
  client,
  authorised,
  hostedCodex,
  verification,
}: {
  client: AiClient;
  authorised: boolean;
  hostedCodex: boolean;
  verification: ReturnType<typeof useVerification>;
}) {
  return (
    <Card className="ai-setup-card" role="region" aria-label="Verify in the AI client">
      <h2>Verify in the AI client</h2>
      {authorised ? (
        <>
          <p>Authorization is ready. Only a real tool call proves the assistant can call Tarvels.</p>
          <p>{'Paste this into a conversation in ' + client.name + '. This check reads your Tarvels account and records verification; it creates no task and selects no Tarvel.'}</p>
          {verification.checkId ? <CopyField label="Check prompt" value={checkPrompt(verification.checkId)} block /> : <p>{checkPrompt(null)}</p>}
          <p role="status" aria-label="Check status" data-state={verification.state}>
            {CHECK_TEXTS[verification.state]}
          </p>
          <Button variant="outline" onClick={verification.newCheck}>
            New check
          </Button>
        </>
      ) : (
        <>
          <p>Verification becomes available after this client has an authorized Tarvels connection.</p>
          <p>{'Finish connecting ' + client.name + ' before starting a verification check. Tarvels will not give you a prompt for a tool the client cannot call yet.'}</p>
          {hostedCodex && <p>{CODEX_HOSTED_NOTE}</p>}
        </>
      )}
    </Card>
  );
}

const TRY_PROMPTS = [
  'Start a Tarvels AI session for this task, ask me which Tarvel to use if needed, then find the relevant decisions and context.',
  'Start an AI session in my own Tarvel and save our plan and progress so I can pick this up in another conversation.',
];

function TryTarvels() {
  return (
    <Card className="ai-setup-card" role="region" aria-label="Try Tarvels">
      <h2>Try Tarvels</h2>
      <p>Start a task in the Tarvel you choose.</p>
      {TRY_PROMPTS.map((prompt, i) => (
        <CopyField key={i} label={'Prompt ' + (i + 1)} value={prompt} block />
      ))}
    </Card>
  );
}

function ConnectionHelp() {
  return (
    <Card className="ai-setup-card" role="region" aria-label="Connection help">
      <h2>Connection help</h2>
      <p>Recover without changing your existing access.</p>
      <ul>
        <li>If authorization fails, start Connect again. Include the support reference shown on the error page when contacting Tarvels.</li>
        <li>If a local connection stops working, check your network and unlock the secure credential store. Reconnect after revoking a credential.</li>
        <li>If tools do not appear, enable Tarvels for the conversation and reopen the AI client after saving your work.</li>
      </ul>
      <a href={SUPPORT_PAGE} target="_blank" rel="noreferrer">
        Contact Tarvels support
      </a>
    </Card>
  );
}
