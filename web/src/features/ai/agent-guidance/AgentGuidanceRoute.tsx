// The member's "Your agents" page: their AI apps and computers, and the
// backups of their AI tools' memory. It stands on its own at the
// workspace's settings/agents address.
import { useCallback, useEffect, useRef, useState } from 'react';
import { useParams, useSearchParams } from 'react-router';
import { MemoryBackups } from './MemoryBackups.tsx';
import { YourAgents } from './YourAgents.tsx';
import { guidanceSection, memoryStoreParam } from './sections.ts';
import './guidance.css';

export function AgentGuidanceRoute({ now }: { now?: () => number }) {
  const [params, setParams] = useSearchParams();
  const section = guidanceSection(params);
  const store = memoryStoreParam(params);
  const { workspace = '' } = useParams();
  const [folderNames, setFolderNames] = useState<ReadonlyMap<string, string> | undefined>(undefined);
  const memory = useRef<HTMLDivElement>(null);
  useEffect(() => {
    if (section === 'memory' || store !== null) memory.current?.scrollIntoView?.({ block: 'start' });
  }, [section, store]);
  const selectStore = useCallback(
    (id: string | null) =>
      setParams(
        (current) => {
          const next = new URLSearchParams(current);
          if (id === null) next.delete('store');
          else next.set('store', id);
          return next;
        },
        { replace: true },
      ),
    [setParams],
  );
  return (
    <main className="guidance" data-workspace={workspace}>
      <header>
        <h2>Your agents</h2>
        <p className="guidance-muted">Everything that reaches Tarvels as you, in every Tarvel: your AI, your computers and devices, and your CLI logins.</p>
      </header>
      <YourAgents tarvelId={null} onFolderNames={setFolderNames} now={now} />
      <div ref={memory}>
        <MemoryBackups filter={{ kind: 'all' }} selectedStore={store} onSelectStore={selectStore} folderNames={folderNames} now={now} />
      </div>
    </main>
  );
}
