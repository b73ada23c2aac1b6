// The notice that asks for the member's choice, or says why analytics is off
// here, in the workspace window above the page.
import { useEffect, useRef, useState } from 'react';
import { Link } from 'react-router';
import { useDesktopAuth } from '@data/session/index.ts';
import { Button } from '@ground/kit/index.ts';
import { noticeShown, noticeState } from './consent.ts';
import { PRIVACY_PAGE_PATH } from './links.ts';
import { useMeasurement } from './context.ts';
import * as texts from './texts.ts';
import './measurement.css';

export function ConsentNotice() {
  const measurement = useMeasurement();
  const { workspace } = useDesktopAuth();
  const [details, setDetails] = useState(false);
  const root = useRef<HTMLElement>(null);
  const state = measurement?.state;
  const notice = state ? noticeState(state) : null;
  // Before the first answer nobody knows whether the workspace measures;
  // a failed load or a decline still waiting to sync is said anyway.
  const shown =
    state !== undefined && notice !== null && (state.privacy === null ? notice === 'load_error' || notice === 'pending_decline' : noticeShown(state));
  const hadFocus = useRef(false);
  useEffect(() => {
    if (shown) return;
    // The notice went away under the keyboard: the next thing takes focus.
    if (hadFocus.current) {
      hadFocus.current = false;
      (document.querySelector('main, [data-slot="frame-page"]') as HTMLElement | null)?.focus?.();
    }
  }, [shown]);
  if (!measurement || !state || !shown || notice === null) return null;
  const controller = measurement.controller!;
  const detailed = state.privacy?.expandedControls === true;
  const saving = state.pending?.status === 'saving';
  const busy = saving || state.actionRunning !== null || state.phase === 'loading';
  const privacy = state.privacy;
  const basicSentence = texts.basicNoticeSentence(privacy?.basicChoice ?? null, measurement.basicDecision ?? privacy?.basicDecision ?? null, privacy ? privacy.expandedCaptureEnabled : null);
  const privacyHref = '/' + (workspace ?? '') + PRIVACY_PAGE_PATH;
  return (
    <section
      ref={root}
      className="measurement-notice"
      aria-labelledby="measurement-notice-title"
      data-notice-state={notice}
      onFocus={() => (hadFocus.current = true)}
      onBlur={(event) => {
        if (!root.current?.contains(event.relatedTarget as Node | null)) hadFocus.current = false;
      }}
    >
      <h2 id="measurement-notice-title">{texts.noticeTitle(notice, detailed)}</h2>
      <p>{texts.noticeBody(notice, detailed, saving, basicSentence)}</p>
      <p>{texts.leadSentence(measurement.workspaceName)}</p>
      {detailed && notice === 'initial' ? <p>{privacy?.basicChoice === 'objected' ? texts.NAMED_OFF : texts.NAMED_ON}</p> : null}
      {details ? (
        <div className="measurement-notice-details">
          {texts.DETAILS_PARAGRAPHS.map((paragraph) => (
            <p key={paragraph}>{paragraph}</p>
          ))}
        </div>
      ) : null}
      <div className="measurement-notice-actions">
        {notice === 'initial' || notice === 'save_error' ? (
          <Button disabled={busy} onClick={() => void controller.saveChoice('allowed')}>
            {detailed ? 'Allow detailed analytics' : 'Allow analytics'}
          </Button>
        ) : null}
        {notice !== 'pending_decline' ? (
          <Button variant="outline" disabled={saving} onClick={() => void controller.saveChoice('declined')}>
            {detailed ? 'Decline all analytics' : 'Decline'}
          </Button>
        ) : null}
        {!busy && (notice === 'load_error' || notice === 'pending_decline' || notice === 'save_error') ? (
          <Button variant="outline" onClick={() => controller.tryAgain()}>
            Try again
          </Button>
        ) : null}
        <Button variant="ghost" aria-expanded={details} onClick={() => setDetails((open) => !open)}>
          Details
        </Button>
        {details || detailed ? <Link to={privacyHref}>Privacy choices</Link> : null}
      </div>
      {state.error && (notice === 'save_error' || notice === 'pending_decline' || notice === 'load_error') ? <p role="alert">{state.error}</p> : null}
    </section>
  );
}
