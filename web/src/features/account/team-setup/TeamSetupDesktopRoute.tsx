// Turning the member's personal space into a team: name and URL, what the
// team sees, how it signs in, who is invited. The new team's sign-in is
// installed here; the workspace then opens in the main window.
import { useCallback, useEffect, useRef, useState, type ReactNode, type RefObject } from 'react';
import { useNavigate, useSearchParams } from 'react-router';
import { Alert, Button, Checkbox, Input, InputGroup, Label, Spinner, TextArea } from '@ground/kit/index.ts';
import { openExternal, useOptionalNavigation, useWindowOperations } from '@data/navigation/index.ts';
import { currentWindowLabel } from '@ground/platform/index.ts';
import { serviceWebDomain } from '@data/session/index.ts';
import { useDesktopAuth } from '@data/session/index.ts';
import { WEB_ORIGIN } from '@data/transport/index.ts';
import { MUTATION_FALLBACK_MESSAGE } from '@data/transport/index.ts';
import {
  draftFooter,
  draftProblems,
  initialAllowedMethods,
  inviteeEmails,
  METHOD_LABELS,
  SIGN_IN_METHODS,
  TEAM_NAME_MAX_LENGTH,
  teamUrlFault,
  teamUrlFromName,
  teamUrlFromTyping,
  URL_FREE_TEXT,
  type Availability,
  type Problem,
  type ProblemField,
  type SignInMethod,
} from './draft.ts';
import { useTeamSetupService, type TeamSetupOffer, type TeamSetupService } from './services.ts';
import './team-setup.css';

export const TEAM_SETUP_WINDOW = 'team-setup';
export const AVAILABILITY_DELAY_MS = 300;
export const LOAD_FAILURE_TEXT = 'Team set-up could not be loaded.';
export const CREATE_FAILURE_TEXT = 'The team could not be created.';
export const INSTALL_FAILURE_TEXT = 'The new session could not be installed.';
export const JOIN_FAILURE_TEXT = 'The join request could not be sent.';

// The control each problem's jump focuses.
const FIELD_IDS: Readonly<Record<ProblemField, string>> = { name: 'team-setup-name', url: 'team-setup-url', signIn: 'team-setup-method-google' };

const POINTS: readonly [string, string][] = [
  ['Work together in shared Tarvels', 'Threads, Tasks, Library, and Apps that every member can edit.'],
  ["Every teammate's AI follows one playbook", "A Tarvel's Skills, Documents, and Plans guide each member's agent."],
  ['Connect Slack and email once', 'Bots, replies, and Tarvel email work for the whole team.'],
  ['Run it your way', 'Your own team URL, sign-in rules, and admins.'],
];

function messageOf(error: unknown, fallback: string): string {
  const message = error instanceof Error ? error.message : '';
  return message && message !== MUTATION_FALLBACK_MESSAGE ? message : fallback;
}

function shortDate(at: string): string | null {
  const date = new Date(at);
  return Number.isNaN(date.getTime()) ? null : date.toLocaleDateString(undefined, { month: 'short', day: 'numeric' });
}

// Where the page goes when it is done: from its own window the main window
// opens the target and this one closes; anywhere else it navigates.
function useLeave(): (target: string) => void {
  const operations = useWindowOperations();
  const navigation = useOptionalNavigation();
  const routerNavigate = useNavigate();
  return useCallback(
    (target: string) => {
      if (currentWindowLabel() === TEAM_SETUP_WINDOW) void operations.openMainAndCloseCurrent(target).catch(() => {});
      else if (navigation) navigation.navigate(target);
      else void routerNavigate(target);
    },
    [operations, navigation, routerNavigate],
  );
}

// The URL's check with the service, 300 ms after its last change; an answer
// for an older URL is dropped.
function useAvailability(service: TeamSetupService, url: string, checkable: boolean): { availability: Availability; recheck: () => void } {
  const [availability, setAvailability] = useState<Availability>({ state: 'idle' });
  const generation = useRef(0);
  const run = useCallback(
    (workspace: string) => {
      const mine = ++generation.current;
      setAvailability({ state: 'checking' });
      service.checkAvailability(workspace).then(
        (answer) => {
          if (mine === generation.current) setAvailability(answer.available ? { state: 'available' } : { state: 'unavailable', reason: answer.reason });
        },
        () => {
          if (mine === generation.current) setAvailability({ state: 'error' });
        },
      );
    },
    [service],
  );
  useEffect(() => {
    generation.current += 1;
    setAvailability({ state: 'idle' });
    if (!checkable) return;
    const timer = setTimeout(() => run(url), AVAILABILITY_DELAY_MS);
    return () => clearTimeout(timer);
  }, [url, checkable, run]);
  return { availability, recheck: useCallback(() => run(url), [run, url]) };
}

export function TeamSetupDesktopRoute() {
  const auth = useDesktopAuth();
  const service = useTeamSetupService();
  const leave = useLeave();
  const [params] = useSearchParams();
  const intent = params.get('intent');
  const workspace = auth.workspace ?? '';
  const home = '/' + workspace;
  const [offer, setOffer] = useState<TeamSetupOffer | null>(null);
  const [loadFailed, setLoadFailed] = useState(false);
  const [attempt, setAttempt] = useState(0);
  // Once the page leaves (or installs the new team's sign-in, which changes
  // the session under it) nothing here may send it elsewhere.
  const leaving = useRef(false);
  const leaveOnce = useCallback(
    (target: string) => {
      if (leaving.current) return;
      leaving.current = true;
      leave(target);
    },
    [leave],
  );
  const personal = auth.account?.kind === 'personal';
  // The load runs once per share intent and retry, whatever the session and
  // the navigation context do meanwhile; it leaves with their latest values.
  const leaveHome = useRef(() => leaveOnce(home));
  leaveHome.current = () => leaveOnce(home);

  useEffect(() => {
    if (!personal) leaveHome.current();
  }, [personal]);

  useEffect(() => {
    if (!personal) return;
    let live = true;
    setLoadFailed(false);
    service.loadOffer(intent).then(
      (answer) => {
        if (!live) return;
        if (!answer.canPromote) leaveHome.current();
        else setOffer(answer);
      },
      () => {
        if (live) setLoadFailed(true);
      },
    );
    return () => {
      live = false;
    };
  }, [service, intent, personal, attempt]);

  if (loadFailed) {
    return (
      <main className="team-setup" aria-label="Create a team">
        <Alert variant="destructive">{LOAD_FAILURE_TEXT}</Alert>
        <div>
          <Button variant="outline" onClick={() => setAttempt((n) => n + 1)}>
            Try again
          </Button>
        </div>
      </main>
    );
  }
  if (!offer) return <Spinner label="Loading" />;
  return <TeamSetupForm offer={offer} intent={intent} workspace={workspace} service={service} leave={leaveOnce} leaving={leaving} />;
}

interface FormProps {
  offer: TeamSetupOffer;
  intent: string | null;
  workspace: string;
  service: TeamSetupService;
  leave: (target: string) => void;
  leaving: RefObject<boolean>;
}

function TeamSetupForm({ offer, intent, workspace, service, leave, leaving }: FormProps) {
  const { installAuthentication } = useDesktopAuth();
  const slackConfigured = offer.configuredMethods.includes('slack');
  const ssoActive = offer.configuredMethods.includes('enterprise_oidc');
  const [name, setName] = useState('');
  const [url, setUrl] = useState('');
  const [urlEdited, setUrlEdited] = useState(false);
  const [selected, setSelected] = useState<string[]>([]);
  const [allowed, setAllowed] = useState<SignInMethod[]>(() => initialAllowedMethods(offer.linkedMethods, slackConfigured));
  const [invitees, setInvitees] = useState(offer.shareIntent?.inviteeEmail ?? '');
  const [openLink, setOpenLink] = useState(false);
  const [submitted, setSubmitted] = useState(false);
  const [creating, setCreating] = useState(false);
  const [failure, setFailure] = useState<string | null>(null);
  const [joinFailure, setJoinFailure] = useState<string | null>(null);
  const nameStep = useRef<HTMLElement>(null);
  const signInStep = useRef<HTMLElement>(null);
  const steps: Record<ProblemField, RefObject<HTMLElement | null>> = { name: nameStep, url: nameStep, signIn: signInStep };

  const { availability, recheck } = useAvailability(service, url, teamUrlFault(url) === null);
  const facts = { name, url, submitted, availability, linkedMethods: offer.linkedMethods, allowedMethods: allowed, slackConfigured };
  const problems = draftProblems(facts);
  const footer = draftFooter(problems);
  const nameProblem = problems.find((p) => p.field === 'name');
  const urlProblem = problems.find((p) => p.field === 'url');
  const signInProblem = problems.find((p) => p.field === 'signIn');
  const domain = offer.teamWebDomain ?? serviceWebDomain();
  const returnPath = '/' + workspace + '/team-setup' + (intent ? '?intent=' + encodeURIComponent(intent) : '');

  const jump = (problem: Problem) => {
    steps[problem.field].current?.scrollIntoView?.({ block: 'center' });
    document.getElementById(FIELD_IDS[problem.field])?.focus();
  };

  const changeName = (value: string) => {
    const next = value.slice(0, TEAM_NAME_MAX_LENGTH);
    setName(next);
    if (!urlEdited) setUrl(teamUrlFromName(next));
  };

  const toggleMethod = (method: SignInMethod, on: boolean) =>
    setAllowed((current) => SIGN_IN_METHODS.filter((m) => (m === method ? on : current.includes(m))));

  const requestJoin = async (accountId: string) => {
    setJoinFailure(null);
    try {
      const id = await service.requestJoin(accountId);
      if (!id) throw new Error(JOIN_FAILURE_TEXT);
      leave('/' + workspace);
    } catch (error) {
      setJoinFailure(messageOf(error, JOIN_FAILURE_TEXT));
    }
  };

  const create = async () => {
    if (creating) return;
    if (problems.length > 0) {
      setSubmitted(true);
      const first = draftProblems({ ...facts, submitted: true }).find((p) => p.tone === 'error');
      if (first) jump(first);
      return;
    }
    setCreating(true);
    setFailure(null);
    try {
      const answer = await service.promote({
        businessName: name.trim(),
        workspace: url,
        selectedTarvelIds: offer.tarvels.filter((t) => selected.includes(t.id)).map((t) => t.id),
        allowedMethods: allowed,
        inviteeEmails: inviteeEmails(invitees),
        createOpenLink: offer.invitesOffered && openLink,
        originatingShareIntentId: offer.shareIntent?.id ?? intent,
      });
      if (!answer.token || !answer.workspace) throw new Error(CREATE_FAILURE_TEXT);
      leaving.current = true;
      const installed = await installAuthentication(answer.token, answer.workspace);
      if (installed.status !== 'success') {
        leaving.current = false;
        setFailure(('error' in installed && installed.error) || INSTALL_FAILURE_TEXT);
        setCreating(false);
        return;
      }
      leaving.current = false;
      leave('/' + answer.workspace);
    } catch (error) {
      setFailure(messageOf(error, CREATE_FAILURE_TEXT));
      setCreating(false);
    }
  };

  return (
    <main className="team-setup" aria-label="Create a team">
      <header className="team-setup__intro">
        <p className="team-setup__eyebrow">Personal → Team</p>
        <h1>Turn your space into a team</h1>
        <p>Bring people into the Tarvels you choose. Nothing is shared until you pick it, and you can invite people now or later.</p>
        <ul className="team-setup__points">
          {POINTS.map(([title, detail]) => (
            <li key={title}>
              <strong>{title}</strong>
              <span>{detail}</span>
            </li>
          ))}
        </ul>
        <section aria-label="What stays the same">
          <h2>What stays the same</h2>
          <p>Your own Tarvel and everything in it stay yours. It is Protected, so it is not listed below and never changes.</p>
        </section>
      </header>

      <Step ref={nameStep} number={1} title="Name your team" description="Everyone who joins sees this name and URL.">
        <div className="team-setup__field">
          <Label htmlFor="team-setup-name">Team name</Label>
          <Input id="team-setup-name" value={name} maxLength={TEAM_NAME_MAX_LENGTH} onChange={(e) => changeName(e.target.value)} placeholder="Acme Research" />
          {nameProblem?.tone === 'error' ? <p className="team-setup__problem">{nameProblem.message}</p> : null}
        </div>
        <div className="team-setup__field">
          <Label htmlFor="team-setup-url">Team URL</Label>
          <InputGroup end={'.' + domain}>
            <Input
              id="team-setup-url"
              value={url}
              aria-describedby="team-setup-url-status"
              aria-invalid={urlProblem?.tone === 'error' ? true : undefined}
              onChange={(e) => {
                setUrlEdited(true);
                setUrl(teamUrlFromTyping(e.target.value));
              }}
              placeholder="acme-research"
            />
          </InputGroup>
          <p id="team-setup-url-status" className="team-setup__status" data-tone={urlProblem?.tone ?? 'ok'} role="status">
            {urlProblem ? urlProblem.message : availability.state === 'available' ? URL_FREE_TEXT : null}
          </p>
          {availability.state === 'error' ? (
            <Button variant="outline" size="sm" onClick={recheck}>
              Try again
            </Button>
          ) : null}
        </div>
        {offer.companyMatches.map((match) => (
          <div key={match.accountId} className="team-setup__match" role="group" aria-label={match.businessName + ' already has a team on Tarvels'}>
            <strong>{match.businessName + ' already has a team on Tarvels'}</strong>
            <span>{'Verified for ' + match.domain}</span>
            <Button variant="secondary" size="sm" onClick={() => void requestJoin(match.accountId)}>
              Request to join instead
            </Button>
          </div>
        ))}
        {joinFailure ? <Alert variant="destructive">{joinFailure}</Alert> : null}
      </Step>

      <Step number={2} title="Choose what your team sees" description="Unchecked Tarvels become private to you. Archived Tarvels stay archived.">
        <p className="team-setup__note">Everyone who joins the team joins one shared Tarvel: your workspace Tarvel if you share it here, else a new one named after the team.</p>
        {offer.tarvels.length === 0 ? <p>You have no other Tarvels to share yet.</p> : null}
        {offer.tarvels.map((tarvel) => {
          const shared = selected.includes(tarvel.id);
          const last = tarvel.lastActivityAt ? shortDate(tarvel.lastActivityAt) : null;
          const detail = [tarvel.isArchived ? 'Archived' : null, last ? 'Last activity ' + last : null, shared ? 'Shared with the team' : 'Private to you'].filter(Boolean).join(' · ');
          return (
            <div key={tarvel.id} className="team-setup__row">
              <Checkbox
                id={'team-setup-tarvel-' + tarvel.id}
                label={'#' + tarvel.name}
                checked={shared}
                onCheckedChange={(on) => setSelected((current) => (on ? [...current, tarvel.id] : current.filter((id) => id !== tarvel.id)))}
              />
              <label htmlFor={'team-setup-tarvel-' + tarvel.id}>
                <strong>{'#' + tarvel.name}</strong>
                <span>{detail}</span>
              </label>
            </div>
          );
        })}
      </Step>

      <Step ref={signInStep} number={3} title="Choose how people sign in" description="Teammates can use any method you allow. You can change this later in Security.">
        {SIGN_IN_METHODS.map((method) => {
          const unavailable = method === 'slack' && !slackConfigured;
          return (
            <div key={method} className="team-setup__row">
              <Checkbox
                id={'team-setup-method-' + method}
                label={METHOD_LABELS[method]}
                checked={!unavailable && allowed.includes(method)}
                disabled={unavailable}
                onCheckedChange={(on) => toggleMethod(method, on)}
              />
              <label htmlFor={'team-setup-method-' + method}>
                <strong>{METHOD_LABELS[method]}</strong>
                {unavailable ? <span>Connect a Slack workspace first so teammates can sign in with it.</span> : null}
              </label>
              {unavailable ? (
                <Button
                  variant="outline"
                  size="sm"
                  onClick={() => void openExternal(WEB_ORIGIN + '/auth/slack/connect?' + new URLSearchParams({ source: 'desktop', returnUrl: returnPath }).toString()).catch(() => {})}
                >
                  Connect Slack
                </Button>
              ) : null}
            </div>
          );
        })}
        <div className="team-setup__row">
          <Checkbox id="team-setup-method-sso" label="Enterprise SSO" checked={ssoActive} disabled onCheckedChange={() => {}} />
          <label htmlFor="team-setup-method-sso">
            <strong>Enterprise SSO</strong>
            <span>{ssoActive ? 'Active. Manage it in Security after the team is created.' : 'Set up your identity provider first. It turns on once it is verified and tested.'}</span>
          </label>
          {ssoActive ? null : (
            <Button variant="outline" size="sm" onClick={() => void openExternal(WEB_ORIGIN + returnPath).catch(() => {})}>
              Set up SSO
            </Button>
          )}
        </div>
        {signInProblem ? (
          <p className="team-setup__problem" role="alert">
            {signInProblem.message}
          </p>
        ) : null}
      </Step>

      <Step number={4} title="Invite people" description="Separate addresses with commas or spaces. Invitations go out when the team is created." optional>
        <Label htmlFor="team-setup-invitees">Email addresses</Label>
        <TextArea id="team-setup-invitees" value={invitees} onChange={(e) => setInvitees(e.target.value)} placeholder="ana@example.com, bo@example.com" rows={3} />
        {offer.invitesOffered ? (
          <div className="team-setup__row">
            <Checkbox id="team-setup-open-link" label="Create a reusable invitation link" checked={openLink} onCheckedChange={setOpenLink} />
            <label htmlFor="team-setup-open-link">
              <strong>Create a reusable invitation link</strong>
              <span>You can copy it from Home after the team is created.</span>
            </label>
          </div>
        ) : null}
      </Step>

      <footer className="team-setup__footer">
        {failure ? <Alert variant="destructive">{failure}</Alert> : null}
        <div className="team-setup__actions">
          {footer.target ? (
            <Button variant="link" onClick={() => jump(footer.target!)}>
              {footer.text}
            </Button>
          ) : (
            <p className="team-setup__footer-text">{footer.text}</p>
          )}
          <Button variant="ghost" onClick={() => leave('/' + workspace)} disabled={creating}>
            Cancel
          </Button>
          <Button onClick={() => void create()} disabled={creating}>
            Create team
          </Button>
        </div>
      </footer>
    </main>
  );
}

function Step({ number, title, description, optional, children, ref }: { number: number; title: string; description: string; optional?: boolean; children: ReactNode; ref?: RefObject<HTMLElement | null> }) {
  return (
    <section ref={ref} className="team-setup__step" aria-labelledby={'team-setup-step-' + number}>
      <h2 id={'team-setup-step-' + number}>
        <span className="team-setup__step-number">{number}</span> {title}
        {optional ? <span className="team-setup__optional"> (optional)</span> : null}
      </h2>
      <p>{description}</p>
      {children}
    </section>
  );
}

