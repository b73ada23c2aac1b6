// "Send to…" on a task: a tool on this computer, a related session, or the
// prompt copied.
import { useState } from 'react';
import { invoke, isDesktop } from '@ground/platform/index.ts';
import { offeredTargets, type HandoffTarget } from '@features/ai/your-ai/index.ts';
import { Button, Popover, toast } from '@ground/kit/index.ts';
import { SEND_TEXTS, sendBlocked, sendEntries, sendToTool, type SendEntry, type SendWorker } from './send.ts';
import type { TasksService } from './services.ts';
import type { TodoItem } from './types.ts';

export interface SendToMenuProps {
  item: TodoItem;
  prompt: string;
  folder: string | null;
  service: TasksService;
  recentTool?: HandoffTarget | null;
  workers?: SendWorker[];
  onItem(item: TodoItem): void;
}

async function copy(text: string): Promise<void> {
  await navigator.clipboard.writeText(text);
}

export function SendToMenu({ item, prompt, folder, service, recentTool = null, workers = [], onItem }: SendToMenuProps) {
  const [open, setOpen] = useState(false);
  const blocked = sendBlocked(item);
  const surface = isDesktop() ? 'desktop' : 'web';
  const entries = sendEntries(offeredTargets({ allowUnverified: surface === 'web' }), recentTool, workers);

  async function choose(entry: SendEntry) {
    setOpen(false);
    switch (entry.kind) {
      case 'tool': {
        const result = await sendToTool(entry.target, { prompt, folder }, {
          surface,
          openNative: (url) => invoke('open_ai_tool_url', { url }),
          copy,
          send: async (target) => {
            const sent = await service.sendToAi(item.id, target.kind === 'tool' ? { kind: 'tool', tool: target.tool } : { kind: 'any_session' });
            if (sent) onItem(sent);
          },
          markLaunched: async (tool) => {
            const marked = await service.markLaunched(item.id, tool);
            if (marked) onItem(marked);
          },
        });
        if (result.ok) toast.success(result.title, result.description ?? undefined);
        else toast.error(result.title);
        return;
      }
      case 'leave':
        try {
          const sent = await service.sendToAi(item.id, { kind: 'any_session' });
          if (sent) onItem(sent);
          toast.success(SEND_TEXTS.left, SEND_TEXTS.leftDetail);
        } catch {
          toast.error(SEND_TEXTS.leaveFailed);
        }
        return;
      case 'copy':
        try {
          await copy(prompt);
          toast.success(SEND_TEXTS.promptCopied);
        } catch {
          toast.error(SEND_TEXTS.promptCopyFailed);
        }
        return;
      case 'worker':
        return;
    }
  }

  if (blocked)
    return (
      <span className="task-send" data-slot="send-blocked">
        <Button variant="outline" size="sm" disabled>
          {SEND_TEXTS.menu}
        </Button>
        <small>{blocked}</small>
      </span>
    );
  return (
    <Popover
      open={open}
      onOpenChange={setOpen}
      label={SEND_TEXTS.menu}
      align="end"
      trigger={
        <Button variant="outline" size="sm">
          {SEND_TEXTS.menu}
        </Button>
      }
    >
      <ul className="task-send__entries" role="menu" aria-label={SEND_TEXTS.menu}>
        {entries.map((entry) => (
          <li key={entry.kind === 'tool' ? entry.target : entry.kind === 'worker' ? entry.installationKey : entry.kind}>
            <button type="button" role="menuitem" className="task-send__entry" disabled={entry.kind === 'worker'} onClick={() => void choose(entry)}>
              <span className="task-send__title">{entry.title}</span>
              <span className="task-send__detail">{entry.detail}</span>
            </button>
          </li>
        ))}
      </ul>
    </Popover>
  );
}
