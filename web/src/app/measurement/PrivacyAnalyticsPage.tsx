// "Privacy & analytics": the member's analytics choices for this workspace,
// read from and saved through the window's measurement controller, so the
// page and every other window show the same state.
import { useState } from 'react';
import { AlertDialog, Button } from '@ground/kit/index.ts';
import { effectiveChoice, noticeState } from './consent.ts';
import { openOutside, PRIVACY_POLICY_URL, WEBSITE_PRIVACY_CHOICES_URL } from './links.ts';
import { useMeasurement } from './MeasurementProvider.tsx';
import * as texts from './texts.ts';
import './measurement.css';

function when(iso: string | null): string {
  if (!iso) return 'now';
  const at = Date.parse(iso);
  return Number.isNaN(at) ? iso : new Date(at).toLocaleString(undefined, { dateStyle: 'medium', timeStyle: 'short' });
}

export function SettingsYouPrivacyAnalyticsRoute() {
  const measurement = useMeasurement();
  const [confirming, setConfirming] = useState(false);
  if (!measurement || !measurement.controller) return null;
  const { state, controller, workspaceName } = measurement;
  const workspace = workspaceName && workspaceName.trim() !== '' ? workspaceName : 'this workspace';
  const privacy = state.privacy;
  const detailed = privacy?.expandedControls === true;
  const choice = effectiveChoice(state.snapshot);
  const notice = noticeState(state);
  const pendingDecline = state.pending?.choice === 'declined';
  const saving = state.pending?.status === 'saving';
  const busy = saving || state.actionRunning !== null;
  const loading = state.phase === 'loading' && !state.snapshot && !pendingDecline;
  const status = pendingDecline
    ? detailed
      ? 'This device has paused sending analytics. Your choice hasn’t saved yet.'
      : 'Off here · still needs to sync'
    : choice === 'allowed'
      ? 'Allowed'
      : choice === 'declined'
        ? 'Declined'
        : 'Off · no current saved permission';
  const basicChoice = privacy?.basicChoice ?? 'unset';
  const session = privacy?.sessionPermission;
  const sessionStatus = session?.allowed ? (measurement.isSessionAnalyticsActive ? 'Allowed' : 'Allowed · collection paused') : 'Off';
  const deletion = privacy?.deletion ?? null;
  const connections = privacy?.connections;
  const action = (name: Parameters<typeof controller.runAction>[0]) => () => void controller.runAction(name);
  const keptAs = choice === 'allowed' ? 'Allowed' : choice === 'declined' ? 'Declined' : 'unchanged';

  return (
    <div className="privacy-page" data-settings-page="privacy-analytics">
      <h1>Privacy &amp; analytics</h1>
      <p>{texts.leadSentence(workspaceName)}</p>

      <section aria-labelledby="privacy-optional">
        <h2 id="privacy-optional">{detailed ? 'Your product analytics' : 'Optional product analytics'}</h2>
        <div className="privacy-row">
          <h3>{detailed ? 'Detailed analytics' : 'Your choice'}</h3>
          <p>Tarvels works whether you allow or decline optional analytics.</p>
          {loading ? (
            <p aria-busy="true">Checking your analytics choice</p>
          ) : (
            <p className="privacy-row-status" data-privacy-status="choice">
              {status}
            </p>
          )}
          <div className="privacy-row-actions">
            {detailed ? (
              <>
                <Button disabled={busy || choice === 'allowed'} onClick={action('allow_detailed')}>
                  Allow detailed analytics
                </Button>
                <Button variant="outline" disabled={busy || choice !== 'allowed'} onClick={action('decline_detailed')}>
                  Turn off detailed analytics
                </Button>
              </>
            ) : (
              <>
                <Button disabled={busy || pendingDecline || choice === 'allowed'} onClick={() => void controller.saveChoice('allowed')}>
                  Allow analytics
                </Button>
                <Button variant="outline" disabled={saving || (choice === 'declined' && !pendingDecline)} onClick={() => void controller.saveChoice('declined')}>
                  Decline
                </Button>
              </>
            )}
            {!busy && (notice === 'load_error' || notice === 'pending_decline' || notice === 'save_error' || state.phase === 'load_error') ? (
              <Button variant="outline" onClick={() => controller.tryAgain()}>
                Try again
              </Button>
            ) : null}
          </div>
          {saving ? <p role="status">Saving your choice…</p> : null}
          {state.error ? <p role="alert">{state.error}</p> : null}
        </div>
      </section>

      {detailed && privacy ? (
        <>
          <section aria-labelledby="privacy-basic">
            <h2 id="privacy-basic">Basic analytics</h2>
            <p>Controls anonymous product counts and eligible named workspace adoption reports.</p>
            <p className="privacy-row-status">{texts.basicStatusLine(basicChoice, measurement.basicDecision ?? privacy.basicDecision, privacy.expandedCaptureEnabled)}</p>
            <p>{basicChoice === 'objected' ? texts.NAMED_OFF : texts.NAMED_ON}</p>
            <div className="privacy-row-actions">
              <Button disabled={busy || basicChoice === 'allowed'} onClick={action('allow_basic')}>
                Allow basic analytics
              </Button>
              <Button variant="outline" disabled={busy || basicChoice === 'objected'} onClick={action('object_basic')}>
                Turn off basic analytics
              </Button>
            </div>
          </section>
          <section aria-labelledby="privacy-session">
            <h2 id="privacy-session">Session analytics</h2>
            <p>Groups product activity into sessions to measure usage over time.</p>
            <p className="privacy-row-status" data-privacy-status="sessions">
              {sessionStatus}
            </p>
            <div className="privacy-row-actions">
              {session?.allowed ? (
                <Button variant="outline" disabled={busy} onClick={action('decline_sessions')}>
                  Turn off session analytics
                </Button>
              ) : (
                <Button disabled={busy || choice !== 'allowed'} aria-describedby={choice !== 'allowed' ? 'privacy-session-requires' : undefined} onClick={action('allow_sessions')}>
                  Allow session analytics
                </Button>
              )}
              {choice !== 'allowed' && !session?.allowed ? <span id="privacy-session-requires">Requires detailed analytics.</span> : null}
            </div>
          </section>
          <section aria-labelledby="privacy-all-off">
            <h2 id="privacy-all-off">Turn off all product analytics</h2>
            <p>Turns off basic, detailed, and session analytics and disconnects website visits.</p>
            <div className="privacy-row-actions">
              <Button variant="outline" disabled={saving} onClick={() => void controller.saveChoice('declined')}>
                Decline all analytics
              </Button>
            </div>
          </section>
          <section aria-labelledby="privacy-website-visits">
            <h2 id="privacy-website-visits">Connect website visits</h2>
            <p>Connects previously permitted website visits to your product activity in this workspace.</p>
            <p className="privacy-row-status">
              {(connections?.activeCount ?? 0) + (connections?.activeCount === 1 ? ' connection' : ' connections')}
              {connections?.updating ? ' · Reports are updating' : ''}
            </p>
            {connections?.currentBrowser === 'connected' ? <p>This browser is connected.</p> : null}
            {(connections?.activeCount ?? 0) > 0 ? (
              <div className="privacy-row-actions">
                <Button variant="outline" disabled={busy} onClick={action('disconnect_all')}>
                  Disconnect all website visits
                </Button>
              </div>
            ) : null}
          </section>
          {state.actionRunning || state.actionError || state.pendingRestriction ? (
            <div className="privacy-row" role="status">
              {state.actionRunning ? <p>Saving your change…</p> : null}
              {state.actionError ? <p role="alert">{state.actionError}</p> : null}
              {!state.actionRunning && state.pendingRestriction ? (
                <Button variant="outline" onClick={action(state.pendingRestriction)}>
                  Retry pending change
                </Button>
              ) : null}
            </div>
          ) : null}
        </>
      ) : null}

      <section aria-labelledby="privacy-deletion">
        <h2 id="privacy-deletion">Delete analytics history</h2>
        <p>Deleting history and turning analytics off are separate choices.</p>
        <h3>Product history for {workspace}</h3>
        <p>
          Remove person-linked product analytics and activation milestones collected for this workspace through the request time. Disclosed workspace totals remain. This does
          not delete your account, Tarvel content, or website analytics for a browser.
        </p>
        <p>Deletion removes history through the request time. To also stop new collection, change your analytics choices above.</p>
        {deletion ? (
          <p className="privacy-row-status" data-privacy-status="deletion">
            {deletion.status === 'active_history_removed'
              ? 'Removed from active analytics through ' + when(deletion.cutoffAt) + '.'
              : deletion.status === 'needs_attention'
                ? 'Your deletion request needs attention. History through ' + when(deletion.cutoffAt) + ' remains queued for removal.'
                : 'Removing history through ' + when(deletion.cutoffAt) + '. Your request is pending.'}
          </p>
        ) : null}
        {deletion?.providerStatus === 'requested' ? <p>Google deletion requested. Google has not confirmed physical deletion.</p> : null}
        {deletion?.providerStatus === 'pending' ? <p>Google deletion request pending.</p> : null}
        {deletion?.providerStatus === 'needs_attention' ? <p>The Google deletion request needs attention.</p> : null}
        <div className="privacy-row-actions">
          <Button variant="outline" disabled={state.deletionRunning || deletion?.status === 'pending'} onClick={() => setConfirming(true)}>
            {state.deletionRunning ? 'Requesting deletion…' : 'Delete product analytics for ' + workspace}
          </Button>
          {state.deletionError && !state.deletionRunning ? (
            <Button variant="outline" onClick={() => void controller.requestDeletion()}>
              Retry deletion request
            </Button>
          ) : null}
        </div>
        {state.deletionError ? <p role="alert">{state.deletionError}</p> : null}
        <AlertDialog
          open={confirming}
          onOpenChange={setConfirming}
          title={'Request deletion of product analytics for ' + workspace + ' through now? Your analytics choice will stay ' + keptAs + '.'}
          confirmLabel="Request deletion"
          destructive
          onConfirm={() => void controller.requestDeletion()}
        />
      </section>

      <section aria-labelledby="privacy-website">
        <h2 id="privacy-website">Website analytics</h2>
        <h3>Website history for this browser</h3>
        <p>Each browser saves its own website analytics choices. Open the website settings to change those choices or delete that browser’s analytics history.</p>
        <div className="privacy-row-actions">
          <Button variant="outline" onClick={() => openOutside(WEBSITE_PRIVACY_CHOICES_URL)}>
            Manage website analytics in your browser
          </Button>
        </div>
      </section>

      <section aria-labelledby="privacy-about">
        <h2 id="privacy-about">About analytics</h2>
        {texts.DETAILS_PARAGRAPHS.map((paragraph) => (
          <p key={paragraph}>{paragraph}</p>
        ))}
        <div className="privacy-row-actions">
          <Button variant="ghost" onClick={() => openOutside(PRIVACY_POLICY_URL)}>
            Read the privacy policy
          </Button>
        </div>
      </section>
    </div>
  );
}
