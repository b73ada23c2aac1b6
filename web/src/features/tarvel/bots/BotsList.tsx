// A tarvel's bots, a page at a time, each with what starts it and its
// pause, edit and delete; with no bots, the examples to hand an AI coder.
import { useState } from 'react';
import { Link } from 'react-router';
import { AlertDialog, Badge, Button, EmptyState, Spinner, toast } from '@ground/kit/index.ts';
import { BotEditDialog } from './BotEditDialog.tsx';
import { botStatusLabel, eventDescription, isPaused, runStatusLabel } from './labels.ts';
import { BOT_SUGGESTIONS, newBotPrompt } from './prompt.ts';
import { scheduleLabel } from './schedule.ts';
import type { Bot, BotsService } from './types.ts';
import { useBotsList, useMineCount } from './useBotsList.ts';
import { when } from './when.ts';

const PLEASE_RETRY = 'Please try again.';
const messageOf = (error: unknown): string => (error instanceof Error && error.message ? error.message : PLEASE_RETRY);

// What starts the bot: its schedule, or "Runs on event" and the event.
export function StartsWhen({ bot }: { bot: Bot }) {
  if (bot.editableDailySchedule) return <>{scheduleLabel(bot.editableDailySchedule)}</>;
  if (bot.event) {
    const description = eventDescription(bot.event);
    return (
      <>
        Runs on event
        {description ? (
          <>
            {' · '}
            <span data-event-description="">{description}</span>
          </>
        ) : null}
      </>
    );
  }
  return <>On a schedule</>;
}

async function copy(text: string): Promise<void> {
  if (!navigator.clipboard) throw new Error('Copying is not available');
  await navigator.clipboard.writeText(text);
}

export function CreateBotCard({ tarvel }: { tarvel: { id: string; name: string } }) {
  const copyPrompt = () =>
    copy(newBotPrompt(tarvel)).then(
      () => toast.success('Bot prompt copied'),
      () => toast.error('Couldn’t copy the prompt'),
    );
  return (
    <section aria-label="Create a bot with your AI coder" className="bots-create">
      <h4>Create a bot with your AI coder</h4>
      <p>Copy an interview prompt for this Tarvel. Your AI coder will ask what the bot should do before creating it.</p>
      <ul className="bots-suggestions">
        {BOT_SUGGESTIONS.map((suggestion) => (
          <li key={suggestion}>{suggestion}</li>
        ))}
      </ul>
      <Button variant="outline" size="sm" onClick={() => void copyPrompt()}>
        Copy bot prompt
      </Button>
    </section>
  );
}

export interface BotsListProps {
  service: BotsService;
  tarvel: { id: string; name: string };
  // The bot's page, under the tarvel's address.
  botHref(botId: string): string;
  now?: () => number;
}

export function BotsList({ service, tarvel, botHref, now = Date.now }: BotsListProps) {
  const [mine, setMine] = useState(false);
  const { state, reload, loadMore, replace } = useBotsList(service, tarvel.id, mine);
  const mineCount = useMineCount(service, tarvel.id);
  const filter =
    mineCount !== null && mineCount > 0 ? (
      <div role="group" aria-label="Whose bots" className="bots-row-actions">
        <Button variant="ghost" size="sm" aria-pressed={!mine} onClick={() => setMine(false)}>
          All bots
        </Button>
        <Button variant="ghost" size="sm" aria-pressed={mine} onClick={() => setMine(true)}>
          {`Yours (${mineCount})`}
        </Button>
      </div>
    ) : null;
  const [editing, setEditing] = useState<Bot | null>(null);
  const [deleting, setDeleting] = useState<Bot | null>(null);

  if (state.status === 'loading') return <Spinner label="Loading bots" />;
  if (state.status === 'failed') {
    return (
      <div className="bots-failed" role="alert">
        {filter}
        <p>Try again</p>
        <Button variant="outline" size="sm" onClick={() => reload()}>
          Retry loading bots
        </Button>
      </div>
    );
  }

  const pause = (bot: Bot) => {
    const paused = !isPaused(bot.status);
    service.setPaused(bot.id, paused).then(
      (next) => replace(bot.id, next),
      (error: unknown) => toast.error(`Couldn't ${paused ? 'pause' : 'resume'} bot`, messageOf(error)),
    );
  };

  const remove = (bot: Bot) => {
    service.remove(bot.id).then(
      () => {
        replace(bot.id, null);
        toast.success('Bot deleted');
      },
      (error: unknown) => toast.error("Couldn't delete bot", messageOf(error)),
    );
  };

  return (
    <div className="bots-list">
      {filter}
      {state.bots.length === 0 ? (
        <>
          <EmptyState title="No bots yet" message="Copy a prompt to create a bot when you are ready." />
          <CreateBotCard tarvel={tarvel} />
        </>
      ) : (
        <ul aria-label="Bots">
          {state.bots.map((bot) => {
            const next = isPaused(bot.status) ? null : when(bot.nextRunAt, now());
            const lastStatus = bot.latestRun?.status ?? bot.recentRunStatuses[0] ?? null;
            return (
              <li key={bot.id} data-bot-id={bot.id} className="bots-row">
                <div className="bots-row-head">
                  <Link to={botHref(bot.id)}>{bot.name}</Link>
                  <Badge variant={isPaused(bot.status) ? 'outline' : 'secondary'}>{botStatusLabel(bot.status)}</Badge>
                </div>
                {bot.summary ? <p className="bots-summary">{bot.summary}</p> : null}
                <p className="bots-starts">
                  <StartsWhen bot={bot} />
                </p>
                <p className="bots-meta">
                  {next ? <span>Next run {next}</span> : null}
                  {lastStatus ? <span>{runStatusLabel(lastStatus)}</span> : null}
                </p>
                <div className="bots-row-actions">
                  <Button variant="ghost" size="sm" onClick={() => setEditing(bot)} aria-label={`Edit ${bot.name}`}>
                    Edit
                  </Button>
                  <Button variant="ghost" size="sm" onClick={() => pause(bot)} aria-label={`${isPaused(bot.status) ? 'Resume' : 'Pause'} ${bot.name}`}>
                    {isPaused(bot.status) ? 'Resume' : 'Pause'}
                  </Button>
                  {bot.viewerCanDelete ? (
                    <Button variant="ghost" size="sm" onClick={() => setDeleting(bot)} aria-label={`Delete ${bot.name}`}>
                      Delete
                    </Button>
                  ) : null}
                </div>
              </li>
            );
          })}
        </ul>
      )}
      {state.hasNextPage ? (
        <Button variant="outline" size="sm" disabled={state.loadingMore} onClick={loadMore}>
          Load more
        </Button>
      ) : null}
      {state.moreFailed ? <p role="alert">Retry loading bots</p> : null}
      {editing ? (
        <BotEditDialog
          bot={editing}
          service={service}
          onOpenChange={(open) => !open && setEditing(null)}
          onSaved={(saved) => replace(saved.id, saved)}
        />
      ) : null}
      {deleting ? (
        <AlertDialog
          open
          onOpenChange={(open) => !open && setDeleting(null)}
          title="Delete bot?"
          description={deleting.name ? `“${deleting.name}” will stop running and cannot be recovered.` : 'This bot will stop running and cannot be recovered.'}
          confirmLabel="Delete"
          destructive
          onConfirm={() => remove(deleting)}
        />
      ) : null}
    </div>
  );
}
